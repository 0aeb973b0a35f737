#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

// One of the laxative errand's story scenes: the hero has caught the old man's elixir and
// holds it up in the item-get pose until the scene ends.
class HeroGotLaxativeCC : public CutsceneController {
  ENGINE_COMPONENT(HeroGotLaxativeCC)

 public:
  // The elixir in the hero's hands.
  engine::Ref<engine::GameObject> laxative;

  static constexpr int kSteps = 2;

  const engine::MethodTable& Methods() const override;
  int GetTotalSequences() override;
  void BeginNextSequence() override;
  void Finish() override;
  // Called by name, once the screen is back from black.
  void UpdateObjective();
  // The bottle goes, the pose ends and the item in hand is readied again.
  void RestoreControlToHero();
};

}  // namespace game
