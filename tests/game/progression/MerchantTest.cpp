/*
 * Runs the real game scene up to the home town and checks how a merchant prices, stocks and
 * restocks his wares there. StartTown comes before any use of the hero and merchant pointers,
 * because it sets them. Several tests then call InitWithType, which fills itemsForSale and the
 * menu page merchantItemsCat together, and compare the two or scan the stock. The stock is rolled,
 * so the tests of its rules repeat the restocking, while the price table calls the static price
 * function on items built by hand.
 */
#include "game/progression/Merchant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/MerchantValue.h"
#include "game/progression/Punisher.h"
#include "game/story/Conversation.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::Merchant;
using game::MerchantType;

class MerchantTest : public gametest::GameSceneTest {
 protected:
  // Call this before touching hero_ or merchant_. The order matters: the merchant is reached
  // through the hero's homeTownMerchant, so the scene must be running and the town built before he
  // is read. It returns void because ASSERT_NE can only be used in a function that returns
  // nothing.
  void StartTown() {
    StartGameScene();
    BuildTheTown();
    harness().Step(2);
    hero_ = Hero1();
    merchant_ = hero_->homeTownMerchant.get();
    ASSERT_NE(merchant_, nullptr);
  }

  // Builds an item from a prefab getter passed as a member-function pointer. The points named in
  // the price table are the sum of the amounts: {2, 4} makes two BaseDamage attributes worth 6
  // points together. Rarity and attributes are set by hand, so these inputs to the price are
  // fixed.
  static engine::GameObject* Item(engine::GameObject* (game::PrefabMaster::*prefab)() const,
                                  int rarity, std::vector<int> amounts) {
    engine::GameObject* go =
        engine::Instantiate((game::PrefabMaster::GetPrefabMaster()->*prefab)());
    auto* attributes = go->AddComponent<game::EquipmentAttributes>();
    attributes->rarity = rarity;
    for (int amount : amounts) {
      attributes->attributes.push_back({game::EquipmentAttributeType::BaseDamage, amount});
    }
    return go;
  }

  // Tells whether a ware in the current stock meets the predicate. An empty reference is skipped
  // before it is dereferenced, and an empty stock gives false.
  bool StockHas(const std::function<bool(const engine::GameObject&)>& is) const {
    return std::any_of(merchant_->itemsForSale.begin(), merchant_->itemsForSale.end(),
                       [&](const auto& ware) { return ware && is(*ware); });
  }

  // Both pointers are null until StartTown sets them, and they own nothing.
  game::Hero* hero_ = nullptr;
  Merchant* merchant_ = nullptr;
};

// The price rule: rarity, attribute points and a weapon's extra; the jailed merchant halves it.
TEST_F(MerchantTest, PricesFollowRarityAndAttributes) {
  StartTown();
  engine::GameObject* plain = engine::GameObject::Create("Trinket");
  engine::GameObject* antiStun = engine::GameObject::Create("AntiStunPotion");
  antiStun->SetTag(game::tags::kAntiStunPotion);
  // Each jail price is half its home price, such as 1575 against 3150 for the axe. The last two
  // items carry no attributes: the tagged potion is priced by rooms, and the plain object costs
  // 100.
  const struct {
    const char* name;
    engine::GameObject* item;
    int home;
    int jail;
  } cases[] = {
      {"rarity-1 weapon, 2 points", Item(&game::PrefabMaster::katana, 1, {2}), 170, 85},
      {"rarity-3 shield, 6 points", Item(&game::PrefabMaster::defaultShield, 3, {2, 4}), 530, 265},
      {"rarity-7 weapon, 10 points", Item(&game::PrefabMaster::axe, 7, {10}), 3150, 1575},
      {"anti-stun potion, one room", antiStun, 120, 60},
      {"anything else", plain, 100, 50},
  };
  // The potion's 120 holds for a single room, so the room count is pinned down before the table is
  // checked.
  ASSERT_EQ(hero_->levelCreator->roomsCreated.size(), 1u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Merchant::GetPurchasePriceOfObject(c.item, MerchantType::Home), c.home);
    EXPECT_EQ(Merchant::GetPurchasePriceOfObject(c.item, MerchantType::Jail), c.jail);
  }
  // Rooms cleared in the previous game count towards the potion's price too: five of them raise it
  // by 100, from 120 to 220, or 20 a room.
  hero_->levelCreator->roomsClearedInPreviousGame = 5;
  EXPECT_EQ(Merchant::GetPurchasePriceOfObject(antiStun, MerchantType::Home), 220);
}

