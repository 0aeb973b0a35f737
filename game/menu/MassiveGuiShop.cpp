/*
 * Fills the menu's item pages and carries out what their rows offer: equipping, buying and
 * selling. The Update methods empty a page and refill it from the hero's inventory or equipment
 * lists, and CreatePanelItemForEquippableObject builds each row, its category deciding the action.
 * On a merchant's page it also leaves the base price in the object's MerchantValue, which Purchase
 * reads back later. Purchase and Sell go through their refusals before any coins move, then hand
 * over the item and bring the pages, the weapon wheel and the worn gear into line. Both end by
 * rebuilding the lists, so pointers to rows of those pages must not be kept across a trade.
 */
#include "game/menu/MassiveGui.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/NumberHelper.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Garment.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/RarityNames.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelSlot.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiCommon.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/progression/Coin.h"
#include "game/progression/Merchant.h"
#include "game/progression/MerchantValue.h"
#include "game/progression/Punisher.h"

namespace game {
namespace {

using namespace massive_gui;
using Action = MassiveGuiPanelItemAction;

// The surcharge on goods of rarity 3 to 7.
constexpr int kRaritySurcharges[] = {200, 800, 1800, 3200, 5000};

// Index 0 of the surcharge table belongs to this rarity, so the two have to be changed together.
constexpr int kFirstRarityWithSurcharge = 3;

// The detail text of an item row.
constexpr float kItemDetailLineSpacing = 1.25f;

// Takes the first name source the object has: its inventory item, then its equipment attributes,
// then the plain object name.
std::string ItemNameOf(const engine::GameObject& object) {
  if (const auto* item = object.GetComponent<InventoryItem>()) return item->GetItemName();
  if (const auto* attributes = object.GetComponent<EquipmentAttributes>()) {
    return attributes->GetFinalName();
  }
  return object.name();
}

// The text of a price line with the price written in the language's grouping.
std::string CoinText(const char* id, int coins) {
  std::string text = ReplaceAll(T(id), "%NUMBER%", NumberHelper::NumberFormat(coins));
  // The Russian word for coin changes its form with the number, so that text has a second
  // placeholder, filled according to the count. Other languages skip this step, so their texts
  // must not contain it.
  if (LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian) {
    text =
        ReplaceAll(text, "%RUSSIAN_COIN%", LanguageManager::GetRussianCoinStringFromCoins(coins));
  }
  return text;
}

// The sell price a row shows: the whole part of the share of the home price. The sale itself
// rounds, so the two can differ by a coin.
int ShownSellPrice(int homePrice) {
  // The cast drops the fraction. If the share were a quarter, a home price of 30 would give 7.5:
  // the row would show 7, while PayForSale would round to 8.
  return static_cast<int>(MassiveGui::MerchantSellReduction * static_cast<float>(homePrice));
}

}  // namespace

// Rebuilds the page from nothing rather than patching it, so it can be called after any change to
// the inventory. Weapons tagged as flag banners get no row.
void MassiveGui::UpdateWeaponItems() {
  if (!weaponsCat || !hero || !hero->inventory) return;
  weaponsCat->DestroyPanelItems();
  for (const engine::Ref<InventoryItem>& item : hero->inventory->items) {
    if (!item || !item->GetComponent<Weapon2>() ||
        item->gameObject()->CompareTag(tags::kFlagBanner)) {
      continue;
    }
    CreatePanelItemForEquippableObject(item->gameObject(), weaponsCat.get(), hero.get());
  }
  if (weaponsPanelItem) weaponsPanelItem->SetText(T("MassiveGui_Weapons_Dots"), kWhiteHex);
}

// Potions share the inventory list with the weapons, so the Consumable component picks them out.
void MassiveGui::UpdatePotionItems() {
  if (!potionsCat || !hero || !hero->inventory) return;
  potionsCat->DestroyPanelItems();
  for (const engine::Ref<InventoryItem>& item : hero->inventory->items) {
    if (item && item->GetComponent<Consumable>()) {
      CreatePanelItemForEquippableObject(item->gameObject(), potionsCat.get(), hero.get());
    }
  }
}

// One body for outfits, shields and headgear, whose lists hold different element types; all it
// asks of a piece is gameObject(). The callers have already checked the hero. A null category ends
// it early, and the opener's label is then left alone too.
template <class List>
void RebuildEquipmentList(MassiveGui& menu, MassiveGuiCategory* category, const List& list,
                          MassiveGuiPanelItem* opener, const char* openerLabel) {
  if (!category) return;
  category->DestroyPanelItems();
  for (const auto& piece : list) {
    if (piece)
      menu.CreatePanelItemForEquippableObject(piece->gameObject(), category, menu.hero.get());
  }
  if (opener) opener->SetText(LanguageManager::GetString(openerLabel), kWhiteHex);
}

void MassiveGui::UpdateOutfitItems() {
  // Without an equipment manager the page is left as it stands, not emptied.
  if (hero && hero->em) {
    RebuildEquipmentList(*this, outfitCat.get(), hero->em->outfits, outfitsPanelItem.get(),
                         "MassiveGui_Outfits_Dots");
  }
}

void MassiveGui::UpdateShieldItems() {
  if (hero && hero->em) {
    RebuildEquipmentList(*this, shieldsCat.get(), hero->em->shields, shieldsPanelItem.get(),
                         "MassiveGui_Shields_Dots");
  }
}

void MassiveGui::UpdateHeadgearItems() {
  if (hero && hero->em) {
    RebuildEquipmentList(*this, headgearCat.get(), hero->em->hats, headgearPanelItem.get(),
                         "MassiveGui_Headgear_Dots");
  }
}

// Builds the row for one object on any item page. A row starts out as an Equip row, and only a
// merchant's two pages turn it into Purchase or Sell. Returns nullptr when there is no object, no
// left panel or no row was made.
MassiveGuiPanelItem* MassiveGui::CreatePanelItemForEquippableObject(engine::GameObject* object,
                                                                    MassiveGuiCategory* category,
                                                                    Hero* owner) {
  if (!object || !leftPanel) return nullptr;
  const auto* attributes = object->GetComponent<EquipmentAttributes>();
  const auto* potion = object->GetComponent<Consumable>();
  std::string name;
  std::string detail;
  if (attributes) {
    name = attributes->GetFinalName();
    detail = attributes->detailedDescription;
  } else if (potion) {
    name = T(potion->stringIDForName.c_str());
    detail = potion->GetDescriptionForRightPanel();
  } else {
    name = ItemNameOf(*object);
    detail = "x_x";
  }
  Action action = Action::Equip;
  std::string actionText = T("MassiveGui_Equip");
  std::string mobileActionText = actionText;

  MassiveGuiCategory* root = category ? category->GetRootCategory() : nullptr;
  // The merchant hangs on the root category, so a page belongs to a shop only if its root has one.
  // The hero's own pages fail this test and keep the Equip action.
  Merchant* merchant = root ? root->merchant.get() : nullptr;
  if (merchant &&
      (category == merchant->merchantItemsCat.get() || category == merchant->heroItemsCat.get())) {
    auto* value = object->GetComponent<MerchantValue>();
    // The same object gets a new row at each rebuild, so an existing MerchantValue is reused and
    // its price overwritten.
    if (!value) value = object->AddComponent<MerchantValue>();
    if (category == merchant->merchantItemsCat.get()) {
      value->coins = Merchant::GetPurchasePriceOfObject(object, merchant->type);
      // `coins` holds the price without the surcharge, because Purchase adds the surcharge again
      // by itself. With 300 coins and rarity 4 the row shows 300 + 800 = 1100, and 1100 is what
      // Purchase takes. Storing the sum would charge the surcharge twice.
      const int price = value->coins + GetExtraCoinCostWhenBuyingSomething(attributes);
      actionText = CoinText("MassiveGui_PurchaseForXCoins_Caps", price);
      mobileActionText = T("MassiveGui_Purchase");
      action = Action::Purchase;
    } else {
      // Sales are priced by the Home type whichever merchant is visited. Sell asks for the same
      // price, so the row and the payment start from one number.
      value->coins = Merchant::GetPurchasePriceOfObject(object, MerchantType::Home);
      actionText = CoinText(potion ? "MassiveGui_SellOneForXCoins" : "MassiveGui_SellForXCoins",
                            ShownSellPrice(value->coins));
      mobileActionText = T(potion ? "MassiveGui_SellOne" : "MassiveGui_Sell");
      action = Action::Sell;
    }
    // The price goes into the detail text as well, since the mobile action text leaves it out.
    detail += std::string("<size=9>\n\u00a0\n</size><color=") + Coin::fontColor + ">" + actionText +
              "</color>";
  }

  const auto* item = object->GetComponent<InventoryItem>();
  const auto* names = object->GetComponent<RarityNames>();
  const std::string* flavourId = nullptr;
  // The test looks at the flavour text, but what is shown is looked up through its id, so it
  // follows the current language. The inventory item's flavour wins over the one in RarityNames.
  if (item && !item->flavourString.empty()) {
    flavourId = &item->flavourStringID;
  } else if (names && !names->flavourString.empty()) {
    flavourId = &names->flavourStringID;
  }
  if (flavourId) {
    detail += "<size=15>\n\u00a0\n<color=" + flavourStringColor + ">" + T(flavourId->c_str()) +
              "</color></size>";
  }

  MassiveGuiPanelItem* row = leftPanel->CreateItem(
      name,
      attributes ? EquipmentAttributes::GetRarityHexColorFromInt(attributes->rarity)
                 : std::string(kWhiteHex),
      detail, object, category, owner);
  if (!row) return nullptr;
  row->action = action;
  row->actionText = actionText;
  row->mobileActionText = mobileActionText;
  row->descriptionLineSpacing = kItemDetailLineSpacing;
  row->ResizeForEquipment();
  return row;
}

int MassiveGui::GetExtraCoinCostWhenBuyingSomething(const EquipmentAttributes* attributes) {
  if (!attributes) return 0;
  // Rarity 3 gives index 0 and 200 coins, rarity 7 gives index 4 and 5000. Rarity 2 gives -1 and
  // rarity 8 gives 5; both fall outside the table and cost nothing extra.
  const int index = attributes->rarity - kFirstRarityWithSurcharge;
  if (index < 0 || index >= static_cast<int>(std::size(kRaritySurcharges))) return 0;
  return kRaritySurcharges[index];
}

// Buys the row's object for the menu's hero. Up to the payment each check only shows an alert and
// returns, so a refused purchase changes nothing.
void MassiveGui::Purchase(MassiveGuiPanelItem* row) {
  // Taken out of the row at the start; the row itself is not used again, as the pages change
  // further down.
  engine::GameObject* ware = row->correspondingGameObject.get();
  Hero* h = hero.get();
  if (!ware || !h) return;
  const Punishments* punishments = Punisher::RunPunishmentsOf(h);
  if (punishments && punishments->NoAntiStunPotions() && ware->CompareTag(tags::kAntiStunPotion)) {
    ShowAlert(T("MassiveGui_NoAntiStunPotionsAllowed"), kAlertColorRed);
    return;
  }
  if (punishments && punishments->NoHealingPotions() && ware->CompareTag(tags::kHealthPotion)) {
    ShowAlert(T("MassiveGui_NoHealingPotionsAllowed"), kAlertColorRed);
    return;
  }
  const auto* value = ware->GetComponent<MerchantValue>();
  // Has to match the sum shown when the row was built. An object without a MerchantValue costs
  // just its surcharge.
  const int cost = (value ? value->coins : 0) +
                   GetExtraCoinCostWhenBuyingSomething(ware->GetComponent<EquipmentAttributes>());
  if (h->coins < cost) {
    ShowAlert(T("MassiveGui_InsufficientFunds"), kAlertColorRed);
    return;
  }
  h->SpendCoins(cost);
  if (h->stats) ++h->stats->itemsPurchased;
  HeroCollectablesText::UpdateCoinText(h);
  Play(h->coinSound);
  const bool potion = ware->GetComponent<Consumable>() != nullptr;
  // Weapons, shields and garments are put to use as soon as they are bought, while a potion only
  // goes into the inventory.
  if (auto* weapon = ware->GetComponent<Weapon2>(); weapon && h->inventory) {
    h->inventory->AddItemToInventory(weapon);
    h->inventory->Equip(ware, true);
  } else if (auto* shield = ware->GetComponent<Shield>()) {
    shield->Equip(h);
  } else if (auto* garment = ware->GetComponent<Garment>()) {
    garment->Equip(h);
  } else if (potion && h->inventory) {
    // The merchant's stack stays for sale; the hero carries a copy.
    engine::GameObject* copy = engine::Instantiate(ware);
    if (auto* bought = copy->GetComponent<Consumable>()) h->inventory->AddItemToInventory(bought);
  }
  MassiveGuiCategory* page = currentCategory.get();
  if (!potion && page) page->DestroySelectedItem();
  MassiveGuiCategory* root = page ? page->GetRootCategory() : nullptr;
  if (Merchant* merchant = root ? root->merchant.get() : nullptr) {
    // A weapon or a piece of gear is now the hero's own object, so it leaves both the page and the
    // merchant's stock; otherwise the same object could be bought again. The object itself is not
    // destroyed.
    if (!potion) {
      auto& wares = merchant->itemsForSale;
      wares.erase(std::remove(wares.begin(), wares.end(), engine::Ref<engine::GameObject>(ware)),
                  wares.end());
    }
    // What was just bought can be sold again, so the page of the hero's goods is built anew, after
    // potions too.
    merchant->CreateHeroItemsCatAndPanelItems();
  }
  RefreshItemLists();
  ShowAlert(T("MassiveGui_PurchaseComplete"), kAlertColorNormal);
}

void MassiveGui::PayForSale(int homePrice) {
  // The sale and each hero's share round to the nearest coin, halves to the even neighbour.
  const double paid =
      std::nearbyint(static_cast<double>(homePrice) * static_cast<double>(MerchantSellReduction));
  std::vector<Hero*> heroes;
  if (const GameInfo* info = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : info->heroes) {
      if (each) heroes.push_back(each.get());
    }
  }
  // With no hero in the game's list the menu's hero takes the whole sum. The check after it also
  // keeps the division below from dividing by zero.
  if (heroes.empty() && hero) heroes.push_back(hero.get());
  if (heroes.empty()) return;
  // Rounding each share can shift the total. A sale of 25 split between two heroes gives 12.5, so
  // 12 each and 24 in all; 26 split between three gives 9 each, 27 in all.
  const int share = static_cast<int>(std::nearbyint(paid / static_cast<double>(heroes.size())));
  for (Hero* each : heroes) each->GiveCoins(share);
}

