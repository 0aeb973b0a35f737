/*
 * Keeps a hero's pack as an ordered list of weapons and potions, with at most one item in hand.
 * AddItemToInventory splits finds by class: a weapon is filed by kind and rarity, while a potion
 * joins a stack with its tag or starts a new one. Equip is the shared path for changing the item
 * in hand, reached from a first pickup, from up/down input and from a used-up potion. The list,
 * the item in hand, the weapon wheel and the menu panels refer to the same objects, so
 * ProcessDepletedConsumable clears a potion from each before destroying it.
 */
#include "game/items/Inventory.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudItemPopUp.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/HeroEquipmentTextFadeOut.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/UserInput.h"
#include "game/items/ArmToUse.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/FlagBanner.h"
#include "game/items/InventoryItem.h"
#include "game/items/RarityAchievement.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/monsters/EntityType.h"
#include "game/monsters/EntityTypeHelper.h"
#include "game/progression/ShrineEffectsManager.h"

namespace game {
namespace {

// AddWeapon keeps weapons with this tag off the weapon wheel.
constexpr const char* kFlagBannerTag = tags::kFlagBanner;
// A merged potion's clink is quieter than an equip.
constexpr float kMergeClinkLevel = 0.1f;
// Turns the whole-number sfx level into a volume factor: level 5 gives 0.5.
constexpr float kSfxLevelStep = 0.1f;
// Equip sends a weapon's rarity through this, so the report comes with taking it in hand and not
// with picking it up.
constexpr RarityAchievement kWeaponryAchievements{"OtherworldlyWeaponry", "MythicalWeaponry",
                                                  "LegendaryWeaponry"};

// The voice clip and the combat-log icon that announce a new item, by its tag.
struct Announcement {
  std::string_view tag;
  // A pointer to member, so the table can be constant while the clip is read from the Inventory
  // that announces. Null means the item has no voice line.
  Inventory::Clip Inventory::*clip;
  // Read from the owner's CombatLog in the same way; null leaves the log line without an icon.
  engine::Sprite CombatLog::*icon;
};

// A new kind of item needs a row here to get a voice line or an icon. Without one it still gets
// its combat-log text.
constexpr Announcement kAnnouncements[] = {
    {"Axe", nullptr, &CombatLog::axeTexture},
    {"BaseballGrenade", &Inventory::grenadesAcquiredClip, &CombatLog::grenadeTexture},
    {"EmeraldDagger", &Inventory::emeraldDaggerAcquiredClip, &CombatLog::emeraldDaggerTexture},
    {"Flamethrower", &Inventory::flamethrowerAcquiredClip, &CombatLog::flamethrowerTexture},
    {"IceWand", &Inventory::iceWandAcquiredClip, &CombatLog::iceWandTexture},
    {"Katana", &Inventory::katanaAcquiredClip, &CombatLog::katanaTexture},
    {"RocketLauncher", &Inventory::rocketLauncherAcquiredClip, &CombatLog::rocketLauncherTexture},
    {"SpikedClub", &Inventory::spikedClubAcquiredClip, &CombatLog::spikedClubTexture},
    {"HealthPotion", &Inventory::healthPotionAcquiredClip, &CombatLog::healthPotionTexture},
    {"AntiStunPotion", &Inventory::antiStunPotionAcquiredClip, nullptr},
};

// Returns the first row whose tag matches, or null for a tag not in the table; the pointer stays
// valid because the table is static.
const Announcement* AnnouncementFor(const engine::GameObject& go) {
  for (const Announcement& a : kAnnouncements) {
    if (go.CompareTag(a.tag)) return &a;
  }
  return nullptr;
}

// Counts as one hero while there is no GameInfo, so the single-player paths still work then.
size_t HeroCount() {
  return GameInfo::global ? GameInfo::global->heroes.size() : 1;
}

bool SinglePlayer() {
  return HeroCount() < 2;
}

bool MenuIsOpen(const Hero* hero) {
  const MassiveGui* menu = MenuOf(hero);
  return menu && menu->IsVisible();
}

WeaponWheel* WheelOf(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  return ui ? ui->weaponWheel.get() : nullptr;
}

bool ObjectActive(const engine::Behaviour* b) {
  return b && b->gameObject()->activeSelf();
}

// An item without attributes is worth 0, so in AddWeapon's comparison it gives way to a new weapon
// of value 0 or more.
int ComparisonValue(const InventoryItem& item) {
  const auto* attributes = item.GetComponent<EquipmentAttributes>();
  return attributes ? attributes->GetValueOfChosenItemComparisonEquipmentAttributeType() : 0;
}

// Compares pointers, not tags or names. A null item matches the first entry whose object is gone,
// so a caller that needs a live item must check for null itself, as ProcessDepletedConsumable
// does.
std::optional<size_t> IndexOf(const std::vector<engine::Ref<InventoryItem>>& list,
                              const InventoryItem* item) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == item) return i;
  }
  return std::nullopt;
}

}  // namespace

