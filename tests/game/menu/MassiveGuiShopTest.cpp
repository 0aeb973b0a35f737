#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelSlot.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/progression/Merchant.h"
#include "game/progression/MerchantValue.h"
#include "game/progression/Punisher.h"
#include "game/story/Conversation.h"
#include "game/story/ShowMerchantInventory.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using Action = game::MassiveGuiPanelItemAction;
using game::LanguageManager;

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

// The town merchant's shop open in the menu, driven with keys as a player would.
class ShopTest : public gametest::GameSceneTest {
 protected:
  void StartTown(int heroes = 1) {
    if (heroes > 1) KeepNewGameInfo(game::GameMode::LocalCoop, heroes, heroes);
    StartGameScene();
    BuildTheTown();
    harness().StepSeconds(1.0f);
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    merchant_ = hero_->homeTownMerchant.get();
    ASSERT_NE(merchant_, nullptr);
    menu_ = UI()->massiveGui.get();
    // The talk's ending opens his page, as after his last line.
    merchant_->hero = hero_;
    merchant_->conversation->ending->DoEnding();
    harness().StepSeconds(0.35f);
    ASSERT_TRUE(menu_->IsVisible());
  }
  void SetUp() override { StartTown(); }

  void Tap(int key) {
    harness().TapKey(key);
    harness().Step(2);
  }
  void Confirm(game::MassiveGuiPanelItem* row) {
    ASSERT_NE(row, nullptr);
    for (const auto& category : menu_->categories) {
      if (category->IndexOf(row) >= 0) {
        category->SetAsCurrentCategory();
        category->SetSelectedItem(row);
      }
    }
    Tap(engine::KeyCode::Return);
  }

  // A weapon of fixed rarity and one attribute amount, made from the template.
  engine::GameObject* Weapon(engine::GameObject* (game::PrefabMaster::*prefab)() const, int rarity,
                             int baseDamage) {
    engine::GameObject* go =
        engine::Instantiate((game::PrefabMaster::GetPrefabMaster()->*prefab)());
    auto* attributes = go->GetComponent<game::EquipmentAttributes>();
    if (!attributes) attributes = go->AddComponent<game::EquipmentAttributes>();
    attributes->rarity = rarity;
    attributes->attributes = {{game::EquipmentAttributeType::BaseDamage, baseDamage}};
    attributes->SetText();
    return go;
  }
  // A ware on the merchant's page, stocked as he stocks his own.
  game::MassiveGuiPanelItem* Ware(engine::GameObject* item) {
    item->SetActive(false);
    item->transform()->SetParent(merchant_->transform(), false);
    merchant_->itemsForSale.emplace_back(item);
    return menu_->CreatePanelItemForEquippableObject(item, merchant_->merchantItemsCat.get(),
                                                     hero_);
  }
  // Health potions over all the hero's stacks.
  int PotionsCarried() const {
    int total = 0;
    for (const auto& item : hero_->inventory->items) {
      if (!item || !item->gameObject()->CompareTag(game::tags::kHealthPotion)) continue;
      if (const auto* potion = item->gameObject()->GetComponent<game::Consumable>()) {
        total += potion->quantity;
      }
    }
    return total;
  }
  // The hero's own item on the sell page.
  game::MassiveGuiPanelItem* Good(const engine::GameObject* item) {
    merchant_->CreateHeroItemsCatAndPanelItems();
    for (const auto& row : merchant_->heroItemsCat->items) {
      if (row->correspondingGameObject.get() == item) return row.get();
    }
    return nullptr;
  }
  bool Carries(const engine::GameObject* item) const {
    const auto& items = hero_->inventory->items;
    return std::any_of(items.begin(), items.end(),
                       [item](const auto& each) { return each && each->gameObject() == item; });
  }
  bool ForSale(const engine::GameObject* item) const {
    const auto& wares = merchant_->itemsForSale;
    return std::any_of(wares.begin(), wares.end(),
                       [item](const auto& each) { return each.get() == item; });
  }
  // Hands the hero a second weapon, as loot does.
  engine::GameObject* GiveWeapon(int rarity, int baseDamage) {
    engine::GameObject* go = Weapon(&game::PrefabMaster::katana, rarity, baseDamage);
    hero_->inventory->AddItemToInventory(go->GetComponent<game::InventoryItem>());
    return go;
  }

  game::Hero* hero_ = nullptr;
  game::Merchant* merchant_ = nullptr;
  game::MassiveGui* menu_ = nullptr;
};

