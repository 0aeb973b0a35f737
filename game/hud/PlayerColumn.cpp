/*
 * Runs one co-op player's sheet on the columns screen, turning presses into choices of colour,
 * gender, skin tone and readiness. Init ties the column to a hero and gives it a starting colour.
 * After that Update routes a press to MoveSelection, which changes the current row, to
 * ChangeChoice, which changes that row's value, or straight to the ready state. The chosen value
 * stays in the column and shows in the row's text; colour and skin tone are also painted onto the
 * hero and HUD. A table of member pointers lets one colour choice reach objects of three classes.
 */
#include "game/hud/PlayerColumn.h"

#include <array>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroMultiplayerGlow.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/hud/PlayerColumnOption.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudItemPopUp.h"
#include "game/hud/PlayerHudManager.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"

namespace game {
namespace {

// One row per colour: where each owner keeps its shade of it.
struct ColorRow {
  PlayerColor color;
  const char* name;
  // These are pointers to members: they hold no colour, only which field to read, so using one
  // needs an object, as in this->*(row->border). A shade edited on a column, label or panel
  // therefore shows the next time the colour is set.
  engine::Color PlayerColumn::*border;
  engine::Color PlayerColumn::*background;
  engine::Color PlayerIndicator::*label;
  engine::Color PlayerIndicator::*labelText;
  engine::Color PlayerHud::*panel;
};

// A new PlayerColor needs a row here, and also a change to the 8s in ChangeChoice, which wraps on
// its own count of colours.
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

// Searches by value instead of indexing with the enum number, so the order of the rows doesn't
// matter. A value outside the table gives null, which callers have to check.
const ColorRow* RowOf(PlayerColor color) {
  for (const ColorRow& row : kColors) {
    if (row.color == color) return &row;
  }
  return nullptr;
}

// Turns a one-based player number into a list entry: number 2 reads index 1. Zero, a negative
// number or one past the end gives null, so a column whose playerNumber is still 0 finds nothing
// instead of reading outside the list.
template <class T>
T* AtPlayer(const std::vector<engine::Ref<T>>& list, int number) {
  if (number < 1 || static_cast<size_t>(number) > list.size()) return nullptr;
  return list[static_cast<size_t>(number - 1)].get();
}

}  // namespace

// Returns false and leaves color untouched for a number outside 1 to 4, so the caller must check
// the result before reading color.
bool PlayerColumn::ColorForPlayer(int number, PlayerColor& color) {
  static constexpr std::array<PlayerColor, 4> kByPlayer{PlayerColor::Green, PlayerColor::Blue,
                                                        PlayerColor::Yellow, PlayerColor::Purple};
  if (number < 1 || number > static_cast<int>(kByPlayer.size())) return false;
  color = kByPlayer[static_cast<size_t>(number - 1)];
  return true;
}

// An unlisted colour gives an empty text, not null, because callers turn the result into a
// std::string.
const char* PlayerColumn::ColorName(PlayerColor color) {
  const ColorRow* row = RowOf(color);
  return row ? row->name : "";
}

void PlayerColumn::Init(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (newHero->ui && newHero->ui->playerColumnManager) {
    PlayerColumnManager& manager = *newHero->ui->playerColumnManager;
    // Columns are listed in the order of their Init calls, and ShowColumns takes index number - 1
    // as that player's column, so heroes must be initialised in player order.
    manager.columns.emplace_back(this);
    if (manager.container) transform()->SetParent(manager.container->transform(), false);
  }
  // The number has to be set before SetPlayerColor runs, which uses it to find this player's label
  // and HUD panel.
  playerNumber = newHero->player.number;
  gameObject()->SetName("PlayerColumn" + std::to_string(playerNumber));
  PlayerColor color;
  // Players past the fourth get no colour here and keep the field's default, with nothing
  // repainted.
  if (ColorForPlayer(playerNumber, color)) SetPlayerColor(color);
}

// Stores the colour, then repaints whatever exists of the label, HUD panel, pop-up border, hero
// glow and the column itself. Label and panel are found afresh by player number on each call, so
// one that is created later stays unpainted until the colour is set again.
void PlayerColumn::SetPlayerColor(PlayerColor c, PlayerColumnOption* option) {
  playerColor = c;
  const MyUI* ui = hero && hero->ui ? hero->ui.get() : nullptr;
  PlayerIndicator* label = ui ? AtPlayer(ui->playerIndicators, playerNumber) : nullptr;
  PlayerHud* panel =
      ui && ui->playerHudManager ? AtPlayer(ui->playerHudManager->huds, playerNumber) : nullptr;
  // Yellow is the fallback for a colour without a row in the table; label and panel then keep the
  // shades they had.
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
  // The glow belongs to the hero the panel shows; the column's own hero is used only when there is
  // no panel or the panel has no hero.
  Hero* owner = panel && panel->hero ? panel->hero.get() : hero.get();
  if (owner && owner->multiplayerGlow) owner->multiplayerGlow->SetColor(playerColor);
  if (option) option->SetChoiceText(ColorName(c));
  for (const engine::Ref<engine::ScreenTexture>& texture : borders) {
    if (texture) texture->SetColor(border);
  }
  if (background) background->SetColor(fill);
}

// The stored flag is what PlayerColumnManager::LateUpdate polls to close the screen; the row is
// only its display and may be null.
void PlayerColumn::SetReadyState(bool r, PlayerColumnOption* columnOption) {
  isReady = r;
  if (columnOption) columnOption->SetChoiceText(r ? "Ready!" : "Not ready");
}

void PlayerColumn::SetGender(PlayerGender g, PlayerColumnOption* option) {
  playerGender = g;
  if (option) option->SetChoiceText(g == PlayerGender::Male ? "Male" : "Female");
}

// Only records the tone and writes its number in the row. The overload that takes a string does
// the painting, so a real change of tone needs both calls, as in ChangeChoice.
void PlayerColumn::SetSkinTone(int newTone, PlayerColumnOption* columnOption) {
  skinTone = newTone;
  if (columnOption) columnOption->SetChoiceText(std::to_string(newTone));
}

void PlayerColumn::SetSkinTone(const std::string& number, PlayerColumnOption* /*option*/) {
  Hero* h = hero.get();
  if (!h) return;
  const std::array<const engine::Color*, 9> tones{&skinTone1, &skinTone2, &skinTone3,
                                                  &skinTone4, &skinTone5, &skinTone6,
                                                  &skinTone7, &skinTone8, &skinTone9};
  // The hero has no bare body sprite under the outfit: the head carries the skin's colour.
  engine::Color color = h->head ? h->head->color() : h->skinColor;
  // Exactly one character from 1 to 9 picks a tone: "3" gives index 2, which is skinTone3. For an
  // empty text, "0" or "10" the colour read above stays, and the sleeves and avatar are matched to
  // it.
  if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') {
    color = *tones[static_cast<size_t>(number[0] - '1')];
  }
  for (engine::SpriteRenderer* skin : {h->head.get(), h->leftSleeve.get(), h->rightSleeve.get()}) {
    if (skin) skin->SetColor(color);
  }
  if (avatar) avatar->SetColor(color);
  // Stealth fades back to this colour, and hit flashes return to it.
  h->skinColor = color;
  if (h->skinSpriteFlasher) h->skinSpriteFlasher->SetOrigColors();
}

