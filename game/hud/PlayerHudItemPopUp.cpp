/*
 * Shows an item box above a co-op panel for a limited time. SetText fills the box through the base
 * class, places it, switches it on and schedules Hide by name. Reposition works in pixels from the
 * panel, avatar and prompt rectangles, then converts to screen fractions for the transform.
 */
#include "game/hud/PlayerHudItemPopUp.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/InteractionText.h"
#include "game/hud/PlayerHud.h"

namespace game {
namespace {

// Gaps stacked between the panel's top and the box (pixels).
constexpr float kAboveAvatar = 4.0f + 5.0f + 14.0f;
constexpr float kLeftOfPanel = 9.0f;
constexpr float kPromptGap = 6.0f;

}  // namespace

bool PlayerHudItemPopUp::SetText(const std::string& newTitleText, engine::Color newTitleColor,
                                 int newStars, const std::string& newDescription,
                                 engine::GameObject* item, const Hero* hero) {
  // Drops the Hide still pending from an earlier item, which would otherwise cut this one's time
  // short.
  CancelInvoke();
  HeroEquipmentText::SetText(newTitleText, newTitleColor, newStars, newDescription, item, hero);
  // Comes after the base call because it reads the background's size.
  Reposition();
  if (triangle) triangle->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  Invoke("Hide", kShownSeconds);
  return false;
}

void PlayerHudItemPopUp::Hide() {
  CancelInvoke();
  gameObject()->SetActive(false);
}

void PlayerHudItemPopUp::Reposition() {
  PlayerHud* hud = playerHud.get();
  // Without a panel or a background to measure, the box keeps its former place.
  if (!hud || !hud->background || !background) return;
  const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
  const float width = screen.x;
  const float height = screen.y;
  if (width <= 0.0f || height <= 0.0f) return;
  const InteractionText* prompt = hud->interactionText.get();
  // Only a prompt box that is showing pushes the item box up; otherwise it sits directly over the
  // avatar.
  const float h = prompt && prompt->background && prompt->gameObject()->activeInHierarchy()
                      ? prompt->background->GetScreenRect().height + kPromptGap
                      : 0.0f;
  const engine::Rect panel = hud->background->GetScreenRect();
  const engine::Rect avatar = hud->avatar ? hud->avatar->GetScreenRect() : panel;
  const float z = transform()->position().z;
  const float boxHeight = std::fabs(background->GetScreenRect().height);
  // The box's own height is part of the sum, so y marks its top edge. With a 60 pixel prompt, an
  // avatar top at 120 and an 80 pixel box, y is 66 + 120 + 23 + 80 = 289 pixels, or 0.289 on a
  // screen 1000 high.
  transform()->SetPosition({(panel.x - kLeftOfPanel) / width,
                            (h + avatar.y + avatar.height + kAboveAvatar + boxHeight) / height, z});

  const engine::Rect b = background->pixelInset();
  const auto place = [](const engine::Ref<engine::ScreenTexture>& border, engine::Rect r) {
    if (border) border->SetPixelInset(r);
  };
  // The borders are one pixel thick and derive from the background's inset, so they must be set
  // again whenever that changes.
  place(borderTop, {b.x, b.y, b.width, 1.0f});
  place(borderLeft, {b.x - 1.0f, b.y + 1.0f, 1.0f, b.height - 2.0f});
  place(borderRight, {b.x + b.width, b.y + 1.0f, 1.0f, b.height - 2.0f});
  place(borderBottom, {b.x, b.y + b.height - 1.0f, b.width, 1.0f});
}

void PlayerHudItemPopUp::SetBorderColor(engine::Color color) {
  for (const auto* border : {&borderTop, &borderBottom, &borderLeft, &borderRight}) {
    if (*border) (*border)->SetColor(color);
  }
  // The prompt box takes the same colour, so that the two stacked boxes match.
  const InteractionText* prompt = playerHud ? playerHud->interactionText.get() : nullptr;
  if (!prompt) return;
  for (const auto* border :
       {&prompt->borderTop, &prompt->borderBottom, &prompt->borderLeft, &prompt->borderRight}) {
    if (*border) (*border)->SetColor(color);
  }
}

const engine::MethodTable& PlayerHudItemPopUp::Methods() const {
  // Invoke finds Hide by this string; the name here and in SetText must stay the same.
  static const engine::MethodTable table{engine::Method("Hide", &PlayerHudItemPopUp::Hide)};
  return table;
}

}  // namespace game
