#pragma once

#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace game {

class OldMan1;
class QuestGiver;

// The last scene, in the finale room: the old man pleads with the lady, she turns on him and
// on the hero, and the wave of elites comes in when it ends. Its lines are the same English in
// every language.
class FinaleCC : public CutsceneController {
  ENGINE_COMPONENT(FinaleCC)

 public:
  static constexpr int kSteps = 14;

  engine::Ref<OldMan1> oldMan;
  engine::Ref<QuestGiver> ladyA;

  int GetTotalSequences() override;
  void BeginNextSequence() override;
  void Finish() override;
};

}  // namespace game
