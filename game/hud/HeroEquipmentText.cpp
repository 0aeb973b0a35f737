/*
 * Fills an item box, sizes it to its text and places it over a spot in the world. SetText writes
 * the lines first and measures them afterwards, leaving the size in the background's inset, which
 * PlacePointingAt then reads, so filling has to come before placing. ShowForThisFrame stamps the
 * current frame and HideUnlessShownThisFrame compares that stamp later. The comparison functions
 * are static and pass the highest owned value along by reference, so they can be used without a
 * box.
 */
#include "game/hud/HeroEquipmentText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/BigRoomText.h"
#include "game/hud/MyUI.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGuiPanelItemVars.h"
#include "game/progression/Shrine.h"
#include "game/progression/ShrineStone.h"

namespace game {
namespace {

constexpr float kTextRaise = 2.0f;
constexpr float kTextXWithIcon = 61.0f;
constexpr float kTextXWithoutIcon = 20.0f;
constexpr float kWidthPadding = 21.0f;
constexpr float kIconWidthPadding = 41.0f;
constexpr float kHeightPaddingWithDescription = 13.0f + 4.0f;
constexpr float kHeightPaddingTitleOnly = 18.0f;
constexpr float kShrineDescriptionY = -45.0f;
// A box over a chest or shrine: this far left of the spot's middle, and this far above it.
constexpr float kPointerSideMargin = 10.0f;
constexpr float kPointerLift = 10.0f + 5.0f + 14.0f;
constexpr const char* kStar = "★";
// Begins with the bracket that completes the opening size tag, because the number from ArrowSize
// is inserted just before it. The arrow strings also close both tags.
constexpr const char* kDownArrow = "><color=#b60000>▼</color></size>";
constexpr const char* kUpArrow = "><color=#00af08>▲</color></size>";

void SetAlpha(engine::ScreenText* text, float alpha) {
  if (!text) return;
  engine::Color c = text->color();
  c.a = alpha;
  text->SetColor(c);
}

void SetAlpha(engine::ScreenTexture* texture, float alpha) {
  if (!texture) return;
  engine::Color c = texture->color();
  c.a = alpha;
  texture->SetColor(c);
}

void Show(engine::Behaviour* part, bool on) {
  if (part && part->gameObject()->activeSelf() != on) part->gameObject()->SetActive(on);
}

// A line's own switch: the box itself may still be hidden while it is filled.
bool Shown(const engine::Behaviour* part) {
  return part && part->gameObject()->activeSelf();
}

void MoveUp(engine::ScreenText* text, float pixels) {
  if (text) text->SetPixelOffset(text->pixelOffset() + engine::Vector2(0.0f, pixels));
}

void SetX(engine::ScreenText* text, float x) {
  if (text) text->SetPixelOffset({x, text->pixelOffset().y});
}

// The arrow is a little larger on desktop screens, where the box is read from further away.
const char* ArrowSize() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::LinuxPlayer:
    case engine::RuntimePlatform::WindowsPlayer:
    case engine::RuntimePlatform::OSXPlayer:
      return "16";
    default:
      return "14";
  }
}

const EquipmentAttributes* AttributesOf(const engine::Behaviour* owner) {
  return owner ? owner->GetComponent<EquipmentAttributes>() : nullptr;
}

}  // namespace

// Because highest does not fall, a weaker item met later cannot undo a worse verdict. For an item
// worth 7 against owned values 5 and 8, the first step gives 1 and the second raises highest to 8
// and gives -1. With 8 first and 5 second, both steps give -1.
int HeroEquipmentText::GetBetterOrWorseIndicatorValue(int& highest, int referenceValue,
                                                      int itemValue, int current) {
  highest = std::max(highest, referenceValue);
  if (highest < itemValue) return 1;
  if (itemValue < highest) return -1;
  return current;
}

int HeroEquipmentText::GetBetterOrWorseIndicatorValue(int current,
                                                      const EquipmentAttributes* possessedEA,
                                                      const EquipmentAttributes* correspondingEA,
                                                      int& highest) {
  // Missing attributes count as 0 on either side, so an empty slot loses to an item with a
  // positive value.
  const int candidate =
      correspondingEA ? correspondingEA->GetValueOfChosenItemComparisonEquipmentAttributeType() : 0;
  const int possessed =
      possessedEA ? possessedEA->GetValueOfChosenItemComparisonEquipmentAttributeType() : 0;
  return GetBetterOrWorseIndicatorValue(highest, possessed, candidate, current);
}