// The talk ends on the merchant's page, with the hero's goods listed for sale.
TEST_F(ShopTest, TheTalkEndsOnTheMerchantsPage) {
  EXPECT_EQ(menu_->currentCategory.get(), merchant_->mainCat.get());
  EXPECT_EQ(menu_->hero.get(), hero_);
  const auto& rows = merchant_->mainCat->items;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->categoryToActivate.get(), merchant_->merchantItemsCat.get());
  EXPECT_EQ(rows[1]->categoryToActivate.get(), merchant_->heroItemsCat.get());
  EXPECT_EQ(rows[2]->action, Action::SlideDown);
  const size_t goods = hero_->inventory->items.size() + hero_->em->shields.size() +
                       hero_->em->hats.size() + hero_->em->outfits.size();
  EXPECT_EQ(merchant_->heroItemsCat->items.size(), goods);
}

// A ware's row names its price with the rarity surcharge, in the language's grouping; a good's
// row names what the merchant pays for it.
TEST_F(ShopTest, RowsNameThePurchaseAndTheSellPrice) {
  // Rarity 7, ten points: 70 * 36 + 350 + 200 - 20 + 100 = 3150, and 5000 more for the rarity.
  game::MassiveGuiPanelItem* ware = Ware(Weapon(&game::PrefabMaster::katana, 7, 10));
  EXPECT_EQ(ware->correspondingGameObject->GetComponent<game::MerchantValue>()->coins, 3150);
  EXPECT_EQ(ware->actionText, "Purchase for 8,150 Coins");
  EXPECT_EQ(ware->mobileActionText, T("MassiveGui_Purchase"));
  EXPECT_EQ(ware->action, Action::Purchase);
  EXPECT_NE(ware->detailText.find("Purchase for 8,150 Coins"), std::string::npos);

  // Rarity 1, one point: 150 at home; the merchant pays 40 % of it.
  game::MassiveGuiPanelItem* good = Good(GiveWeapon(1, 1));
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->action, Action::Sell);
  EXPECT_EQ(good->actionText, "Sell for 60 coins");
  EXPECT_EQ(good->mobileActionText, T("MassiveGui_Sell"));

  game::InventoryItem* potion = hero_->inventory->items.front().get();
  ASSERT_NE(potion->GetComponent<game::Consumable>(), nullptr);
  game::MassiveGuiPanelItem* potionRow = Good(potion->gameObject());
  EXPECT_EQ(potionRow->actionText, "Sell one for 40 coins");
  EXPECT_EQ(potionRow->mobileActionText, T("MassiveGui_SellOne"));
}

// Buying takes the price, surcharge included, and puts the weapon in the hero's hand; the
// ware leaves the shop and joins the hero's goods.
TEST_F(ShopTest, BuyingAWeaponTakesThePriceAndEquipsIt) {
  // Rarity 3, two points: 280 + 150 + 40 - 20 + 100 = 550, and 200 for the rarity.
  engine::GameObject* katana = Weapon(&game::PrefabMaster::katana, 3, 2);
  game::MassiveGuiPanelItem* row = Ware(katana);
  hero_->coins = 1000;
  Confirm(row);
  EXPECT_EQ(hero_->coins, 250);
  EXPECT_EQ(hero_->stats->itemsPurchased, 1);
  EXPECT_TRUE(Carries(katana));
  EXPECT_EQ(hero_->inventory->equippedItem->gameObject(), katana);
  EXPECT_FALSE(ForSale(katana));
  EXPECT_EQ(merchant_->merchantItemsCat->IndexOf(row), -1);
  EXPECT_NE(Good(katana), nullptr) << "the bought weapon can be sold back";
  EXPECT_EQ(menu_->alertText, T("MassiveGui_PurchaseComplete"));
}

// Without enough coins, or with a punishment against the potion, nothing is bought.
TEST_F(ShopTest, APurchaseIsRefusedWithItsAlert) {
  engine::GameObject* katana = Weapon(&game::PrefabMaster::katana, 3, 2);
  game::MassiveGuiPanelItem* row = Ware(katana);
  hero_->coins = 749;
  Confirm(row);
  EXPECT_EQ(hero_->coins, 749);
  EXPECT_FALSE(Carries(katana));
  EXPECT_TRUE(ForSale(katana));
  EXPECT_GE(merchant_->merchantItemsCat->IndexOf(row), 0);
  EXPECT_EQ(menu_->alertText, T("MassiveGui_InsufficientFunds"));
  EXPECT_EQ(menu_->alertColor, game::MassiveGui::kAlertColorRed);

  game::Punishments& punishments = UI()->punisher->finalPunishments;
  punishments.areEnabled = true;
  punishments.noHealingPotions = true;
  hero_->coins = 1000;
  const size_t carried = hero_->inventory->items.size();
  Confirm(merchant_->merchantItemsCat->items.front().get());
  EXPECT_EQ(menu_->alertText, T("MassiveGui_NoHealingPotionsAllowed"));
  EXPECT_EQ(hero_->coins, 1000);
  EXPECT_EQ(hero_->inventory->items.size(), carried);
}

