/*
 * Runs the radial menu from which a lone hero equips items and rearranges them. Update drives it:
 * it handles number keys, opens or closes the wheel, turns pointer or keys into a slot index and
 * hands that to ApplySelection. In normal mode a selected slot equips its item; in edit mode the
 * item in hand is carried as a preview icon and bound when ExitEditMode runs. Opening and closing
 * share the ssh timer, and showing and hiding tell which of them is running.
 */
#include "game/items/WeaponWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/BigRoomText.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroEquipmentTextFadeOut.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MobileButtonArea.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheelSlotItem.h"
#include "game/menu/MassiveGui.h"

namespace game {
namespace {

constexpr int kRightCommand = 309;
constexpr int kLeftCommand = 310;
const engine::Color kEditGlow{0.0f, 1.0f, 33.0f / 255.0f, 1.0f};

bool PlaySound(engine::AudioSource* source) {
  if (!source) return false;
  source->Play();
  return true;
}

void SetActive(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

bool ShieldRaised(const Hero& hero) {
  return hero.shield && hero.shield->IsRaised();
}

size_t HeroCount() {
  return GameInfo::global ? GameInfo::global->heroes.size() : 1;
}

bool AltOrCommandHeld() {
  return engine::Input::GetKey(engine::KeyCode::LeftAlt) ||
         engine::Input::GetKey(engine::KeyCode::RightAlt) || engine::Input::GetKey(kLeftCommand) ||
         engine::Input::GetKey(kRightCommand);
}

// The lowest number key 1 to 8 for which `query` holds, 0 for none.
template <class Query>
int LowestNumberKey(Query query) {
  // Lower digits win: with 3 and 5 reported in one frame the result is 3.
  for (int n = 1; n <= WeaponWheel::kSlotCount; ++n) {
    if (query(engine::KeyCode::Alpha0 + n)) return n;
  }
  return 0;
}

}  // namespace

// A wheel that is shrinking counts as inactive, although its object stays switched on until the
// timer ends.
bool WeaponWheel::IsActive() const {
  const engine::GameObject* shown = wheelObject ? wheelObject.get() : gameObject();
  return shown->activeInHierarchy() && (showing || !hiding);
}

int WeaponWheel::IndexOfSlot(const WeaponWheelSlot* slot) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slot && slots[i].get() == slot) return static_cast<int>(i);
  }
  return -1;
}

// The dead zone is a square: no slot comes back only while both axes are below the threshold.
// Slots run clockwise from the top, so with 45-degree sectors a pointer straight right is at 90
// degrees, and (90 + 22.5) / 45 = 2.5 gives slot 2.
std::optional<int> WeaponWheel::SlotForPointer(engine::Vector2 pointer, float minThreshold) {
  if (std::abs(pointer.x) < minThreshold && std::abs(pointer.y) < minThreshold) {
    return std::nullopt;
  }
  // Clockwise from straight up.
  float degrees = std::atan2(pointer.x, pointer.y) * engine::Mathf::Rad2Deg;
  if (degrees < 0.0f) degrees += 360.0f;
  // The half-sector shift centres slot 0 on straight up. At 350 degrees the quotient is 8.27, and
  // the modulo brings sector 8 back to slot 0.
  const int sector = static_cast<int>((degrees + kSectorDegrees * 0.5f) / kSectorDegrees);
  return sector % kSlotCount;
}

// Slots 0, 2, 4 and 6 lie up, right, down and left, the odd ones on the diagonals between. A known
// slot with no matching key returns itself rather than nothing, so a selection survives frames
// without input.
std::optional<int> WeaponWheel::SlotForKeys(int from, bool up, bool down, bool left, bool right) {
  // One row per selected slot; the first matching rule wins.
  switch (from) {
    case -1:
      if (up) return 0;
      if (right) return 2;
      if (down) return 4;
      if (left) return 6;
      return std::nullopt;
    case 0:
      if (right) return 1;
      if (down) return 4;
      if (left) return 7;
      break;
    case 1:
      if (up || left) return 0;
      if (down || right) return 2;
      break;
    case 2:
      if (up) return 1;
      if (down) return 3;
      if (left) return 6;
      break;
    case 3:
      if (up || right) return 2;
      if (down || left) return 4;
      break;
    case 4:
      if (up) return 0;
      if (right) return 3;
      if (left) return 5;
      break;
    case 5:
      if (up || left) return 6;
      if (down || right) return 4;
      break;
    case 6:
      if (up) return 7;
      if (right) return 2;
      if (down) return 5;
      break;
    case 7:
      if (up || right) return 0;
      if (down || left) return 6;
      break;
    default:
      return std::nullopt;
  }
  return from;
}

