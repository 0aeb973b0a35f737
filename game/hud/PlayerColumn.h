#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelperRealTime.h"
#include "game/hud/PlayerColor.h"
#include "game/hud/PlayerGender.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class Hero;
class PlayerColumnOption;

// One co-op player's column. It gives the player a colour that marks the name label, the HUD
// panel, the panel's box borders and the hero's glow, and it is the player's small character
// sheet on the columns screen: colour, look, skin tone and readiness.
class PlayerColumn : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerColumn)

 public:
  // The last option shows the ready state.
  std::vector<engine::Ref<PlayerColumnOption>> options;
  engine::Ref<PlayerColumnOption> currentOption;
  engine::Ref<Hero> hero;
  int playerNumber = 0;

  // Every texture here takes the border colour.
  std::vector<engine::Ref<engine::ScreenTexture>> borders;
  engine::Ref<engine::ScreenTexture> borderTop;
  engine::Ref<engine::ScreenTexture> borderBottom;
  engine::Ref<engine::ScreenTexture> borderLeft;
  engine::Ref<engine::ScreenTexture> borderRight;
  engine::Ref<engine::ScreenTexture> fadeToBlackTop;
  engine::Ref<engine::ScreenTexture> fadeToBlackBottom;
  engine::Ref<engine::ScreenTexture> fadeToBlackLeft;
  engine::Ref<engine::ScreenTexture> fadeToBlackRight;
  engine::Ref<engine::ScreenTexture> selectionTop;
  engine::Ref<engine::ScreenTexture> selectionBottom;
  engine::Ref<engine::ScreenTexture> selectionLeft;
  engine::Ref<engine::ScreenTexture> selectionRight;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> avatar;

  PlayerColor playerColor = PlayerColor::Green;
  PlayerGender playerGender = PlayerGender::Male;
  int skinTone = 1;
  bool isReady = false;
  SmoothStepHelperRealTime sshArrow;
  bool sshArrowFadeIn = false;
  // Border and background colours per player colour (chosen).
  engine::Color greenColorBorder{0.35f, 0.9f, 0.4f, 1.0f};
  engine::Color greenColorBackground{0.1f, 0.3f, 0.12f, 0.97f};
  engine::Color redColorBorder{0.95f, 0.3f, 0.3f, 1.0f};
  engine::Color redColorBackground{0.35f, 0.08f, 0.08f, 0.97f};
  engine::Color blueColorBorder{0.35f, 0.55f, 1.0f, 1.0f};
  engine::Color blueColorBackground{0.08f, 0.15f, 0.38f, 0.97f};
  engine::Color pinkColorBorder{1.0f, 0.55f, 0.85f, 1.0f};
  engine::Color pinkColorBackground{0.38f, 0.14f, 0.3f, 0.97f};
  engine::Color purpleColorBorder{0.7f, 0.45f, 1.0f, 1.0f};
  engine::Color purpleColorBackground{0.24f, 0.1f, 0.38f, 0.97f};
  engine::Color turquoiseColorBorder{0.3f, 0.95f, 0.9f, 1.0f};
  engine::Color turqouiseColorBackground{0.05f, 0.3f, 0.3f, 0.97f};
  engine::Color orangeColorBorder{1.0f, 0.65f, 0.2f, 1.0f};
  engine::Color orangeColorBackground{0.4f, 0.2f, 0.05f, 0.97f};
  engine::Color yellowColorBorder{1.0f, 0.95f, 0.35f, 1.0f};
  engine::Color yellowColorBackground{0.35f, 0.32f, 0.06f, 0.97f};

  // The skin tones a player can pick, light to dark (chosen); tone 1 is the hero's own.
  engine::Color skinTone1 = engine::Color::FromBytes(241, 194, 155);
  engine::Color skinTone2 = engine::Color::FromBytes(255, 219, 180);
  engine::Color skinTone3 = engine::Color::FromBytes(234, 180, 130);
  engine::Color skinTone4 = engine::Color::FromBytes(214, 160, 110);
  engine::Color skinTone5 = engine::Color::FromBytes(190, 135, 90);
  engine::Color skinTone6 = engine::Color::FromBytes(160, 110, 70);
  engine::Color skinTone7 = engine::Color::FromBytes(130, 85, 55);
  engine::Color skinTone8 = engine::Color::FromBytes(100, 65, 40);
  engine::Color skinTone9 = engine::Color::FromBytes(70, 45, 30);

  // The colour by player number: 1 green, 2 blue, 3 yellow, 4 purple.
  static bool ColorForPlayer(int number, PlayerColor& color);
  static const char* ColorName(PlayerColor color);

  void Init(Hero* newHero);
  void SetPlayerColor(PlayerColor c, PlayerColumnOption* option = nullptr);
  void SetReadyState(bool r, PlayerColumnOption* columnOption);
  void SetGender(PlayerGender g, PlayerColumnOption* option);
  void SetSkinTone(int newTone, PlayerColumnOption* columnOption);
  // Paints the hero's skin with tone "1".."9"; any other text keeps the skin as it is.
  void SetSkinTone(const std::string& number, PlayerColumnOption* option);
  // Fills every row with the column's current choices, as the columns screen opens.
  void ShowChoices();
  // The row that shows the ready state, or none.
  PlayerColumnOption* ReadyOption() const;

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void MoveSelection(int by);
  void ChangeChoice(int by);
  void UpdateSelection();

  // The press that opened the screen must not also answer a row.
  float shownAt_ = -1.0f;

  friend class PlayerColumnManager;
};

}  // namespace game
