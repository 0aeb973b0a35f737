#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::nrbf {

struct ClassInfo;

// Memory for the objects and arrays of one read stream, handed out in order and given back
// all at once: a stream's objects are made together and mostly die together, so one block
// serves hundreds of them. The arena frees itself when its last object (and its maker) let go.
class NodeArena {
 public:
  // Starts with room for about `expectedBytes`; grows in blocks as needed.
  static NodeArena* Create(size_t expectedBytes);

  // Memory for one object (8-byte aligned); the arena stays alive until Release() is called
  // once for each Allocate() and once for its maker.
  void* Allocate(size_t bytes);
  void Release();

  // Keeps a class alive for the arena's objects.
  void Keep(std::shared_ptr<const ClassInfo> info);

  // Memory for a node from `arena`, or from the heap when there is none; and back.
  static void* Take(NodeArena* arena, size_t bytes);
  static void Give(NodeArena* arena, void* memory);
  // The arena a new node comes from: the one given, else the innermost Scope's on this
  // thread, else none (the heap).
  static NodeArena* For(NodeArena* arena);

  // While a scope lives, the nodes its thread makes without an arena of their own come from a
  // fresh one: for building a large value whose nodes are made together and die together (a
  // saved run's thousand-odd). The arena outlives the scope for as long as any of its nodes.
  class Scope {
   public:
    explicit Scope(size_t expectedBytes);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    NodeArena* arena_;
    NodeArena* outer_;
  };

 private:
  explicit NodeArena(size_t firstBlock);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::vector<std::shared_ptr<const ClassInfo>> classes_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;
  size_t nextBlock_;
  size_t live_ = 1;  // the maker
};

}  // namespace engine::nrbf