int HeroEquipmentText::CompareWithOwned(const engine::GameObject& item, const Hero& hero) {
  const EquipmentAttributes* candidate = item.GetComponent<EquipmentAttributes>();
  int highest = 0;
  if (item.GetComponent<Weapon2>()) {
    if (!hero.inventory) return 1;
    int indicator = 0;
    bool anyOfKind = false;
    for (const engine::Ref<InventoryItem>& owned : hero.inventory->items) {
      // Weapons are compared only within the same tag. The item itself is skipped, since an owned
      // weapon would otherwise be measured against its own value.
      if (!owned || owned->gameObject() == &item || !owned->CompareTag(item.tag())) continue;
      anyOfKind = true;
      indicator =
          GetBetterOrWorseIndicatorValue(indicator, AttributesOf(owned.get()), candidate, highest);
    }
    // Owning nothing of this kind makes the weapon better whatever its value, even 0.
    return anyOfKind ? indicator : 1;
  }
  if (item.GetComponent<Shield>()) {
    return GetBetterOrWorseIndicatorValue(0, AttributesOf(hero.shield.get()), candidate, highest);
  }
  if (item.GetComponent<Hat>()) {
    // An empty hat slot answers 1 outright, while an empty shield or outfit slot is compared as a
    // value of 0.
    if (!hero.hat) return 1;
    return GetBetterOrWorseIndicatorValue(0, AttributesOf(hero.hat.get()), candidate, highest);
  }
  if (item.GetComponent<Outfit>()) {
    return GetBetterOrWorseIndicatorValue(0, AttributesOf(hero.outfit.get()), candidate, highest);
  }
  return 0;
}

void HeroEquipmentText::Awake() {
  MoveUp(description.get(), kTextRaise);
  MoveUp(stars.get(), kTextRaise);
  MoveUp(title.get(), kTextRaise);
}

// Puts back the resting opacities on enabling, since a finished fade leaves its parts at zero.
void HeroEquipmentText::OnEnable() {
  SetAlpha(GetComponent<engine::ScreenText>(), 1.0f);
  SetAlpha(background.get(), kBackgroundAlpha);
  SetAlpha(icon.get(), kIconAlpha);
}

// The steps depend on each other: a potion rewrites the stars line, the icon decides where the
// text starts, and the background is measured from the lines that ended up visible. The result is
// true only when the up arrow was added, so a box without comparison answers false.
bool HeroEquipmentText::SetText(const std::string& newTitleText, engine::Color newTitleColor,
                                int newStars, const std::string& newDescription,
                                engine::GameObject* item, const Hero* hero) {
  bool result = false;
  if (title) {
    title->SetText(newTitleText);
    title->SetColor(newTitleColor);
  }

  if (stars) {
    stars->SetText("");
    if (newStars <= 0) {
      Show(stars.get(), false);
    } else {
      std::string line;
      for (int i = 0; i < newStars; ++i) line += kStar;
      // An indicator of 0 adds no arrow, so an even match looks the same as an item that cannot be
      // compared.
      if (ShowsComparison() && item && hero) {
        const std::string size = ArrowSize();
        const int indicator = CompareWithOwned(*item, *hero);
        if (indicator == -1) {
          line += " <size=" + size + kDownArrow;
        } else if (indicator == 1) {
          line += " <size=" + size + kUpArrow;
          result = true;
        }
      }
      stars->SetText(line + "<size=1></size>");
      stars->SetColor(starsColor);
      Show(stars.get(), true);
    }
  }

  bool withIcon = false;
  // Hidden first because the box is reused; it comes back below only if this item supplies a look.
  if (icon) Show(icon.get(), false);

  if (description) {
    if (newDescription.empty()) {
      description->SetText("");
      Show(description.get(), false);
    } else if (item) {
      std::string text = newDescription;
      if (const auto* potion = item->GetComponent<Consumable>()) {
        if (stars) {
          // A potion's description moves to the stars line, even if that was just hidden for
          // having no stars, which frees the description line for the quantity. A stack of 3 reads
          // 3 in a box that shows stacks and 1 in the others.
          stars->SetText("<size=14>• " + newDescription + "</size>");
          stars->SetColor(engine::Color::white());
          Show(stars.get(), true);
        }
        const int quantity = ShowsStackQuantity() ? potion->quantity : 1;
        text = "• " + LanguageManager::GetString("Potion_Quantity_Colon") + " " +
               std::to_string(quantity);
      } else if (const auto* weapon = item->GetComponent<InventoryItem>();
                 weapon && weapon->inventoryItemType == InventoryItemType::MrBigguns) {
        text = "+" + LanguageManager::GetString("MrBigguns_99Keys");
      } else if (const auto* shrine = item->GetComponent<Shrine>()) {
        // Only y changes here; the later SetX keeps it while setting the column.
        description->SetPixelOffset({description->pixelOffset().x, kShrineDescriptionY});
        if (icon && shrine->currentStone) {
          icon->SetLook(shrine->currentStone->popUpIconTexture);
          withIcon = true;
        }
      }
      description->SetText(text);
      Show(description.get(), true);
    }
  }

  if (item && icon) {
    // Runs after the shrine case, so an item's own icon texture replaces the stone's when both
    // exist.
    if (const auto* vars = item->GetComponent<MassiveGuiPanelItemVars>()) {
      icon->SetLook(vars->iconTexture);
      withIcon = true;
    }
  }
  if (withIcon) Show(icon.get(), true);

  const float corner = background ? background->pixelInset().x : 0.0f;
  // Measured from the box's own x: with the box at 10, text starts at 71 beside an icon and at 30
  // without one.
  const float textX = corner + (withIcon ? kTextXWithIcon : kTextXWithoutIcon);
  SetX(title.get(), textX);
  SetX(stars.get(), textX);
  SetX(description.get(), textX);

  if (background) {
    float widest = 0.0f;
    for (const engine::ScreenText* text : {title.get(), stars.get(), description.get()}) {
      // Hidden lines are left out so that stale text cannot widen the box. A widest line of 100
      // gives a width of 121, or 162 with an icon.
      if (Shown(text)) widest = std::max(widest, text->GetScreenRect().width);
    }
    engine::Rect inset = background->pixelInset();
    inset.width = widest + kWidthPadding;
    if (withIcon) {
      inset.width += kIconWidthPadding;
      SetAlpha(icon.get(), kIconAlpha);
    }
    const bool withDescription = Shown(description.get());
    if (withDescription && title) {
      const engine::Rect top = title->GetScreenRect();
      const engine::Rect bottom = description->GetScreenRect();
      // The height is negative because the box hangs down from its corner. A title top at 200 and
      // a description bottom at 160 give -(40 + 17) = -57; a title alone, 20 high, gives -38.
      inset.height = -(std::abs(top.yMax() - bottom.yMin()) + kHeightPaddingWithDescription);
    } else {
      const float titleHeight = title ? title->GetScreenRect().height : 0.0f;
      inset.height = -(titleHeight + kHeightPaddingTitleOnly);
    }
    background->SetPixelInset(inset);
  }
  return result;
}