// Sells the row's object. Payment comes before removal, since the price is worked out from the
// object itself.
void MassiveGui::Sell(MassiveGuiPanelItem* row) {
  engine::GameObject* item = row->correspondingGameObject.get();
  Hero* h = hero.get();
  if (!item || !h) return;
  const EquipmentManager* em = h->em.get();
  Inventory* inventory = h->inventory.get();
  // Counts weapons rather than entries, because the inventory holds potions too. Shields and
  // outfits have lists of their own, so their size is enough; headgear has no such limit and the
  // last hat can be sold.
  if (item->GetComponent<Weapon2>() && inventory &&
      std::count_if(inventory->items.begin(), inventory->items.end(),
                    [](const engine::Ref<InventoryItem>& each) {
                      return each && each->GetComponent<Weapon2>();
                    }) == 1) {
    ShowAlert(T("MassiveGui_CantSellYourOnlyWeapon"), kAlertColorRed);
    return;
  }
  if (item->GetComponent<Shield>() && em && em->shields.size() == 1) {
    ShowAlert(T("MassiveGui_CantSellYourOnlyShield"), kAlertColorRed);
    return;
  }
  if (item->GetComponent<Outfit>() && em && em->outfits.size() == 1) {
    ShowAlert(T("MassiveGui_CantSellYourOnlyOutfit"), kAlertColorRed);
    return;
  }

  PayForSale(Merchant::GetPurchasePriceOfObject(item, MerchantType::Home));
  if (h->stats) ++h->stats->itemsSold;
  HeroCollectablesText::UpdateCoinText(h);
  Play(h->coinSound);

  if (auto* potion = item->GetComponent<Consumable>()) {
    potion->quantity -= 1;
    // One potion is sold at a time. Going from 3 to 2, the row stays, gets a fresh text and the
    // sale ends here; going from 1 to 0, the code runs on and removes the object like any other
    // item.
    if (potion->quantity > 0) {
      const auto* value = item->GetComponent<MerchantValue>();
      row->detailText =
          potion->GetDescriptionForRightPanel() + "\n\n<color=" + Coin::fontColor + ">" +
          CoinText("MassiveGui_SellOneForXCoins", ShownSellPrice(value ? value->coins : 0)) +
          "</color>";
      // The right panel still shows the text from before the sale until it is told to rebuild.
      if (rightPanel) rightPanel->UpdateDetails(h);
      RefreshItemLists();
      ShowAlert(T("MassiveGui_TransactionComplete"), kAlertColorNormal);
      return;
    }
    if (inventory) inventory->RemoveItem(item);
  }
  // Has to run while the weapon still sits in its wheel slot, because that slot is how the place
  // for a replacement is found. The wheel lets go of the sold item further down.
  if (auto* weapon = item->GetComponent<Weapon2>()) RemoveSoldWeapon(weapon);
  RemoveSoldGear(item);

  if (currentCategory) currentCategory->DestroySelectedItem();
  if (auto* sold = item->GetComponent<InventoryItem>(); sold && inventory) {
    inventory->RemoveItem(item);
    // Checked after the removal, so the front of the list is a remaining item and not the one just
    // sold.
    if (inventory->equippedItem.get() == sold && !inventory->items.empty() &&
        inventory->items.front()) {
      inventory->Equip(inventory->items.front()->gameObject(), true);
    }
    const MyUI* ui = h->ui ? h->ui.get() : nullptr;
    if (ui && ui->weaponWheel) ui->weaponWheel->RemoveInventoryItemFromWheel(sold);
  }
  // Destroyed only now, because the steps above still read its components and compare pointers to
  // it. The lists are then rebuilt without it.
  Destroy(item);
  RefreshItemLists();
  ShowAlert(T("MassiveGui_TransactionComplete"), kAlertColorNormal);
}

