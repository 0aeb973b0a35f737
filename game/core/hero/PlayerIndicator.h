#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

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
  // Background and text colours per player colour (chosen).
  engine::Color green{0.2f, 0.6f, 0.25f, 0.85f};
  engine::Color red{0.65f, 0.15f, 0.15f, 0.85f};
  engine::Color blue{0.15f, 0.3f, 0.7f, 0.85f};
  engine::Color pink{0.75f, 0.3f, 0.6f, 0.85f};
  engine::Color purple{0.45f, 0.2f, 0.7f, 0.85f};
  engine::Color turquoise{0.1f, 0.6f, 0.6f, 0.85f};
  engine::Color orange{0.8f, 0.45f, 0.1f, 0.85f};
  engine::Color yellow{0.75f, 0.7f, 0.1f, 0.85f};
  engine::Color textGreen{0.75f, 1.0f, 0.75f, 1.0f};
  engine::Color textRed{1.0f, 0.8f, 0.8f, 1.0f};
  engine::Color textBlue{0.8f, 0.87f, 1.0f, 1.0f};
  engine::Color textPink{1.0f, 0.85f, 0.95f, 1.0f};
  engine::Color textPurple{0.9f, 0.8f, 1.0f, 1.0f};
  engine::Color textTurquoise{0.8f, 1.0f, 1.0f, 1.0f};
  engine::Color textOrange{1.0f, 0.9f, 0.75f, 1.0f};
  engine::Color textYellow{1.0f, 1.0f, 0.8f, 1.0f};

  // The name over a small down-pointing triangle.
  void SetName(const std::string& name);
  // Binds the label to the hero and shows it.
  void Init(Hero* newHero);

  void LateUpdate() override;

 private:
  // Follows the hero on screen, higher while it holds a tall melee weapon.
  void Place();
};

}  // namespace game