// The run's challenge and punishments shape the stock.
TEST_F(MerchantTest, ChallengesAndPunishmentsShapeTheStock) {
  // Each row sets one rule and describes what may not appear under it. The predicates are narrow:
  // the katana row rejects a weapon of another type but lets shields and potions pass, and the
  // basic row ignores wares without EquipmentAttributes, which have no rarity to check.
  const struct {
    const char* name;
    game::ChallengeType challenge;
    bool basic;
    bool noHealing;
    std::function<bool(const engine::GameObject&)> forbidden;
  } cases[] = {
      {"shield challenge: no weapons", game::ChallengeType::ShieldChallenge, false, false,
       [](const engine::GameObject& w) { return w.GetComponent<game::Weapon2>() != nullptr; }},
      {"katana challenge: katanas only", game::ChallengeType::KatanaChallenge, false, false,
       [](const engine::GameObject& w) {
         const auto* weapon = w.GetComponent<game::Weapon2>();
         return weapon && weapon->weaponType != game::WeaponType::Katana;
       }},
      {"one hundred health: no health potion", game::ChallengeType::OneHundredHealthChallenge,
       false, false,
       [](const engine::GameObject& w) { return w.CompareTag(game::tags::kHealthPotion); }},
      {"basic rarities", game::ChallengeType::None, true, false,
       [](const engine::GameObject& w) {
         const auto* a = w.GetComponent<game::EquipmentAttributes>();
         return a && a->rarity != 1;
       }},
      {"no healing potions", game::ChallengeType::None, false, true,
       [](const engine::GameObject& w) { return w.CompareTag(game::tags::kHealthPotion); }},
  };
  // The manager is put in place before the scene starts, with no challenge. The rows below then
  // change the type on the live manager, so one town serves them all.
  KeepChallengeManager(game::ChallengeType::None);
  StartTown();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::ChallengeManager::Get()->currentChallenge.type = c.challenge;
    // A reference, so the writes reach the Punisher's own record. Both flags are written for every
    // row; otherwise a rule from the previous row would still hold in the next.
    game::Punishments& punishments = UI()->punisher->finalPunishments;
    punishments.areEnabled = true;
    punishments.itemRaritiesForcedToBasic = c.basic;
    punishments.noHealingPotions = c.noHealing;
    // A rich customer sees every draw that survives the rules.
    hero_->coins = 1000000;
    // One restock could miss a forbidden ware by luck, so each rule is tried against five rolls.
    for (int restock = 0; restock < 5; ++restock) {
      merchant_->InitWithType(MerchantType::Home, hero_);
      EXPECT_FALSE(StockHas(c.forbidden));
      // The page must be rebuilt with the stock. Rows left over from the last restock would make
      // it longer than itemsForSale.
      EXPECT_EQ(merchant_->merchantItemsCat->items.size(), merchant_->itemsForSale.size());
    }
  }
}

// A customer with few coins is shown no ware he could never save up for: from the fifth
// counted draw on, the first one dearer than his coins by more than 300 ends the stocking.
TEST_F(MerchantTest, APoorCustomerGetsAShortStock) {
  StartTown();
  // With no coins the limit is 0 + 300, the same 300 that marks a ware as dear below.
  hero_->coins = 0;
  for (int restock = 0; restock < 10; ++restock) {
    merchant_->InitWithType(MerchantType::Home, hero_);
    int dearOnes = 0;
    for (const auto& ware : merchant_->itemsForSale) {
      const auto* a = ware->GetComponent<game::EquipmentAttributes>();
      // The base price and the menu's extra charge are added before comparing. By base price
      // alone, a rarity-3 shield with 6 points is dear at 530, while a rarity-1 weapon with 2
      // points is not at 170.
      const int price = Merchant::GetPurchasePriceOfObject(ware.get(), MerchantType::Home) +
                        game::MassiveGui::GetExtraCoinCostWhenBuyingSomething(a);
      if (price > 300) ++dearOnes;
    }
    // Only the four rolled draws may be dear.
    EXPECT_LE(dearOnes, 4);
  }
}

