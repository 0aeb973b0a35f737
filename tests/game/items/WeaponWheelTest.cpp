/*
 * Exercises the weapon wheel on two levels. The first tests call its static slot choices directly,
 * turning a pointer offset or a set of arrow keys into a slot index from 0 at the top, clockwise
 * to 7. The rest run the hero's scene through simulated keys and frames, and read the result from
 * the wheel's bindings, its selection and the item in hand. They share one starting layout, which
 * the fixture asserts, so a test can name slots by index. Indices count from 0, while the number
 * keys and the game's messages count from 1.
 */
#include "game/items/WeaponWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/items/WeaponWheelMode.h"
#include "game/items/WeaponWheelSlotItem.h"
#include "tests/game/items/InventoryFixture.h"

namespace {

using game::WeaponWheel;

// A pointer of length 40 at `degrees` clockwise from straight up.
engine::Vector2 Pointer(float degrees) {
  // Sine feeds x and cosine feeds y, so the angle grows clockwise from up: 90 gives about (40, 0)
  // and 180 about (0, -40).
  const float r = degrees * engine::Mathf::Deg2Rad;
  return {40.0f * std::sin(r), 40.0f * std::cos(r)};
}

TEST(WeaponWheelSlotChoiceTest, ThePointerPicksOneOfEightSectorsCentredOnStraightUp) {
  struct Case {
    float degrees;
    int slot;
  };
  // Each sector is 45 degrees wide and reaches 22.5 to either side of its centre, hence the pairs
  // around the borders: 22 stays in slot 0 and 23 falls in slot 1, while 337 is still slot 7 and
  // 338 wraps round to slot 0.
  const Case cases[] = {{0.0f, 0},   {22.0f, 0},  {23.0f, 1},  {45.0f, 1},  {90.0f, 2},
                        {135.0f, 3}, {180.0f, 4}, {225.0f, 5}, {270.0f, 6}, {315.0f, 7},
                        {337.0f, 7}, {338.0f, 0}, {359.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(WeaponWheel::SlotForPointer(Pointer(c.degrees), 10.0f), c.slot);
  }
}

TEST(WeaponWheelSlotChoiceTest, InsideTheDeadZoneThePointerPicksNothing) {
  // The dead zone is a square, not a circle: (9, -9) is about 12.7 long, yet neither axis reaches
  // 10, so nothing is picked.
  EXPECT_EQ(WeaponWheel::SlotForPointer({9.0f, -9.0f}, 10.0f), std::nullopt);
  EXPECT_EQ(WeaponWheel::SlotForPointer({0.0f, 10.0f}, 10.0f), 0) << "either axis at the edge";
  // Pointing left is 270 degrees clockwise, and 270 / 45 gives slot 6. The edge value counts as
  // outside the dead zone on the negative side too.
  EXPECT_EQ(WeaponWheel::SlotForPointer({-10.0f, 0.0f}, 10.0f), 6);
}

TEST(WeaponWheelSlotChoiceTest, ArrowsStepAroundTheWheelByItsTable) {
  struct Case {
    // -1 means no slot is selected yet; an arrow then picks the slot lying in its own direction.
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
  using InventoryTest::InventoryTest;
  static constexpr int kWheelKey = engine::KeyCode::LeftShift;
  static constexpr int kInteractKey = 'e';

  void SetUp() override {
    InventoryTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // lines below would run on a half-built scene.
    if (HasFatalFailure()) return;
    katana_ = GiveWeapon(game::templates::kKatana, 1);
    harness().Step();
    // The later tests rely on these three positions by index, so a changed layout stops them here
    // rather than in a confusing later check.
    ASSERT_EQ(Bound(0), "Axe");
    ASSERT_EQ(Bound(1), "HealthPotion");
    ASSERT_EQ(Bound(2), "Katana");
  }

  void Open() {
    // The key stays down until Close, because the wheel shows only while it is held.
    harness().KeyDown(kWheelKey);
    harness().Step();
    harness().StepSeconds(0.2f);
    ASSERT_TRUE(wheel().IsActive());
  }
  void Close() {
    // Letting go also completes a pending edit: an item being moved to an empty slot is checked
    // only after this wait.
    harness().KeyUp(kWheelKey);
    harness().StepSeconds(0.3f);
  }

  // Answers the item's tag, such as "HealthPotion", not its displayed name "Health Potion". An
  // empty slot gives an empty string.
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

struct WindowSize {
  int width;
  int height;
};

// The same hero on a window of the test's size.
class WeaponWheelWindowTest : public WeaponWheelTest,
                              public testing::WithParamInterface<WindowSize> {
 protected:
  // The window size has to reach the base constructor, before SetUp builds on it. GetParam works
  // this early because GoogleTest sets the parameter before constructing the fixture.
  WeaponWheelWindowTest() : WeaponWheelTest(OptionsAt(GetParam().width, GetParam().height)) {}
};

// Drawn at this many screen pixels or more.
bool Readable(const engine::ScreenText& text) {
  // The font size is scaled to real pixels and rounded: at a scale of 0.5, size 19 gives 9.5,
  // rounds to 10 and passes, while size 18 gives 9 and fails.
  return std::lround(static_cast<float>(text.fontSize()) * engine::ScreenElement::PixelScale()) >=
         10;
}

// With a slot filled by every kind of weapon and a ninth item in hand, each name and number
// reads whole inside its own slot, no slot meets another, and the wheel keeps clear of the
// interaction prompt and the instructions under it and of the HUD's corners over it; the
// item in hand shows in the equipped-item box.
TEST_P(WeaponWheelWindowTest, AFullWheelKeepsEveryNameInsideItsSlotAndClearOfTheBoxesAround) {
  // Three slots are already taken, so these five weapons fill the remaining ones and leave none
  // for the potion that follows.
  for (const char* path : {game::templates::kRocketLauncher, game::templates::kFlamethrower,
                           game::templates::kSpikedClub, game::templates::kEmeraldDagger,
                           game::templates::kBaseballGrenade}) {
    GiveWeapon(path, 2);
  }
  game::Consumable* ninth = GivePotion(game::templates::kAntiStunPotion);
  ASSERT_NE(ninth, nullptr);
  inventory().Equip(ninth->gameObject(), false);
  harness().Step();
  Open();
  const engine::Rect screen = engine::ScreenElement::ScreenRect();
  std::vector<engine::Rect> plates;
  for (const auto& slot : wheel().slots) {
    ASSERT_TRUE(slot->slotItem) << "every slot holds an item";
    const auto* plate = slot->GetComponentInChildren<engine::ScreenTexture>();
    ASSERT_NE(plate, nullptr);
    const engine::Rect disc = plate->GetScreenRect();
    EXPECT_TRUE(screen.Contains(disc.min()) && screen.Contains(disc.max()));
    // Each plate is compared with those collected before it, so every pair is tested once and none
    // against itself.
    for (const engine::Rect& other : plates) EXPECT_FALSE(disc.Overlaps(other));
    plates.push_back(disc);
    std::vector<const engine::ScreenText*> texts = {slot->slotItem->nameText.get(),
                                                    slot->slotItem->quantityText.get()};
    for (const auto* text : slot->gameObject()->GetComponentsInChildren<engine::ScreenText>()) {
      if (text->gameObject()->name() == "Number") texts.push_back(text);
    }
    for (const engine::ScreenText* text : texts) {
      // A missing or empty text draws nothing, so it has no size or bounds worth checking.
      if (!text || text->text().empty()) continue;
      SCOPED_TRACE(text->text());
      EXPECT_TRUE(Readable(*text)) << text->fontSize();
      const engine::Rect r = text->GetScreenRect();
      EXPECT_GE(r.xMin(), disc.xMin());
      EXPECT_LE(r.xMax(), disc.xMax());
      EXPECT_GE(r.yMin(), disc.yMin());
      EXPECT_LE(r.yMax(), disc.yMax());
    }
  }
  const engine::Rect ring =
      wheel().wheelObject->GetComponentInChildren<engine::ScreenTexture>()->GetScreenRect();
  game::MyUI& ui = *game::MyUI::GetUI();
  // Entries may be null here; the loop at the end skips those, and also hidden elements, which
  // cannot cover anything.
  std::vector<const engine::ScreenElement*> around = {
      wheel().normalModeBox->GetComponent<engine::ScreenTexture>(),
      ui.roomName ? ui.roomName->GetComponent<engine::ScreenText>() : nullptr};
  if (game::InteractionText* prompt = hero().interactionText.get()) {
    EXPECT_TRUE(prompt->gameObject()->activeInHierarchy()) << "the prompt to assign the ninth";
    around.push_back(prompt->background.get());
  }
  // Asserted rather than left to the loop below, which would silently pass over a hidden box.
  ASSERT_TRUE(ui.heroEquipmentText->activeInHierarchy());
  bool named = false;
  for (const auto* text : ui.heroEquipmentText->GetComponentsInChildren<engine::ScreenText>()) {
    around.push_back(text);
    // The name may be in any one of the box's texts, so an earlier match is kept while the
    // remaining texts are still collected.
    named = named || text->text().find("Anti-stun Potion") != std::string::npos;
  }
  EXPECT_TRUE(named) << "the item in hand, which has no slot, shows in its box";
  for (const engine::ScreenElement* e : around) {
    if (!e || !e->gameObject()->activeInHierarchy()) continue;
    SCOPED_TRACE(e->gameObject()->name());
    EXPECT_FALSE(ring.Overlaps(e->GetScreenRect()));
  }
}

// The four windows share a shape of about 16:9 and differ in scale. The generator joins the sizes
// with an "x", as in 640x360, because GoogleTest allows only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(Windows, WeaponWheelWindowTest,
                         testing::Values(WindowSize{640, 360}, WindowSize{1280, 720},
                                         WindowSize{854, 480}, WindowSize{2560, 1440}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(WeaponWheelTest, ArrowsSelectSlotsAndABoundSlotIsEquippedAtOnce) {
  Open();
  // With nothing selected, right goes to slot 2; up from there steps back to slot 1. The item in
  // hand changes while the wheel is still open.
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
  // The selection moves to an empty slot all the same, and the glow's alpha is what tells it apart
  // from a filled one, which glows at 1.
  EXPECT_FLOAT_EQ(wheel().slotGlow->color().a, WeaponWheel::kEmptySlotGlowAlpha);
}

TEST_F(WeaponWheelTest, WhileTheWheelIsOpenTheArrowsDoNotCycleItems) {
  Open();
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Selected(), 4);
  EXPECT_EQ(Held(), "Axe") << "slot 5 is empty, and the cycling waits for the wheel";
}

TEST_F(WeaponWheelTest, ANumberKeyTappedEquipsItsSlotAndHeldAssignsTheItemInHand) {
  // The wheel is never opened in this test: the number keys work without it, and '3' means index
  // 2.
  Tap('3');
  EXPECT_EQ(Held(), "Katana");
  Tap('2');
  EXPECT_EQ(Held(), "HealthPotion");

  harness().KeyDown('6');
  // Holding past oneSecondOrSo turns the press from equipping into assigning; the extra 0.1
  // carries it over the threshold.
  harness().StepSeconds(wheel().oneSecondOrSo + 0.1f);
  EXPECT_EQ(Bound(5), "HealthPotion") << "held: the potion in hand moves to slot 6";
  // The old slot is emptied, so the potion is bound to one slot rather than two.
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
  // The interact key puts the open wheel into edit mode with the axe's slot selected, so the next
  // arrow carries the axe along.
  Tap(kInteractKey);
  ASSERT_EQ(wheel().mode, game::WeaponWheelMode::Edit);
  // From slot 0 right leads to slot 1: the axe lands there and the potion takes its place in slot
  // 0, before the wheel is closed.
  Tap(engine::KeyCode::RightArrow);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Bound(1), "Axe");
  EXPECT_EQ(Bound(0), "HealthPotion");
  EXPECT_EQ(Held(), "Axe") << "edit mode moves items, it does not equip them";
  // Closing must keep the swap and return the wheel to normal mode, so that its next opening
  // equips again.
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
  // Down from slot 0 crosses the wheel to slot 4, which is empty, so there is nothing to swap
  // with.
  Tap(engine::KeyCode::DownArrow);
  EXPECT_EQ(Selected(), 4);
  Close();
  EXPECT_EQ(Bound(4), "Axe");
  EXPECT_EQ(Bound(0), "");
  // Still three items: the move neither dropped the axe nor left a second binding behind.
  EXPECT_EQ(inventory().GetListOfAllItemsInWeaponWheel().size(), 3u);
}

}  // namespace
