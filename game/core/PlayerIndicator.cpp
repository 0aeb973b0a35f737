/*
 * Ties a name label to a hero and writes the same string and spacing to the text and its shadow,
 * so the two keep the same layout.
 */
#include "game/core/PlayerIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "game/core/Hero.h"

namespace game {

namespace {

// Line spacing of the two-line label.
constexpr float kLabelLineSpacing = 0.75f;

}  // namespace

void PlayerIndicator::SetName(const std::string& name) {
  const std::string label = name + "\n<size=14>▼</size>";
  if (text) text->SetText(label);
  if (textShadow) textShadow->SetText(label);
}

void PlayerIndicator::Init(Hero* newHero) {
  hero = newHero;
  // A null hero only unbinds the label; its visibility and stored heights stay as they were.
  if (!newHero) return;
  newHero->playerIndicator = this;
  // Without a label point the height keeps its earlier value, 0 at first.
  if (engine::GameObject* point = newHero->player.indicatorPoint.get()) {
    origYOffset = point->transform()->localPosition().y;
  }
  if (engine::GameObject* point = newHero->player.indicatorPointNonMelee.get()) {
    origYOffsetNonMelee = point->transform()->localPosition().y;
  }
  if (text) text->SetLineSpacing(kLabelLineSpacing);
  if (textShadow) textShadow->SetLineSpacing(kLabelLineSpacing);
  gameObject()->SetActive(true);
}

}  // namespace game
