#include "game/items/WeaponWheelSlotItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"

namespace game {
namespace {

// The stack size sits under the icon's middle (chosen).
constexpr engine::Vector2 kQuantityShift{0.0f, -26.0f};
// The room a name has inside a slot's plate, between its number and its foot, alone and above
// a stack size, and how far it moves up for the stack size (chosen).
constexpr engine::Vector2 kNameRoom{104.0f, 36.0f};
constexpr engine::Vector2 kNameRoomOverQuantity{104.0f, 32.0f};
constexpr engine::Vector2 kNameLiftOverQuantity{0.0f, 4.0f};
// The game's smallest text, in screen pixels.
constexpr int kSmallestNamePixels = 10;

std::string LongestWord(const std::string& text) {
  std::string longest;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end - start > longest.size()) longest = text.substr(start, end - start);
    start = end + 1;
  }
  return longest;
}

}  // namespace

void WeaponWheelSlotItem::Awake() {
  if (localPositions.size() != kSlotCount) {
    engine::LogWarning("Warning: localPositions.Count != 8 for WeaponWheelSlotItem " +
                       gameObject()->name());
  }
}

void WeaponWheelSlotItem::PlaceInSlot(int index) {
  if (index < 0 || static_cast<size_t>(index) >= localPositions.size()) return;
  const engine::Vector2 at = localPositions[static_cast<size_t>(index)];
  for (auto* text : gameObject()->GetComponentsInChildren<engine::ScreenText>(true)) {
    engine::Vector2 place = at;
    if (text == quantityText.get()) place += kQuantityShift;
    if (text == nameText.get() && showsQuantity) place += kNameLiftOverQuantity;
    text->SetPixelOffset(place);
  }
  for (auto* texture : gameObject()->GetComponentsInChildren<engine::ScreenTexture>(true)) {
    engine::Rect inset = texture->pixelInset();
    inset.x = at.x - inset.width * 0.5f;
    inset.y = at.y - inset.height * 0.5f;
    texture->SetPixelInset(inset);
  }
}

void WeaponWheelSlotItem::FitName() {
  engine::ScreenText* name = nameText.get();
  if (!name) return;
  if (nameFontSize_ == 0) nameFontSize_ = name->fontSize();
  const engine::Vector2 room = showsQuantity ? kNameRoomOverQuantity : kNameRoom;
  const std::string text = name->text();
  const std::string word = LongestWord(text);
  const float wrap = name->wrapWidth();
  const int smallest = engine::ScreenElement::FontSizeDrawnAtLeast(kSmallestNamePixels);
  for (int size = std::max(nameFontSize_, smallest); size >= smallest; --size) {
    name->SetFontSize(size);
    // The longest word on a line of its own: wider than the room, it would be broken.
    name->SetWrapWidth(0.0f);
    name->SetText(word);
    const float wordWidth = name->GetScreenRect().width;
    name->SetWrapWidth(wrap);
    name->SetText(text);
    if (wordWidth <= room.x && name->GetScreenRect().height <= room.y) return;
  }
}

}  // namespace game