void Inventory::Awake() {
  // References that are already set are kept; the lookup on the same object is only the fallback.
  if (!hero) hero = GetComponent<Hero>();
  if (!acquiredSpeech) acquiredSpeech = GetComponent<engine::AudioSource>();
  selectedInventoryType = InventoryType::Weapons;
}

void Inventory::Update() {
  ProcessUpDownInput();
}

const engine::MethodTable& Inventory::Methods() const {
  // Binds the text name to the member function and is built once, on the first call. Renaming the
  // method leaves the string as it was, so the two have to be changed together.
  static const engine::MethodTable table{
      engine::Method("FadeOutEquipmentText", &Inventory::FadeOutEquipmentText),
  };
  return table;
}

// Repeats Awake's lookup, so a call that comes before Awake still finds the hero. The result can
// be null, which is why the callers test it.
Hero* Inventory::Owner() {
  if (!hero) hero = GetComponent<Hero>();
  return hero.get();
}

void Inventory::AnnounceAcquisition(const InventoryItem& item, const std::string& name) {
  Hero* owner = Owner();
  const Announcement* announcement = AnnouncementFor(*item.gameObject());
  Clip clip = announcement && announcement->clip ? this->*(announcement->clip) : nullptr;
  // Set even when the clip is null, so the previous item's line does not stay on the source.
  if (acquiredSpeech) acquiredSpeech->SetClip(clip);
  if (clip && playAcquiredSpeech && VolumeManager::Global) {
    // The souls-maxed-out line is never cut off by an item's.
    const engine::AudioSource* voice = VolumeManager::Global->voiceAudioSource.get();
    const engine::AudioSource* maxed = owner ? owner->soulsAreMaxedOutAudio.get() : nullptr;
    // The voice source is shared, so playing alone proves nothing: its clip must also be the souls
    // line. Two missing clips would compare equal, hence the test that the souls clip exists.
    const bool maxedPlaying =
        voice && maxed && voice->isPlaying() && maxed->clip() && voice->clip() == maxed->clip();
    if (!maxedPlaying) VolumeManager::Global->AddVoiceClipToQueue(clip);
  }

  MyUI* ui = UIOf(owner);
  CombatLog* log = ui ? ui->combatLog.get() : nullptr;
  if (!log) return;
  EntityType type = EntityType::Null;
  // Weapons get their log type from weaponType, everything else from the object's tag.
  if (const auto* weapon = dynamic_cast<const Weapon2*>(&item)) {
    type = EntityTypeHelper::GetEntityTypeFromWeaponType(weapon->weaponType);
  } else {
    type = EntityTypeHelper::GetEntityTypeFromObjectTag(*item.gameObject());
  }
  const std::string colored =
      "<color=" + CombatLog::GetHexColorFromEntityType(type) + ">" + name + "</color>";
  // The translated sentence carries a placeholder, so each language can put the coloured name
  // where its grammar needs it.
  const std::string line =
      ReplaceAll(LanguageManager::GetString("Combat_YouAcquiredItemName"), "%ITEM_NAME%", colored);
  const engine::Sprite icon =
      announcement && announcement->icon ? log->*(announcement->icon) : engine::Sprite{};
  log->AddEntryWithTextures(line, icon, engine::Sprite{}, engine::Sprite{});
}