InventoryItem* WeaponWheel::EquippedItem() const {
  return hero && hero->inventory ? hero->inventory->equippedItem.get() : nullptr;
}

void WeaponWheel::EquipWithSound(InventoryItem* item) {
  if (item && hero && hero->inventory) hero->inventory->Equip(item->gameObject(), true);
}

bool WeaponWheel::KeyboardPlayer() const {
  return hero && hero->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
}

bool WeaponWheel::HasTouchButtons() const {
  return hero && hero->mobileButtonArea;
}

void WeaponWheel::Refuse() {
  if (!hero) return;
  hero->ShakeScreen();
  PlaySound(hero->keyRequiredSound.get());
}

void WeaponWheel::Update() {
  if (!hero) hero = Hero::GetHero();
  if (!hero) return;
  if (HeroCount() > 1) {
    SetEnabled(false);
    return;
  }
  const MyUI* ui = UIOf(hero.get());
  const bool wheelShown = wheelObject && wheelObject->activeSelf();
  const bool touch = HasTouchButtons() && hero->mobileInputType != MobileInputType::Controller;
  // With touch buttons the action flips a flag that stands in for holding the button; StartClosing
  // clears it.
  if (touch && HeroInput::GetActionDown(MimAction::ShowWeaponWheel, hero.get())) {
    mobileShowWheel = !mobileShowWheel;
  }

  // The click counts only on a fully open wheel and uses up the frame, so no selection follows the
  // mode change in the same Update.
  if (wheelShown && engine::Input::GetMouseButtonDown(0) && KeyboardPlayer() &&
      !HasTouchButtons() && !showing && !hiding) {
    if (mode == WeaponWheelMode::Normal) {
      ActivateEditMode();
    } else {
      ExitEditMode();
    }
    return;
  }

  const bool consoleOpen = ui && ui->devConsole && ui->devConsole->IsOpen();
  // Number keys work with the wheel closed too, but digits typed into an open console must not
  // change the equipment.
  if (KeyboardPlayer() && !ShieldRaised(*hero) && !consoleOpen) UpdateNumberKeys();

  SetActive(slotGlow ? slotGlow->gameObject() : nullptr, false);
  // Holding the action is not enough: a press must have been seen once before the wheel can open.
  if (HeroInput::GetActionDown(MimAction::ShowWeaponWheel, hero.get())) {
    hasPressedDownToOpen = true;
  }

  const MassiveGui* menu = ui ? ui->massiveGui.get() : nullptr;
  const bool menuAllows = !menu || !menu->IsVisible() || menu->slidingDown;
  // A paused game, a busy hero or a visible menu closes an open wheel just as letting go does.
  // While hiding is set, the shrink has to finish before the wheel can reopen.
  const bool wanted =
      engine::Time::timeScale() > 0.0f && hero->CanDoStuff() && hasPressedDownToOpen &&
      (HeroInput::GetAction(MimAction::ShowWeaponWheel, hero.get()) || mobileShowWheel) &&
      !hiding && menuAllows;
  if (!wanted) {
    if (wheelShown || hiding) StartClosing();
    return;
  }
  closingStarted_ = false;
  if (!wheelShown && ssh.IsDone()) Open();

  if (showing && wheelObject) {
    const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    wheelObject->transform()->SetLocalScale(normalScale * p);
    if (ssh.IsDone()) showing = false;
  }
  if (!wheelObject || !wheelObject->activeSelf()) return;

  UpdatePointer();
  std::optional<int> choice = SlotForPointer(mousePosition, mousePositionMinThreshold);
  if (!choice) {
    const bool keyboard = KeyboardPlayer();
    // The arrow keys work for everybody, the move actions only for a keyboard player, because on a
    // pad those actions already steer the pointer in UpdatePadPointer.
    auto pressed = [this, keyboard](int key, MimAction action) {
      return engine::Input::GetKeyDown(key) ||
             (keyboard && HeroInput::GetActionDown(action, hero.get()));
    };
    choice = SlotForKeys(IndexOfSlot(selectedSlot.get()),
                         pressed(engine::KeyCode::UpArrow, MimAction::MoveUp),
                         pressed(engine::KeyCode::DownArrow, MimAction::MoveDown),
                         pressed(engine::KeyCode::LeftArrow, MimAction::MoveLeft),
                         pressed(engine::KeyCode::RightArrow, MimAction::MoveRight));
  }
  if (choice) {
    ApplySelection(*choice);
  } else if (slotGlow) {
    engine::Color c = slotGlow->color();
    c.a = kEmptySlotGlowAlpha;
    slotGlow->SetColor(c);
  }
  if (dynamic_cast<Weapon2*>(EquippedItem()) && ui && ui->heroEquipmentTextFadeOut) {
    ui->heroEquipmentTextFadeOut->StopFading();
  }
}

