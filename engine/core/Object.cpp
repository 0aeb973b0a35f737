#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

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
#define ENGINE_POOLED_REF_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOLED_REF_BLOCKS 0
#endif
#endif
#ifndef ENGINE_POOLED_REF_BLOCKS
#define ENGINE_POOLED_REF_BLOCKS 1
#endif

#if ENGINE_POOLED_REF_BLOCKS
// Every object and component has a block, and a room's build or a monster's gibs make
// thousands at once: they come from slabs and go back to a free list rather than to the
// allocator one by one. The pool lives as long as the program (blocks are let go during
// static destruction too). Under the address sanitizer every block is its own allocation,
// so that a block used after its end is caught.
class RefBlockPool {
 public:
  void* Take() {
    if (!free_) Grow();
    FreeBlock* at = free_;
    free_ = at->next;
    return at;
  }
  void Give(void* at) { free_ = new (at) FreeBlock{free_}; }

 private:
  // Blocks per slab (chosen: a few kilobytes, a small room's worth).
  static constexpr size_t kSlabBlocks = 256;
  // A block on the free list holds the next one in its own bytes.
  struct FreeBlock {
    FreeBlock* next;
  };
  static_assert(sizeof(FreeBlock) <= sizeof(RefBlock));
  struct Slab {
    alignas(RefBlock) std::byte bytes[sizeof(RefBlock) * kSlabBlocks];
  };
  void Grow() {
    slabs_.push_back(std::make_unique<Slab>());
    std::byte* first = slabs_.back()->bytes;
    for (size_t i = kSlabBlocks; i-- > 0;) Give(first + i * sizeof(RefBlock));
  }
  std::vector<std::unique_ptr<Slab>> slabs_;
  FreeBlock* free_ = nullptr;
};

RefBlockPool& Pool() {
  static RefBlockPool* pool = new RefBlockPool;
  return *pool;
}
#endif

}  // namespace

RefBlock* RefBlock::Make(Object* target) {
#if ENGINE_POOLED_REF_BLOCKS
  return new (Pool().Take()) RefBlock{target, 1, {}};
#else
  return new RefBlock{target, 1, {}};
#endif
}

void RefBlock::Free(RefBlock* b) {
#if ENGINE_POOLED_REF_BLOCKS
  b->~RefBlock();
  Pool().Give(b);
#else
  delete b;
#endif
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
