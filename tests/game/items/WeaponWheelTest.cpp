#include "game/items/WeaponWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/InteractionText.h"
#include "game/items/WeaponWheelMode.h"
#include "game/items/WeaponWheelSlotItem.h"
#include "tests/game/items/InventoryFixture.h"

namespace {

using game::WeaponWheel;

// A pointer of length 40 at `degrees` clockwise from straight up.
engine::Vector2 Pointer(float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad;
  return {40.0f * std::sin(r), 40.0f * std::cos(r)};
}

TEST(WeaponWheelSlotChoiceTest, ThePointerPicksOneOfEightSectorsCentredOnStraightUp) {
  struct Case {
    float degrees;
    int slot;
  };
  const Case cases[] = {{0.0f, 0},   {22.0f, 0},  {23.0f, 1},  {45.0f, 1},  {90.0f, 2},
                        {135.0f, 3}, {180.0f, 4}, {225.0f, 5}, {270.0f, 6}, {315.0f, 7},
                        {337.0f, 7}, {338.0f, 0}, {359.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(WeaponWheel::SlotForPointer(Pointer(c.degrees), 10.0f), c.slot);
  }
}

TEST(WeaponWheelSlotChoiceTest, InsideTheDeadZoneThePointerPicksNothing) {
  EXPECT_EQ(WeaponWheel::SlotForPointer({9.0f, -9.0f}, 10.0f), std::nullopt);
  EXPECT_EQ(WeaponWheel::SlotForPointer({0.0f, 10.0f}, 10.0f), 0) << "either axis at the edge";
  EXPECT_EQ(WeaponWheel::SlotForPointer({-10.0f, 0.0f}, 10.0f), 6);
}

TEST(WeaponWheelSlotChoiceTest, ArrowsStepAroundTheWheelByItsTable) {
  struct Case {
    int from;
    bool up, down, left, right;
    std::optional<int> to;
  };
  const Case cases[] = {
      {-1, false, false, true, false, 6},
      {-1, true, false, false, false, 0},
      {-1, false, true, false, false, 4},
      {-1, false, false, false, true, 2},
      {-1, false, false, false, false, std::nullopt},
      {0, false, false, false, true, 1},
      {0, false, true, false, false, 4},
      {0, false, false, true, false, 7},
      {0, true, false, false, false, 0},
      {1, false, false, true, false, 0},
      {1, false, true, false, false, 2},
      {2, true, false, false, false, 1},
      {2, false, false, true, false, 6},
      {3, true, false, false, false, 2},
      {3, false, false, true, false, 4},
      {4, true, false, false, false, 0},
      {4, false, false, false, true, 3},
      {4, false, false, true, false, 5},
      {5, false, false, true, false, 6},
      {5, false, false, false, true, 4},
      {6, true, false, false, false, 7},
      {6, false, true, false, false, 5},
      {6, false, false, false, true, 2},
      {7, false, false, false, true, 0},
      {7, false, true, false, false, 6},
      // The first rule of a row wins when two keys come at once.
      {0, false, true, false, true, 1},
      {2, true, true, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " u" << c.up << " d" << c.down << " l"
                                    << c.left << " r" << c.right);
    EXPECT_EQ(WeaponWheel::SlotForKeys(c.from, c.up, c.down, c.left, c.right), c.to);
  }
}

// The hero with [HealthPotion, Axe, Katana] on the wheel as Axe, HealthPotion, Katana, the axe
// in hand, and the wheel's key held open.
class WeaponWheelTest : public gametest::InventoryTest {
 protected:
  static constexpr int kWheelKey = engine::KeyCode::LeftShift;
  static constexpr int kInteractKey = 'e';

  void SetUp() override {
    InventoryTest::SetUp();
    if (HasFatalFailure()) return;
    katana_ = GiveWeapon(game::templates::kKatana, 1);
    harness().Step();
    ASSERT_EQ(Bound(0), "Axe");
    ASSERT_EQ(Bound(1), "HealthPotion");
    ASSERT_EQ(Bound(2), "Katana");
  }

  void Open() {
    harness().KeyDown(kWheelKey);
    harness().Step();
    harness().StepSeconds(0.2f);
    ASSERT_TRUE(wheel().IsActive());
  }
  void Close() {
    harness().KeyUp(kWheelKey);
    harness().StepSeconds(0.3f);
  }

  std::string Bound(int slot) {
    const game::InventoryItem* item =
        wheel().slots[static_cast<size_t>(slot)]->correspondingInventoryItem.get();
    return item ? item->gameObject()->tag() : std::string();
  }
  int Selected() { return wheel().IndexOfSlot(wheel().selectedSlot.get()); }

  game::InventoryItem* katana_ = nullptr;
};

TEST_F(WeaponWheelTest, HoldingTheKeyShowsTheWheelAndLettingGoHidesIt) {
  EXPECT_FALSE(wheel().IsActive());
  Open();
  EXPECT_TRUE(wheel().wheelObject->activeSelf());
  Close();
  EXPECT_FALSE(wheel().IsActive());
  EXPECT_FALSE(wheel().wheelObject->activeSelf());
}

// With a slot filled by every kind of weapon, each name reads whole inside its own slot at
// no less than the game's smallest text, and the lowest slot stays clear of the interaction
// prompt and the instructions under the wheel.
TEST_F(WeaponWheelTest, AFullWheelKeepsEveryNameInsideItsSlotAndClearOfTheBoxesBelow) {
  for (const char* path : {game::templates::kRocketLauncher, game::templates::kFlamethrower,
                           game::templates::kSpikedClub, game::templates::kEmeraldDagger,
                           game::templates::kBaseballGrenade}) {
    GiveWeapon(path, 2);
  }
  harness().Step();
  Open();
  std::vector<engine::Rect> plates;
  for (const auto& slot : wheel().slots) {
    ASSERT_TRUE(slot->slotItem) << "every slot holds an item";
    const auto* plate = slot->GetComponentInChildren<engine::ScreenTexture>();
    ASSERT_NE(plate, nullptr);
    const engine::Rect disc = plate->GetScreenRect();
    plates.push_back(disc);
    const engine::ScreenText* name = slot->slotItem->nameText.get();
    if (!name) continue;
    SCOPED_TRACE(name->text());
    EXPECT_GE(name->fontSize(), 10);
    const engine::Rect r = name->GetScreenRect();
    EXPECT_GE(r.xMin(), disc.xMin());
    EXPECT_LE(r.xMax(), disc.xMax());
    EXPECT_GE(r.yMin(), disc.yMin());
    EXPECT_LE(r.yMax(), disc.yMax());
  }
  std::vector<engine::Rect> below = {
      wheel().normalModeBox->GetComponent<engine::ScreenTexture>()->GetScreenRect()};
  if (game::InteractionText* prompt = hero().interactionText.get();
      prompt && prompt->gameObject()->activeInHierarchy() && prompt->background) {
    below.push_back(prompt->background->GetScreenRect());
  }
  for (const engine::Rect& plate : plates) {
    for (const engine::Rect& box : below) EXPECT_FALSE(plate.Overlaps(box));
  }
}

TEST_F(WeaponWheelTest, ArrowsSelectSlotsAndABoundSlotIsEquippedAtOnce) {
  Open();
  Tap(engine::KeyCode::RightArrow);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Held(), "Katana");
  Tap(engine::KeyCode::UpArrow);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Held(), "HealthPotion");
  EXPECT_FLOAT_EQ(wheel().slotGlow->color().a, 1.0f);
}

