#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace engine {

class Object;

// The shared record behind every Ref<T>: the object it names, or null once that object is
// gone. Reference counts are plain integers because everything runs on the main thread.
struct RefBlock {
  Object* target = nullptr;
  uint32_t refs = 0;
  // The name the target had when it was destroyed while other handles still named it, for the
  // message of a dead handle used; null otherwise. Kept apart, since most blocks never need it
  // and every object and component has a block.
  std::unique_ptr<std::string> lastName;
  // While a tree that holds the target is being copied, the block reserved for the copy of
  // the target (see CloneContext); null otherwise.
  RefBlock* copy = nullptr;

  // A block naming target, held once.
  static RefBlock* Make(Object* target);
  static void Acquire(RefBlock* b) {
    if (b) ++b->refs;
  }
  static void Release(RefBlock* b) {
    if (b && --b->refs == 0) Free(b);
  }
  // As its target dies: a handle that outlives it will tell whose it was when it is used.
  void RememberName(const std::string& name) {
    if (refs > 1) lastName = std::make_unique<std::string>(name);
  }

 private:
  static void Free(RefBlock* b);
};

// Base of everything the engine owns and game code refers to: game objects and components.
class Object {
 public:
  Object();
  // A copy made while an object tree is being instantiated takes over the handle block that
  // the instantiation reserved for it, so references inside the copied tree land on the copy.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Objects and components are made and freed by the thousand (a room's build, a monster's
  // gibs): they come from pools of their size (see Object.cpp).
  static void* operator new(size_t size);
  static void operator delete(void* at, size_t size);
  // A class aligned beyond the allocator's default goes to the allocator.
  static void* operator new(size_t size, std::align_val_t align) {
    return ::operator new(size, align);
  }
  static void operator delete(void* at, size_t size, std::align_val_t align) {
    ::operator delete(at, size, align);
  }

  uint64_t GetInstanceID() const { return instanceId_; }
  RefBlock* refBlock() const { return block_; }
  // True from Destroy() until the object is actually removed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // Removes the object at the end of the frame (or after delay seconds of game time).
  // Until then it is still found by path, tag and GetComponent*, so lookups in the frame it
  // goes still count it.
  // Destroying twice is harmless.
  static void Destroy(Object* obj, float delay = 0.0f);
  // Keeps the object's whole tree alive across scene loads.
  static void DontDestroyOnLoad(Object* obj);

 protected:
  friend class World;
  bool destroying_ = false;

 private:
  RefBlock* block_;
  uint64_t instanceId_;
};

}  // namespace engine
