#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// While an object tree is instantiated, maps the handle block of every source object to the
// block reserved for its copy. Ref<T> copies and Object copies consult it.
class CloneContext {
 public:
  // expected: about how many objects the tree holds (objects and components), so that the
  // table is made once at its size.
  explicit CloneContext(size_t expected = 0);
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
  // Open addressing with linear probing: a copy looks up every handle it copies, and a
  // monster's hidden gibs alone are a hundred objects and components made at once.
  struct Slot {
    RefBlock* from = nullptr;
    RefBlock* to = nullptr;
  };
  // The slot holding from, or the empty one where it would go.
  size_t SlotOf(const RefBlock* from) const;
  void Grow();

  std::vector<Slot> slots_;
  size_t used_ = 0;
  CloneContext* previous_;
  static CloneContext* current_;
  // The outermost context's table, kept between copies: most copies are a few objects, and
  // a fresh table each time cost more than the lookups in it.
  static std::vector<Slot>& Spare();
};

}  // namespace engine
