/*
 * Checks the text box that describes an item, in two forms: the one for the item in hand, and the
 * chest's, which also compares the item with what the hero owns. Each test fills a box with
 * SetText and reads its lines, its background and the returned flag, which is true only when a
 * comparing box finds the item better. No frame is stepped in between, so SetText must finish the
 * layout itself.
 */
#include "game/hud/HeroEquipmentText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/saves/PrefKeys.h"
#include "game/hud/MyUI.h"
#include "game/items/EquipmentAttributeType.h"
#include "game/progression/TreasureChestPopUp.h"
#include "tests/game/items/InventoryFixture.h"

namespace {

class HeroEquipmentTextTest : public gametest::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it is asked for here
    // before the UI is used.
    if (HasFatalFailure()) return;
    box_ = game::MyUI::GetUI()->heroEquipmentText->GetComponent<game::HeroEquipmentText>();
    ASSERT_NE(box_, nullptr);
    chestBox_ = game::MyUI::GetUI()->treasureChestPopUp.get();
    ASSERT_NE(chestBox_, nullptr);
  }
  static bool Shown(const engine::ScreenText* text) {
    return text->gameObject()->activeInHierarchy();
  }
  game::HeroEquipmentText* box_ = nullptr;
  // The chest's box compares; the one in hand does not.
  game::HeroEquipmentText* chestBox_ = nullptr;
};

TEST_F(HeroEquipmentTextTest, StarsShowTheRarityAndNoneHideTheLine) {
  EXPECT_FALSE(box_->SetText("Axe", engine::Color::white(), 3, "", nullptr, &hero()));
  EXPECT_EQ(box_->stars->text(), "\u2605\u2605\u2605<size=1></size>");
  EXPECT_TRUE(Shown(box_->stars.get()));
  // An empty description hides its line instead of leaving a blank one.
  EXPECT_FALSE(Shown(box_->description.get()));

  EXPECT_FALSE(box_->SetText("Boon", engine::Color::white(), 0, "", nullptr, &hero()));
  EXPECT_FALSE(Shown(box_->stars.get()));
  EXPECT_LT(box_->background->pixelInset().height, 0.0f) << "the box hangs down";
}

TEST_F(HeroEquipmentTextTest, TheBackgroundFitsTheWidestLine) {
  box_->SetText("A", engine::Color::white(), 1, "a rather long line of description",
                inventory().equippedItem->gameObject(), &hero());
  const float wide = box_->background->pixelInset().width;
  // The description is the widest line here, so the background is its width plus 21.
  EXPECT_FLOAT_EQ(wide, box_->description->GetScreenRect().width + 21.0f);
  box_->SetText("A", engine::Color::white(), 1, "short", inventory().equippedItem->gameObject(),
                &hero());
  EXPECT_LT(box_->background->pixelInset().width, wide);
}

TEST_F(HeroEquipmentTextTest, APotionInHandShowsItsStackAndInAChestBoxReadsOne) {
  game::Consumable* stack = GivePotion(game::templates::kHealthPotion);
  ASSERT_EQ(stack->quantity, 2);
  box_->SetText("Health Potion", engine::Color::white(), 0, "heals", stack->gameObject(), &hero());
  // For a stack the quantity takes the description's line and the description moves up to the
  // stars' line, which therefore shows even at rarity 0.
  EXPECT_EQ(box_->description->text(), "\u2022 Quantity: 2");
  EXPECT_EQ(box_->stars->text(), "<size=14>\u2022 heals</size>");
  EXPECT_TRUE(Shown(box_->stars.get()));

  chestBox_->SetText("Health Potion", engine::Color::white(), 0, "heals", stack->gameObject(),
                     &hero());
  // The same stack of two reads as one here, so the count depends on the box and not only on the
  // item.
  EXPECT_EQ(chestBox_->description->text(), "\u2022 Quantity: 1");
}

TEST_F(HeroEquipmentTextTest, AComparingBoxMarksAWeaponBetterOrWorseThanTheBestOfItsKind) {
  // Fixes the attribute compared to rarity, so that the cases below depend on nothing else.
  engine::PlayerPrefs::SetInt(game::PrefKeys::ChosenItemComparisonAttributeType.key,
                              static_cast<int>(game::EquipmentAttributeType::INTERNAL_ItemRarity));
  // Owned axes of rarities 1 (the starting one) and 5.
  GiveWeapon(game::templates::kAxe, 5);
  struct Case {
    int rarity;
    bool up;
    const char* arrow;
  };
  // The best owned axe has rarity 5: 3 gets a down arrow, 6 an up arrow and true, and a tie at 5
  // neither. Measured against the starting axe of rarity 1, 3 would wrongly count as better.
  const Case cases[] = {{3, false, "\u25bc"}, {6, true, "\u25b2"}, {5, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rarity);
    engine::GameObject* candidate = Make(game::templates::kAxe, c.rarity);
    EXPECT_EQ(chestBox_->SetText("Axe", engine::Color::white(), c.rarity, "", candidate, &hero()),
              c.up);
    EXPECT_FALSE(box_->SetText("Axe", engine::Color::white(), c.rarity, "", candidate, &hero()))
        << "the box in hand never compares";
    const std::string stars = chestBox_->stars->text();
    if (c.arrow) {
      EXPECT_NE(stars.find(c.arrow), std::string::npos) << stars;
    } else {
      // An arrow comes with a colour tag, so a line without one has no arrow of either kind.
      EXPECT_EQ(stars.find("<color="), std::string::npos) << "a tie shows no arrow";
    }
  }
}

}  // namespace