// Returns the object that now stands for the item. For a potion that may be an existing stack
// while the picked-up object is destroyed, so callers should go on with the result and not with
// their argument. Null or any other class of item returns null and changes nothing.
engine::GameObject* Inventory::AddItemToInventory(InventoryItem* item) {
  if (!item) return nullptr;
  if (dynamic_cast<Weapon2*>(item)) {
    AddWeapon(*item);
    return item->gameObject();
  }
  if (dynamic_cast<Consumable*>(item)) return AddPotion(*item);
  return nullptr;
}

void Inventory::AddWeapon(InventoryItem& weapon) {
  Hero* owner = Owner();
  const std::string name = weapon.GetItemName();
  if (owner) weapon.transform()->SetParent(owner->transform(), false);
  AnnounceAcquisition(weapon, name);

  // Before the first weaker one of its kind, after equal ones, at the end of its group; a new
  // kind goes to the end.
  const int rarity = weapon.GetComponent<EquipmentAttributes>()
                         ? weapon.GetComponent<EquipmentAttributes>()->rarity
                         : 0;
  // With Katana 3, Katana 1, Axe 2 in the pack, a new Katana 2 stops at Katana 1 and goes between
  // the two. A Katana 1 passes both, as equal rarity does not stop the search, and lands before
  // the Axe that ends the group. Entries whose object is gone are skipped and do not end a group.
  auto at = items.end();
  bool groupStarted = false;
  for (auto it = items.begin(); it != items.end(); ++it) {
    const InventoryItem* other = it->get();
    if (!other) continue;
    if (other->CompareTag(weapon.tag())) {
      const auto* attributes = other->GetComponent<EquipmentAttributes>();
      if (rarity > (attributes ? attributes->rarity : 0)) {
        at = it;
        break;
      }
      groupStarted = true;
    } else if (groupStarted) {
      at = it;
      break;
    }
  }
  items.emplace(at, &weapon);
  // The first item goes straight into the hand, without its sound. Equip still shows its text,
  // because it tests for a list of one; the insertion therefore has to come first.
  if (items.size() == 1) {
    Equip(weapon.gameObject(), false);
  } else if (equippedItem.get() != &weapon && weapon.gameObject()->activeSelf()) {
    // Only the item in hand is out: one in the pack neither shows nor answers Attack.
    weapon.gameObject()->SetActive(false);
  }

  WeaponWheel* wheel = WheelOf(owner);
  if (wheel && SinglePlayer() && !weapon.CompareTag(kFlagBannerTag)) {
    // With auto-equip on, the wheel takes a weapon of a new kind, or swaps it for the only one of
    // its kind if that is not better. A slot worth 10 yields to a newcomer worth 10 but not to one
    // worth 9. If two or more of the kind are on the wheel, it stays as it is. Either way the
    // weapon is already in the pack.
    if (Hero::AutoEquipBetterLoot()) {
      std::vector<WeaponWheelSlot*> sameKind;
      for (const engine::Ref<WeaponWheelSlot>& slot : wheel->slots) {
        if (slot && slot->correspondingInventoryItem &&
            slot->correspondingInventoryItem->CompareTag(weapon.tag())) {
          sameKind.push_back(slot.get());
        }
      }
      if (sameKind.empty()) {
        wheel->AddInventoryItemToWheel(&weapon, nullptr);
      } else if (sameKind.size() == 1 &&
                 ComparisonValue(*sameKind[0]->correspondingInventoryItem) <=
                     ComparisonValue(weapon)) {
        // The slot is remembered before its item is removed, so the newcomer takes the same place
        // on the wheel.
        WeaponWheelSlot* slot = sameKind[0];
        wheel->RemoveInventoryItemFromWheel(slot->correspondingInventoryItem.get());
        wheel->AddInventoryItemToWheel(&weapon, slot);
      }
    } else {
      wheel->AddInventoryItemToWheel(&weapon, nullptr);
    }
  }

  if (MassiveGui* menu = MenuOf(owner)) {
    weapon.CreatePanelItemForCategory(menu->weaponsCat.get(), owner, owner);
  }
}

