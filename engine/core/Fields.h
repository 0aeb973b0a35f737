#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The named numbers a component shows in a state dump. Kept free of any JSON type so that
// component headers stay light; the dump writer turns it into JSON.
class Fields {
 public:
  Fields();
  ~Fields();
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  void Add(std::string_view name, bool v);
  void Add(std::string_view name, int v);
  void Add(std::string_view name, long long v);
  void Add(std::string_view name, float v);
  void Add(std::string_view name, double v);
  void Add(std::string_view name, const char* v);
  void Add(std::string_view name, std::string_view v);
  void Add(std::string_view name, const std::string& v) { Add(name, std::string_view(v)); }
  void Add(std::string_view name, Vector2 v);
  void Add(std::string_view name, Vector3 v);
  void Add(std::string_view name, const std::vector<int>& v);
  void Add(std::string_view name, const std::vector<std::string>& v);

  // Opaque: the JSON object built so far (nlohmann::json in the implementation).
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