// A press starts a timer, and a key held for oneSecondOrSo binds the equipped item to its slot;
// key 3 is slot 2. On release the key equips from its slot, or binds instead when Alt or Command
// is held.
void WeaponWheel::UpdateNumberKeys() {
  const int pressed = LowestNumberKey([](int key) { return engine::Input::GetKeyDown(key); });
  if (pressed > 0) {
    numberKeyDown = pressed;
    numberKeyDownKeyCode = engine::KeyCode::Alpha0 + pressed;
    numberKeyDownTimeStart = engine::Time::time();
  } else if (numberKeyDown > 0) {
    if (numberKeyDownKeyCode != 0 && engine::Input::GetKey(numberKeyDownKeyCode)) {
      if (engine::Time::time() - numberKeyDownTimeStart >= oneSecondOrSo) {
        const int slot = numberKeyDown - 1;
        // Zeroing the key code makes a long hold bind once: while the key stays down, neither
        // branch matches again.
        numberKeyDownKeyCode = 0;
        numberKeyDownTimeStart = 0.0f;
        AssignToSlot(slot);
      }
    } else if (numberKeyDownKeyCode != 0) {
      numberKeyDown = -1;
    }
  }
  const int released = LowestNumberKey([](int key) { return engine::Input::GetKeyUp(key); });
  if (released > 0) {
    if (AltOrCommandHeld()) {
      AssignToSlot(released - 1);
    } else {
      EquipFromSlot(released - 1);
    }
  }
}

// Binds the item in hand to the slot. Edit mode and an index outside the wheel are refused; with
// nothing equipped, nothing is bound and no refusal is given.
void WeaponWheel::AssignToSlot(int index) {
  if (mode != WeaponWheelMode::Normal || index < 0 || index >= static_cast<int>(slots.size())) {
    Refuse();
    return;
  }
  InventoryItem* item = EquippedItem();
  if (item) {
    AddInventoryItemToWheel(item, slots[static_cast<size_t>(index)].get());
    EquipWithSound(item);
  }
  // Cleared only after the add, which takes a positive numberKeyDown as the sign of a number-key
  // binding and shows its message.
  numberKeyDown = -1;
}

void WeaponWheel::EquipFromSlot(int index) {
  WeaponWheelSlot* slot = index >= 0 && index < static_cast<int>(slots.size())
                              ? slots[static_cast<size_t>(index)].get()
                              : nullptr;
  if (!slot || !slot->correspondingInventoryItem) {
    Refuse();
    return;
  }
  EquipWithSound(slot->correspondingInventoryItem.get());
}