engine::GameObject* Inventory::AddPotion(InventoryItem& item) {
  // The cast is unchecked: the caller must already know the item is a Consumable, as
  // AddItemToInventory does.
  auto& potion = static_cast<Consumable&>(item);
  Hero* owner = Owner();
  const std::string name = potion.GetItemName();
  for (const engine::Ref<InventoryItem>& entry : items) {
    auto* stack = dynamic_cast<Consumable*>(entry.get());
    if (!stack || !stack->CompareTag(potion.tag())) continue;
    stack->quantity += 1;
    if (!MenuIsOpen(owner)) UpdateEquipmentText(false);
    if (stack->equipSound && stack->equipSound->clip() && OneShotAudioPlayer::Global &&
        VolumeManager::Global) {
      // At sfx level 5 this is 5 x 0.1 x 0.1 = 0.05.
      const float level =
          static_cast<float>(VolumeManager::Global->sfxLevel) * kSfxLevelStep * kMergeClinkLevel;
      OneShotAudioPlayer::Global->PlayAudioClip(stack->equipSound->clip(), level, owner);
    }
    // Comes before Destroy because the announcement still reads the tag of the picked-up object.
    AnnounceAcquisition(potion, name);
    engine::Object::Destroy(potion.gameObject());
    return stack->gameObject();
  }

  potion.hero = owner;
  if (owner) potion.transform()->SetParent(owner->transform(), false);
  // A health potion goes to the front, any other new potion to the front or just behind a leading
  // health potion. Adding an AntiStunPotion to HealthPotion, Axe gives HealthPotion,
  // AntiStunPotion, Axe.
  size_t at = 0;
  if (!potion.CompareTag(tags::kHealthPotion) && !items.empty() && items[0] &&
      items[0]->CompareTag(tags::kHealthPotion)) {
    at = 1;
  }
  items.emplace(items.begin() + static_cast<std::ptrdiff_t>(at), &potion);
  if (WeaponWheel* wheel = WheelOf(owner); wheel && SinglePlayer()) {
    wheel->AddInventoryItemToWheel(&potion, nullptr);
  }
  AnnounceAcquisition(potion, name);
  // A new stack holds at least one potion, even if the object came with no quantity set.
  if (potion.quantity <= 0) potion.quantity = 1;
  if (MassiveGui* menu = MenuOf(owner)) {
    if (MassiveGuiPanelItem* row =
            potion.CreatePanelItemForCategory(menu->potionsCat.get(), owner, owner)) {
      row->detailText = potion.GetDescriptionForRightPanel();
      row->actionText = LanguageManager::GetString("MassiveGui_Equip");
      row->mobileActionText = row->actionText;
      row->action = MassiveGuiPanelItemAction::Equip;
    }
  }
  return potion.gameObject();
}