void HeroEquipmentText::PlacePointingAt(const engine::Vector3& at, float worldTop,
                                        engine::ScreenTexture* pointer) {
  const engine::Camera* camera = engine::Camera::main();
  // Placed in the screen layer's pixels, which camera pixels are turned into.
  const engine::Vector2 screen = engine::ScreenElement::ScreenSize();
  const engine::Rect box = background ? background->pixelInset() : engine::Rect();
  // Without a camera or a screen size the box stays where it is, which also avoids dividing by
  // zero; the pointer is still placed.
  if (camera && screen.x > 0.0f && screen.y > 0.0f) {
    const engine::Vector3 seen = camera->WorldToScreenPoint(at);
    const engine::Vector3 seenTop = camera->WorldToScreenPoint({at.x, worldTop, at.z});
    const engine::Vector2 s = engine::ScreenElement::PixelsToLayout({seen.x, seen.y});
    const engine::Vector2 t = engine::ScreenElement::PixelsToLayout({seenTop.x, seenTop.y});
    engine::Vector3 position = transform()->position();
    // Positions are fractions of the screen. For a spot at x 500, a box 162 wide and a screen 1000
    // wide, x is (500 - 10 - 81) / 1000 = 0.409.
    position.x = (s.x - kPointerSideMargin - box.width / 2.0f) / screen.x;
    // The box's height is added because it hangs down from this point, so its lower edge clears
    // the spot's top by the lift of 29.
    position.y = (t.y + kPointerLift + std::abs(box.height)) / screen.y;
    transform()->SetPosition(position);
  }
  if (pointer) {
    engine::Rect p = pointer->pixelInset();
    // Centres the pointer and puts its top on the box's lower edge. With the box at 0, 0, sized
    // 162 by -57, a pointer 20 by 10 goes to x 71 and y -67.
    p.x = box.x + box.width / 2.0f - std::abs(p.width) / 2.0f;
    p.y = box.y - std::abs(box.height) - std::abs(p.height);
    pointer->SetPixelInset(p);
  }
}

void HeroEquipmentText::ShowForThisFrame() {
  shownFrame_ = engine::Time::frameCount();
  gameObject()->SetActive(true);
  // A pop-up is read now; the room's title, still fading, would be drawn over it.
  MyUI* ui = MyUI::GetUI();
  // Passes on the background's rectangle as it is now, so the box should be filled and placed
  // before this call.
  if (ui && ui->bigRoomText && background) ui->bigRoomText->GiveWayTo(background->GetScreenRect());
}

void HeroEquipmentText::HideUnlessShownThisFrame() {
  // Drawing follows the late step, so a box shown this frame is drawn before it goes.
  if (shownFrame_ != engine::Time::frameCount()) gameObject()->SetActive(false);
}

void HeroEquipmentText::DumpFields(engine::Fields& fields) const {
  fields.Add("title", title ? title->text() : std::string());
  // Hidden lines are reported as empty, whatever text they still hold.
  fields.Add("stars", stars && Shown(stars.get()) ? stars->text() : std::string());
  fields.Add("description",
             description && Shown(description.get()) ? description->text() : std::string());
  if (background) {
    const engine::Rect r = background->GetScreenRect();
    fields.Add("rectMin", engine::Vector2(r.xMin(), r.yMin()));
    fields.Add("rectSize", engine::Vector2(std::abs(r.width), std::abs(r.height)));
  }
}

}  // namespace game