// Starts each showing with a centred pointer, no selected slot and normal mode. The scale is
// zeroed before the object is switched on, so it cannot flash at full size before Update grows it.
void WeaponWheel::Open() {
  if (wheelObject) wheelObject->transform()->SetLocalScale(engine::Vector3::zero());
  showing = true;
  hiding = false;
  mobileTouchPosition = engine::Vector2::zero();
  mousePosition = engine::Vector2::zero();
  selectedSlot = nullptr;
  lastSelectedSlot = nullptr;
  editModeOrigSlot = nullptr;
  mode = WeaponWheelMode::Normal;
  SetGlowColor(engine::Color::white());
  SetActive(wheelObject.get(), true);
  SetActive(normalModeBox.get(), true);
  EquipWithSound(EquippedItem());
  ssh = SmoothStepHelperRealTime::CreateWithDuration(smoothStepDuration);
  if (normalModeText) {
    const bool touchInput = hero && hero->mobileInputType == MobileInputType::Touch;
    const char* id = touchInput ? "WeaponWheel_NormalModeText_TouchInput"
                     : KeyboardPlayer() && !HasTouchButtons()
                         ? "WeaponWheel_NormalModeText_Keyboard_Touchscreen"
                         : "WeaponWheel_NormalModeText_Controller";
    normalModeText->SetText(LanguageManager::GetString(id));
  }
  // The room's big title fades out of the wheel's way, as it does for the menu.
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->bigRoomText && ui->bigRoomText->gameObject()->activeSelf() &&
      ui->bigRoomText->isShowing) {
    ui->bigRoomText->Hide();
  }
}

// Update calls this on every frame of the closing: the first call sets up state and timer, each
// call shrinks the wheel, and the one that finds the timer done switches the object off.
void WeaponWheel::StartClosing() {
  if (!closingStarted_) {
    closingStarted_ = true;
    showing = false;
    hiding = true;
    mobileShowWheel = false;
    PlaySound(closeSound.get());
    // lastSelectedSlot is left alone, because ExitEditMode below puts the carried item down there.
    selectedSlot = nullptr;
    SetActive(editModeBox.get(), false);
    ExitEditMode();
    ssh = SmoothStepHelperRealTime::CreateWithDuration(smoothStepDuration);
  }
  if (wheelObject) {
    const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    wheelObject->transform()->SetLocalScale(normalScale * (1.0f - p));
  }
  if (ssh.IsDone()) {
    hiding = false;
    closingStarted_ = false;
    SetActive(wheelObject.get(), false);
  }
}

// Turns held directions into a pointer at full reach, down winning over up and right over left.
// With nothing held the pointer stays where it was, so letting go keeps the selection.
void WeaponWheel::UpdatePadPointer() {
  const float now = engine::Time::time();
  Hero* h = hero.get();
  const bool up = HeroInput::GetAction(MimAction::MoveUp, h);
  const bool down = HeroInput::GetAction(MimAction::MoveDown, h);
  const bool left = HeroInput::GetAction(MimAction::MoveLeft, h);
  const bool right = HeroInput::GetAction(MimAction::MoveRight, h);
  if (down) {
    mousePosition.y = -kPadPointerReach;
    timeLastYAxisMoved = now;
  } else if (up) {
    mousePosition.y = kPadPointerReach;
    timeLastYAxisMoved = now;
  }
  if (right) {
    mousePosition.x = kPadPointerReach;
    timeLastXAxisMoved = now;
  } else if (left) {
    mousePosition.x = -kPadPointerReach;
    timeLastXAxisMoved = now;
  }
  const bool horizontal = left || right;
  const bool vertical = up || down;
  // An axis is centred only while the other is held, and only axisDelay after its last use. Going
  // from up and right to up alone keeps slot 1 for that delay; then x drops to 0 and slot 0
  // follows.
  if (!horizontal && vertical && now - timeLastXAxisMoved >= axisDelay) mousePosition.x = 0.0f;
  if (!vertical && horizontal && now - timeLastYAxisMoved >= axisDelay) mousePosition.y = 0.0f;
}

void WeaponWheel::UpdatePointer() {
  if (hero && hero->mobileInputType == MobileInputType::Touch) {
    mousePosition = mobileTouchPosition;
  } else if (KeyboardPlayer() && !HasTouchButtons()) {
    mousePosition.x += engine::Input::GetAxis("Mouse X");
    mousePosition.y += engine::Input::GetAxis("Mouse Y");
  } else {
    UpdatePadPointer();
  }
  // Without this limit mouse movement would pile up and need an equally long way back before the
  // selection changed.
  mousePosition.x =
      engine::Mathf::Clamp(mousePosition.x, -mousePositionMaxThreshold, mousePositionMaxThreshold);
  mousePosition.y =
      engine::Mathf::Clamp(mousePosition.y, -mousePositionMaxThreshold, mousePositionMaxThreshold);
}

void WeaponWheel::SetGlowColor(engine::Color color) {
  if (slotGlow) slotGlow->SetColor(color);
}