// Puts away the item in hand, then attaches, activates and initialises the new one. An object that
// is neither weapon nor potion is turned down before anything changes. Equipping the item already
// in hand skips the putting away but runs the rest, including Init and the switch count.
void Inventory::Equip(engine::GameObject* itemObject, bool playSound) {
  if (!itemObject) return;
  InventoryItem* item = itemObject->GetComponent<InventoryItem>();
  auto* weapon = dynamic_cast<Weapon2*>(item);
  auto* potion = dynamic_cast<Consumable*>(item);
  if (!weapon && !potion) return;
  // Drops pending delayed calls, so a fade scheduled for the old item's text does not hit the new
  // one's.
  CancelInvoke();
  Hero* owner = Owner();
  if (equippedItem && equippedItem.get() != item && ObjectActive(equippedItem.get())) {
    // A carried flag is not put in the pack: it is thrown to the ground.
    if (auto* flag = equippedItem->GetComponent<FlagBanner>()) {
      flag->UnequipInit();
    } else {
      equippedItem->gameObject()->SetActive(false);
    }
  }

  if (weapon) {
    // The shrines' boons show on the weapon in hand.
    const ShrineEffectsManager* boons = ShrineEffectsManager::Global.get();
    auto show = [](engine::GameObject* effect, bool on) {
      if (effect && effect->activeSelf() != on) effect->SetActive(on);
    };
    show(weapon->doubleDamageEffect.get(), boons && boons->doubleDamageEffectIsActive);
    show(weapon->coldEffect.get(), boons && boons->coldEffectIsActive);
    show(weapon->fireEffect.get(), boons && boons->fireEffectIsActive);
    auto* flag = dynamic_cast<FlagBanner*>(weapon);
    // Has to run before equippedItem is overwritten, or the flag would be remembered as the item
    // held before itself. The inner check does the same for a flag that is equipped again.
    if (owner && flag && equippedItem.get() != flag) {
      owner->inventoryItemHeldBeforePickingUpFlag = equippedItem.get();
    }
    equippedItem = weapon;
    if (owner) {
      engine::GameObject* arm =
          weapon->armToUse == ArmToUse::Right ? owner->rightArm.get() : owner->leftArm.get();
      if (arm) {
        // The new parent comes first, since localPosition is measured from the arm.
        weapon->transform()->SetParent(arm->transform(), false);
        weapon->transform()->SetLocalPosition(weapon->localPosition);
      }
    }
    itemObject->SetActive(true);
    weapon->Init(owner);
    if (flag) flag->EquipInit();
    if (playSound && weapon->equipSound) weapon->equipSound->Play();
    switchCount += 1;
    if (owner) {
      if (const auto* attributes = weapon->GetComponent<EquipmentAttributes>()) {
        kWeaponryAchievements.Send(*owner, attributes->rarity);
      }
    }
  } else {
    equippedItem = potion;
    itemObject->SetActive(true);
    potion->Init(owner);
    if (playSound && potion->equipSound && potion->equipSound->clip()) potion->equipSound->Play();
    switchCount += 1;
  }

  const bool menuOpen = MenuIsOpen(owner);
  // With mobile buttons every switch refreshes the text; otherwise only one with sound, or the
  // only item in the pack, does. An open menu suppresses both.
  if (owner && owner->mobileButtonArea && !menuOpen) {
    UpdateEquipmentText(false);
  } else if (equippedItem.get() == item && (playSound || items.size() == 1) && !menuOpen) {
    UpdateEquipmentText(false);
  }
  // The item in hand counts towards the hero's gear totals.
  if (owner) owner->passives.UpdateGearAmounts();
}

void Inventory::UpdateEquipmentText(bool /*fadeOut*/) {
  Hero* owner = Owner();
  MyUI* ui = UIOf(owner);
  // The co-op item boxes belong to the player panels; a single player has the one box.
  if (!ui) return;
  // A single player's text goes to the one box, which is also made visible below. In co-op the
  // text goes to the hero's own panel, and the method returns before touching the shared box.
  const bool single = SinglePlayer();
  CancelInvoke();
  InventoryItem* item = equippedItem.get();
  HeroEquipmentText* box = nullptr;
  if (single) {
    box =
        ui->heroEquipmentText ? ui->heroEquipmentText->GetComponent<HeroEquipmentText>() : nullptr;
  } else if (PlayerHud* panel = owner ? owner->PlayerHud() : nullptr) {
    box = panel->itemPopUp.get();
  }
  if (box && item) {
    const auto* attributes = item->GetComponent<EquipmentAttributes>();
    if (dynamic_cast<Weapon2*>(item)) {
      if (attributes) {
        box->SetText(attributes->GetFinalName(), attributes->GetRarityColorColor(),
                     attributes->rarity, attributes->condensedDescription, item->gameObject(),
                     owner);
      } else {
        box->SetText(LanguageManager::GetString(item->stringIDForName), engine::Color::white(), 0,
                     "", item->gameObject(), owner);
      }
    } else if (const auto* potion = dynamic_cast<Consumable*>(item)) {
      box->SetText(LanguageManager::GetString(potion->stringIDForName), engine::Color::white(), 0,
                   potion->description, item->gameObject(), owner);
    }
  }
  if (!single) return;
  // A fade still running would go on to hide the fresh text, so it is stopped before the box is
  // shown.
  if (ui->heroEquipmentTextFadeOut) ui->heroEquipmentTextFadeOut->StopFading();
  if (ui->heroEquipmentText && !ui->heroEquipmentText->activeSelf()) {
    ui->heroEquipmentText->SetActive(true);
  }
}

