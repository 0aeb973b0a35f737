#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;
class LevelUpStatueWing;

// The statue that turns a hero's soul groups into boosts: the groups fly in and burst, the
// wings rise, and reward souls come out one by one, red, then green, then purple.
class LevelUpStatue : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpStatue)

 public:
  static constexpr float kExplodeDelay = 1.0f;
  static constexpr float kRaiseWingsDelay = 2.0f;
  static constexpr float kFirstSoulExtraDelay = 3.0f;
  // The pause after the last soul of a kind, while the wings change colour.
  static constexpr float kColourChangePause = 1.0f;
  static constexpr float kLowerWingsDelay = 1.0f;
  static constexpr int kMinHealthPerGroup = 3;
  static constexpr int kMaxHealthPerGroup = 10;
  static constexpr int kMinAttackPerGroup = 3;
  static constexpr int kMaxAttackPerGroup = 6;
  // Of the passive upgrade's texts, the one each purple soul shows.
  static constexpr size_t kPurpleSoulTextIndex = 2;

  // The hero being rewarded.
  engine::Ref<Hero> hero;
  engine::Ref<LevelUpStatueWing> leftWing;
  engine::Ref<LevelUpStatueWing> rightWing;
  // Where the souls of a spent group fly to and reward souls appear.
  engine::Ref<engine::GameObject> soulSpawnPoint;
  engine::Ref<engine::GameObject> soulDoorExplosionPrefab;
  engine::Ref<engine::GameObject> redSoulPrefab;
  engine::Ref<engine::GameObject> greenSoulPrefab;
  engine::Ref<engine::GameObject> purpleSoulPrefab;
  // Reward souls still to release, by kind.
  int healthToGive = 0;
  int attackPowerToGive = 0;
  int passivesToGive = 0;
  // Seconds between reward souls.
  float spawnRate = 0.0f;
  // A sequence is running.
  bool isBusy = false;
  // The texts of the passive upgrade.
  std::vector<std::string> passiveStrings;
  engine::Ref<engine::AudioSource> wingsUpSound;
  engine::Ref<engine::AudioSource> wingsDownSound;

  void StartSequence(Hero* newHero);
  // Called by name from the sequence's timers.
  void Explode();
  void RaiseWings();
  void SpawnSoul();
  void PlayWingsDownSound();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void PlayThroughHero(engine::AudioSource* source);
  // Schedules both wings' method after the delay.
  void ForEachWing(void (LevelUpStatueWing::*change)());
  void ScheduleWings(const char* method, float delay);
  void SetColliderEnabled(bool on);
  engine::GameObject* Release(engine::GameObject* prefab, engine::Vector3 at);
};

}  // namespace game