// A bought potion is a copy: the merchant's stack stays for sale.
TEST_F(ShopTest, ABoughtPotionStaysForSale) {
  game::MassiveGuiPanelItem* row = merchant_->merchantItemsCat->items.front().get();
  ASSERT_TRUE(row->correspondingGameObject->CompareTag(game::tags::kHealthPotion));
  hero_->coins = 100;
  const int carried = PotionsCarried();
  Confirm(row);
  EXPECT_EQ(hero_->coins, 0);
  // The bought potion joins the hero's stack of its kind, or starts one.
  EXPECT_EQ(PotionsCarried(), carried + 1);
  EXPECT_EQ(merchant_->merchantItemsCat->IndexOf(row), 0);
  EXPECT_TRUE(ForSale(row->correspondingGameObject.get()));
}

// Selling pays 40 % of the home price, the item leaves the hero, and the row goes.
TEST_F(ShopTest, SellingAWeaponPaysAndTakesItAway) {
  engine::GameObject* katana = GiveWeapon(1, 1);
  hero_->inventory->Equip(katana, false);
  game::MassiveGuiPanelItem* row = Good(katana);
  const int coins = hero_->coins;
  Confirm(row);
  EXPECT_EQ(hero_->coins, coins + 60);
  EXPECT_EQ(hero_->stats->itemsSold, 1);
  EXPECT_FALSE(Carries(katana));
  EXPECT_EQ(merchant_->heroItemsCat->IndexOf(row), -1);
  ASSERT_NE(hero_->inventory->equippedItem.get(), nullptr);
  EXPECT_NE(hero_->inventory->equippedItem->gameObject(), katana)
      << "the sold weapon was in hand: the first item is taken instead";
  EXPECT_EQ(menu_->alertText, T("MassiveGui_TransactionComplete"));
}

// Selling the wheel's only katana hands its slot to the best katana left in the pack, when
// one hero plays with auto-equip on; otherwise the slot just empties.
TEST_F(ShopTest, SellingTheWheelsOnlyWeaponOfAKindRefillsItsSlot) {
  game::WeaponWheel* wheel = UI()->weaponWheel.get();
  ASSERT_NE(wheel, nullptr);
  const struct {
    const char* name;
    bool autoEquipWhileLooting;
    bool autoEquipWhenSelling;
    bool refilled;
  } cases[] = {
      {"auto-equip on", true, true, true},
      {"auto-equip switched off before the sale", true, false, false},
      {"two katanas on the wheel", false, true, false},
  };
  engine::PlayerPrefs::SetInt("ChosenItemComparisonAttributeType", 101);  // base damage
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::SetInt("AutoEquipBetterLoot", c.autoEquipWhileLooting ? 1 : -1);
    engine::GameObject* weak = GiveWeapon(1, 1);
    engine::GameObject* strong = GiveWeapon(1, 9);
    engine::GameObject* middle = GiveWeapon(1, 5);
    engine::GameObject* low = GiveWeapon(1, 4);
    auto slotOf = [wheel](const engine::GameObject* item) {
      for (size_t i = 0; i < wheel->slots.size(); ++i) {
        const auto* held = wheel->slots[i]->correspondingInventoryItem.get();
        if (held && held->gameObject() == item) return static_cast<int>(i);
      }
      return -1;
    };
    const int slot = slotOf(strong);
    ASSERT_GE(slot, 0);
    if (c.autoEquipWhileLooting) {
      EXPECT_EQ(slotOf(middle), -1) << "one katana on the wheel";
    }

    engine::PlayerPrefs::SetInt("AutoEquipBetterLoot", c.autoEquipWhenSelling ? 1 : -1);
    Confirm(Good(strong));
    EXPECT_FALSE(Carries(strong));
    const auto* now = wheel->slots[static_cast<size_t>(slot)]->correspondingInventoryItem.get();
    if (c.refilled) {
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(now->gameObject(), middle) << "the hardest-hitting katana left";
    } else {
      EXPECT_EQ(now, nullptr);
    }
    // Clear the pack's katanas for the next case.
    for (engine::GameObject* each : {weak, middle, low}) {
      wheel->RemoveInventoryItemFromWheel(each->GetComponent<game::InventoryItem>());
      auto& items = hero_->inventory->items;
      std::erase_if(items, [each](const auto& item) { return item && item->gameObject() == each; });
    }
  }
}