void Inventory::FadeOutEquipmentText() {
  CancelInvoke();
  MyUI* ui = UIOf(Owner());
  if (ui && ui->heroEquipmentTextFadeOut && SinglePlayer()) ui->heroEquipmentTextFadeOut->FadeOut();
}

void Inventory::ProcessUpDownInput() {
  Hero* owner = Owner();
  // No switching while the hero is dead, time stands still, the shield is up, the hero cannot act
  // or the wheel is open.
  if (!owner || !owner->isAlive || engine::Time::timeScale() <= 0.0f) return;
  if (HeroInput::GetAction(MimAction::ShieldBlock, owner) || !owner->CanDoStuff()) return;
  WeaponWheel* wheel = WheelOf(owner);
  if (wheel && wheel->IsActive()) return;
  // The step is counted from the held item's place in the pack; without one there is nowhere to
  // start.
  if (!IndexOf(items, equippedItem.get())) return;

  const bool up = UserInput::CycleWeaponUp(owner);
  // Up wins when both are pressed in the same frame.
  const bool down = !up && UserInput::CycleWeaponDown(owner);
  if (!up && !down) return;

  bool retry = true;
  // Repeats only after EquipEntryAt has dropped a dead entry. Each repeat shortens the list, so
  // the loop ends. With Axe in hand and Axe, a dead entry, Katana in the pack, up first drops the
  // dead one and then equips Katana.
  while (retry && !items.empty()) {
    retry = false;
    const std::optional<size_t> current = IndexOf(items, equippedItem.get());
    if (!current) return;
    const std::vector<InventoryItem*> onWheel =
        wheel ? GetListOfAllItemsInWeaponWheel() : std::vector<InventoryItem*>();
    const auto wheelAt = std::find(onWheel.begin(), onWheel.end(), equippedItem.get());
    // Stepping along the wheel needs exactly one hero, the setting switched on and the held item
    // on the wheel; otherwise the step goes through the whole pack.
    const bool wheelNavigation =
        HeroCount() == 1 &&
        engine::PlayerPrefs::GetInt(PrefKeys::UpDownNavigatesWeaponWheel.key) == 1 &&
        wheelAt != onWheel.end();
    if (wheelNavigation) {
      const size_t n = onWheel.size();
      const size_t at = static_cast<size_t>(wheelAt - onWheel.begin());
      // Adding n before subtracting keeps the unsigned value from wrapping below zero: from place
      // 0 of 4, up gives (0 + 4 - 1) % 4 = 3. Up moves backward on the wheel but forward in the
      // pack.
      const size_t pick = up ? (at + n - 1) % n : (at + 1) % n;
      const std::optional<size_t> index = IndexOf(items, onWheel[pick]);
      if (!index) return;
      EquipEntryAt(*index, items.size() > 1, retry);
    } else {
      const size_t n = items.size();
      const size_t pick = up ? (*current + 1) % n : (*current + n - 1) % n;
      EquipEntryAt(pick, n > 1, retry);
    }
  }
}

// Equips the entry, or removes it if its object is gone and sets retry. The removal shifts later
// entries, so the caller must work out its indices again. The index must lie within the list.
void Inventory::EquipEntryAt(size_t index, bool playSound, bool& retry) {
  InventoryItem* entry = items[index].get();
  if (!entry) {
    engine::LogWarning("WARNING: inventory item at index " + std::to_string(index) +
                       " no longer exists; removing it.");
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    retry = true;
    return;
  }
  Equip(entry->gameObject(), playSound);
}

