/*
 * Puts the flag banner through its life as a carried item: picked up, thrown down, picked up again
 * and turned in. Each test starts with a flag lying in the current level, takes or drops it by a
 * direct call, a key or the inventory, steps the harness, and then reads the held item, the flag's
 * layer and its trigger. The first pick-up also brings monsters back at the room's corpses, so
 * corpses and the monster count have to be set before it. The flag and the level creator are
 * borrowed pointers that SetUp fetches afresh.
 */
#include "game/items/FlagBanner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Resources.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/FakeGibContainer.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Shield.h"
#include "tests/game/items/AxeFixture.h"

namespace {

class FlagBannerTest : public gametest::AxeTest {
 protected:
  static constexpr int kInteractKey = 101;

  void SetUp() override {
    AxeTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the lines
    // below would run on a half-built scene.
    if (HasFatalFailure()) return;
    rooms_ = game::LevelCreator::Global.get();
    ASSERT_NE(rooms_, nullptr);
    // Only ogres come back, so that every visited corpse gives one.
    rooms_->monsterPrefabs.clear();
    rooms_->monsterPrefabs.emplace_back(engine::Resources::Load(game::templates::kOgre));
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load(game::templates::kFlagBanner), HeroAt(),
                            engine::Quaternion::identity());
    rooms_->AddToCurrentLevel(go);
    flag_ = go->GetComponent<game::FlagBanner>();
    flag_->Init(&hero());
    harness().Step(10);
  }

  // Where a slain monster lay, in the current room.
  void Corpse(float dx) {
    // The position is set after the parenting, so the offset from the hero holds wherever the
    // level container stands.
    engine::GameObject* go = engine::GameObject::Create("FakeGibContainer");
    go->SetTag(game::tags::kFakeGibContainer);
    go->AddComponent<game::FakeGibContainer>();
    go->transform()->SetParent(rooms_->currentLevelContainer->transform(), false);
    go->transform()->SetPosition({HeroAt().x + dx, HeroAt().y, 0.0f});
  }

  void MonstersToBringBack(int n) {
    // A failure here ends only this helper; the calling test carries on to its own checks.
    ASSERT_NE(game::DevConsole::Global, nullptr);
    game::DevConsole::Global->monstersToSpawn = n;
  }

  // The ogres standing in the current room.
  int Ogres() const {
    // Counts whatever carries the monster tag under the current level, ogre or not; it is SetUp's
    // prefab list that limits newcomers to ogres. Objects already being destroyed can still be
    // found by tag, so they are skipped. Tests compare counts before and after rather than expect
    // a fixed number.
    int n = 0;
    for (engine::GameObject* go :
         engine::GameObject::FindGameObjectsWithTag(game::tags::kMonster)) {
      if (!go->IsDestroying() &&
          go->transform()->IsChildOf(rooms_->currentLevelContainer->transform()))
        ++n;
    }
    return n;
  }

  // Null when the hand is empty, which the test of the lone flag relies on.
  game::InventoryItem* Held() { return hero().inventory->equippedItem.get(); }

  // Used as a way to make the hero let go of the flag. Three frames pass with the key down and
  // three after it, so the drop and the change of item are over when this returns.
  void RaiseShield() {
    harness().KeyDown(kShieldBlockKey);
    harness().Step(3);
    harness().KeyUp(kShieldBlockKey);
    harness().Step(3);
  }

  game::LevelCreator* rooms_ = nullptr;
  game::FlagBanner* flag_ = nullptr;
};

// Three corpses against a count of two, so the result shows that the count limits the respawn and
// not the number of corpses.
TEST_F(FlagBannerTest, TheFirstPickUpBringsTheRoomsMonstersBackAtTheirCorpses) {
  for (const float dx : {3.0f, 5.0f, 7.0f}) Corpse(dx);
  MonstersToBringBack(2);
  const int before = Ogres();
  ASSERT_EQ(flag_->gameObject()->layer(), game::layers::kDroppedFlag);
  flag_->PickUp(hero());
  harness().Step();
  EXPECT_EQ(Held(), flag_);
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kCarriedFlag);
  EXPECT_FALSE(flag_->interactionTrigger->enabled());
  EXPECT_EQ(flag_->respawnsTriggered, 1);
  EXPECT_EQ(Ogres(), before + 2) << "two corpses visited";
  // This looks at the tagged monsters of the whole scene, not only the two brought back, so it
  // also needs the scene to start without elites.
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(game::tags::kMonster)) {
    if (auto* m = go->GetComponent<game::Monster>()) {
      EXPECT_FALSE(m->isElite);
    }
  }
}

TEST_F(FlagBannerTest, DroppedAndTakenAgainItBringsNobodyBack) {
  Corpse(4.0f);
  MonstersToBringBack(5);
  // Taken as the base type so that it compares directly with what Held returns.
  game::InventoryItem* axeItem = &axe();
  flag_->PickUp(hero());
  harness().Step();
  // Read after the first pick-up, so that the last check measures only what the second one adds.
  // The trigger counter still rises to 2: it counts the pick-ups, not the monsters.
  const int afterFirst = Ogres();
  RaiseShield();
  EXPECT_EQ(Held(), axeItem) << "the shield going up puts the axe back in hand";
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kDroppedFlag);
  EXPECT_TRUE(flag_->interactionTrigger->enabled());
  EXPECT_TRUE(flag_->gameObject()->activeSelf()) << "it lies in the room";
  flag_->PickUp(hero());
  harness().Step();
  EXPECT_EQ(flag_->respawnsTriggered, 2);
  EXPECT_EQ(Ogres(), afterFirst);
}