void MassiveGui::RemoveSoldWeapon(InventoryItem* weapon) {
  Hero* h = hero.get();
  Inventory* inventory = h ? h->inventory.get() : nullptr;
  if (!inventory) return;
  const MyUI* ui = UIOf(h);
  WeaponWheel* wheel = ui ? ui->weaponWheel.get() : nullptr;
  const GameInfo* info = GameInfo::global.get();
  // The wheel is refilled only for a lone hero with auto-equip on. Otherwise `soldSlot` stays null
  // and the method does no more than take the weapon off the list.
  const bool refill = wheel && info && info->heroes.size() == 1 && Hero::AutoEquipBetterLoot();

  // With auto-equip the wheel keeps one weapon of each kind, the best; note where this one sat.
  WeaponWheelSlot* soldSlot = nullptr;
  int slotsOfKind = 0;
  if (refill) {
    for (const engine::Ref<WeaponWheelSlot>& slot : wheel->slots) {
      const InventoryItem* held = slot ? slot->correspondingInventoryItem.get() : nullptr;
      if (!held) continue;
      if (held == weapon) soldSlot = slot.get();
      // The tag is what makes two weapons the same kind. The sold weapon's own slot is counted, so
      // 1 means no other slot holds that kind.
      if (held->CompareTag(weapon->tag())) ++slotsOfKind;
    }
  }
  auto& items = inventory->items;
  // Comes before the search for a replacement, so the sold weapon cannot be picked to replace
  // itself.
  std::erase_if(items,
                [weapon](const engine::Ref<InventoryItem>& each) { return each.get() == weapon; });
  // With two slots of the kind the count is 2 and the freed slot gets no replacement, as the wheel
  // still offers that kind.
  if (!soldSlot || slotsOfKind != 1) return;

  InventoryItem* pick = nullptr;
  int indicator = 0;
  int highest = 0;
  for (const engine::Ref<InventoryItem>& each : items) {
    if (!each || !each->CompareTag(weapon->tag())) continue;
    if (!pick) {
      pick = each.get();
      continue;
    }
    // A running comparison: with A, B and C, A starts as the pick, B is measured against A, and C
    // against whichever won. A result of 1 makes the newcomer the pick. `indicator` is fed into
    // the next call, so it has to live outside the loop.
    indicator = HeroEquipmentText::GetBetterOrWorseIndicatorValue(
        indicator, pick->GetComponent<EquipmentAttributes>(),
        each->GetComponent<EquipmentAttributes>(), highest);
    if (indicator == 1) pick = each.get();
  }
  if (pick) wheel->AddInventoryItemToWheel(pick, soldSlot);
}