// Takes the entry out of the list only; the object is not destroyed. Entries whose object is
// already gone are left for EquipEntryAt to drop.
void Inventory::RemoveItem(const engine::GameObject* itemObject) {
  std::erase_if(items, [itemObject](const engine::Ref<InventoryItem>& each) {
    return each && each->gameObject() == itemObject;
  });
}

// Removes the used-up potion in hand and moves on to the next item. It does nothing unless the
// held item is in the pack.
void Inventory::ProcessDepletedConsumable() {
  Hero* owner = Owner();
  InventoryItem* potion = equippedItem.get();
  const std::optional<size_t> at = IndexOf(items, potion);
  if (!potion || !at) return;
  if (WeaponWheel* wheel = WheelOf(owner)) wheel->RemoveInventoryItemFromWheel(potion);
  if (items.size() > 1) {
    // Counted while the potion is still listed, so the last item wraps to the first: from place 2
    // of 3 it gives 0.
    const size_t next = (*at + 1) % items.size();
    if (InventoryItem* nextItem = items[next].get()) Equip(nextItem->gameObject(), true);
  }
  // The place is looked up again after Equip instead of trusting the earlier index.
  if (const std::optional<size_t> stillAt = IndexOf(items, potion)) {
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(*stillAt));
  }
  // Still the potion if nothing followed it, as when it was the only item; the hand is then left
  // empty.
  if (equippedItem.get() == potion) equippedItem = nullptr;
  if (MassiveGui* menu = MenuOf(owner); menu && menu->potionsCat) {
    menu->potionsCat->DestroyPanelItemBelongingToGameObject(potion->gameObject());
  }
  // Comes last, because the wheel, Equip and the menu panel all still need the potion's object
  // above.
  engine::Object::Destroy(potion->gameObject());
}

InventoryItem* Inventory::GetRandomWeapon() const {
  std::vector<InventoryItem*> weapons;
  for (const engine::Ref<InventoryItem>& item : items) {
    if (dynamic_cast<Weapon2*>(item.get())) weapons.push_back(item.get());
  }
  if (weapons.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with 3 weapons the index must be 0, 1 or 2. The
  // empty case has already returned.
  return weapons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(weapons.size())))];
}

int Inventory::GetWeaponCount() const {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& item) {
    // The cast gives null for an entry whose object is gone, so such entries are not counted.
    return dynamic_cast<const Weapon2*>(item.get()) != nullptr;
  }));
}

// Keeps the order of the slots and leaves out empty ones; ProcessUpDownInput depends on that order
// to find the neighbours.
std::vector<InventoryItem*> Inventory::GetListOfAllItemsInWeaponWheel() const {
  std::vector<InventoryItem*> bound;
  // A const method cannot store the hero as Owner does, so the fallback lookup is used only for
  // this call.
  const Hero* owner = hero ? hero.get() : GetComponent<Hero>();
  const WeaponWheel* wheel = WheelOf(owner);
  if (!wheel) return bound;
  for (const engine::Ref<WeaponWheelSlot>& slot : wheel->slots) {
    if (slot && slot->correspondingInventoryItem) {
      bound.push_back(slot->correspondingInventoryItem.get());
    }
  }
  return bound;
}

void Inventory::DumpFields(engine::Fields& fields) const {
  std::vector<std::string> names;
  for (const engine::Ref<InventoryItem>& item : items) {
    // A dead entry is written as an empty string, so the positions in the dump match those in the
    // list.
    names.push_back(item ? item->gameObject()->tag() : std::string());
  }
  fields.Add("items", names);
  fields.Add("equippedItem", equippedItem ? equippedItem->gameObject()->tag() : std::string());
  fields.Add("equippedItemName", equippedItem ? equippedItem->gameObject()->name() : std::string());
  fields.Add("playAcquiredSpeech", playAcquiredSpeech);
}

}  // namespace game
