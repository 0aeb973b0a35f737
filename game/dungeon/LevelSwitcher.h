#pragma once

#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/dungeon/PieceSwitch.h"

namespace game {

class LevelCreator;

// Takes the party back into a room still built, behind the black screen: switches the room
// left off and then the room entered on, a share a frame, and in the frame after the last
// share hands back to the sequencer to show it (LevelCreator::FinishSwitchLevel).
class LevelSwitcher final : public engine::Behaviour {
  ENGINE_COMPONENT(LevelSwitcher)

 public:
  // Starts the switch; its first share is switched now.
  void Switch(engine::GameObject* leaving, engine::GameObject* entering);
  // Whether a switch is under way.
  bool busy() const { return phase_ != Phase::Idle; }

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  enum class Phase { Idle, Leaving, Entering, Whole };

  // One frame's share of the switch.
  void Continue();

  engine::Ref<engine::GameObject> entering_;
  PieceSwitch pieces_;
  Phase phase_ = Phase::Idle;
};

}  // namespace game
