#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/items/Consumable.h"

namespace engine {
class AudioSource;
}

namespace game {

// A stack of health potions. With one in hand, Attack drinks it: a separate effect restores
// a random share of maximum health one point at a time over about three seconds. Drinking is
// refused at full health; while healing potions are forbidden the potion is spent for nothing.
class HealthPotion : public Consumable {
  ENGINE_COMPONENT(HealthPotion)

 public:
  static constexpr const char* fontColor = "#de4d50";

  engine::Ref<engine::AudioSource> consumeSound;
  // Carries a HealthPotionEffect; one is made per drink.
  engine::Ref<engine::GameObject> healthPotionEffectPrefab;
  engine::Sprite defaultSprite;
  engine::Sprite emptySprite;
  bool beingDrunk = false;

  void Awake() override;
  void Init(Hero* newHero) override;
  void ResetPositions() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Drink();
};

}  // namespace game
