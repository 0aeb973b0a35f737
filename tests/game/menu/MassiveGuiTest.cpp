#include "game/menu/MassiveGui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Outfit.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class MassiveGuiTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    menu_ = UI()->massiveGui.get();
    ASSERT_NE(menu_, nullptr);
  }

  engine::GameObject* Outfit(const std::string& name, int rarity) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<game::Outfit>();
    auto* attributes = go->AddComponent<game::EquipmentAttributes>();
    attributes->rarity = rarity;
    attributes->equipmentName_Pre340 = name;
    return go;
  }

  game::MassiveGui* menu_ = nullptr;
};

TEST_F(MassiveGuiTest, RowsOfEquipmentShowTheRolledNameInTheRarityColourWithItsStars) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Outfits", "Outfits");
  game::MassiveGuiPanelItem* row =
      menu_->CreatePanelItemForEquippableObject(Outfit("Ghoulhide", 6), page, Hero1());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->textOrig, "Ghoulhide");
  EXPECT_EQ(row->textColor, "#b400ff");
  EXPECT_EQ(row->stars, 6);
  EXPECT_EQ(page->selectedItem.get(), row) << "a page's first row is selected";
  EXPECT_FALSE(page->gameObject()->activeSelf()) << "pages are made hidden";
}

TEST_F(MassiveGuiTest, RemovingAnItemsRowKeepsTheSelectionAtItsPlace) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Outfits", "Outfits");
  engine::GameObject* items[3] = {Outfit("A", 1), Outfit("B", 2), Outfit("C", 3)};
  for (engine::GameObject* item : items) {
    menu_->CreatePanelItemForEquippableObject(item, page, Hero1());
  }
  page->SetSelectedItem(page->items[1].get());
  page->DestroyPanelItemBelongingToObject(items[1]);
  ASSERT_EQ(page->items.size(), 2u);
  EXPECT_EQ(page->selectedItem->textOrig, "C");
  page->DestroyPanelItemBelongingToObject(items[2]);
  EXPECT_EQ(page->selectedItem->textOrig, "A") << "the new last row";
  page->DestroyPanelItems();
  EXPECT_TRUE(page->items.empty());
  EXPECT_EQ(page->selectedItem.get(), nullptr);
}

TEST_F(MassiveGuiTest, SelectingANewItemsRowMarksItSeen) {
  game::MassiveGuiCategory* page = menu_->CreateCategory("Outfits", "Outfits");
  engine::GameObject* loot = Outfit("Loot", 2);
  loot->GetComponent<game::EquipmentAttributes>()->isNew = true;
  menu_->CreatePanelItemForEquippableObject(Outfit("Old", 1), page, Hero1());
  game::MassiveGuiPanelItem* row = menu_->CreatePanelItemForEquippableObject(loot, page, Hero1());
  EXPECT_TRUE(loot->GetComponent<game::EquipmentAttributes>()->isNew);
  page->SetSelectedItem(row);
  EXPECT_FALSE(loot->GetComponent<game::EquipmentAttributes>()->isNew);
}

TEST_F(MassiveGuiTest, ANamelessRowIsReported) {
  menu_->leftPanel->CreateItem("", "#ffffff", "", nullptr, menu_->weaponsCat.get(), nullptr);
  EXPECT_TRUE(harness().LogContains("WARNING: itemName param for CreateItem has 0 length."));
}

TEST(MassiveGuiPriceTest, RareGoodsCostExtra) {
  game::EquipmentAttributes attributes;
  const int surcharges[] = {0, 0, 0, 200, 800, 1800, 3200, 5000, 0};
  for (int rarity = 0; rarity <= 8; ++rarity) {
    attributes.rarity = rarity;
    EXPECT_EQ(game::MassiveGui::GetExtraCoinCostWhenBuyingSomething(&attributes),
              surcharges[rarity])
        << "rarity " << rarity;
  }
  EXPECT_EQ(game::MassiveGui::GetExtraCoinCostWhenBuyingSomething(nullptr), 0);
}

}  // namespace
