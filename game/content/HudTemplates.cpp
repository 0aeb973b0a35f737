/*
 * Builds the co-op player column as a tree of screen pictures and labels and registers its builder
 * under a template path. BuildPlayerColumn makes the sheet, fades, borders, avatar and selection
 * frame, then walks kOptionRows and has BuildOption add one row per entry, top to bottom. Each
 * part is stored in a field of PlayerColumn or PlayerColumnOption, which is how those components
 * reach what was built here. Coordinates are layout pixels from the column's left edge and
 * vertical middle, so x runs from 0 to 230 and y from -180 to 180.
 */
#include "game/content/HudTemplates.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/TemplateParts.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/PlayerColumn.h"
#include "game/hud/PlayerColumnOption.h"

namespace game {
namespace {

// A column's look (chosen): 230 x 360 layout pixels standing in the middle of the screen, a
// coloured frame round a tinted sheet, one boxed row per choice with arrows either side of it
// while it is the player's current row, and a gold frame round that row.
constexpr float kWidth = 230.0f;
constexpr float kHeight = 360.0f;
constexpr float kBorder = 3.0f;
constexpr float kFade = 10.0f;
// Rows repeat every 48 + 8 = 56 pixels. Five of them starting at y = 110 end at 110 - 4 * 56 - 48
// = -162, which leaves 18 pixels above the column's bottom edge at -180; a sixth row would not fit
// without changing these sizes.
constexpr float kRowHeight = 48.0f;
constexpr float kRowGap = 8.0f;
constexpr float kRowInset = 12.0f;
constexpr float kFirstRowTop = kHeight / 2 - 70.0f;
constexpr int kTitleFontSize = 13;
constexpr int kChoiceFontSize = 18;
const engine::Color kText{0.96f, 0.96f, 0.96f, 1.0f};
const engine::Color kDim{0.75f, 0.75f, 0.8f, 1.0f};
const engine::Color kRowBox{0.0f, 0.0f, 0.0f, 0.45f};
const engine::Color kFadeColor{0.0f, 0.0f, 0.0f, 0.35f};
const engine::Color kSelection{1.0f, 0.84f, 0.35f, 1.0f};

// The array holds up to nine choices. Entries an initializer leaves out are null, and BuildOption
// skips them, so a shorter list needs no count.
struct OptionRow {
  PlayerColumnOptionType type;
  const char* title;
  std::array<const char*, 9> choices;
};

// The order here is the order on screen and in PlayerColumn's options. Name has no fixed choices,
// so its list stays empty.
constexpr OptionRow kOptionRows[] = {
    {PlayerColumnOptionType::Name, "Name", {}},
    {PlayerColumnOptionType::Color,
     "Colour",
     {"Green", "Red", "Blue", "Pink", "Purple", "Turquoise", "Orange", "Yellow"}},
    {PlayerColumnOptionType::Gender, "Hero", {"Male", "Female"}},
    {PlayerColumnOptionType::Skin, "Skin tone", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {PlayerColumnOptionType::Ready, "Ready?", {"Not ready", "Ready!"}},
};

// A white unit square serves for every flat piece, because size and colour come from the rectangle
// and colour given to ScreenPicture.
engine::Sprite Box() {
  return engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white());
}

// The corners lie in a unit square, with the tip halfway up the left or the right side.
engine::Sprite Arrow(bool pointsLeft) {
  return engine::Sprite::Polygon(
      {1.0f, 1.0f},
      pointsLeft ? std::vector<engine::Vector2>{{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}}
                 : std::vector<engine::Vector2>{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}},
      engine::Color::white());
}

PlayerColumnOption* BuildOption(const OptionRow& row, int index, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(std::string("Option ") + row.title, parent);
  auto* option = go->AddComponent<PlayerColumnOption>();
  option->type = row.type;
  // Rows step down from kFirstRowTop: index 2 gives 110 - 2 * 56 = -2, and its box spans y from
  // -50 to -2.
  const float top = kFirstRowTop - static_cast<float>(index) * (kRowHeight + kRowGap);
  const engine::Rect box{kRowInset, top - kRowHeight, kWidth - 2 * kRowInset, kRowHeight};
  option->box = ScreenPicture("Box", go, box, Box(), kRowBox, 0.6f);
  option->title = ScreenLabel("Title", go, {kRowInset + 8.0f, top - 10.0f}, kTitleFontSize, kDim,
                              engine::TextAnchor::MiddleLeft);
  option->choice = ScreenLabel("Choice", go, {kWidth / 2, top - kRowHeight + 17.0f},
                               kChoiceFontSize, kText, engine::TextAnchor::MiddleCenter);
  option->SetTitle(row.title);
  if (row.type != PlayerColumnOptionType::Name) {
    // The arrows are 14 high from top - 38, so their centre is at top - 31, level with the choice
    // text. Their x ranges, 20 to 32 and 198 to 210, mirror each other in the 230 wide column. The
    // Name row gets no arrows, so its two arrow fields stay unset and code that walks the options
    // has to allow for that.
    const float y = top - kRowHeight + 10.0f;
    option->leftArrow = ScreenPicture("LeftArrow", go, {kRowInset + 8.0f, y, 12.0f, 14.0f},
                                      Arrow(true), kSelection, 0.8f);
    option->rightArrow =
        ScreenPicture("RightArrow", go, {kWidth - kRowInset - 20.0f, y, 12.0f, 14.0f}, Arrow(false),
                      kSelection, 0.8f);
    option->leftArrow->SetEnabled(false);
    option->rightArrow->SetEnabled(false);
  }
  for (const char* choice : row.choices) {
    if (choice) option->choices.emplace_back(choice);
  }
  return option;
}

engine::GameObject* BuildPlayerColumn() {
  engine::GameObject* go = engine::GameObject::Create("PlayerColumn");
  go->transform()->SetPosition({0.5f, 0.5f, 9.5f});
  auto* column = go->AddComponent<PlayerColumn>();
  // With the origin at half height, bottom is -180 and -bottom is the top edge, 180. Pieces along
  // the top subtract their own thickness from it to stay inside the sheet.
  const float bottom = -kHeight / 2;
  column->background =
      ScreenPicture("Background", go, {0.0f, bottom, kWidth, kHeight}, Box(), kRowBox, 0.4f);
  column->fadeToBlackTop = ScreenPicture(
      "FadeToBlackTop", go, {0.0f, -bottom - kFade, kWidth, kFade}, Box(), kFadeColor, 0.5f);
  column->fadeToBlackBottom = ScreenPicture("FadeToBlackBottom", go, {0.0f, bottom, kWidth, kFade},
                                            Box(), kFadeColor, 0.5f);
  column->fadeToBlackLeft =
      ScreenPicture("FadeToBlackLeft", go, {0.0f, bottom, kFade, kHeight}, Box(), kFadeColor, 0.5f);
  column->fadeToBlackRight = ScreenPicture(
      "FadeToBlackRight", go, {kWidth - kFade, bottom, kFade, kHeight}, Box(), kFadeColor, 0.5f);
  column->borderTop = ScreenPicture("BorderTop", go, {0.0f, -bottom - kBorder, kWidth, kBorder},
                                    Box(), engine::Color::white(), 0.9f);
  column->borderBottom = ScreenPicture("BorderBottom", go, {0.0f, bottom, kWidth, kBorder}, Box(),
                                       engine::Color::white(), 0.9f);
  column->borderLeft = ScreenPicture("BorderLeft", go, {0.0f, bottom, kBorder, kHeight}, Box(),
                                     engine::Color::white(), 0.9f);
  column->borderRight =
      ScreenPicture("BorderRight", go, {kWidth - kBorder, bottom, kBorder, kHeight}, Box(),
                    engine::Color::white(), 0.9f);
  // The same four pieces again as one list, so they can be handled together; it has to be filled
  // after they are created.
  column->borders = {column->borderTop, column->borderBottom, column->borderLeft,
                     column->borderRight};
  // The avatar is the hero's head in the chosen skin tone.
  column->avatar = ScreenPicture("Avatar", go, {kWidth / 2 - 22.0f, -bottom - 58.0f, 44.0f, 44.0f},
                                 engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white()),
                                 column->skinTone1, 0.7f);
  // Names and targets are paired by index, so both arrays must keep the same order. The pieces
  // start with an empty rectangle and cover nothing until they are given a size.
  const char* frameNames[] = {"SelectionTop", "SelectionBottom", "SelectionLeft", "SelectionRight"};
  engine::Ref<engine::ScreenTexture>* frame[] = {&column->selectionTop, &column->selectionBottom,
                                                 &column->selectionLeft, &column->selectionRight};
  for (size_t i = 0; i < 4; ++i) {
    *frame[i] = ScreenPicture(frameNames[i], go, {0.0f, 0.0f, 0.0f, 0.0f}, Box(), kSelection, 0.9f);
  }
  int index = 0;
  for (const OptionRow& row : kOptionRows)
    column->options.emplace_back(BuildOption(row, index++, go));
  return go;
}

}  // namespace

void RegisterHudTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kPlayerColumn, BuildPlayerColumn);
}

}  // namespace game
