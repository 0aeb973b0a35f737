/*
 * Hands out node memory by moving a pointer through large blocks, and frees it all when a count of
 * holders reaches zero. The count starts at one for the maker, rises with each Allocate and falls
 * with each Release. A Scope makes its arena current for the thread, and For picks that one up
 * when no arena is given.
 */
#include "engine/storage/nrbf/NodeArena.h"

#include "engine/storage/nrbf/ClassInfo.h"

#include <algorithm>
#include <new>
#include <utility>

namespace engine::nrbf {
namespace {

constexpr size_t kAlignment = alignof(std::max_align_t) < 8 ? 8 : alignof(std::max_align_t);
// Chosen: blocks never smaller than this, so small streams still make few blocks.
constexpr size_t kSmallestBlock = 4096;

// The innermost live Scope's arena on this thread.
thread_local NodeArena* current = nullptr;

size_t RoundUp(size_t bytes) {
  // With an alignment of 16, 40 bytes become 48, and 48 stay 48.
  return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

}  // namespace

NodeArena* NodeArena::Create(size_t expectedBytes) {
  return new NodeArena(std::max(kSmallestBlock, expectedBytes));
}

NodeArena::NodeArena(size_t firstBlock) : nextBlock_(RoundUp(firstBlock)) {}

void* NodeArena::Allocate(size_t bytes) {
  bytes = RoundUp(bytes);
  if (bytes > left_) {
    // The rest of the old block goes unused, but the block stays in blocks_ because earlier nodes
    // live in it. After a block of 4096 the next is at least 8192; a larger request gets a block
    // of its own size.
    const size_t size = std::max(bytes, nextBlock_);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
    nextBlock_ = size * 2;
  }
  void* memory = next_;
  next_ += bytes;
  left_ -= bytes;
  ++live_;
  return memory;
}

void NodeArena::Release() {
  // May delete the arena, so the caller must not touch it after giving up its own share.
  if (--live_ == 0) delete this;
}

void NodeArena::Keep(std::shared_ptr<const ClassInfo> info) {
  classes_.push_back(std::move(info));
}

void* NodeArena::Take(NodeArena* arena, size_t bytes) {
  return arena ? arena->Allocate(bytes) : ::operator new(bytes);
}

void NodeArena::Give(NodeArena* arena, void* memory) {
  if (arena) {
    // The node's bytes are not reused; the arena just counts one holder fewer.
    arena->Release();
  } else {
    ::operator delete(memory);
  }
}

NodeArena* NodeArena::For(NodeArena* arena) {
  return arena ? arena : current;
}

NodeArena::Scope::Scope(size_t expectedBytes) : arena_(Create(expectedBytes)), outer_(current) {
  current = arena_;
}

NodeArena::Scope::~Scope() {
  current = outer_;
  arena_->Release();
}

}  // namespace engine::nrbf
