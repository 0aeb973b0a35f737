#include "game/progression/TreasureChestPopUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Hero.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/progression/TreasureChest.h"

namespace game {
namespace {

constexpr const char* kStar = "\u2605";
constexpr const char* kUpArrow = " <size=16><color=#00af08>\u25b2</color></size>";
constexpr const char* kDownArrow = " <size=16><color=#b60000>\u25bc</color></size>";
// The box's layout in pixels: texts 20 in from the left, the background 21 wider than the
// widest line and hanging down from its corner.
constexpr float kTextX = 20.0f;
constexpr float kWidthPadding = 21.0f;
constexpr float kHeightWithDescription = 13.0f + 4.0f;
constexpr float kHeightWithoutDescription = 18.0f;
// The box sits this far above the lid and left of the chest's middle.
constexpr float kLeftOfChest = 10.0f;
constexpr float kAboveLid = 10.0f + 5.0f + 14.0f;

int ValueOf(const engine::GameObject& item) {
  const auto* attributes = item.GetComponent<EquipmentAttributes>();
  return attributes ? attributes->GetValueOfChosenItemComparisonEquipmentAttributeType() : 0;
}

int CompareWith(const engine::GameObject* owned, const engine::GameObject& item) {
  if (!owned) return 1;
  int highest = 0;
  return HeroEquipmentText::GetBetterOrWorseIndicatorValue(highest, ValueOf(*owned), ValueOf(item),
                                                           0);
}

void Show(engine::Component* part, bool on) {
  if (part && part->gameObject()->activeSelf() != on) part->gameObject()->SetActive(on);
}

}  // namespace

int TreasureChestPopUp::CompareWithOwned(const engine::GameObject& item, const Hero& hero) {
  if (item.GetComponent<Weapon2>()) {
    bool ownsOne = false;
    int highest = 0;
    int answer = 0;
    if (hero.inventory) {
      for (const engine::Ref<InventoryItem>& owned : hero.inventory->items) {
        if (!owned || !owned->CompareTag(item.tag()) || owned->gameObject() == &item) continue;
        ownsOne = true;
        answer = HeroEquipmentText::GetBetterOrWorseIndicatorValue(
            highest, ValueOf(*owned->gameObject()), ValueOf(item), answer);
      }
    }
    return ownsOne ? answer : 1;
  }
  if (item.GetComponent<Shield>()) {
    return CompareWith(hero.shield ? hero.shield->gameObject() : nullptr, item);
  }
  if (item.GetComponent<Hat>()) {
    return CompareWith(hero.hat ? hero.hat->gameObject() : nullptr, item);
  }
  if (item.GetComponent<Outfit>()) {
    return CompareWith(hero.outfit ? hero.outfit->gameObject() : nullptr, item);
  }
  return 0;
}

bool TreasureChestPopUp::SetText(const std::string& newTitleText, engine::Color newTitleColor,
                                 int newStars, const std::string& newDescription,
                                 engine::GameObject* item, const Hero* hero) {
  bool upgrade = false;
  if (title) {
    title->SetText(newTitleText);
    title->SetColor(newTitleColor);
  }
  if (stars) {
    std::string line;
    if (newStars > 0) {
      for (int i = 0; i < newStars; ++i) line += kStar;
      const int comparison = item && hero ? CompareWithOwned(*item, *hero) : 0;
      if (comparison < 0) line += kDownArrow;
      if (comparison > 0) line += kUpArrow;
      upgrade = comparison > 0;
      stars->SetColor(starsColor);
    }
    stars->SetText(line);
    Show(stars.get(), newStars > 0);
  }
  if (description) {
    std::string text = newDescription;
    const auto* potion = item ? item->GetComponent<Consumable>() : nullptr;
    if (potion && !text.empty() && stars) {
      // A potion's line says what it does where the stars would be, and how many come.
      stars->SetText("<size=14>\u2022 " + text + "</size>");
      stars->SetColor(engine::Color::white());
      Show(stars.get(), true);
      text = "\u2022 " + LanguageManager::GetString("Potion_Quantity_Colon") + " 1";
    }
    description->SetText(text);
    Show(description.get(), !text.empty());
  }

  float width = 0.0f;
  for (const engine::Ref<engine::ScreenText>& line : {title, stars, description}) {
    if (!line || !line->gameObject()->activeSelf()) continue;
    line->SetPixelOffset({kTextX, line->pixelOffset().y});
    width = std::max(width, line->GetScreenRect().width);
  }
  if (background) {
    const bool withDescription = description && description->gameObject()->activeSelf();
    float height = 0.0f;
    if (withDescription && title) {
      height = -(std::abs(title->GetScreenRect().yMax() - description->GetScreenRect().yMin()) +
                 kHeightWithDescription);
    } else if (title) {
      height = -(title->GetScreenRect().height + kHeightWithoutDescription);
    }
    background->SetPixelInset({0.0f, 0.0f, width + kWidthPadding, height});
  }
  lootIsAnUpgrade = upgrade;
  PlaceAboveChest();
  gameObject()->SetActive(true);
  shownFrame_ = engine::Time::frameCount();
  return upgrade;
}

void TreasureChestPopUp::PlaceAboveChest() {
  const engine::Camera* camera = engine::Camera::main();
  const float screenWidth = static_cast<float>(engine::Screen::width());
  const float screenHeight = static_cast<float>(engine::Screen::height());
  if (!chest || !camera || screenWidth <= 0.0f || screenHeight <= 0.0f) return;
  const engine::Vector3 at = chest->transform()->position();
  float lidTop = at.y;
  if (chest->lid) lidTop = chest->lid->bounds().max().y;
  const engine::Vector3 s = camera->WorldToScreenPoint(at);
  const engine::Vector3 t = camera->WorldToScreenPoint({at.x, lidTop, at.z});
  const engine::Rect box = background ? background->pixelInset() : engine::Rect();
  const float x = (s.x - kLeftOfChest - box.width / 2.0f) / screenWidth;
  const float y = (t.y + kAboveLid + std::abs(box.height)) / screenHeight;
  const engine::Vector3 z = transform()->position();
  transform()->SetPosition({x, y, z.z});
  if (triangle) {
    const engine::Rect pointer = triangle->pixelInset();
    triangle->SetPixelInset({box.width / 2.0f - std::abs(pointer.width) / 2.0f,
                             -std::abs(box.height) - std::abs(pointer.height), pointer.width,
                             pointer.height});
  }
}

void TreasureChestPopUp::LateUpdate() {
  // Shown only while a hero keeps filling it: a frame without a call hides it.
  if (shownFrame_ != engine::Time::frameCount()) gameObject()->SetActive(false);
}

void TreasureChestPopUp::DumpFields(engine::Fields& fields) const {
  fields.Add("title", title ? title->text() : std::string());
  fields.Add("stars", stars ? stars->text() : std::string());
  fields.Add("description", description ? description->text() : std::string());
  fields.Add("lootIsAnUpgrade", lootIsAnUpgrade);
  const engine::Rect box = background ? background->GetScreenRect() : engine::Rect();
  fields.Add("screenPosition", engine::Vector2(box.x, box.y));
  fields.Add("screenSize", engine::Vector2(box.width, box.height));
}

}  // namespace game
