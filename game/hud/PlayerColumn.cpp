#include "game/hud/PlayerColumn.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/Hero.h"
#include "game/core/HeroMultiplayerGlow.h"
#include "game/core/PlayerIndicator.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudItemPopUp.h"
#include "game/hud/PlayerHudManager.h"

namespace game {
namespace {

// One row per colour: where each owner keeps its shade of it.
struct ColorRow {
  PlayerColor color;
  const char* name;
  engine::Color PlayerColumn::*border;
  engine::Color PlayerColumn::*background;
  engine::Color PlayerIndicator::*label;
  engine::Color PlayerIndicator::*labelText;
  engine::Color PlayerHud::*panel;
};

constexpr std::array<ColorRow, 8> kColors{{
    {PlayerColor::Green, "Green", &PlayerColumn::greenColorBorder,
     &PlayerColumn::greenColorBackground, &PlayerIndicator::green, &PlayerIndicator::textGreen,
     &PlayerHud::backgroundGreen},
    {PlayerColor::Red, "Red", &PlayerColumn::redColorBorder, &PlayerColumn::redColorBackground,
     &PlayerIndicator::red, &PlayerIndicator::textRed, &PlayerHud::backgroundRed},
    {PlayerColor::Blue, "Blue", &PlayerColumn::blueColorBorder, &PlayerColumn::blueColorBackground,
     &PlayerIndicator::blue, &PlayerIndicator::textBlue, &PlayerHud::backgroundBlue},
    {PlayerColor::Pink, "Pink", &PlayerColumn::pinkColorBorder, &PlayerColumn::pinkColorBackground,
     &PlayerIndicator::pink, &PlayerIndicator::textPink, &PlayerHud::backgroundPink},
    {PlayerColor::Purple, "Purple", &PlayerColumn::purpleColorBorder,
     &PlayerColumn::purpleColorBackground, &PlayerIndicator::purple, &PlayerIndicator::textPurple,
     &PlayerHud::backgroundPurple},
    {PlayerColor::Turquoise, "Turquoise", &PlayerColumn::turquoiseColorBorder,
     &PlayerColumn::turqouiseColorBackground, &PlayerIndicator::turquoise,
     &PlayerIndicator::textTurquoise, &PlayerHud::backgroundTurquoise},
    {PlayerColor::Orange, "Orange", &PlayerColumn::orangeColorBorder,
     &PlayerColumn::orangeColorBackground, &PlayerIndicator::orange, &PlayerIndicator::textOrange,
     &PlayerHud::backgroundOrange},
    {PlayerColor::Yellow, "Yellow", &PlayerColumn::yellowColorBorder,
     &PlayerColumn::yellowColorBackground, &PlayerIndicator::yellow, &PlayerIndicator::textYellow,
     &PlayerHud::backgroundYellow},
}};

const ColorRow* RowOf(PlayerColor color) {
  for (const ColorRow& row : kColors) {
    if (row.color == color) return &row;
  }
  return nullptr;
}

template <class T>
T* AtPlayer(const std::vector<engine::Ref<T>>& list, int number) {
  if (number < 1 || static_cast<size_t>(number) > list.size()) return nullptr;
  return list[static_cast<size_t>(number - 1)].get();
}

}  // namespace

bool PlayerColumn::ColorForPlayer(int number, PlayerColor& color) {
  static constexpr std::array<PlayerColor, 4> kByPlayer{PlayerColor::Green, PlayerColor::Blue,
                                                        PlayerColor::Yellow, PlayerColor::Purple};
  if (number < 1 || number > static_cast<int>(kByPlayer.size())) return false;
  color = kByPlayer[static_cast<size_t>(number - 1)];
  return true;
}

const char* PlayerColumn::ColorName(PlayerColor color) {
  const ColorRow* row = RowOf(color);
  return row ? row->name : "";
}

void PlayerColumn::Init(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (newHero->ui && newHero->ui->playerColumnManager) {
    PlayerColumnManager& manager = *newHero->ui->playerColumnManager;
    manager.columns.emplace_back(this);
    if (manager.container) transform()->SetParent(manager.container->transform(), false);
  }
  playerNumber = newHero->player.number;
  gameObject()->SetName("PlayerColumn" + std::to_string(playerNumber));
  PlayerColor color;
  if (ColorForPlayer(playerNumber, color)) SetPlayerColor(color);
}

void PlayerColumn::SetPlayerColor(PlayerColor c) {
  playerColor = c;
  const MyUI* ui = hero && hero->ui ? hero->ui.get() : nullptr;
  PlayerIndicator* label = ui ? AtPlayer(ui->playerIndicators, playerNumber) : nullptr;
  PlayerHud* panel =
      ui && ui->playerHudManager ? AtPlayer(ui->playerHudManager->huds, playerNumber) : nullptr;
  engine::Color border = yellowColorBorder;
  engine::Color fill = yellowColorBackground;
  if (const ColorRow* row = RowOf(c)) {
    border = this->*(row->border);
    fill = this->*(row->background);
    if (label && label->texture) label->texture->SetColor(label->*(row->label));
    if (label && label->text) label->text->SetColor(label->*(row->labelText));
    if (panel && panel->background) {
      const engine::Color shade = panel->*(row->panel);
      panel->background->SetColor(shade);
      if (panel->itemPopUp) panel->itemPopUp->SetBorderColor(shade);
    }
  }
  Hero* owner = panel && panel->hero ? panel->hero.get() : hero.get();
  if (owner && owner->multiplayerGlow) owner->multiplayerGlow->SetColor(playerColor);
  for (const engine::Ref<engine::ScreenTexture>& texture : borders) {
    if (texture) texture->SetColor(border);
  }
  if (background) background->SetColor(fill);
}

}  // namespace game