TEST_F(WeaponWheelTest, AnEmptySlotIsSelectedButEquipsNothing) {
  Open();
  Tap(engine::KeyCode::LeftArrow);
  EXPECT_EQ(Selected(), 6) << "nothing selected and left pressed";
  EXPECT_EQ(Held(), "Axe");
  EXPECT_FLOAT_EQ(wheel().slotGlow->color().a, WeaponWheel::kEmptySlotGlowAlpha);
}

TEST_F(WeaponWheelTest, WhileTheWheelIsOpenTheArrowsDoNotCycleItems) {
  Open();
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Selected(), 4);
  EXPECT_EQ(Held(), "Axe") << "slot 5 is empty, and the cycling waits for the wheel";
}

TEST_F(WeaponWheelTest, ANumberKeyTappedEquipsItsSlotAndHeldAssignsTheItemInHand) {
  Tap('3');
  EXPECT_EQ(Held(), "Katana");
  Tap('2');
  EXPECT_EQ(Held(), "HealthPotion");

  harness().KeyDown('6');
  harness().StepSeconds(wheel().oneSecondOrSo + 0.1f);
  EXPECT_EQ(Bound(5), "HealthPotion") << "held: the potion in hand moves to slot 6";
  EXPECT_EQ(Bound(1), "");
  EXPECT_TRUE(FloatingTextShows("Health Potion assigned to slot 6"));
  harness().KeyUp('6');
  harness().Step();
}

TEST_F(WeaponWheelTest, ANumberKeyOnAnEmptySlotIsRefused) {
  Tap('8');
  EXPECT_EQ(Held(), "Axe");
}

TEST_F(WeaponWheelTest, InEditModeMovingOntoAnotherItemSwapsTheTwoSlots) {
  Open();
  Tap(engine::KeyCode::UpArrow);
  ASSERT_EQ(Selected(), 0);
  ASSERT_EQ(Held(), "Axe");
  Tap(kInteractKey);
  ASSERT_EQ(wheel().mode, game::WeaponWheelMode::Edit);
  Tap(engine::KeyCode::RightArrow);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Bound(1), "Axe");
  EXPECT_EQ(Bound(0), "HealthPotion");
  EXPECT_EQ(Held(), "Axe") << "edit mode moves items, it does not equip them";
  Close();
  EXPECT_EQ(wheel().mode, game::WeaponWheelMode::Normal);
  EXPECT_EQ(Bound(1), "Axe");
  EXPECT_EQ(Bound(0), "HealthPotion");
}

TEST_F(WeaponWheelTest, InEditModeTheItemInHandMovesToAnEmptySlotOnClosing) {
  Open();
  Tap(engine::KeyCode::UpArrow);
  Tap(kInteractKey);
  ASSERT_EQ(wheel().mode, game::WeaponWheelMode::Edit);
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Selected(), 4);
  Close();
  EXPECT_EQ(Bound(4), "Axe");
  EXPECT_EQ(Bound(0), "");
  EXPECT_EQ(inventory().GetListOfAllItemsInWeaponWheel().size(), 3u);
}

}  // namespace