// The setters are handed the values the column already holds, so only the row texts change. The
// skin row goes through the integer overload, which means that opening the screen doesn't repaint
// the hero.
void PlayerColumn::ShowChoices() {
  for (const engine::Ref<PlayerColumnOption>& option : options) {
    if (!option) continue;
    switch (option->type) {
      case PlayerColumnOptionType::Name:
        if (hero) option->SetChoiceText(hero->player.displayName);
        break;
      case PlayerColumnOptionType::Color:
        option->SetChoiceText(ColorName(playerColor));
        break;
      case PlayerColumnOptionType::Gender:
        SetGender(playerGender, option.get());
        break;
      case PlayerColumnOptionType::Skin:
        SetSkinTone(skinTone, option.get());
        break;
      case PlayerColumnOptionType::Ready:
        SetReadyState(isReady, option.get());
        break;
    }
  }
  // A row selected earlier stays selected; the ready row is taken only when there is no current
  // one.
  if (!currentOption) currentOption = ReadyOption();
  UpdateSelection();
}

// Goes by position and doesn't look at the row's type, so the ready row must stay last in options.
PlayerColumnOption* PlayerColumn::ReadyOption() const {
  return options.empty() ? nullptr : options.back().get();
}

void PlayerColumn::Update() {
  Hero* h = hero.get();
  // ShowColumns stamps shownAt_ with the unscaled time, and input is ignored while the clock still
  // reads that value. The scaled clock wouldn't do, since the screen sets the time scale to 0.
  if (!h || engine::Time::unscaledTime() == shownAt_) return;
  // The chain handles one action per update, and an earlier test wins: with down and right pressed
  // together, only the selection moves.
  if (HeroInput::GetActionDown(MimAction::MoveDown, h)) {
    MoveSelection(1);
  } else if (HeroInput::GetActionDown(MimAction::MoveUp, h)) {
    MoveSelection(-1);
  } else if (HeroInput::GetActionDown(MimAction::MoveRight, h)) {
    ChangeChoice(1);
  } else if (HeroInput::GetActionDown(MimAction::MoveLeft, h)) {
    ChangeChoice(-1);
  } else if (HeroInput::GetActionDown(MimAction::Confirm, h)) {
    // Confirm and go back act on the ready state from whichever row is current, without moving the
    // selection.
    SetReadyState(true, ReadyOption());
  } else if (HeroInput::GetActionDown(MimAction::GoBack, h)) {
    SetReadyState(false, ReadyOption());
  }
}