// The jailed merchant speaks his own lines and sells at half price.
TEST_F(MerchantTest, TheJailedMerchantHalvesHisPrices) {
  StartTown();
  // The town's own merchant is turned into a jailed one, so InitWithType has to replace his lines
  // as well as his stock and prices.
  merchant_->InitWithType(MerchantType::Jail, hero_);
  const auto& lines = merchant_->conversation->sentences;
  EXPECT_EQ(lines[0].words, game::LanguageManager::GetString("Merchant_ThankYouStranger"));
  EXPECT_EQ(lines[0].vocalPlays, 3);
  EXPECT_EQ(lines[1].words,
            game::LanguageManager::GetString("Merchant_LetMeDiscountMyWaresForYou"));
  EXPECT_EQ(lines[1].vocalPlays, 6);
  // Compares the price stored on the ware with a fresh calculation, so a discount applied twice or
  // not at all would show.
  for (const auto& ware : merchant_->itemsForSale) {
    EXPECT_EQ(ware->GetComponent<game::MerchantValue>()->coins,
              Merchant::GetPurchasePriceOfObject(ware.get(), MerchantType::Jail));
  }
  // Calling front() on an empty vector is undefined, hence the fatal check. The first ware is
  // priced like the plain object: half of 100 is 50.
  ASSERT_FALSE(merchant_->itemsForSale.empty());
  EXPECT_EQ(merchant_->itemsForSale.front()->GetComponent<game::MerchantValue>()->coins, 50)
      << "the health potion";
}

// Switched back on after a level-up, he restocks once; his pages stay the same.
TEST_F(MerchantTest, HeRestocksWhenSwitchedOnAfterALevelUp) {
  StartTown();
  // Kept from before the restock: the page to show that the same object is refilled, the first
  // ware to show that the old one is destroyed. An engine::Ref does not keep its object alive; it
  // turns empty when the object goes.
  const auto page = merchant_->merchantItemsCat;
  const engine::Ref<engine::GameObject> first = merchant_->itemsForSale.front();
  // The flag is set before he is switched off and on, since switching him on is what sets off the
  // restock. The frame after it lets the old wares be destroyed.
  merchant_->needToReinit = true;
  merchant_->gameObject()->SetActive(false);
  merchant_->gameObject()->SetActive(true);
  harness().Step(1);
  EXPECT_FALSE(merchant_->needToReinit);
  EXPECT_FALSE(first) << "the old stock is destroyed";
  EXPECT_EQ(merchant_->merchantItemsCat.get(), page.get());
  EXPECT_EQ(page->items.size(), merchant_->itemsForSale.size());
}

// A jailed merchant's pages leave the menu with his room.
TEST_F(MerchantTest, HisPagesGoWithHim) {
  StartTown();
  game::MassiveGui* menu = UI()->massiveGui.get();
  // Counted before the jailed merchant exists but with the town already built, so the three extra
  // categories are his alone.
  const size_t before = menu->categories.size();
  engine::GameObject* jail =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->wanderingMerchant());
  auto* jailed = jail->GetComponent<Merchant>();
  jailed->InitWithType(MerchantType::Jail, hero_);
  EXPECT_EQ(menu->categories.size(), before + 3);
  const engine::Ref<game::MassiveGuiCategory> page = jailed->merchantItemsCat;
  // Destroying his object must also take his pages out of the menu and destroy them. The step lets
  // the destruction finish before the menu is counted again.
  engine::Object::Destroy(jail);
  harness().Step(1);
  EXPECT_EQ(menu->categories.size(), before);
  EXPECT_FALSE(page);
}

}  // namespace
