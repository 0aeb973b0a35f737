#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Takes an emptied room apart a few hundred objects a frame. The room is switched off and out
// of reach once emptied, so nothing tells when its pieces go; destroyed all at once, a room
// deep in the run is thousands of objects and a hitch the player feels.
class RoomDemolisher final : public engine::Behaviour {
  ENGINE_COMPONENT(RoomDemolisher)

 public:
  // Objects destroyed in one frame, counting every object under a piece (chosen: well under a
  // millisecond).
  static constexpr size_t kObjectsPerFrame = 250;

  // Queues the pieces; the first go in this frame's update or the next.
  void Demolish(const std::vector<engine::GameObject*>& pieces);
  size_t piecesLeft() const { return pieces_.size() - next_; }

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  std::vector<engine::Ref<engine::GameObject>> pieces_;
  size_t next_ = 0;
};

}  // namespace game
