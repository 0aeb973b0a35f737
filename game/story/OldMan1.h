#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Conversation;
class Hero;
class LevelUpVial;
class LockedBlockTrigger;
class TalkingPoint;

// Old Man Zuvive of the town's vials area, beside his soul door and his level-up vials. Each
// time he is enabled his vials are refilled and his soul door is closed again.
class OldMan1 : public engine::Behaviour {
  ENGINE_COMPONENT(OldMan1)

 public:
  // He hops this hard when his soul door opens.
  static constexpr float kJumpForce = 200.0f;

  engine::Ref<Conversation> conversation;
  engine::Ref<Hero> hero;
  engine::Ref<TalkingPoint> talkingPoint;
  // Souls the soul-collecting talk draws from a hero.
  int32_t soulsRequiredToOpenDoor = 0;
  bool hasIntroducedHimself = false;
  // The flying souls of his soul door go to and from here.
  engine::Ref<engine::GameObject> stickTip;
  engine::Ref<LockedBlockTrigger> door;
  // Shown in the door's keyhole while it is closed.
  engine::Ref<engine::GameObject> keyholeSoul;
  engine::Ref<engine::GameObject> soulDoorExplosionPrefab;
  std::vector<engine::Ref<LevelUpVial>> vialsSpawned;
  engine::Ref<engine::AudioSource> maxSoulsIncreasedSound;
  // Where the elixir grows before he throws it.
  engine::Ref<engine::GameObject> laxativeSpawnPoint;
  // His next lines are the well-done line.
  bool sayWellDone = false;

  void Init(Hero* newHero);
  // Rebuilds his lines from the story state; true when a hero is starting a talk.
  void PrepareConversation(bool heroIsTalkingToOldMan);
  // Called by name once his soul door opens.
  void Jump();
  void SayWellDone();

  void OnEnable() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void RefillVials();
  void ResetSoulDoor();
};

}  // namespace game
