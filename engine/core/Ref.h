#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

namespace engine {

// Stops the program with a message naming the handle's type and, when it had one, the object
// it pointed at: using a dead handle is a bug to see at once, not a null pointer to crash on.
[[noreturn]] void DeadRefUsed(const std::type_info& type, const RefBlock* block);

// A weak handle to an engine object. It reads as null once its target has been destroyed,
// so a handle kept across frames is never a dangling pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : block_(target ? static_cast<const Object*>(target)->refBlock() : nullptr) {
    RefBlock::Acquire(block_);
  }
  Ref(const Ref& other) : block_(CloneContext::Remap(other.block_)) { RefBlock::Acquire(block_); }
  Ref(Ref&& other) noexcept : block_(CloneContext::Remap(other.block_)) {
    if (block_ == other.block_) {
      other.block_ = nullptr;
    } else {
      RefBlock::Acquire(block_);
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() { RefBlock::Release(block_); }

  Ref& operator=(const Ref& other) {
    if (this != &other) Reset(other.block_);
    return *this;
  }
  Ref& operator=(T* target) {
    Reset(target ? static_cast<const Object*>(target)->refBlock() : nullptr);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset(nullptr);
    return *this;
  }

  T* get() const { return block_ && block_->target ? static_cast<T*>(block_->target) : nullptr; }
  T* operator->() const { return Live(); }
  T& operator*() const { return *Live(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  T* Live() const {
    T* target = get();
    if (!target) DeadRefUsed(typeid(T), block_);
    return target;
  }

  void Reset(RefBlock* block) {
    RefBlock::Acquire(block);
    RefBlock::Release(block_);
    block_ = block;
  }

  RefBlock* block_ = nullptr;
};

}  // namespace engine