// Two corpses lie ready, so a result of one comes from the lower bound on the count and not from a
// shortage of corpses. With one room created and none cleared before, the sum is 1 + 0 - 1 = 0.
TEST_F(FlagBannerTest, WithNoCountSetOneCorpseIsStillVisited) {
  Corpse(3.0f);
  Corpse(5.0f);
  MonstersToBringBack(0);
  // A run of a single room: rooms created + cleared before - 1 is 0 or less.
  rooms_->roomsCreated.resize(1);
  rooms_->roomsClearedInPreviousGame = 0;
  const int before = Ogres();
  // Called without any pick-up and counted without a step, so the monster must be there as soon as
  // the call returns.
  game::FlagBanner::RespawnMobs(&hero());
  EXPECT_EQ(Ogres(), before + 1);
}

TEST_F(FlagBannerTest, OnceTurnedInADroppedFlagCannotBeTakenAgain) {
  flag_->PickUp(hero());
  harness().Step();
  // Set while the flag is still carried: the drop that follows is what has to leave the trigger
  // off, where an ordinary drop turns it on.
  flag_->hasBeenTurnedIn = true;
  flag_->DropFlag(&hero());
  harness().Step();
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kDroppedFlag);
  EXPECT_FALSE(flag_->interactionTrigger->enabled());
}

TEST_F(FlagBannerTest, EquippingAnotherItemThroughTheInventoryThrowsTheFlagDown) {
  game::Inventory& pack = *hero().inventory;
  // The flag takes an entry in the list while it is carried and gives it back when it falls, so
  // the size goes from kit to kit + 1 and back to kit.
  const size_t kit = pack.items.size();
  flag_->PickUp(hero());
  harness().Step();
  EXPECT_EQ(hero().inventoryItemHeldBeforePickingUpFlag.get(), &axe());
  ASSERT_EQ(pack.items.size(), kit + 1);
  // The menu's equip row or the wheel: a plain equip, no drop called.
  pack.Equip(axe().gameObject(), true);
  harness().Step(3);
  EXPECT_EQ(Held(), &axe());
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kDroppedFlag);
  EXPECT_TRUE(flag_->gameObject()->activeSelf()) << "it lies in the room, not in the pack";
  EXPECT_TRUE(flag_->transform()->IsChildOf(rooms_->currentLevelContainer->transform()));
  EXPECT_TRUE(flag_->interactionTrigger->enabled());
  EXPECT_EQ(pack.items.size(), kit);
  // And equipping the flag through the inventory carries it again, as a second pick-up.
  pack.AddItemToInventory(flag_);
  // The flag left the list when it fell, so it is added again before being equipped. This path has
  // to count as a pick-up just as a direct call does, which takes the counter to 2.
  pack.Equip(flag_->gameObject(), true);
  harness().Step();
  EXPECT_EQ(Held(), flag_);
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kCarriedFlag);
  EXPECT_EQ(flag_->respawnsTriggered, 2);
}

TEST_F(FlagBannerTest, AHeroWhoHeldNothingEndsWithTheLastItemOfHisList) {
  game::Inventory& pack = *hero().inventory;
  engine::GameObject* potion =
      engine::Instantiate(engine::Resources::Load(game::templates::kHealthPotion));
  pack.AddItemToInventory(potion->GetComponent<game::InventoryItem>());
  ASSERT_EQ(pack.items.back().get(), &axe()) << "potions stand in front";
  const size_t kit = pack.items.size();
  // The hand is emptied directly, hiding the axe and clearing the slot, so that the pick-up finds
  // no item to remember.
  axe().gameObject()->SetActive(false);
  pack.equippedItem = nullptr;
  flag_->PickUp(hero());
  harness().Step();
  ASSERT_EQ(Held(), flag_);
  EXPECT_EQ(hero().inventoryItemHeldBeforePickingUpFlag.get(), nullptr);
  ASSERT_EQ(pack.items.back().get(), flag_);
  // With nothing remembered, the drop falls back on the last entry. The flag itself is last at
  // this moment, so it has to leave the list before that entry is chosen, or the hero would be
  // handed the flag again.
  flag_->DropFlag(&hero());
  harness().Step();
  EXPECT_EQ(Held(), &axe()) << "the last item once the flag has left the list";
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kDroppedFlag);
  EXPECT_EQ(pack.items.size(), kit);
}

TEST_F(FlagBannerTest, AFlagThatIsTheOnlyItemStillGoesDown) {
  game::Inventory& pack = *hero().inventory;
  pack.items.clear();
  axe().gameObject()->SetActive(false);
  pack.equippedItem = nullptr;
  flag_->PickUp(hero());
  harness().Step();
  ASSERT_EQ(Held(), flag_);
  // Adding to an empty pack already equips the item, so the pick-up reaches the flag twice; the
  // counter must still show one. The same check after the drop shows that going down adds nothing.
  EXPECT_EQ(flag_->respawnsTriggered, 1) << "picked up once, though the pack equipped it itself";
  RaiseShield();
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(flag_->gameObject()->layer(), game::layers::kDroppedFlag);
  EXPECT_EQ(flag_->respawnsTriggered, 1);
  EXPECT_TRUE(pack.items.empty());
}

TEST_F(FlagBannerTest, PressingInteractAtTheFlagPicksItUp) {
  // The hero is set on the trigger and given two frames there before the key goes down. This is
  // the one test here that picks the flag up by key instead of a direct call.
  hero().transform()->SetPosition(flag_->interactionTrigger->transform()->position());
  harness().Step(2);
  harness().KeyDown(kInteractKey);
  harness().Step();
  harness().KeyUp(kInteractKey);
  harness().Step();
  EXPECT_EQ(Held(), flag_);
  EXPECT_TRUE(flag_->hasBeenPickedUpBefore);
}

}  // namespace
