#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/progression/LevelUpVialState.h"
#include "game/progression/LevelUpVialType.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Hero;
class OldMan1;

// A flask by the old man that a hero drinks for a boost: red raises maximum health, green
// attack power, purple a random passive. The hero steps up, the cork pops, a straw goes in and
// three sips empty it; the boost then comes point by point, and a second after the last point
// the room's monsters rise again.
class LevelUpVial : public engine::Behaviour {
  ENGINE_COMPONENT(LevelUpVial)

 public:
  // The hero stops this far from the vial, on his own side.
  static constexpr float kDrinkingDistance = 0.610821f;
  // Each step of the drink: lining up, inserting and each of the three sips.
  static constexpr float kStepSeconds = 0.666f;
  static constexpr float kCorkFlightSeconds = 0.6f;
  static constexpr float kCorkRise = 0.6f;
  static constexpr float kCorkSpread = 0.5f;
  static constexpr float kCorkAngularDrag = 0.25f;
  static constexpr float kCorkInertia = 0.1f;
  static constexpr float kCorkSpin = 180.0f;
  static constexpr int kCorkSortingOrder = 10;
  static constexpr float kCorkTargetRise = 0.4f;
  static constexpr float kRewardDelay = 0.3f;
  static constexpr float kPointInterval = 0.2f;
  static constexpr float kTalkDelay = 0.333f;
  static constexpr float kRespawnDelay = 1.0f;
  static constexpr float kMysteryTalkDelay = 1.0f;
  static constexpr int kMinHealthPoints = 1;
  static constexpr int kMaxHealthPoints = 5;
  static constexpr int kMinAttackPoints = 1;
  static constexpr int kMaxAttackPoints = 3;

  engine::Ref<engine::GameObject> cork;
  engine::Ref<engine::GameObject> liquid;
  engine::Ref<engine::GameObject> straw;
  engine::Ref<engine::GameObject> strawTopPoint;
  engine::Ref<engine::GameObject> strawTop;
  engine::Ref<engine::ParticleSystem> bubbles;
  engine::Ref<engine::GameObject> strawInsertionPoint;
  LevelUpVialType vialType = LevelUpVialType::MaxHealth;
  // The per-type looks.
  engine::Ref<engine::ParticleSystem> heartBubbles;
  engine::Ref<engine::ParticleSystem> attackPowerBubbles;
  engine::Ref<engine::ParticleSystem> mysteryBubbles;
  engine::Ref<engine::GameObject> liquidHearts;
  engine::Ref<engine::GameObject> liquidAttackPower;
  engine::Ref<engine::GameObject> liquidMystery;
  engine::Ref<engine::AudioSource> corkPopSound;
  engine::Ref<engine::AudioSource> sippingSound;
  LevelUpVialState state = LevelUpVialState::Idle;
  SmoothStepHelper ssh;
  engine::Vector3 corkOrigPosition;
  engine::Vector3 corkTargetPosition;
  engine::Ref<Hero> hero;
  engine::Vector3 strawOrigPosition;
  float liquidOrigScale = 1.0f;
  float heroOrigX = 0.0f;
  float heroTargetX = 0.0f;
  int32_t healthPointsToAdd = 0;
  int32_t healthPointsAdded = 0;
  engine::Ref<OldMan1> oldMan;
  int32_t heroOrigMaxHealth = 0;
  int32_t heroNewMaxHealth = 0;
  int32_t damageToAdd = 0;
  int32_t heroOrigBaseDamage = 0;
  int32_t heroNewBaseDamage = 0;
  bool hasBeenConsumed = false;
  engine::Ref<engine::AudioSource> attackPowerIncreasedSound;
  // The texts of the passive upgrade.
  std::array<std::string, 4> mysteryMessages;
  engine::Ref<engine::AudioSource> mysteryUpgradeSound;
  // Not used by the vial.
  engine::Ref<engine::GameObject> redSoulPrefab;
  engine::Ref<engine::GameObject> greenSoulPrefab;
  engine::Ref<engine::GameObject> purpleSoulPrefab;
  int32_t heroOrigMysteryVialMultiplier = 0;

  // Stores the type and shows its liquid and bubbles.
  void SetVialType(LevelUpVialType newType);
  // Starts the drink for the hero.
  void Consume(Hero* h);
  void PositionStrawTop();

  // Called by name from the reward's timers.
  void IncreaseMaxHealth();
  void IncreaseAttackPower();
  void ShowMysteryMessages();
  void HaveOldManTalkAboutAttackPower();
  void HaveOldManTalkAboutMysteryUprade();
  void RespawnMobs();

  void Start() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void PopCork(Hero& h);
  void NextStep(LevelUpVialState next, bool sip);
  void SetLiquidScale(float from, float to, float p);
  void FinishDrink(Hero& h);
  void Play(engine::AudioSource* source) const;
  void ShowText(const std::string& text) const;
  void LogLine(const std::string& text) const;
};

}  // namespace game
