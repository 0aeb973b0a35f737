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
  // list of reservations is made once at its size.
  explicit CloneContext(size_t expected = 0);
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  // Reserves the copy's block for a source object about to be copied.
  void Reserve(const Object* source);
  // The copy's block for a source block, or the block itself when it is outside the tree.
  static RefBlock* Remap(RefBlock* block) { return block && block->copy ? block->copy : block; }
  // The block reserved for a copy of source, or null when none is active.
  static RefBlock* TakeReserved(const Object* source) { return source->refBlock()->copy; }

 private:
  // A copy looks up every handle it copies, and a monster's hidden gibs alone are a hundred
  // objects and components made at once: each source block names its copy's block itself
  // (RefBlock::copy) while the copy is made, so a lookup reads one field. Only the
  // innermost context's reservations are set; an outer one's wait here meanwhile.
  void Unset();
  void Set();

  // The source blocks reserved, in order.
  std::vector<RefBlock*> sources_;
  std::vector<RefBlock*> copies_;
  CloneContext* previous_;
  static CloneContext* current_;
  // The outermost context's lists, kept between copies: most copies are a few objects, and
  // fresh lists each time cost more than the reservations in them.
  static std::vector<RefBlock*>& SpareSources();
  static std::vector<RefBlock*>& SpareCopies();
};

}  // namespace engine
