#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;

// The co-op name label above a hero.
class PlayerIndicator : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerIndicator)

 public:
  engine::Ref<Hero> hero;
  // Behind the text.
  engine::Ref<engine::ScreenTexture> texture;
  // Local heights of the hero's label points, with and without a melee weapon in hand.
  float origYOffset = 0.0f;
  float origYOffsetNonMelee = 0.0f;
  engine::Ref<engine::ScreenText> text;
  engine::Ref<engine::ScreenText> textShadow;

  // The name over a small down-pointing triangle.
  void SetName(const std::string& name);
  // Binds the label to the hero and shows it.
  void Init(Hero* newHero);
};

}  // namespace game
