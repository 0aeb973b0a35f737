#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a storage call answers: a value, or the reason it has none. Storage never throws into
// the game; callers test ok() and either use value() or log error().
template <class T>
class StorageResult {
 public:
  StorageResult(T value) : value_(std::move(value)) {}  // NOLINT: a value converts implicitly
  static StorageResult Failure(std::string error) { return StorageResult(std::move(error), 0); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  const std::string& error() const { return error_; }

 private:
  StorageResult(std::string error, int) : error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

// The same for calls that answer nothing but success.
template <>
class StorageResult<void> {
 public:
  StorageResult() = default;
  static StorageResult Failure(std::string error) {
    StorageResult result;
    result.failed_ = true;
    result.error_ = std::move(error);
    return result;
  }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace engine