// A potion stack sells one at a time: the row stays while some remain.
TEST_F(ShopTest, APotionStackSellsOneAtATime) {
  auto* potion = hero_->inventory->items.front()->GetComponent<game::Consumable>();
  ASSERT_NE(potion, nullptr);
  potion->quantity = 2;
  game::MassiveGuiPanelItem* row = Good(potion->gameObject());
  const int coins = hero_->coins;
  Confirm(row);
  EXPECT_EQ(potion->quantity, 1);
  EXPECT_EQ(hero_->coins, coins + 40);
  EXPECT_GE(merchant_->heroItemsCat->IndexOf(row), 0);
  EXPECT_NE(row->detailText.find("Sell one for 40 coins"), std::string::npos);
  EXPECT_TRUE(Carries(potion->gameObject()));
  const engine::Ref<engine::GameObject> stack(potion->gameObject());
  Confirm(row);
  EXPECT_EQ(hero_->coins, coins + 80);
  EXPECT_FALSE(stack) << "the last potion is sold with its stack";
  EXPECT_EQ(merchant_->heroItemsCat->IndexOf(row), -1);
}

// The hero's only weapon, shield or outfit is not for sale.
TEST_F(ShopTest, TheOnlyWeaponShieldOrOutfitIsNotSold) {
  const struct {
    engine::GameObject* item;
    const char* alert;
  } cases[] = {
      {hero_->inventory->items.back()->gameObject(), "MassiveGui_CantSellYourOnlyWeapon"},
      {hero_->em->shields.front()->gameObject(), "MassiveGui_CantSellYourOnlyShield"},
      {hero_->em->outfits.front()->gameObject(), "MassiveGui_CantSellYourOnlyOutfit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alert);
    const int coins = hero_->coins;
    Confirm(Good(c.item));
    EXPECT_EQ(menu_->alertText, T(c.alert));
    EXPECT_EQ(hero_->coins, coins);
    EXPECT_NE(Good(c.item), nullptr);
  }
}

class ShopCoopTest : public ShopTest {
 protected:
  void SetUp() override { StartTown(2); }
};

// In co-op every hero gets a share of the sale.
TEST_F(ShopCoopTest, EveryHeroSharesTheSale) {
  ASSERT_EQ(SceneRecord().heroes.size(), 2u);
  game::Hero* other = SceneRecord().heroes[1].get();
  const int mine = hero_->coins;
  const int theirs = other->coins;
  Confirm(Good(GiveWeapon(1, 1)));
  EXPECT_EQ(hero_->coins, mine + 30);
  EXPECT_EQ(other->coins, theirs + 30);
}

// Equipping from an inventory row puts the piece on and names it in the alert.
TEST_F(ShopTest, EquippingFromTheMenuPutsThePieceOn) {
  engine::GameObject* katana = GiveWeapon(2, 1);
  engine::GameObject* shield =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->defaultShield());
  shield->GetComponent<game::Shield>()->Equip(hero_);
  hero_->em->shields.front()->Equip(hero_);
  engine::GameObject* outfit =
      engine::Instantiate(game::PrefabMaster::GetPrefabMaster()->treasureHunterOutfit());
  const struct {
    engine::GameObject* item;
    const char* alert;
  } cases[] = {
      {katana, "MassiveGui_ItemEquipped"},
      {shield, "MassiveGui_ShieldEquipped"},
      {outfit, "MassiveGui_OutfitEquipped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alert);
    game::MassiveGuiPanelItem* row =
        menu_->CreatePanelItemForEquippableObject(c.item, menu_->inventoryCat.get(), hero_);
    EXPECT_EQ(row->action, Action::Equip);
    Confirm(row);
    EXPECT_EQ(menu_->alertText, T(c.alert));
  }
  EXPECT_EQ(hero_->inventory->equippedItem->gameObject(), katana);
  EXPECT_EQ(hero_->shield->gameObject(), shield);
  EXPECT_EQ(hero_->outfit->gameObject(), outfit);
}

// In the weapons list a weapon of the kind in hand is marked better or worse than it; other
// kinds are not compared.
TEST_F(ShopTest, WeaponRowsAreComparedWithTheOneInHand) {
  engine::GameObject* held = GiveWeapon(3, 1);
  engine::GameObject* better = GiveWeapon(5, 1);
  engine::GameObject* worse = GiveWeapon(1, 1);
  hero_->inventory->Equip(held, false);
  menu_->UpdateWeaponItems();
  menu_->weaponsCat->SetAsCurrentCategory();
  harness().Step(2);
  auto mark = [this](const engine::GameObject* item) {
    for (const auto& row : menu_->weaponsCat->items) {
      if (row->correspondingGameObject.get() == item) return row->betterOrWorseValue;
    }
    return -99;
  };
  EXPECT_EQ(mark(better), 1);
  EXPECT_EQ(mark(worse), -1);
  EXPECT_EQ(mark(held), 0);
  const auto& items = hero_->inventory->items;
  auto axe = std::find_if(items.begin(), items.end(), [](const auto& each) {
    return each && each->CompareTag(game::tags::kAxe);
  });
  ASSERT_NE(axe, items.end());
  EXPECT_EQ(mark((*axe)->gameObject()), -10) << "the axe is of another kind";
}

// The right panel shows the selected weapon's stats in its rarity colour.
TEST_F(ShopTest, TheRightPanelShowsTheItemsStatsInItsRarityColour) {
  engine::GameObject* katana = GiveWeapon(4, 3);
  menu_->UpdateWeaponItems();
  menu_->weaponsCat->SetAsCurrentCategory();
  for (const auto& row : menu_->weaponsCat->items) {
    if (row->correspondingGameObject.get() == katana) menu_->weaponsCat->SetSelectedItem(row.get());
  }
  harness().Step(2);
  const std::string text = menu_->rightPanel->details->text();
  EXPECT_NE(text.find("<color=" + game::EquipmentAttributes::GetRarityHexColorFromInt(4) + ">"),
            std::string::npos);
  EXPECT_NE(text.find("+3"), std::string::npos);
  EXPECT_EQ(menu_->weaponsCat->selectedItem->textColor,
            game::EquipmentAttributes::GetRarityHexColorFromInt(4));
}

// An assets folder holding only the English file stands in for the game's while it lives.
class EnglishOnlyAssets {
 public:
  EnglishOnlyAssets() : folder_("ashcrondel-english-only"), dir_(folder_.path()) {
    std::filesystem::create_directories(dir_ / "LanguageFiles");
    std::filesystem::copy_file(
        std::filesystem::path(ASHCRONDEL_SOURCE_DIR) / "assets/LanguageFiles/English",
        dir_ / "LanguageFiles/English", std::filesystem::copy_options::overwrite_existing);
    if (const char* previous = std::getenv("ASHCRONDEL_ASSETS")) previous_ = previous;
    setenv("ASHCRONDEL_ASSETS", dir_.c_str(), 1);
  }
  ~EnglishOnlyAssets() {
    if (previous_.empty()) {
      unsetenv("ASHCRONDEL_ASSETS");
    } else {
      setenv("ASHCRONDEL_ASSETS", previous_.c_str(), 1);
    }
  }
  EnglishOnlyAssets(const EnglishOnlyAssets&) = delete;
  EnglishOnlyAssets& operator=(const EnglishOnlyAssets&) = delete;

 private:
  const engine::testing_storage::TempFolder folder_;
  const std::filesystem::path dir_;
  std::string previous_;
};

// A language row whose translation is not in this build says so and changes nothing; the
// English row is stored at once. The build here is an assets folder holding English alone.
TEST_F(ShopTest, ALanguageRowSwitchesOrSaysItIsMissing) {
  const EnglishOnlyAssets englishOnly;
  game::SettingsManager& settings = *game::SettingsManager::Global;
  const game::Language before = settings.savedSettings.language;
  game::MassiveGuiPanelItem* french = nullptr;
  game::MassiveGuiPanelItem* english = nullptr;
  for (const auto& row : menu_->languagesCat->items) {
    if (row->languageToUse == game::Language::French) french = row.get();
    if (row->languageToUse == game::Language::English) english = row.get();
  }
  ASSERT_NE(french, nullptr);
  ASSERT_NE(english, nullptr);
  Confirm(french);
  EXPECT_EQ(menu_->alertColor, game::MassiveGui::kAlertColorRed);
  EXPECT_NE(menu_->alertText.find("not included"), std::string::npos);
  EXPECT_EQ(settings.savedSettings.language, before);
  EXPECT_EQ(LanguageManager::Global->currentLanguage, game::Language::English);

  settings.savedSettings.language = game::Language::Null;
  Confirm(english);
  EXPECT_EQ(game::SettingsManager::Global->savedSettings.language, game::Language::English);
}

}  // namespace
