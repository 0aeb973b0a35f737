#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/story/CutsceneController.h"

namespace game {

class ExclamationMark;
class QuestGiver;
class RhinoCat;

// The caged lady's scene that sends the hero home for a laxative for her cat.
class GoGetLaxativeFromTownCC : public CutsceneController {
  ENGINE_COMPONENT(GoGetLaxativeFromTownCC)

 public:
  engine::Ref<QuestGiver> ladyA;
  engine::Ref<RhinoCat> mrBigguns;
  engine::Ref<engine::GameObject> humanCage;
  engine::Ref<engine::GameObject> leaperGibs;
  engine::Ref<ExclamationMark> exclamationMark;
  // Where the hero inspects the cat to start the scene.
  engine::Ref<engine::GameObject> trigger;

  static constexpr int kSteps = 8;
  // The anchor's place under the cage, where the lady's face is.
  static constexpr engine::Vector3 kUnderTheCage = {0.0f, -4.5f, 0.0f};
  // The objective shows once the screen is back from black: two quick fades and a moment.
  static constexpr float kObjectiveDelay = 2.0f * 0.528f + 0.25f;

  const engine::MethodTable& Methods() const override;
  int GetTotalSequences() override;
  void BeginNextSequence() override;
  void Finish() override;
  // Called by name.
  void UpdateObjective();
};

}  // namespace game