void MassiveGui::RemoveSoldGear(engine::GameObject* item) {
  Hero* h = hero.get();
  EquipmentManager* em = h ? h->em.get() : nullptr;
  if (!em) return;
  // Generic because the three lists hold different types. It runs before the front piece is put
  // on, so that piece cannot be the sold one.
  auto drop = [](auto& list, const auto* piece) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [piece](const auto& each) { return each.get() == piece; }),
               list.end());
  };
  if (auto* outfit = item->GetComponent<Outfit>()) {
    drop(em->outfits, outfit);
    // A replacement is needed only if the sold outfit was being worn. Sell refuses to part with
    // the last outfit or shield, so another entry is left by then.
    if (h->outfit.get() == outfit && !em->outfits.empty() && em->outfits.front()) {
      em->outfits.front()->Equip(h);
    }
  } else if (auto* shield = item->GetComponent<Shield>()) {
    drop(em->shields, shield);
    if (h->shield.get() == shield && !em->shields.empty() && em->shields.front()) {
      em->shields.front()->Equip(h);
    }
  } else if (auto* hat = item->GetComponent<Hat>()) {
    drop(em->hats, hat);
    if (!em->hats.empty() && em->hats.front()) em->hats.front()->Equip(h);
  }
}

// Covers the hero's own pages only. The merchant's pages are dealt with separately: Purchase and
// Sell take out the selected row, and Purchase also rebuilds the page of goods to sell.
void MassiveGui::RefreshItemLists() {
  UpdateWeaponItems();
  UpdatePotionItems();
  UpdateShieldItems();
  UpdateOutfitItems();
  UpdateHeadgearItems();
}

void MassiveGui::EquipFromRow(const MassiveGuiPanelItem* row) {
  engine::GameObject* item = row->correspondingGameObject.get();
  Hero* h = hero.get();
  if (!item || !h) return;
  // Stays as it is for weapons and whatever else is not an outfit, a shield or a hat; those go
  // through the inventory instead of equipping themselves.
  const char* message = "MassiveGui_ItemEquipped";
  if (auto* outfit = item->GetComponent<Outfit>()) {
    outfit->Equip(h);
    message = "MassiveGui_OutfitEquipped";
  } else if (auto* shield = item->GetComponent<Shield>()) {
    shield->Equip(h);
    message = "MassiveGui_ShieldEquipped";
  } else if (auto* hat = item->GetComponent<Hat>()) {
    hat->Equip(h);
    message = "MassiveGui_HeadgearEquipped";
  } else if (h->inventory) {
    h->inventory->Equip(item, true);
  }
  ShowAlert(T(message), kAlertColorNormal);
  // The equip sound belongs to RarityNames, so an object without that component plays none from
  // here.
  if (const auto* names = item->GetComponent<RarityNames>()) Play(names->equipSound);
}

}  // namespace game
