#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

class Hero;

// The single-player collectables row: kittens, punishments, keys, souls and coins.
class HeroCollectablesText : public engine::Behaviour {
  ENGINE_COMPONENT(HeroCollectablesText)

 public:
  engine::Ref<engine::ScreenText> smallKeyText;
  engine::Ref<engine::ScreenText> soulText;
  engine::Ref<Hero> hero;

  // Souls over the soul cap, in the current language's number format.
  static void UpdateSoulText(Hero* hero);
  // Lays the row out again, right to left from the screen's right edge.
  void UpdateSizes();
};

}  // namespace game