// Runs on each frame with a chosen slot, even an unchanged one. `changed` therefore guards what
// must happen once per move: the select sound and the edit-mode carry.
void WeaponWheel::ApplySelection(int index) {
  if (index < 0 || index >= static_cast<int>(slots.size())) return;
  WeaponWheelSlot* slot = slots[static_cast<size_t>(index)].get();
  if (!slot) return;
  if (slotGlow) {
    // A negative z angle turns clockwise, matching the slot order; with 45-degree sectors index 2
    // gives -90, pointing right.
    slotGlow->transform()->SetLocalEulerAngles(
        {0.0f, 0.0f, -kSectorDegrees * static_cast<float>(index)});
    if (static_cast<size_t>(index) < glows.size() && glows[static_cast<size_t>(index)]) {
      slotGlow->SetPixelInset(glows[static_cast<size_t>(index)]->pixelInset());
    }
    SetActive(slotGlow->gameObject(), true);
  }
  const bool changed = slot != selectedSlot.get();
  if (changed && (mode == WeaponWheelMode::Edit || !slot->correspondingInventoryItem)) {
    PlaySound(slotSelectSound.get());
  }
  selectedSlot = slot;
  lastSelectedSlot = slot;
  if (hero && ShieldRaised(*hero)) return;

  if (mode == WeaponWheelMode::Normal) {
    InventoryItem* item = slot->correspondingInventoryItem.get();
    // Compared with the item in hand rather than guarded by `changed`, so an equip held back by a
    // raised shield goes through once it is lowered.
    if (item && item != EquippedItem()) EquipWithSound(item);
    if (slotGlow) {
      engine::Color c = slotGlow->color();
      c.a = item ? 1.0f : kEmptySlotGlowAlpha;
      slotGlow->SetColor(c);
    }
    return;
  }
  if (changed) InitSlotItemToSlot(slot, EquippedItem());
}

// Builds an icon under the slot from the item's own prefab or else the default one. The result is
// null without a prefab or when the new object has no WeaponWheelSlotItem, so a bound slot may
// have no icon.
WeaponWheelSlotItem* WeaponWheel::MakeIcon(const InventoryItem& item, WeaponWheelSlot& slot) const {
  const engine::GameObject* prefab = item.weaponWheelSlotItemPrefab
                                         ? item.weaponWheelSlotItemPrefab.get()
                                         : defaultSlotItemPrefab.get();
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(prefab, slot.transform());
  if (!made) return nullptr;
  made->SetName(item.gameObject()->tag() + "SlotItem");
  auto* icon = made->GetComponent<WeaponWheelSlotItem>();
  if (!icon) return nullptr;
  // The default icon names its item.
  icon->showsQuantity = icon->quantityText && dynamic_cast<const Consumable*>(&item);
  if (!item.weaponWheelSlotItemPrefab) {
    for (auto* text : made->GetComponentsInChildren<engine::ScreenText>(true)) {
      // The count has its own text, which the item's name must not overwrite.
      if (text == icon->quantityText.get()) continue;
      text->SetText(item.GetItemName());
      icon->nameText = text;
    }
    icon->FitName();
  }
  if (icon->quantityText && !icon->showsQuantity) icon->quantityText->SetText("");
  return icon;
}

void WeaponWheel::ShowIcon(WeaponWheelSlot& slot, WeaponWheelSlotItem* icon) const {
  if (!icon) return;
  icon->transform()->SetParent(slot.transform(), false);
  icon->PlaceInSlot(IndexOfSlot(&slot));
  SetActive(icon->gameObject(), true);
}

