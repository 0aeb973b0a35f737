#include "engine/core/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

uint64_t NextInstanceId() {
  static uint64_t next = 0;
  return ++next;
}

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOLED_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOLED_OBJECTS 0
#endif
#endif
#ifndef ENGINE_POOLED_OBJECTS
#define ENGINE_POOLED_OBJECTS 1
#endif

#if ENGINE_POOLED_OBJECTS
// Every object, component and handle block comes from slabs of its size and goes back to a
// free list of its size rather than to the allocator one by one: a room's build or a
// monster's gibs make thousands at once, and the allocator's own short lists ran dry at each.
// The pools live as long as the program (objects are let go during static destruction too),
// and like the handle counts they are the main thread's. Under the address sanitizer every
// one is its own allocation, so that one used after its end is caught.
class SizePools {
 public:
  void* Take(size_t size) {
    if (size > kLargest) return ::operator new(size);
    FreeSlot*& head = free_[ClassOf(size)];
    if (!head) Grow(ClassOf(size));
    FreeSlot* at = head;
    head = at->next;
    return at;
  }
  void Give(void* at, size_t size) {
    if (size > kLargest) {
      ::operator delete(at, size);
      return;
    }
    FreeSlot*& head = free_[ClassOf(size)];
    head = new (at) FreeSlot{head};
  }

 private:
  // Sizes are rounded up to a multiple of the allocator's alignment; larger objects (the
  // hero, a camera) are few and go to the allocator (chosen).
  static constexpr size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  static constexpr size_t kLargest = 2048;
  // Bytes of a size's first slab and of every slab once it has doubled up to there (chosen: a
  // few dozen components). Most sizes only ever hold a handful of objects (one kind of
  // component each), so a size starts small and grows only as it fills.
  static constexpr size_t kFirstSlabBytes = 1024;
  static constexpr size_t kSlabBytes = 16384;
  static constexpr uint8_t kDoublings = 4;
  static_assert(kFirstSlabBytes << kDoublings == kSlabBytes);
  // A slot on a free list holds the next one in its own bytes.
  struct FreeSlot {
    FreeSlot* next;
  };
  static size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain; }
  void Grow(size_t sizeClass) {
    const size_t bytes = sizeClass * kGrain;
    uint8_t& doublings = doublings_[sizeClass];
    const size_t count = std::max<size_t>((kFirstSlabBytes << doublings) / bytes, 1);
    if (doublings < kDoublings) ++doublings;
    auto* slab = static_cast<std::byte*>(::operator new(bytes* count));
    for (size_t i = count; i-- > 0;) {
      free_[sizeClass] = new (slab + i * bytes) FreeSlot{free_[sizeClass]};
    }
  }
  FreeSlot* free_[kLargest / kGrain + 1] = {};
  uint8_t doublings_[kLargest / kGrain + 1] = {};
};

// Never destroyed (constinit, trivially destructible): usable before and after everything.
constinit SizePools pools;
static_assert(std::is_trivially_destructible_v<SizePools>);
#endif

void* Allocate(size_t size) {
#if ENGINE_POOLED_OBJECTS
  return pools.Take(size);
#else
  return ::operator new(size);
#endif
}

void Deallocate(void* at, size_t size) {
#if ENGINE_POOLED_OBJECTS
  pools.Give(at, size);
#else
  ::operator delete(at, size);
#endif
}

}  // namespace

RefBlock* RefBlock::Make(Object* target) {
  return new (Allocate(sizeof(RefBlock))) RefBlock{target, 1, {}};
}

void RefBlock::Free(RefBlock* b) {
  b->~RefBlock();
  Deallocate(b, sizeof(RefBlock));
}

void* Object::operator new(size_t size) {
  return Allocate(size);
}

void Object::operator delete(void* at, size_t size) {
  Deallocate(at, size);
}

Object::Object() : block_(RefBlock::Make(this)), instanceId_(NextInstanceId()) {}

Object::Object(const Object& other) : instanceId_(NextInstanceId()) {
  block_ = CloneContext::TakeReserved(&other);
  if (block_) {
    block_->target = this;
    RefBlock::Acquire(block_);
  } else {
    block_ = RefBlock::Make(this);
  }
}

Object::~Object() {
  block_->target = nullptr;
  RefBlock::Release(block_);
}

void Object::Destroy(Object* obj, float delay) {
  if (!obj) return;
  if (Engine* e = Engine::Current()) e->world().Destroy(obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj) return;
  if (Engine* e = Engine::Current()) e->world().KeepAcrossLoads(obj);
}

}  // namespace engine
