#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/items/Consumable.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A stack of anti-stun potions: a drink makes the hero immune to paralysing stuns for five
// minutes of game time; a second drink restarts the five minutes. Never refused.
class AntiStunPotion : public Consumable {
  ENGINE_COMPONENT(AntiStunPotion)

 public:
  static constexpr const char* fontColor = "#21a370";
  static constexpr float kImmunitySeconds = 300.0f;

  engine::Ref<engine::AudioSource> consumeSound;
  engine::Sprite defaultSprite;
  engine::Sprite emptySprite;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool beingDrunk = false;

  void Awake() override;
  void Init(Hero* newHero) override;
  void ResetPositions() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