// Binds in normal mode and previews in edit mode, where the lasting binding comes later from
// ExitEditMode. The flag banner is turned away in both.
void WeaponWheel::InitSlotItemToSlot(WeaponWheelSlot* slot, InventoryItem* item) {
  if (!slot || !item || !allowNewItems || item->CompareTag(tags::kFlagBanner)) return;
  if (mode == WeaponWheelMode::Normal) {
    slot->correspondingInventoryItem = item;
    // The old icon becomes a stray child; the slot clears it on its next step.
    slot->slotItem = MakeIcon(*item, *slot);
    ShowIcon(*slot, slot->slotItem.get());
    return;
  }

  // Edit mode: the item in hand previews in this slot.
  if (!editModeSlotItem) editModeSlotItem = MakeIcon(*item, *slot);
  InventoryItem* other = slot->correspondingInventoryItem.get();
  if (slot != origSlot.get() && other && other != item) {
    // Another item stands here: the two swap slots at once.
    ExitEditMode();
    // ExitEditMode has just returned the item in hand to its home, since this slot is still bound
    // to the other item. With A carried from slot 1 onto B in slot 3, A ends in 3 and B in 1;
    // without an origSlot, B takes the first empty slot.
    AddInventoryItemToWheel(item, slot);
    AddInventoryItemToWheel(other, origSlot.get());
    ActivateEditMode();
    return;
  }
  // The slot under the preview hides its own icon so that the two do not overlap, and slots left
  // behind show theirs again.
  for (const engine::Ref<WeaponWheelSlot>& s : slots) {
    if (!s) continue;
    const bool here = s.get() == slot;
    // The item in hand leaves its old slot while its icon is carried about.
    if (!here && s->correspondingInventoryItem.get() == item) {
      if (s->slotItem) {
        engine::Log("Destroying 3");
        engine::Object::Destroy(s->slotItem->gameObject());
      }
      s->slotItem = nullptr;
      s->correspondingInventoryItem = nullptr;
    }
    if (s->slotItem) SetActive(s->slotItem->gameObject(), !here);
  }
  // One icon serves the whole edit: made at the first slot visited, moved on each change and
  // destroyed by ExitEditMode.
  ShowIcon(*slot, editModeSlotItem.get());
}

void WeaponWheel::InitSlotItemToSlot(InventoryItem* item, int index) {
  if (index < 0 || static_cast<size_t>(index) >= slots.size()) return;
  InitSlotItemToSlot(slots[static_cast<size_t>(index)].get(), item);
}

// Remembers two slots: origSlot, the selected one, which receives the other item in a swap, and
// editModeOrigSlot, the one bound to the item in hand, to which that item can fall back. They
// differ when, for example, the selected slot is empty.
void WeaponWheel::ActivateEditMode() {
  origSlot = selectedSlot;
  PlaySound(editStartSound.get());
  mode = WeaponWheelMode::Edit;
  InventoryItem* equipped = EquippedItem();
  editModeOrigSlot = nullptr;
  for (const engine::Ref<WeaponWheelSlot>& slot : slots) {
    if (!slot) continue;
    slot->origSlotItem = slot->slotItem;
    if (equipped && slot->correspondingInventoryItem.get() == equipped) editModeOrigSlot = slot;
  }
  if (editModeSlotItem) engine::Object::Destroy(editModeSlotItem->gameObject());
  editModeSlotItem = nullptr;
  SetGlowColor(kEditGlow);
  SetActive(normalModeBox.get(), false);
  if (editModeText && equipped) {
    const auto* attributes = equipped->GetComponent<EquipmentAttributes>();
    const std::string colored =
        "<color=" +
        EquipmentAttributes::GetRarityHexColorFromInt(attributes ? attributes->rarity : 1) + ">";
    const bool cat = equipped->inventoryItemType == InventoryItemType::MrBigguns;
    std::string name = equipped->GetItemName();
    // The Russian sentence needs this name in the accusative case, so a separate string replaces
    // the item's usual name.
    if (cat && LanguageManager::Global &&
        LanguageManager::Global->currentLanguage == Language::Russian) {
      name = LanguageManager::GetString("Character_MrBigguns_RussianAccusative");
    }
    const std::string text =
        cat ? ReplaceAll(LanguageManager::GetString("WeaponWheel_AssignMrBiggunsToASlot"),
                         "%MR_BIGGUNS%", colored + name + "</color>")
            : ReplaceAll(LanguageManager::GetString("WeaponWheel_AssignYourItemNameToASlot"),
                         "%ITEM_NAME%", colored + name + "</color>");
    editModeText->SetText(text);
  }
  SetActive(editModeBox.get(), true);
}

