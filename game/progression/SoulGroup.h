#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Hero;
class LevelCreator;
class LevelUpStatue;
class SoulDoorSoul;

// The spinning cluster of souls a level-up leaves. It follows its hero from room to room until
// the hero spends it at a level-up statue, where its souls fly into the statue and vanish.
class SoulGroup : public engine::Behaviour {
  ENGINE_COMPONENT(SoulGroup)

 public:
  static constexpr float kMinSpinSpeed = 45.0f;
  static constexpr float kMaxSpinSpeed = 180.0f;
  // How eagerly the group closes in on its follow point, per second.
  static constexpr float kFollowFactor = 1.5f;
  static constexpr float kFlightToStatue = 1.0f;
  // After the door starts to rise: the old man hops, turns back to the heroes, then speaks.
  static constexpr float kOldManJumpDelay = 0.25f;
  static constexpr float kOldManFacesHeroDelay = 0.75f;
  static constexpr float kOldManWellDoneDelay = 0.95f;

  // Spin speeds in degrees per second about the group's own axes.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // The group's soul objects, each carrying a SoulGroupSoul.
  std::vector<engine::Ref<engine::GameObject>> souls;
  engine::Ref<Hero> hero;
  // Copied at Init and never read.
  engine::Ref<LevelCreator> levelCreator;
  // A soul-door variant that nothing sets.
  engine::Ref<SoulDoorSoul> soulDoorSoul;
  bool goingToSoulDoorSoul = false;
  bool goingToStatue = false;
  engine::Ref<LevelUpStatue> statue;
  // Times the flight to the statue.
  SmoothStepHelper ssh;

  void Init(Hero* newHero);
  void GoToStatue(LevelUpStatue* newStatue);
  // Called by name.
  void ExplodeSouls();
  // The soul-door variant: opens the old man's soul door; he hops, turns back to the heroes
  // and calls out.
  void OpenDoor();

  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool NoOtherHeroCarriesAGroup() const;
};

}  // namespace game
