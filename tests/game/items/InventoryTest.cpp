/*
 * Checks how the pack orders, stacks, binds and cycles what the hero picks up. One fixture empties
 * the pack first, so the order tests see only what they hand over. The other keeps the starting
 * kit and adds two items, so the cycling tests have a known ring of four with the axe in hand. Two
 * orders matter throughout: the pack list is sorted by kind and rarity, while the weapon wheel
 * keeps the order of taking, and a preference decides which of them the keys walk.
 */
#include "game/items/Inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/saves/PrefKeys.h"
#include "game/hud/HeroEquipmentText.h"
#include "tests/game/items/InventoryFixture.h"

namespace {

using Names = std::vector<std::string>;

class InventoryOrderTest : public gametest::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // code below would run on a scene that was not set up.
    if (HasFatalFailure()) return;
    EmptyThePack();
  }
};

TEST_F(InventoryOrderTest, WeaponsStandByKindStrongestFirstAndANewKindGoesLast) {
  GiveWeapon(game::templates::kAxe, 5);
  GiveWeapon(game::templates::kAxe, 3);
  GiveWeapon(game::templates::kKatana, 2);
  ASSERT_EQ(Carried(), (Names{"Axe5", "Axe3", "Katana2"}));

  struct Case {
    const char* tag;
    int rarity;
    Names after;
  };
  // The cases build on each other: each list is the one before plus one item. The rarity-4 axe,
  // for example, goes between Axe5 and the two Axe3, and the rarity-6 katana leads its own kind
  // but does not pass the axes.
  const Case cases[] = {
      {"Axe", 3, {"Axe5", "Axe3", "Axe3", "Katana2"}},
      {"Axe", 4, {"Axe5", "Axe4", "Axe3", "Axe3", "Katana2"}},
      {"Katana", 6, {"Axe5", "Axe4", "Axe3", "Axe3", "Katana6", "Katana2"}},
      {"Bow", 1, {"Axe5", "Axe4", "Axe3", "Axe3", "Katana6", "Katana2", "Bow1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + std::to_string(c.rarity));
    if (std::string(c.tag) == "Axe") {
      GiveWeapon(game::templates::kAxe, c.rarity);
    } else if (std::string(c.tag) == "Katana") {
      GiveWeapon(game::templates::kKatana, c.rarity);
    } else {
      GivePlainWeapon(c.tag, c.rarity);
    }
    EXPECT_EQ(Carried(), c.after);
  }
  // Three weapons from the start and four from the table.
  EXPECT_EQ(inventory().GetWeaponCount(), 7);
}

TEST_F(InventoryOrderTest, TheFirstWeaponEverTakenIsInHandAtOnce) {
  game::InventoryItem* axe = GiveWeapon(game::templates::kAxe, 2);
  EXPECT_EQ(inventory().equippedItem.get(), axe);
  EXPECT_TRUE(axe->gameObject()->activeInHierarchy());
  EXPECT_EQ(axe->transform()->parent(), hero().rightArm->transform()) << "in the right hand";
  game::InventoryItem* katana = GiveWeapon(game::templates::kKatana, 2);
  EXPECT_EQ(inventory().equippedItem.get(), axe) << "later ones wait in the pack";
  // A waiting item is switched off itself, hence activeSelf; the held one above must also have
  // active parents, hence activeInHierarchy.
  EXPECT_FALSE(katana->gameObject()->activeSelf());
}

TEST_F(InventoryOrderTest, ASecondPotionOfAKindJoinsTheStackAndItsObjectGoes) {
  GiveWeapon(game::templates::kAxe, 1);
  // Counted after the axe is given, so only the two potions can add to the difference.
  const size_t linesBefore = LinesWith("You acquired").size();
  game::Consumable* stack = GivePotion(game::templates::kHealthPotion);
  ASSERT_NE(stack, nullptr);
  // Made by hand and not through GivePotion, which returns the kept stack and would lose the
  // pointer to the second object.
  engine::GameObject* second =
      engine::Instantiate(engine::Resources::Load(game::templates::kHealthPotion));
  engine::GameObject* kept =
      inventory().AddItemToInventory(second->GetComponent<game::InventoryItem>());
  EXPECT_EQ(kept, stack->gameObject()) << "the answer is the stack's object";
  EXPECT_EQ(stack->quantity, 2);
  // No frame has been stepped since the hand-over, so the object is checked while it is still
  // marked for destruction.
  EXPECT_TRUE(second->IsDestroying());
  // The potion stands in front although the axe was taken first.
  EXPECT_EQ(Carried(), (Names{"HealthPotion", "Axe1"}));
  EXPECT_EQ(LinesWith("You acquired").size(), linesBefore + 2) << "each potion is announced";
}

TEST_F(InventoryOrderTest, AnAntiStunStackStandsBehindTheHealthStackOnly) {
  GiveWeapon(game::templates::kAxe, 1);
  GivePotion(game::templates::kAntiStunPotion);
  EXPECT_EQ(Carried(), (Names{"AntiStunPotion", "Axe1"})) << "no health stack: in front";
  GivePotion(game::templates::kHealthPotion);
  EXPECT_EQ(Carried(), (Names{"HealthPotion", "AntiStunPotion", "Axe1"}));

  // The same two potions in the opposite order of taking must end in the same list.
  EmptyThePack();
  GiveWeapon(game::templates::kAxe, 1);
  GivePotion(game::templates::kHealthPotion);
  GivePotion(game::templates::kAntiStunPotion);
  EXPECT_EQ(Carried(), (Names{"HealthPotion", "AntiStunPotion", "Axe1"}));
}

// A bare InventoryItem is neither a Weapon2 nor a Consumable. The refusal shows as a null result
// and an unchanged list.
TEST_F(InventoryOrderTest, AnythingButAWeaponOrPotionIsNotTaken) {
  engine::GameObject* go = engine::GameObject::Create("Trinket");
  auto* item = go->AddComponent<game::InventoryItem>();
  EXPECT_EQ(inventory().AddItemToInventory(item), nullptr);
  EXPECT_TRUE(inventory().items.empty());
}

// The wheel follows the order of taking, so the potion stays between the two weapons here, while
// in the pack list it would stand in front.
TEST_F(InventoryOrderTest, TheWheelTakesNewItemsInItsFirstFreeSlots) {
  GiveWeapon(game::templates::kAxe, 1);
  GivePotion(game::templates::kHealthPotion);
  GiveWeapon(game::templates::kKatana, 1);
  std::vector<std::string> bound;
  for (game::InventoryItem* item : inventory().GetListOfAllItemsInWeaponWheel()) {
    bound.push_back(item->gameObject()->tag());
  }
  EXPECT_EQ(bound, (Names{"Axe", "HealthPotion", "Katana"}));
}

TEST_F(InventoryOrderTest, ABetterWeaponOfAKindTakesTheWorseOnesSlotWhenAutoEquipIsOn) {
  engine::PlayerPrefs::SetInt("AutoEquipBetterLoot", 1);
  game::InventoryItem* weak = GiveWeapon(game::templates::kAxe, 2);
  GiveWeapon(game::templates::kKatana, 1);
  game::InventoryItem* strong = GiveWeapon(game::templates::kAxe, 4);
  EXPECT_EQ(wheel().slots[0]->correspondingInventoryItem.get(), strong);
  // The replaced axe must be gone from the whole wheel, not merely moved to another slot.
  for (const auto& slot : wheel().slots) {
    EXPECT_NE(slot->correspondingInventoryItem.get(), weak);
  }
  // A weaker weapon of a bound kind gets no slot at all, so it is looked for in the whole wheel
  // and not just in slot 0.
  game::InventoryItem* weaker = GiveWeapon(game::templates::kAxe, 1);
  for (const auto& slot : wheel().slots) {
    EXPECT_NE(slot->correspondingInventoryItem.get(), weaker) << "the better one stays";
  }
}

// The starting kit's health potion and axe, then a katana and an anti-stun stack:
// [HealthPotion, AntiStunPotion, Axe, Katana], the axe in hand.
class InventoryCyclingTest : public gametest::InventoryTest {
 protected:
  // The pack is not emptied here, since the tests count on the starting potion and axe. The
  // closing ASSERT fixes the axe as the entry from which they count their steps.
  void SetUp() override {
    InventoryTest::SetUp();
    if (HasFatalFailure()) return;
    katana_ = GiveWeapon(game::templates::kKatana, 1);
    GivePotion(game::templates::kAntiStunPotion);
    harness().Step();
    ASSERT_EQ(Held(), "Axe");
  }
  game::InventoryItem* katana_ = nullptr;
};

// The axe is at index 2 of 4. PrevItem raises the index, 2, 3, 0, 1, 2, and NextItem lowers it, 2,
// 1, 0, 3, 2, so both loops cross the wrap and end on the axe again.
TEST_F(InventoryCyclingTest, PrevItemStepsForwardAndNextItemBackThroughTheListWrapping) {
  ASSERT_EQ(Carried(), (Names{"HealthPotion", "AntiStunPotion", "Axe1", "Katana1"}));
  const char* forward[] = {"Katana", "HealthPotion", "AntiStunPotion", "Axe"};
  for (const char* tag : forward) {
    Tap(kPrevItemKey);
    EXPECT_EQ(Held(), tag);
  }
  const char* backward[] = {"AntiStunPotion", "HealthPotion", "Katana", "Axe"};
  for (const char* tag : backward) {
    Tap(kNextItemKey);
    EXPECT_EQ(Held(), tag);
  }
}

TEST_F(InventoryCyclingTest, TheHeldItemIsTheOnlyOneShownAndTheBoxNamesIt) {
  Tap(kPrevItemKey);
  ASSERT_EQ(Held(), "Katana");
  EXPECT_TRUE(katana_->gameObject()->activeInHierarchy());
  EXPECT_EQ(katana_->transform()->parent(), hero().rightArm->transform());
  for (const engine::Ref<game::InventoryItem>& item : inventory().items) {
    if (item.get() != katana_) {
      EXPECT_FALSE(item->gameObject()->activeSelf());
    }
  }
  engine::GameObject* boxObject = game::MyUI::GetUI()->heroEquipmentText.get();
  ASSERT_TRUE(boxObject->activeSelf());
  const auto* box = boxObject->GetComponent<game::HeroEquipmentText>();
  EXPECT_EQ(box->title->text(), katana_->GetComponent<game::EquipmentAttributes>()->GetFinalName());
  // One star, for the rarity of 1 the katana was given in SetUp.
  EXPECT_EQ(box->stars->text(), "\u2605<size=1></size>");
}

// The step from index 2 reaches the destroyed katana at 3. That entry is removed, and the repeated
// step from 2 in a list of three wraps to 0, the health potion.
TEST_F(InventoryCyclingTest, AGoneEntryIsDroppedWithAWarningAndTheStepRunsAgain) {
  engine::Object::Destroy(katana_->gameObject());
  harness().Step();
  Tap(kPrevItemKey);
  EXPECT_EQ(Held(), "HealthPotion") << "past the gap, on to the next entry";
  EXPECT_EQ(Carried(), (Names{"HealthPotion", "AntiStunPotion", "Axe1"}));
  EXPECT_TRUE(harness().LogContains("index 3"));
}

// On the wheel PrevItem lowers the position and NextItem raises it: from the axe at 0 up goes to
// 3, then down returns to 0 and goes on to 1. In the pack list the first step up would have given
// the katana.
TEST_F(InventoryCyclingTest, WithWheelNavigationTheKeysWalkTheWheelTheOtherWayRound) {
  engine::PlayerPrefs::SetInt(game::PrefKeys::UpDownNavigatesWeaponWheel.key, 1);
  // The wheel holds Axe, HealthPotion, Katana, AntiStunPotion in that order.
  std::vector<std::string> bound;
  for (game::InventoryItem* item : inventory().GetListOfAllItemsInWeaponWheel()) {
    bound.push_back(item->gameObject()->tag());
  }
  ASSERT_EQ(bound, (Names{"Axe", "HealthPotion", "Katana", "AntiStunPotion"}));
  Tap(kPrevItemKey);
  EXPECT_EQ(Held(), "AntiStunPotion") << "up from the first wheel item wraps to the last";
  Tap(kNextItemKey);
  EXPECT_EQ(Held(), "Axe");
  Tap(kNextItemKey);
  EXPECT_EQ(Held(), "HealthPotion");
}

TEST_F(InventoryCyclingTest, TheMouseWheelCyclesTooAndCountsOnceWithAKeyInTheSameFrame) {
  harness().engine().input().AddMouseScroll({0.0f, 1.0f});
  harness().Step();
  EXPECT_EQ(Held(), "Katana") << "scrolled up: as PrevItem";
  harness().engine().input().AddMouseScroll({0.0f, -1.0f});
  harness().Step();
  EXPECT_EQ(Held(), "Axe") << "scrolled down: as NextItem";
  harness().Step();

  // The scroll is queued before Tap steps its first frame, so key and scroll arrive together.
  // Counted twice, they would carry the hero past the katana to the health potion.
  harness().engine().input().AddMouseScroll({0.0f, 1.0f});
  Tap(kPrevItemKey);
  EXPECT_EQ(Held(), "Katana") << "one step, not two";
}

TEST_F(InventoryCyclingTest, NoCyclingWhileTheShieldIsUp) {
  harness().KeyDown(kShieldBlockKey);
  harness().Step();
  Tap(kPrevItemKey);
  EXPECT_EQ(Held(), "Axe");
  // Released only after the check, so the shield key is down for the whole tap.
  harness().KeyUp(kShieldBlockKey);
}

// Half of the four carried items are potions. A draw from the whole list would pass twenty rounds
// only about once in a million runs, so a missing filter shows up reliably.
TEST_F(InventoryCyclingTest, ARandomWeaponIsAlwaysAWeapon) {
  for (int i = 0; i < 20; ++i) {
    game::InventoryItem* pick = inventory().GetRandomWeapon();
    ASSERT_NE(pick, nullptr);
    EXPECT_NE(dynamic_cast<game::Weapon2*>(pick), nullptr);
  }
  // With no weapon left the answer is null, so callers have to check it.
  EmptyThePack();
  EXPECT_EQ(inventory().GetRandomWeapon(), nullptr);
}

}  // namespace
