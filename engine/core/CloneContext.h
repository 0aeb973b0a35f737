#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// While an object tree is instantiated, maps the handle block of every source object to the
// block reserved for its copy. Ref<T> copies and Object copies consult it.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  // Reserves the copy's block for a source object about to be copied.
  void Reserve(const Object* source);
  // The copy's block for a source block, or the block itself when it is outside the tree.
  static RefBlock* Remap(RefBlock* block);
  // The block reserved for a copy of source, or null when none is active.
  static RefBlock* TakeReserved(const Object* source);

 private:
  // The reserved block for a source block, or null.
  RefBlock* Find(RefBlock* block);

  // (source block, copy's block), sorted by source block before the first look-up: a tree
  // is reserved whole before anything is copied, and a sorted array answers the look-ups of
  // a template's few dozen objects faster than a hash map that allocates a node for each.
  std::vector<std::pair<RefBlock*, RefBlock*>> map_;
  bool sorted_ = true;
  CloneContext* previous_;
  static CloneContext* current_;
};

}  // namespace engine