// Puts the carried item down in the last selected slot and returns to normal mode. Without a
// preview icon nothing was carried, so the bindings stay as they are.
void WeaponWheel::ExitEditMode() {
  InventoryItem* equipped = EquippedItem();
  if (editModeSlotItem) {
    WeaponWheelSlot* target = lastSelectedSlot.get();
    // A slot another item still holds keeps it; the item in hand then returns home.
    if (target && target->correspondingInventoryItem &&
        target->correspondingInventoryItem.get() != equipped) {
      // This is null when the item had no slot as the edit began; then nothing is bound.
      target = editModeOrigSlot.get();
    }
    engine::Object::Destroy(editModeSlotItem->gameObject());
    editModeSlotItem = nullptr;
    mode = WeaponWheelMode::Normal;
    if (target && equipped) {
      AddInventoryItemToWheel(equipped, target);
    }
  }
  for (const engine::Ref<WeaponWheelSlot>& slot : slots) {
    if (!slot) continue;
    slot->origSlotItem = nullptr;
    if (slot->slotItem) SetActive(slot->slotItem->gameObject(), true);
  }
  PlaySound(editEndSound.get());
  mode = WeaponWheelMode::Normal;
  SetGlowColor(engine::Color::white());
  editModeOrigSlot = nullptr;
  SetActive(editModeBox.get(), false);
  SetActive(normalModeBox.get(), true);
}

// With a target the item moves there and loses its former slot. Without one it takes the first
// empty slot, and on a full wheel nothing changes.
void WeaponWheel::AddInventoryItemToWheel(InventoryItem* item, WeaponWheelSlot* targetSlot) {
  if (!allowNewItems || !item) return;
  if (targetSlot) {
    RemoveInventoryItemFromWheel(item);
    // Normal mode is forced for the call because in edit mode InitSlotItemToSlot would only
    // preview; the previous mode is put back afterwards.
    const WeaponWheelMode was = mode;
    mode = WeaponWheelMode::Normal;
    InitSlotItemToSlot(targetSlot, item);
    mode = was;
    // These tests cover both number-key routes: a long hold leaves numberKeyDown positive, and the
    // other has Alt or Command down. Slot 0 is announced as 1.
    if ((AltOrCommandHeld() || numberKeyDown > 0) && hero) {
      const std::string text =
          ReplaceAll(ReplaceAll(LanguageManager::GetString("WeaponWheel_ItemNameAssignedToSlotX"),
                                "%ITEM_NAME%", item->GetItemName()),
                     "%NUMBER%", std::to_string(IndexOfSlot(targetSlot) + 1));
      FloatingText::CreateFloatingText(hero->transform()->position(), text, engine::Color::white(),
                                       FloatingText::PotionConsumptionFontSize + 3, hero.get());
    }
    return;
  }
  if (!dynamic_cast<Weapon2*>(item) && !dynamic_cast<Consumable*>(item)) {
    engine::LogError("Error: newSlotItem is not a weapon nor consumable");
    return;
  }
  for (const engine::Ref<WeaponWheelSlot>& slot : slots) {
    if (slot && !slot->correspondingInventoryItem) {
      const WeaponWheelMode was = mode;
      mode = WeaponWheelMode::Normal;
      InitSlotItemToSlot(slot.get(), item);
      mode = was;
      return;
    }
  }
}

// Stops at the first match, which is enough while an item holds one slot. A null item matches
// nothing, because unbound slots are skipped.
void WeaponWheel::RemoveInventoryItemFromWheel(const InventoryItem* item) {
  for (const engine::Ref<WeaponWheelSlot>& slot : slots) {
    if (slot && slot->correspondingInventoryItem &&
        slot->correspondingInventoryItem.get() == item) {
      slot->correspondingInventoryItem = nullptr;
      if (slot->slotItem) engine::Object::Destroy(slot->slotItem->gameObject());
      slot->slotItem = nullptr;
      return;
    }
  }
}

void WeaponWheel::DumpFields(engine::Fields& fields) const {
  fields.Add("mode", mode == WeaponWheelMode::Edit ? "Edit" : "Normal");
  fields.Add("isActive", IsActive());
  fields.Add("selectedSlot", IndexOfSlot(selectedSlot.get()));
  fields.Add("mousePosition", mousePosition);
  std::vector<std::string> bound;
  // An unbound slot still adds an entry, so position i in the list is slot i.
  for (const engine::Ref<WeaponWheelSlot>& slot : slots) {
    bound.push_back(slot && slot->correspondingInventoryItem
                        ? slot->correspondingInventoryItem->gameObject()->tag()
                        : std::string());
  }
  fields.Add("slots", bound);
}

}  // namespace game
