#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class Laxative;
class QuestGiver;
class RhinoCat;

// The laxative errand's last scene: the hero throws the bottle to the cat, jumps back and
// watches him swell into the boss.
class GiveLaxativeToBiggunsCC : public CutsceneController {
  ENGINE_COMPONENT(GiveLaxativeToBiggunsCC)

 public:
  engine::Ref<QuestGiver> ladyA;
  engine::Ref<engine::GameObject> humanCage;
  // The talking cat; once the scene ends, the boss's own cat component.
  engine::Ref<RhinoCat> mrBigguns;
  // The bottle the hero throws.
  engine::Ref<Laxative> laxative;
  engine::Ref<engine::AudioSource> enlargeSound;
  engine::Ref<engine::AudioSource> rhinoCatDrinkSound;

  static constexpr int kSteps = 9;
  static constexpr float kThrowSeconds = 1.0f;
  static constexpr float kJumpBackSeconds = 1.0f;
  // The hero lands this far left of the cat, out of reach of his first leap.
  static constexpr float kJumpBackDistance = 12.0f;

  const engine::MethodTable& Methods() const override;
  int GetTotalSequences() override;
  void BeginNextSequence() override;
  void Finish() override;
  // Called by name.
  void DestroyLaxative();
  void HeroHasLanded();
  void PlayDrinkSound();

 private:
  engine::GameObject* Cat() const;
  // Ve Zavizaz swells into the boss where the cat sat; false when this build has no boss.
  bool SwapTheCatForTheBoss();
};

}  // namespace game
