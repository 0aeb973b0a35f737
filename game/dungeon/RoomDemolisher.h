#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Takes an emptied room apart a share a frame. The room is switched off and out of reach once
// emptied, so nothing tells when its pieces go; destroyed all at once, a room deep in the run
// is thousands of objects and a hitch the player feels.
class RoomDemolisher final : public engine::Behaviour {
  ENGINE_COMPONENT(RoomDemolisher)

 public:
  // What one frame takes apart, in cost units (see CostOf) for each room waiting to go (chosen:
  // about a tenth of a millisecond a room). A room queued behind another speeds the pace, so a
  // party that runs through rooms faster than they go never leaves a growing pile behind.
  static constexpr size_t kCostPerFrame = 400;

  // What destroying a piece costs: a unit for each object under it and for each of their
  // components, the transform included. Objects cost much the same whatever they hold; each
  // component adds its own teardown (a body, a sprite's listing).
  static size_t CostOf(const engine::GameObject& piece);

  // Queues the room's pieces (what it holds: it stays, emptied); the first go in this frame's
  // update or the next. Rooms go in the order they were queued.
  void Demolish(engine::GameObject& room);
  // Those not yet going, at the end of a frame.
  size_t piecesLeft() const;

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // Oldest first. A room's pieces leave it as they are destroyed, so what is left of a room is
  // what it holds: the queue needs no handle of its own to each of a thousand cold pieces.
  std::vector<engine::Ref<engine::GameObject>> rooms_;
};

}  // namespace game
