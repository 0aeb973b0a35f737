/*
 * Fills a merchant's shop with copies of prefabs, prices them and builds the menu pages for buying
 * and selling. InitWithType runs the whole job: it discards the old stock, sets the spoken lines,
 * builds or empties the pages, then stocks potions, required items for the home merchant, and
 * random equipment. Wares are made by CopyOf and put on sale by Stock, which adds the menu row and
 * records them in itemsForSale. OnEnable repeats the job on request, and OnDestroy takes the pages
 * out of the hero's menu.
 */
#include "game/progression/Merchant.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/ScopedRandomStream.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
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
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Coin.h"
#include "game/progression/Punisher.h"
#include "game/story/Conversation.h"

namespace game {
namespace {

constexpr const char* kWhiteHex = "#ffffff";
// Voice blips of the jailed merchant's two lines.
constexpr int kThankYouVocalPlays = 3;
constexpr int kDiscountVocalPlays = 6;
// A ware of this rarity or more is kept for sale only half the time.
constexpr int kRareWare = 3;
constexpr float kRareWareKeptBelow = 0.5f;
// The price rule's terms.
constexpr int kRarityStepSquared = 70;
constexpr int kPerRarity = 50;
constexpr int kPerAttributePoint = 20;
constexpr int kBaseReduction = 20;
constexpr int kWeaponExtra = 100;
constexpr int kAntiStunBase = 100;
constexpr int kAntiStunPerRoom = 20;
constexpr int kPlainPrice = 100;
constexpr uint32_t kStockStreamSalt = 0x5eed5a1e;

// Gives None when there is no challenge manager, so callers need no null check.
ChallengeType CurrentChallenge() {
  const ChallengeManager* manager = ChallengeManager::Get();
  return manager ? manager->currentChallenge.type : ChallengeType::None;
}

// The one weapon a weapon challenge allows; Null outside those challenges.
WeaponType ChallengeWeapon(ChallengeType challenge) {
  switch (challenge) {
    case ChallengeType::IceWandChallenge:
      return WeaponType::IceWand;
    case ChallengeType::AxeChallenge:
      return WeaponType::Axe;
    case ChallengeType::SpikedClubChallenge:
      return WeaponType::SpikedClub;
    case ChallengeType::FlamethrowerChallenge:
      return WeaponType::Flamethrower;
    case ChallengeType::RocketLauncherChallenge:
      return WeaponType::RocketLauncher;
    case ChallengeType::EmeraldDaggerChallenge:
      return WeaponType::EmeraldDagger;
    case ChallengeType::KatanaChallenge:
      return WeaponType::Katana;
    case ChallengeType::GrenadeChallenge:
      return WeaponType::BaseballGrenade;
    default:
      return WeaponType::Null;
  }
}

bool IsEquipment(const engine::GameObject& item) {
  return item.GetComponent<Weapon2>() || item.GetComponent<Shield>() ||
         item.GetComponent<Garment>();
}

// A weapon the run's challenge rules out of the shop.
bool ForbiddenByChallenge(const engine::GameObject& item) {
  const auto* weapon = item.GetComponent<Weapon2>();
  // Shields and garments pass under every challenge; only weapons are limited here.
  if (!weapon) return false;
  const ChallengeType challenge = CurrentChallenge();
  if (challenge == ChallengeType::ShieldChallenge) return true;
  const WeaponType allowed = ChallengeWeapon(challenge);
  // Null means no limit. Under AxeChallenge an Axe passes and a Katana is forbidden; outside the
  // weapon challenges every weapon passes.
  return allowed != WeaponType::Null && weapon->weaponType != allowed;
}

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

}  // namespace

void Merchant::OnEnable() {
  if (!needToReinit) return;
  // Cleared before the call, so later enables leave the stock alone until the flag is set again.
  needToReinit = false;
  InitWithType(type, hero.get());
}

void Merchant::OnDestroy() {
  for (MassiveGuiCategory* page : {heroItemsCat.get(), merchantItemsCat.get(), mainCat.get()}) {
    if (!page || page->gameObject()->IsDestroying()) continue;
    // A page leaves the menu's list before it is destroyed, so that the list keeps no entry for
    // it. Pages already being destroyed were skipped above.
    if (MassiveGui* menu = page->massiveGui.get()) {
      auto& pages = menu->categories;
      pages.erase(std::remove(pages.begin(), pages.end(), engine::Ref<MassiveGuiCategory>(page)),
                  pages.end());
      // If the page is open, the menu falls back to its own main category, which is not this
      // merchant's mainCat.
      if (menu->currentCategory.get() == page && menu->mainCat)
        menu->currentCategory = menu->mainCat;
    }
    Destroy(page->gameObject());
  }
}

void Merchant::SetCatTitleVars(MassiveGuiCategory* category) const {
  if (!category) return;
  category->iconTexture = titleTexture;
  category->titleTextXOffset = kTitleTextXOffset;
  category->titleIconXOffset = kTitleIconXOffset;
}

// The translated name serves as the page's texts, while the object name stays the same in every
// language. Returns null when the hero has no menu.
MassiveGuiCategory* Merchant::MakePage(const char* nameId, const char* objectName) {
  MassiveGui* menu = MenuOf(hero.get());
  if (!menu) return nullptr;
  const std::string name = T(nameId);
  MassiveGuiCategory* page = menu->CreateCategory(name, name);
  page->gameObject()->SetName(objectName);
  page->merchant = this;
  SetCatTitleVars(page);
  // The first page is made while mainCat is still null and so gets no parent from here; the later
  // ones hang under it. That is why the main page must be made first.
  if (mainCat) page->parentCategory = mainCat;
  return page;
}

// Can be called again for a new type or hero: the old wares are destroyed and the stock is drawn
// anew, but pages that already exist are kept.
void Merchant::InitWithType(MerchantType newType, Hero* newHero) {
  for (const engine::Ref<engine::GameObject>& ware : itemsForSale) {
    if (ware) Destroy(ware.get());
  }
  itemsForSale.clear();
  type = newType;
  hero = newHero;

  // Both lines are rewritten together, so a conversation with fewer than two sentences keeps its
  // own words. Every type other than Home gets the jailed merchant's lines.
  if (conversation && conversation->sentences.size() >= 2) {
    std::vector<ConversationSentence>& lines = conversation->sentences;
    if (type == MerchantType::Home) {
      lines[0].words = T("Merchant_AhACustomer");
      lines[1].words = T("Merchant_BuySomethingWillYa");
    } else {
      lines[0].words = T("Merchant_ThankYouStranger");
      lines[0].vocalPlays = kThankYouVocalPlays;
      lines[1].words = T("Merchant_LetMeDiscountMyWaresForYou");
      lines[1].vocalPlays = kDiscountVocalPlays;
    }
  }

  MassiveGui* menu = MenuOf(newHero);
  // Pages are built once, and only when the hero has a menu with a left panel. Without them the
  // wares are still stocked, but get no rows.
  if (!mainCat && menu && menu->leftPanel) {
    mainCat = MakePage("Character_WanderingMerchant", "Category_Main");
    merchantItemsCat = MakePage("Merchant_ItemsForSale_Caps", "Category_MerchantItems");
    MassiveGuiPanelItem* buy = menu->leftPanel->CreateItem(T("Merchant_Buy_Dots"), kWhiteHex,
                                                           T("Merchant_BrowseTheMerchantWares"),
                                                           nullptr, mainCat.get(), nullptr);
    buy->categoryToActivate = merchantItemsCat;
    buy->actionText = T("Merchant_BrowseGoods");
    buy->mobileActionText = T("Merchant_BrowseGoods_Caps");
    // Creates the Sell row at this point, after Buy and before Leave, together with the page of
    // the hero's own items.
    CreateHeroItemsCatAndPanelItems();
    MassiveGuiPanelItem* leave = menu->leftPanel->CreateItem(T("Merchant_Leave"), kWhiteHex,
                                                             T("Merchant_SayGoodbyeToTheMerchant"),
                                                             nullptr, mainCat.get(), nullptr);
    leave->action = MassiveGuiPanelItemAction::SlideDown;
    leave->actionText =
        std::string("<color=") + Coin::fontColor + ">" + T("Merchant_BidFarewell") + "</color>";
    leave->mobileActionText = T("Merchant_BidFarewell_Caps");
  } else if (merchantItemsCat) {
    // The rows belong to the wares destroyed above and must go before Stock adds new ones.
    merchantItemsCat->DestroyPanelItems();
  }

  // The stock draws on a stream of its own: stocking a shop leaves the rooms the seed builds
  // after it as they were.
  const engine::ScopedRandomStream stockDraws(kStockStreamSalt);
  StockPotions();
  if (type == MerchantType::Home) StockRequiredItems();
  StockRandomItems();
}

// A null prefab gives null, which the potion and required stocking test for; the random stocking
// has already checked its entry. The caller must pass the copy to Stock or destroy it, since
// nothing else records it.
engine::GameObject* Merchant::CopyOf(const engine::GameObject* prefab) {
  if (!prefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(prefab);
  copy->SetActive(false);
  copy->transform()->SetParent(transform(), false);
  return copy;
}

void Merchant::Stock(engine::GameObject* copy) {
  if (MassiveGui* menu = MenuOf(hero.get()); menu && merchantItemsCat) {
    menu->CreatePanelItemForEquippableObject(copy, merchantItemsCat.get(), hero.get());
  }
  // Recorded even when no row could be made, so that the next InitWithType still destroys it.
  itemsForSale.emplace_back(copy);
}

void Merchant::StockPotions() {
  const PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  if (!prefabs) return;
  const Punishments* punishments = Punisher::RunPunishmentsOf(hero.get());
  const ChallengeType challenge = CurrentChallenge();
  // Each potion can be ruled out by a punishment or by its own challenge. Without a punishments
  // record only the challenge counts.
  if (!(punishments && punishments->NoHealingPotions()) &&
      challenge != ChallengeType::OneHundredHealthChallenge) {
    if (engine::GameObject* potion = CopyOf(prefabs->healthPotion())) Stock(potion);
  }
  if (!(punishments && punishments->NoAntiStunPotions()) &&
      challenge != ChallengeType::StunnableChallenge) {
    if (engine::GameObject* potion = CopyOf(prefabs->antiStunPotion())) Stock(potion);
  }
}

void Merchant::StockRequiredItems() {
  for (const engine::Ref<engine::GameObject>& entry : requiredItems) {
    engine::GameObject* copy = CopyOf(entry.get());
    if (!copy) continue;
    // Tested on the copy, so an entry that is no weapon, shield or garment has to be destroyed
    // again before moving on.
    if (!IsEquipment(*copy)) {
      Destroy(copy);
      continue;
    }
    // Required wares skip the challenge, price and rarity tests that the random ones go through.
    copy->AddComponent<EquipmentAttributes>()->AssignRandomAttributes(0, hero.get());
    Stock(copy);
  }
}

// Counts draws, not wares: a rejected copy uses up its draw too, so at most kStockDraws wares are
// added. Entries are not taken out of the pool, so the same one can come up twice.
void Merchant::StockRandomItems() {
  const bool equipmentInPool = std::any_of(
      possibleItems.begin(), possibleItems.end(),
      [](const engine::Ref<engine::GameObject>& entry) { return entry && IsEquipment(*entry); });
  // A pool without equipment would never finish its counted draws.
  if (!equipmentInPool) return;
  const Punishments* punishments = Punisher::RunPunishmentsOf(hero.get());
  const bool basic = punishments && punishments->ItemRaritiesForcedToBasic();
  const int count = static_cast<int>(possibleItems.size());
  for (int n = 0; n < kStockDraws;) {
    const engine::Ref<engine::GameObject>& entry =
        possibleItems[static_cast<size_t>(engine::Random::Range(0, count))];
    // An empty or unsuitable entry is redrawn without using up a draw. The loop can still end
    // because the pool is known to hold some equipment.
    if (!entry || !IsEquipment(*entry)) continue;
    engine::GameObject* copy = CopyOf(entry.get());
    // Forced basic rarity asks for 1 on every draw. Otherwise the draws before
    // kFirstDrawCheckedAgainstCoins ask for 0 and later ones for n - 3, so a later draw with n = 5
    // asks for 2 and the next for 3.
    const int rarity = basic ? 1 : (n < kFirstDrawCheckedAgainstCoins ? 0 : n - 3);
    auto* attributes = copy->AddComponent<EquipmentAttributes>();
    attributes->AssignRandomAttributes(rarity, hero.get());
    // Raised before the tests, so that each continue below moves on to the next draw. From here on
    // n - 1 is the index of the current one.
    ++n;
    if (ForbiddenByChallenge(*copy)) {
      Destroy(copy);
      continue;
    }
    if (n - 1 >= kFirstDrawCheckedAgainstCoins && hero) {
      const int price = GetPurchasePriceOfObject(copy, type) +
                        MassiveGui::GetExtraCoinCostWhenBuyingSomething(attributes);
      // The hero may be short by up to kAffordableMargin coins; being short by exactly that much
      // still passes. The first ware beyond it ends the random stocking altogether, rather than
      // just losing its draw. Early draws, and shops without a hero, are not checked.
      if (hero->coins < price - kAffordableMargin) {
        Destroy(copy);
        return;
      }
    }
    // Looks at the rarity the attributes ended up with, not the one asked for. The random value is
    // drawn only for rarity 3 or more, so changing the order of the two tests would shift the
    // later draws.
    if (attributes->rarity >= kRareWare && engine::Random::value() >= kRareWareKeptBelow) {
      Destroy(copy);
      continue;
    }
    Stock(copy);
  }
}

// The first call makes the page and its Sell row; later calls only clear the rows and list what
// the hero owns at that moment.
void Merchant::CreateHeroItemsCatAndPanelItems() {
  MassiveGui* menu = MenuOf(hero.get());
  if (!menu || !menu->leftPanel) return;
  if (heroItemsCat) {
    heroItemsCat->DestroyPanelItems();
  } else {
    heroItemsCat = MakePage("Merchant_SellYourStuff_Caps", "Category_HeroItems");
    // The Sell row sits on the main page, so without mainCat there is nowhere to put it.
    if (!heroItemsCat || !mainCat) return;
    panelItem_Sell = menu->leftPanel->CreateItem(T("Merchant_Sell_Dots"), kWhiteHex,
                                                 T("Merchant_SellYourItemsForCoin"), nullptr,
                                                 mainCat.get(), nullptr);
    panelItem_Sell->categoryToActivate = heroItemsCat;
    panelItem_Sell->actionText = T("Merchant_SellSomething");
    panelItem_Sell->mobileActionText = T("Merchant_SellSomething_Caps");
  }
  Hero* h = hero.get();
  if (!h || !heroItemsCat) return;
  auto row = [&](engine::GameObject* item) {
    menu->CreatePanelItemForEquippableObject(item, heroItemsCat.get(), h);
  };
  if (h->inventory) {
    // Rows are added as weapons, shields, hats, outfits and then consumables, which is why the
    // inventory is gone through twice. A weapon tagged as the flag banner is not offered for sale.
    for (const engine::Ref<InventoryItem>& item : h->inventory->items) {
      if (item && item->GetComponent<Weapon2>() && !item->CompareTag(tags::kFlagBanner)) {
        row(item->gameObject());
      }
    }
  }
  if (h->em) {
    for (const engine::Ref<Shield>& piece : h->em->shields) {
      if (piece) row(piece->gameObject());
    }
    for (const engine::Ref<Hat>& piece : h->em->hats) {
      if (piece) row(piece->gameObject());
    }
    for (const engine::Ref<Outfit>& piece : h->em->outfits) {
      if (piece) row(piece->gameObject());
    }
  }
  if (h->inventory) {
    for (const engine::Ref<InventoryItem>& item : h->inventory->items) {
      if (item && item->GetComponent<Consumable>()) row(item->gameObject());
    }
  }
}

// Equipment is priced by its attributes and the anti-stun potion by the rooms; an item with
// neither the attributes nor that tag costs the plain 100. A null item costs 0.
int Merchant::GetPurchasePriceOfObject(const engine::GameObject* item, MerchantType merchantType) {
  if (!item) return 0;
  int price = kPlainPrice;
  if (const auto* attributes = item->GetComponent<EquipmentAttributes>()) {
    const int r = attributes->rarity;
    const int points =
        std::accumulate(attributes->attributes.begin(), attributes->attributes.end(), 0,
                        [](int sum, const EquipmentAttribute& a) { return sum + a.amount; });
    // Rarity 1 without points costs 0 + 50 + 0 - 20 = 30. Rarity 3 with 4 points costs 280 + 150 +
    // 80 - 20 = 490, or 590 for a weapon.
    price = kRarityStepSquared * (r - 1) * (r - 1) + kPerRarity * r + kPerAttributePoint * points -
            kBaseReduction;
    if (item->GetComponent<Weapon2>()) price += kWeaponExtra;
  } else if (item->CompareTag(tags::kAntiStunPotion)) {
    const Hero* first = Hero::GetHero();
    const LevelCreator* creator = first ? first->levelCreator.get() : nullptr;
    // Rooms of the previous game count as well: 10 created now and 5 cleared before give 100 + 20
    // * 15 = 400. Without a hero or level creator the price stays at 100.
    const int rooms = creator ? static_cast<int>(creator->roomsCreated.size()) +
                                    creator->roomsClearedInPreviousGame
                              : 0;
    price = kAntiStunBase + kAntiStunPerRoom * rooms;
  }
  // The jailed merchant halves, to the nearest whole coin, halves going to the even neighbour.
  if (merchantType == MerchantType::Jail) {
    // With the present terms every price is a multiple of 10, so its half is already whole: 490
    // gives 245. The rounding matters only if a term changes.
    price = static_cast<int>(std::nearbyint(static_cast<double>(price) / 2.0));
  }
  return price;
}

void Merchant::DumpFields(engine::Fields& fields) const {
  fields.Add("type", static_cast<int>(type));
  std::vector<std::string> wares;
  for (const engine::Ref<engine::GameObject>& ware : itemsForSale) {
    if (!ware) continue;
    const auto* attributes = ware->GetComponent<EquipmentAttributes>();
    // Each ware reads as name, rarity and price, such as "r3 490" after the name; r0 also stands
    // for a ware without attributes. The price is worked out anew here and leaves out the extra
    // coin cost that stocking adds.
    wares.push_back(ware->name() + " r" + std::to_string(attributes ? attributes->rarity : 0) +
                    " " + std::to_string(GetPurchasePriceOfObject(ware.get(), type)));
  }
  fields.Add("itemsForSale", wares);
  fields.Add("needToReinit", needToReinit);
}

}  // namespace game
