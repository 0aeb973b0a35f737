#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/Bomb.h"
#include "game/dungeon/LevelCreator.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "tests/game/core/GameSceneFixture.h"

// A run as a player meets it, forty rooms deep: the gear the chests and the merchant offer
// includes every kind of it, rooms hold bombs, and no offered piece is nameless.
namespace {

constexpr int kRooms = 40;

struct Seen {
  std::set<std::string> kinds;
  std::set<std::string> nameless;
  int bombs = 0;
};

// What the world offers that the hero does not own yet.
void Look(Seen& seen, const game::Hero& hero) {
  for (const auto& go : engine::Engine::Current()->world().objects()) {
    if (go->isTemplate() || go->IsDestroying()) continue;
    if (go->GetComponent<game::Bomb>() && go->activeInHierarchy()) ++seen.bombs;
    if (go->transform()->IsChildOf(hero.transform())) continue;
    const char* kind = go->GetComponent<game::Shield>()   ? "shield"
                       : go->GetComponent<game::Hat>()    ? "hat"
                       : go->GetComponent<game::Outfit>() ? "outfit"
                                                          : nullptr;
    if (!kind) continue;
    seen.kinds.insert(kind);
    const auto* attributes = go->GetComponent<game::EquipmentAttributes>();
    if (attributes && attributes->GetFinalName() == "???") seen.nameless.insert(go->name());
  }
}

class FortyRoomRunTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(FortyRoomRunTest, OffersEveryKindOfGearWithNamesAndRoomsHoldBombs) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  options.seed = GetParam();
  options.echoLog = false;
  engine::testing::Harness harness(options);
  harness.StartScene("Dungeon-Day14");
  game::LevelCreator& lc = gametest::BuildTheTown(harness);
  game::Hero* hero = game::Hero::GetHero();
  ASSERT_NE(hero, nullptr);
  Seen seen;
  Look(seen, *hero);
  for (int room = 1; room <= kRooms; ++room) {
    // The walk is the test's, not a fight: the hero outlasts whatever he passes.
    hero->maxHealth = 100000;
    hero->health = hero->maxHealth;
    ASSERT_TRUE(gametest::TakeExit(harness, lc, true)) << "room " << room;
    Look(seen, *hero);
  }
  EXPECT_EQ(seen.kinds, (std::set<std::string>{"hat", "outfit", "shield"}));
  EXPECT_GT(seen.bombs, 0);
  EXPECT_TRUE(seen.nameless.empty()) << *seen.nameless.begin();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FortyRoomRunTest, ::testing::Values(11u, 23u, 47u));

}  // namespace
