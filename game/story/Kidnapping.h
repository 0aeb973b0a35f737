#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/story/CutsceneController.h"

namespace game {

class KidnappingTrigger;
class Leaper;
class NPC;
class RhinoCat;
class TalkingPoint;

// The scene of the room where the lady and her cat are met: she greets the hero, a leaper runs
// in and carries her off, and the cat leaps after them.
class Kidnapping : public CutsceneController {
  ENGINE_COMPONENT(Kidnapping)

 public:
  static constexpr int kSteps = 10;
  // The leaper comes from, and flees to, this far right of the trigger.
  static constexpr float kLeaperSpawnOffset = 13.0f;
  // It stops this far right of the lady to snatch her.
  static constexpr float kSnatchOffset = 2.0f;
  static constexpr float kLeaperSpeedFactor = 3.0f;
  static constexpr float kLadyHopMin = 125.0f;
  static constexpr float kLadyHopMax = 135.0f;
  static constexpr float kFlipKittyDelay = 1.0f;
  static constexpr float kEscapeSeconds = 1.5f;
  static constexpr float kCatLeapSeconds = 0.75f;
  static constexpr float kCatLandedSeconds = 1.0f;
  static constexpr int kCatLeapParticles = 30;
  // The snatching pose of the leaper's arms and the sorting of arms and blades in front of her.
  static constexpr float kLeftArmSnatchDegrees = 113.6f;
  static constexpr float kRightArmSnatchDegrees = 281.0863f;

  // Rides along with the lady; a hero walking into it starts the scene.
  engine::Ref<KidnappingTrigger> trigger;
  engine::Ref<NPC> ladyA;
  engine::Ref<Leaper> leaper;
  engine::Ref<TalkingPoint> leaperTalkingPoint;
  engine::Vector3 leaperSpawnPoint;
  engine::Ref<RhinoCat> mrBigguns;

  const engine::MethodTable& Methods() const override;
  int GetTotalSequences() override;
  void BeginNextSequence() override;
  void Finish() override;

  // Timed steps, called by name.
  void LeaperHasEscaped();
  void BiggunsHasLanded();
  void FlipKitty();

 private:
  void HealAndStopTheHeroes() const;
  void Snatch();
  engine::GameObject* Lady() const;
  engine::GameObject* Cat() const;
  engine::GameObject* LeaperObject() const;
};

}  // namespace game
