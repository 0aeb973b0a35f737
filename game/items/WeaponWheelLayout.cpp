#include "game/items/WeaponWheelLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelSlot.h"
#include "game/items/WeaponWheelSlotItem.h"

namespace game {
namespace {

// Layout (chosen), in layout pixels. A slot is a rounded plate wide enough for a long name
// at the smallest readable size; slots keep a small gap between them.
constexpr engine::Vector2 kPlate{112.0f, 76.0f};
constexpr float kGap = 6.0f;
constexpr float kGlowGrow = 12.0f;
constexpr float kRim = 8.0f;
// The top corners of the HUD (the equipped item's box, the room plate) reach this far down.
constexpr float kTopBand = 96.0f;
// The interaction prompt's middle line as a share of the screen's height, and its half
// height (the HUD's prompt), with air around it.
constexpr float kPromptHeight = 0.3f;
constexpr float kPromptHalf = 18.0f;
constexpr float kPromptAir = 10.0f;
// A round wheel while its diagonal slots clear their neighbours by height alone; its widest
// reach then, and its tallest.
constexpr float kRoundReach = 200.0f;
constexpr float kTallestReach = 140.0f;
constexpr float kDiagonal = 0.70710678f;

constexpr engine::Vector2 kBox{520.0f, 44.0f};

engine::Rect Centred(engine::Vector2 at, engine::Vector2 size) {
  return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
}

// A slot's number stands in the top of its plate.
engine::Vector2 NumberPlace(engine::Vector2 slot) {
  return slot + engine::Vector2(0.0f, kPlate.y * 0.5f - 10.0f);
}

}  // namespace

engine::Vector2 WeaponWheelLayout::PlateSize() {
  return kPlate;
}

WeaponWheelLayout::Geometry WeaponWheelLayout::For(engine::Vector2 layoutSize) {
  const float height = layoutSize.y;
  // From the screen's bottom: the room between the prompt and the top corners.
  const float top = height - kTopBand;
  const float bottom = height * kPromptHeight + kPromptHalf + kPromptAir;
  const float middle = (top + bottom) * 0.5f - height * 0.5f;
  const float reachY = std::clamp((top - bottom - kPlate.y) * 0.5f - kRim, 0.0f, kTallestReach);
  const engine::Vector2 step{kPlate.x + kGap, kPlate.y + kGap};
  float reachX = kRoundReach;
  float diagonalX = kRoundReach * kDiagonal;
  if (reachY * kDiagonal < step.y) {
    // Too short for the diagonal slots to sit between their neighbours' rows: they stand a
    // plate and a gap beside the top and bottom slots, and the side slots as far again.
    diagonalX = step.x;
    reachX = 2.0f * step.x;
  }
  const float diagonalY = reachY * kDiagonal;
  Geometry g;
  g.slots = {engine::Vector2{0.0f, reachY},
             {diagonalX, diagonalY},
             {reachX, 0.0f},
             {diagonalX, -diagonalY},
             {0.0f, -reachY},
             {-diagonalX, -diagonalY},
             {-reachX, 0.0f},
             {-diagonalX, diagonalY}};
  for (engine::Vector2& slot : g.slots) slot.y += middle;
  g.ring = Centred({0.0f, middle},
                   {2.0f * (reachX + kRim) + kPlate.x, 2.0f * (reachY + kRim) + kPlate.y});
  g.boxY = height * kPromptHeight - kPromptHalf - kPromptAir - kBox.y * 0.5f - height * 0.5f;
  return g;
}

void WeaponWheelLayout::Update() {
  if (engine::ScreenElement::ScreenSize() != laidOutFor_) LayOut();
}

void WeaponWheelLayout::LayOut() {
  laidOutFor_ = engine::ScreenElement::ScreenSize();
  const Geometry g = For(laidOutFor_);
  const engine::Vector2 glow = kPlate + engine::Vector2(kGlowGrow, kGlowGrow);
  if (ring) ring->SetPixelInset(g.ring);
  for (size_t i = 0; i < kSlots; ++i) {
    if (i < plates.size() && plates[i]) plates[i]->SetPixelInset(Centred(g.slots[i], kPlate));
    if (i < numbers.size() && numbers[i]) numbers[i]->SetPixelOffset(NumberPlace(g.slots[i]));
  }
  for (auto& plate : boxPlates) {
    if (plate) plate->SetPixelInset(Centred({0.0f, g.boxY}, kBox));
  }
  for (auto& text : boxTexts) {
    if (text) text->SetPixelOffset({0.0f, g.boxY});
  }
  WeaponWheel* w = wheel.get();
  if (!w) return;
  for (size_t i = 0; i < kSlots && i < w->glows.size(); ++i) {
    if (w->glows[i]) w->glows[i]->SetPixelInset(Centred(g.slots[i], glow));
  }
  if (w->slotGlow) {
    const int selected = w->IndexOfSlot(w->selectedSlot.get());
    w->slotGlow->SetPixelInset(
        Centred(g.slots[selected >= 0 ? static_cast<size_t>(selected) : 0], glow));
  }
  // The template every icon is made from, and every icon made so far, shown or kept aside.
  std::vector<WeaponWheelSlotItem*> icons =
      gameObject()->GetComponentsInChildren<WeaponWheelSlotItem>(true);
  if (w->defaultSlotItemPrefab) {
    if (auto* icon = w->defaultSlotItemPrefab->GetComponent<WeaponWheelSlotItem>()) {
      if (std::find(icons.begin(), icons.end(), icon) == icons.end()) icons.push_back(icon);
    }
  }
  for (WeaponWheelSlotItem* icon : icons) {
    icon->localPositions.assign(g.slots.begin(), g.slots.end());
    icon->FitName();
    engine::Transform* parent = icon->transform()->parent();
    const auto* slot = parent ? parent->gameObject()->GetComponent<WeaponWheelSlot>() : nullptr;
    if (slot) icon->PlaceInSlot(w->IndexOfSlot(slot));
  }
}

}  // namespace game
