#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Switches a room's container on or off a share at a time, piece by piece (its direct
// children), so that no single frame carries a whole room's Awake and OnEnable, its colliders
// joining the physics and its renderers' first look. Pieces switched off on purpose stay off.
//
// Switched on, the pieces wake in child order, as they would with the whole tree at once: the
// container's own components first, then each piece's subtree. Switched off, they go newest
// first, so that what stands on the walls and floors (made first) goes before them.
class PieceSwitch {
 public:
  // Starts switching the container, which is off, on. Its pieces that are on are switched off
  // first (nothing wakes or sleeps while the container is off) and the container on, so that
  // only its own components wake now; Continue switches the pieces back on.
  void BeginOn(engine::GameObject& container);
  // Starts switching the container, which is on, off: Continue switches its pieces off, then
  // the container, and gives every piece back the switch it had.
  void BeginOff(engine::GameObject& container);
  // Switches pieces until `components` components have changed (the last piece may go over
  // it); returns whether the container is now all on or all off.
  bool Continue(int components);
  bool busy() const { return container_.get() != nullptr; }
  size_t piecesLeft() const { return busy() ? pieces_.size() - next_ : 0; }

 private:
  void Finish();

  engine::Ref<engine::GameObject> container_;
  // The pieces that were on, in the order they are switched.
  std::vector<engine::Ref<engine::GameObject>> pieces_;
  size_t next_ = 0;
  bool on_ = false;
};

}  // namespace game
