/*
 * Checks what an item says about itself: its display name, its drawn name ID, its menu description
 * and its menu row. The tests run in the started game scene but build their own objects in code,
 * so the pack plays no part. Most of them change one attribute or quantity between two calls on
 * the same component, so the results show that the text is worked out afresh at the call.
 */
#include "game/items/InventoryItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/HealthPotion.h"
#include "game/items/RarityNames.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class InventoryItemTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override { StartGameScene(); }

  // Hands back the component, not the object, which tests reach through gameObject(). The tag goes
  // on before the component, so it is in place from the moment the component is added.
  template <class Kind>
  static Kind* Make(const std::string& name, const std::string& tag) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    return go->AddComponent<Kind>();
  }
};

// The table has no attributes, so it covers the tag and the object name: a known tag wins, while
// "Untagged" and "Bow" fall back to "Thing Of Mystery".
TEST_F(InventoryItemTest, ItemsAreNamedByRolledNameThenByKindThenByObjectName) {
  struct Case {
    const char* tag;
    const char* expected;
  };
  const Case cases[] = {
      {"Axe", "Axe"},
      {"BaseballGrenade", "Baseball Grenades"},
      {"HealthPotion", "Health Potion"},
      {"AntiStunPotion", "Anti-stun Potion"},
      {"Untagged", "Thing Of Mystery"},
      {"Bow", "Thing Of Mystery"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(Make<game::InventoryItem>("Thing Of Mystery", c.tag)->GetItemName(), c.expected);
  }
  game::Weapon2* katana = Make<game::Weapon2>("Katana", "Katana");
  auto* attributes = katana->gameObject()->AddComponent<game::EquipmentAttributes>();
  EXPECT_EQ(katana->GetItemName(), "???");
  // The ID is deliberately for another kind than the tag, which proves that the rolled name
  // outranks the tag.
  attributes->stringIDForName = "Weapon_Grenades_10";
  EXPECT_EQ(katana->GetItemName(), "Baseball Grenades");
}

TEST_F(InventoryItemTest, RolledNameIDsJoinThePrefixTheRarityAndADrawnIndex) {
  game::RarityNames* names = Make<game::RarityNames>("AxeTemplate", "Axe");
  auto* attributes = names->gameObject()->AddComponent<game::EquipmentAttributes>();
  names->stringIDPrefix = "Weapon_Axe";
  attributes->rarity = 1;
  // The parts are prefix, underscore, rarity, index: "Weapon_Axe" + "_" + "1" + "0".
  EXPECT_EQ(names->GetRandomStringIDForName(), "Weapon_Axe_10") << "an empty list draws 0";
  attributes->rarity = 3;
  // With a single entry 0 is the only index to draw, so the random result can be compared exactly.
  names->names3.assign(1, "");
  EXPECT_EQ(names->GetRandomStringIDForName(), "Weapon_Axe_30");
  // Rarity 0 has no list of names, and "xx" takes the place of both rarity and index.
  attributes->rarity = 0;
  EXPECT_EQ(names->GetRandomStringIDForName(), "Weapon_Axe_xx");
  EXPECT_EQ(game::RarityNames::CreateStringToUse("Weapon_Axe", "3", "12"), "Weapon_Axe_312");

  // A missing prefix is logged as an error, yet an ID still comes back: "_" + "2" + "0".
  names->stringIDPrefix.clear();
  attributes->rarity = 2;
  EXPECT_EQ(names->GetRandomStringIDForName(), "_20");
  EXPECT_TRUE(harness().LogContains(
      "ERROR: stringIDPrefix for rarity name for AxeTemplate has length of 0"));
}

TEST_F(InventoryItemTest, APotionsMenuTextShowsItsQuantityOnlyWhenItHasOne) {
  game::Consumable* potion = Make<game::HealthPotion>("HealthPotion", "HealthPotion");
  const std::string head =
      "<size=24>Health Potion</size>\n<size=14>Consumable</size>\n<size=1> </size><size=7>\n"
      "\u00a0\n</size>Restores a third or more of your maximum health, a little at a time.";
  potion->quantity = 0;
  EXPECT_EQ(potion->GetDescriptionForRightPanel(), head);
  potion->quantity = 3;
  EXPECT_EQ(potion->GetDescriptionForRightPanel(), head + "\n\nQuantity: 3");

  game::Consumable* other = Make<game::Consumable>("Flask", "Untagged");
  // rfind with position 0 matches only at the start, so this is a "begins with" check. The title
  // is empty here although the object is named "Flask".
  EXPECT_EQ(other->GetDescriptionForRightPanel().rfind("<size=24></size>\n<size=14>Consumable", 0),
            0u);
}

TEST_F(InventoryItemTest, AnItemsMenuRowCarriesItsNameColourAndTheEquipActionForWeapons) {
  game::Hero* hero = Hero1();
  game::MassiveGui* menu = UI()->massiveGui.get();
  // The category is passed on below, so a missing one has to end the test here.
  ASSERT_NE(menu->weaponsCat.get(), nullptr);
  game::Weapon2* katana = Make<game::Weapon2>("Katana", "Katana");
  auto* attributes = katana->gameObject()->AddComponent<game::EquipmentAttributes>();
  attributes->rarity = 4;
  attributes->stringIDForName = "Weapon_Katana_10";
  attributes->detailedDescription = "sharp";

  game::MassiveGuiPanelItem* row =
      katana->CreatePanelItemForCategory(menu->weaponsCat.get(), hero, hero);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->textOrig, katana->GetItemName());
  EXPECT_EQ(row->textColor, "#f6ff00");
  EXPECT_EQ(row->detailText, "sharp");
  EXPECT_EQ(row->stars, 4);
  EXPECT_EQ(row->correspondingGameObject.get(), katana->gameObject());
  EXPECT_EQ(row->owner.get(), hero);
  EXPECT_EQ(row->action, game::MassiveGuiPanelItemAction::Equip);
  EXPECT_EQ(row->actionText, "Equip");
  EXPECT_EQ(row->mobileActionText, "Equip");
  EXPECT_FLOAT_EQ(row->descriptionLineSpacing, 1.4f);
  EXPECT_FLOAT_EQ(row->textLineSpacing, 0.95f);

  game::Consumable* potion = Make<game::HealthPotion>("HealthPotion", "HealthPotion");
  game::MassiveGuiPanelItem* potionRow =
      potion->CreatePanelItemForCategory(menu->potionsCat.get(), hero, hero);
  ASSERT_NE(potionRow, nullptr);
  // Without attributes the row falls back to white and an empty detail text, and a potion offers
  // no action.
  EXPECT_EQ(potionRow->textColor, "#ffffff");
  EXPECT_EQ(potionRow->detailText, "");
  EXPECT_EQ(potionRow->action, game::MassiveGuiPanelItemAction::None);
}

}  // namespace