void PlayerColumn::MoveSelection(int by) {
  // The name row only shows the name; the other rows take turns, wrapping round.
  std::vector<PlayerColumnOption*> rows;
  for (const engine::Ref<PlayerColumnOption>& option : options) {
    if (option && option->type != PlayerColumnOptionType::Name) rows.push_back(option.get());
  }
  if (rows.empty()) return;
  const int count = static_cast<int>(rows.size());
  // If the current row is missing from the list, for instance because nothing is selected,
  // counting starts from the first row.
  int at = 0;
  for (int i = 0; i < count; ++i) {
    if (rows[static_cast<size_t>(i)] == currentOption.get()) at = i;
  }
  // In C++ the remainder of a negative number is negative, hence the added count. With four rows,
  // moving up from row 0 gives -1 % 4 = -1, then 3, the last row.
  currentOption = rows[static_cast<size_t>(((at + by) % count + count) % count)];
  UpdateSelection();
}

// Steps the current row's value by one in either direction. Gender and readiness have two states,
// so left and right do the same there.
void PlayerColumn::ChangeChoice(int by) {
  PlayerColumnOption* option = currentOption.get();
  if (!option) return;
  switch (option->type) {
    case PlayerColumnOptionType::Color: {
      // Colours are numbered from 1, so the value is shifted to 0..7, wrapped and shifted back.
      // Left from Green (1) gives -1, then 7, then 8, which is Yellow; right from Yellow gives 0
      // and so Green. This relies on the enum values running from 1 to 8 without gaps.
      const int next = ((static_cast<int>(playerColor) - 1 + by) % 8 + 8) % 8 + 1;
      SetPlayerColor(static_cast<PlayerColor>(next), option);
      return;
    }
    case PlayerColumnOptionType::Gender:
      SetGender(playerGender == PlayerGender::Male ? PlayerGender::Female : PlayerGender::Male,
                option);
      return;
    case PlayerColumnOptionType::Skin: {
      // The same wrap over nine tones: right from 9 gives 9 % 9 = 0 and so tone 1, left from 1
      // gives tone 9.
      const int tone = ((skinTone - 1 + by) % 9 + 9) % 9 + 1;
      SetSkinTone(tone, option);
      // The first call stored and displayed the tone; this one paints it on the hero and the
      // avatar.
      SetSkinTone(std::to_string(tone), option);
      return;
    }
    case PlayerColumnOptionType::Ready:
      SetReadyState(!isReady, option);
      return;
    case PlayerColumnOptionType::Name:
      return;
  }
}

// Shows the arrows of the current row alone and moves the frame to it. It must run after each
// change of currentOption, since nothing else updates them.
void PlayerColumn::UpdateSelection() {
  for (const engine::Ref<PlayerColumnOption>& option : options) {
    if (!option) continue;
    const bool current = option.get() == currentOption.get();
    for (engine::ScreenTexture* arrow : {option->leftArrow.get(), option->rightArrow.get()}) {
      if (arrow) arrow->SetEnabled(current);
    }
  }
  const PlayerColumnOption* option = currentOption.get();
  if (!option || !option->box) return;
  // The selection frame hugs the current row's box.
  const engine::Rect box = option->box->pixelInset();
  // Four strips, two pixels thick, lie just outside the box. For a box at (10, 20) sized 100 by
  // 30, the top strip sits at y 50, the bottom one at y 18, and the sides run from y 18 to y 52 so
  // that they fill the corners.
  const engine::Rect edges[] = {{box.x, box.y + box.height, box.width, 2.0f},
                                {box.x, box.y - 2.0f, box.width, 2.0f},
                                {box.x - 2.0f, box.y - 2.0f, 2.0f, box.height + 4.0f},
                                {box.x + box.width, box.y - 2.0f, 2.0f, box.height + 4.0f}};
  // The order must match edges, because the loop pairs the two arrays by index.
  const engine::Ref<engine::ScreenTexture>* frame[] = {&selectionTop, &selectionBottom,
                                                       &selectionLeft, &selectionRight};
  for (size_t i = 0; i < 4; ++i) {
    if (*frame[i]) (*frame[i])->SetPixelInset(edges[i]);
  }
}

void PlayerColumn::DumpFields(engine::Fields& fields) const {
  fields.Add("playerNumber", playerNumber);
  fields.Add("color", ColorName(playerColor));
  fields.Add("gender", playerGender == PlayerGender::Male ? "Male" : "Female");
  fields.Add("skinTone", skinTone);
  fields.Add("isReady", isReady);
  fields.Add("currentOption",
             currentOption && currentOption->title ? currentOption->title->text() : std::string());
}

}  // namespace game
