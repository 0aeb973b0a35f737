#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;

// The single-player health and attack box: heart, health over max health, sword and attack
// power, over a background that reddens as health falls. It redraws only on change.
class HeroHealthText : public engine::Behaviour {
  ENGINE_COMPONENT(HeroHealthText)

 public:
  engine::Ref<Hero> hero;
  engine::Ref<engine::ScreenTexture> background;
  engine::Color normalBackgroundColor;
  engine::Color redBackgroundColor;
  engine::Ref<engine::ScreenTexture> attackPowerIcon;
  engine::Ref<engine::ScreenText> attackPowerText;
  int lastHeroHealth = -1;
  int lastHeroMaxHealth = -1;
  int lastAttackPower = -1;
  // The health line.
  engine::Ref<engine::ScreenText> thisGuiText;
  engine::Color vextalColor;

  void Awake() override;
  void LateUpdate() override;

  // The attack the box shows: the hero's base damage with its weapon, but 0 while a potion
  // or the cat is in hand.
  static int ShownAttack(const Hero& hero);
};

}  // namespace game
