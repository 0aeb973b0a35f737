#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/story/Boss.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HydraHead;

// A hydra boss: a long neck of body segments ending in its head, rising from a lair's acid pool.
// Three share a lair; the last to die pays the lair's souls and unlocks its chests.
class Hydra : public Boss {
  ENGINE_COMPONENT(Hydra)

 public:
  static constexpr const char* fontColor = "#849862";
  static constexpr float kTwiceAsFastAttackSpeed = 0.5f;
  static constexpr int kDeathHearts = 1;
  // Blood stages by the fraction of health left: full, at least 0.66, at least 0.33, below.
  static constexpr float kStageOneFraction = 0.66f;
  static constexpr float kStageTwoFraction = 0.33f;
  static constexpr int kBloodStages = 4;

  engine::Ref<HydraHead> head;
  engine::Ref<engine::ParticleSystem> bloodSplash;
  engine::Ref<engine::ParticleSystem> vomitExplosion;
  std::vector<engine::Ref<engine::SpriteRenderer>> bodySpriteRenderers;
  std::vector<engine::Sprite> bodySprites;
  std::vector<engine::Sprite> headSprites;
  // Multiplies the delays of the head's spit cycle.
  float attackSpeed = 1.0f;
  // 1, 2 or 3: the hydra's place in its lair.
  int number = 0;
  float timeLastFlinched = 0.0f;

  void Start() override;
  void Update() override;
  void Slay() override;
  void UpdateSpritesForBlood();
  // The blood stage 0..3 for the current health.
  int BloodStage() const;

  void DumpFields(engine::Fields& fields) const override;

 private:
  void Dismantle();
  void PayTheLairsReward();
};

}  // namespace game
