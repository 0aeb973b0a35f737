#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/hud/PlayerColor.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class Hero;

// One co-op player's column. It gives the player a colour that marks the name label, the HUD
// panel, the panel's box borders and the hero's glow.
class PlayerColumn : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerColumn)

 public:
  engine::Ref<Hero> hero;
  int playerNumber = 0;
  // Every texture here takes the border colour.
  std::vector<engine::Ref<engine::ScreenTexture>> borders;
  engine::Ref<engine::ScreenTexture> background;
  PlayerColor playerColor = PlayerColor::Green;
  // Border and background colours per player colour (chosen).
  engine::Color greenColorBorder{0.35f, 0.9f, 0.4f, 1.0f};
  engine::Color greenColorBackground{0.1f, 0.3f, 0.12f, 0.9f};
  engine::Color redColorBorder{0.95f, 0.3f, 0.3f, 1.0f};
  engine::Color redColorBackground{0.35f, 0.08f, 0.08f, 0.9f};
  engine::Color blueColorBorder{0.35f, 0.55f, 1.0f, 1.0f};
  engine::Color blueColorBackground{0.08f, 0.15f, 0.38f, 0.9f};
  engine::Color pinkColorBorder{1.0f, 0.55f, 0.85f, 1.0f};
  engine::Color pinkColorBackground{0.38f, 0.14f, 0.3f, 0.9f};
  engine::Color purpleColorBorder{0.7f, 0.45f, 1.0f, 1.0f};
  engine::Color purpleColorBackground{0.24f, 0.1f, 0.38f, 0.9f};
  engine::Color turquoiseColorBorder{0.3f, 0.95f, 0.9f, 1.0f};
  engine::Color turqouiseColorBackground{0.05f, 0.3f, 0.3f, 0.9f};
  engine::Color orangeColorBorder{1.0f, 0.65f, 0.2f, 1.0f};
  engine::Color orangeColorBackground{0.4f, 0.2f, 0.05f, 0.9f};
  engine::Color yellowColorBorder{1.0f, 0.95f, 0.35f, 1.0f};
  engine::Color yellowColorBackground{0.35f, 0.32f, 0.06f, 0.9f};

  // The colour by player number: 1 green, 2 blue, 3 yellow, 4 purple.
  static bool ColorForPlayer(int number, PlayerColor& color);
  static const char* ColorName(PlayerColor color);

  void Init(Hero* newHero);
  void SetPlayerColor(PlayerColor c);
};

}  // namespace game
