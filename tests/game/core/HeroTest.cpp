#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/render/ScreenText.h"
#include "engine/testing/Harness.h"
#include "game/content/HeroTemplates.h"
#include "game/core/Hero.h"
#include "game/core/HeroHealthWarning.h"
#include "game/core/HeroIsWalking.h"
#include "game/core/HeroStats.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/BloodOverlay.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/InteractionText.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hair.h"
#include "game/items/HealthPotion.h"
#include "game/items/Inventory.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/progression/Punisher.h"
#include "game/progression/YouHaveDied.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/game/core/HeroMovementFixture.h"

namespace {

using game::ChallengeType;
using game::WeaponType;

class HeroTest : public gametest::GameSceneTest {};

TEST_F(HeroTest, NewHeroStartsAtLevelOneWithEmptyPockets) {
  StartGameScene();
  game::Hero* hero = Hero1();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(hero->maxSouls, 15);
  EXPECT_EQ(hero->smallKeys, 0);
  EXPECT_EQ(hero->souls, 0);
  EXPECT_EQ(hero->coins, 0);
  EXPECT_EQ(hero->baseDamage, 0);
  EXPECT_TRUE(hero->isAlive);
  EXPECT_EQ(hero->health, hero->maxHealth);
  EXPECT_GT(hero->maxHealth, 0);
  EXPECT_FLOAT_EQ(hero->passives.rarityChance, 0.333f);
  EXPECT_FLOAT_EQ(hero->baseMoveSpeed, 6.0f);
  EXPECT_EQ(hero->thisHero.get(), hero);
  EXPECT_EQ(hero->ui.get(), UI());
  EXPECT_EQ(hero->interactionText.get(), UI()->interactionText.get());
  EXPECT_EQ(hero->bloodOverlay.get(), UI()->bloodOverlay.get());
  EXPECT_NE(hero->heroIsWalking.get(), nullptr);
  EXPECT_NE(hero->objectIsFlipping.get(), nullptr);
  EXPECT_NE(hero->heroHealthWarning.get(), nullptr);
}

TEST_F(HeroTest, HudShowsTheNewHerosSoulsOverItsCapAndItsKeys) {
  StartGameScene();
  harness().Step();
  EXPECT_EQ(UI()->collectablesText->soulText->text(), "      0 / 15");
  EXPECT_EQ(UI()->collectablesText->smallKeyText->text(), "0");
}

TEST(HeroCritChanceTest, EverySeedGivesACritChanceFromOneToFive) {
  bool seen[6] = {};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.seed = seed;
    engine::testing::Harness harness(options);
    harness.StartScene("Dungeon-Day14");
    const int crit = game::Hero::GetHero()->passives.critChance;
    ASSERT_GE(crit, 1);
    ASSERT_LE(crit, 5);
    seen[crit] = true;
  }
  for (int crit = 1; crit <= 5; ++crit) EXPECT_TRUE(seen[crit]) << crit;
}

struct KitCase {
  const char* name;
  ChallengeType challenge;
  WeaponType weapon;
  bool potion;
  // 0: the hero template's own value.
  int maxHealth;
};

class StartingKitTest : public HeroTest, public ::testing::WithParamInterface<KitCase> {};

TEST_P(StartingKitTest, HeroReceivesTheKitOfTheRunningChallenge) {
  const KitCase& c = GetParam();
  if (c.challenge != ChallengeType::None) KeepChallengeManager(c.challenge);
  StartGameScene();
  game::Hero* hero = Hero1();
  game::Inventory& inventory = *hero->inventory;

  ASSERT_EQ(inventory.items.size(), c.potion ? 2u : 1u);
  auto* weapon = dynamic_cast<game::Weapon2*>(inventory.equippedItem.get());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->weaponType, c.weapon);
  EXPECT_TRUE(weapon->gameObject()->activeInHierarchy());
  EXPECT_EQ(weapon->GetComponent<game::EquipmentAttributes>()->rarity, 1);
  if (c.potion) {
    auto* potion = dynamic_cast<game::HealthPotion*>(inventory.items[0].get());
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->quantity, 1);
    EXPECT_EQ(potion->hero.get(), hero);
    EXPECT_FALSE(potion->gameObject()->activeSelf());
  }
  if (c.maxHealth > 0) {
    EXPECT_EQ(hero->maxHealth, c.maxHealth);
  }
  EXPECT_EQ(hero->health, hero->maxHealth);

  // Worn gear: hair, the treasure-hunter outfit and the default shield.
  ASSERT_NE(hero->hair.get(), nullptr);
  ASSERT_NE(hero->outfit.get(), nullptr);
  ASSERT_NE(hero->shield.get(), nullptr);
  EXPECT_EQ(hero->outfit->gameObject()->GetComponent<game::EquipmentAttributes>()->rarity, 1);
  EXPECT_EQ(hero->shield->gameObject()->GetComponent<game::EquipmentAttributes>()->rarity, 1);
  EXPECT_EQ(hero->shield->hero.get(), hero);
  EXPECT_EQ(hero->outfit->transform()->parent(), hero->transform());
  EXPECT_TRUE(inventory.playAcquiredSpeech);
}

INSTANTIATE_TEST_SUITE_P(
    Challenges, StartingKitTest,
    ::testing::Values(
        KitCase{"NoChallenge", ChallengeType::None, WeaponType::Axe, true, 0},
        KitCase{"OneHundredHealth", ChallengeType::OneHundredHealthChallenge, WeaponType::Axe,
                false, 100},
        KitCase{"Shield", ChallengeType::ShieldChallenge, WeaponType::MrBiggunsWeapon, true, 0},
        KitCase{"Axe", ChallengeType::AxeChallenge, WeaponType::Axe, true, 0},
        KitCase{"Katana", ChallengeType::KatanaChallenge, WeaponType::Katana, true, 0},
        KitCase{"DoubleSpeed", ChallengeType::DoubleSpeedChallenge, WeaponType::Axe, true, 0}),
    [](const ::testing::TestParamInfo<KitCase>& info) { return info.param.name; });

TEST_F(HeroTest, GetHeroIsHeroOneThenAnyTaggedHeroThenNone) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().Step();
  game::Hero* hero1 = Hero1();
  game::Hero* hero2 = HeroAt("/Hero2");
  ASSERT_NE(hero2, nullptr);
  EXPECT_EQ(game::Hero::GetHero(), hero1);

  engine::Object::Destroy(hero1->gameObject());
  harness().Step();
  EXPECT_EQ(game::Hero::GetHero(), hero2);

  engine::Object::Destroy(hero2->gameObject());
  harness().Step();
  EXPECT_EQ(game::Hero::GetHero(), nullptr);
}

TEST_F(HeroTest, EveryHeroOfASinglePlayerGameMayUseTheKeyboard) {
  StartGameScene();
  game::Hero* hero = Hero1();
  EXPECT_TRUE(hero->CanUseKeyboard());
  // Even a pad player: a lone hero is never kept off the keyboard.
  SceneRecord().playerInputTypes = {game::LocalCoopSetupInputType::Xbox};
  EXPECT_TRUE(hero->CanUseKeyboard());
  EXPECT_EQ(hero->GetPlayerInputType(), game::LocalCoopSetupInputType::Xbox);
}

TEST_F(HeroTest, CoinsAreCountedBothWaysAndSpendingCanGoBelowZero) {
  StartGameScene();
  game::Hero* hero = Hero1();
  hero->GiveCoins(5);
  hero->SpendCoins(8);
  EXPECT_EQ(hero->coins, -3);
  EXPECT_EQ(hero->stats->coinsEarned, 5);
  EXPECT_EQ(hero->stats->coinsSpent, 8);
}

TEST_F(HeroTest, KeyboardCoopAddsAControlsRowForEveryHeroAfterTheFirst) {
  engine::GameObject* marker = engine::GameObject::Create("KEYBOARD_COOP");
  marker->SetTag("KEYBOARD_COOP");
  engine::Object::DontDestroyOnLoad(marker);
  KeepNewGameInfo(game::GameMode::LocalCoop, 3, 3);
  StartGameScene();
  harness().Step();

  const auto& rows = UI()->massiveGui->keyboardCoopControls_ChoosePlayerCat->items;
  ASSERT_EQ(rows.size(), 2u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string n = std::to_string(i + 2);
    EXPECT_EQ(rows[i]->textOrig, "Edit Controls for Player " + n);
    EXPECT_EQ(rows[i]->textColor, "#ffffff");
    EXPECT_EQ(rows[i]->detailText, "Edit the keyboard mappings for Player " + n + ".");
    EXPECT_EQ(rows[i]->actionText, "Edit controls for Player " + n);
    EXPECT_EQ(rows[i]->mobileActionText, "Edit Controls");
    EXPECT_EQ(rows[i]->action, game::MassiveGuiPanelItemAction::EditControlsForKeyboardCoopPlayer);
    EXPECT_EQ(rows[i]->keyboardCoopHero.get(), SceneRecord().heroes[i + 1].get());
  }
}

TEST_F(HeroTest, WithoutARunSequencerTheHeroLiftsTheBlackOverlay) {
  harness().engine().scenes().Register("NoSequencer", [] {
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->SetTag("UI");
    auto* myUI = ui->AddComponent<game::MyUI>();
    myUI->gameInfo = engine::GameObject::Create("GameInfo", ui)->AddComponent<game::GameInfo>();
    engine::GameObject* overlay = engine::GameObject::Create("Overlay", ui);
    myUI->bigBlackScreenOverlay = overlay->AddComponent<game::BigBlackScreenOverlay>();
    game::BuildHero("Hero");
  });
  harness().StartScene("NoSequencer");
  game::BigBlackScreenOverlay* overlay = UI()->bigBlackScreenOverlay.get();
  EXPECT_EQ(overlay->state, game::BigBlackScreenOverlayState::HidingOverlay);
  harness().StepSeconds(1.0f);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_TRUE(harness().LogContains("gets no starting kit"));
}

}  // namespace

namespace {

// The default move-right key.
constexpr int kKeyD = 100;

class HeroMoveTest : public gametest::HeroOnFloorTest {};

TEST_F(HeroMoveTest, HoldingDWalksAtTheWalkingSpeedAndAJumpLandsBackOnTheFloor) {
  game::Hero& hero = StartOnFloor();
  engine::Transform* t = hero.gameObject()->transform();
  const engine::Vector3 start = t->position();

  harness().KeyDown(kKeyD);
  harness().StepSeconds(1.0f);
  harness().KeyUp(kKeyD);
  EXPECT_NEAR(t->position().x - start.x, game::Hero::kBaseMoveSpeed, 0.25f);
  EXPECT_NEAR(t->position().y, start.y, 0.05f);

  harness().TapKey(engine::KeyCode::Space);
  float peak = start.y;
  for (int i = 0; i < 180; ++i) {
    harness().Step(1);
    peak = std::max(peak, t->position().y);
  }
  // About two cells high, then back on the floor.
  EXPECT_NEAR(peak - start.y, 6.0f, 1.0f);
  EXPECT_NEAR(t->position().y, start.y, 0.05f);
  EXPECT_EQ(hero.stats->jumps, 1);
  EXPECT_FALSE(harness().LogContains("Warning"));
}

TEST_F(HeroMoveTest, WalkingIntoABlockLeavesTheHeroWhereItStood) {
  game::Hero& hero = StartOnFloor();
  engine::Transform* t = hero.gameObject()->transform();
  const engine::Vector3 start = t->position();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetTag("Block");
  wall->transform()->SetPosition({start.x + 1.5f, start.y, 0.0f});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 4.0f});
  harness().KeyDown(kKeyD);
  harness().StepSeconds(1.0f);
  EXPECT_LT(t->position().x, start.x + 1.0f);
}

class HeroDamageTest : public gametest::GameSceneTest {
 protected:
  game::Hero& Fresh(int maxHealth) {
    StartGameScene();
    game::Hero& hero = *Hero1();
    hero.maxHealth = maxHealth;
    hero.health = maxHealth;
    hero.passives = game::Passives();
    return hero;
  }
};

struct DamageCase {
  int maxHealth;
  int amount;
  game::ElementType element;
  int physicalResistance;
  int resistAll;
  int expected;
};

class HeroDamageTableTest : public HeroDamageTest,
                            public ::testing::WithParamInterface<DamageCase> {};

TEST_P(HeroDamageTableTest, HitIsResistedRaisedToOneAndCapped) {
  const DamageCase& c = GetParam();
  game::Hero& hero = Fresh(c.maxHealth);
  hero.passives.physicalResistance = c.physicalResistance;
  hero.passives.resistAll = c.resistAll;
  EXPECT_EQ(hero.DealDamage(c.amount, c.element), c.expected);
  EXPECT_EQ(hero.health, c.maxHealth - c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroDamageTableTest,
    ::testing::Values(
        // A quarter of max health, halves to even: 10 caps at 2 (2.5), 14 at 4 (3.5).
        DamageCase{10, 9, game::ElementType::Physical, 0, 0, 2},
        DamageCase{14, 9, game::ElementType::Physical, 0, 0, 4},
        DamageCase{100, 30, game::ElementType::Physical, 0, 0, 25},
        // ceil((3 + 2) x 0.5) = 3 off.
        DamageCase{100, 10, game::ElementType::Physical, 3, 2, 7},
        // Fire ignores the physical resistance but not resistAll.
        DamageCase{100, 10, game::ElementType::Fire, 8, 2, 9},
        DamageCase{100, 1, game::ElementType::Physical, 50, 50, 1},
        // Kittens are neither resisted nor raised to one.
        DamageCase{100, 6, game::ElementType::SacrificialKittens, 50, 50, 6},
        DamageCase{100, 0, game::ElementType::SacrificialKittens, 0, 0, 0}));

TEST_F(HeroDamageTest, PunishmentsDoubleTheHitAndNullTheResistances) {
  game::Hero& hero = Fresh(100);
  engine::GameObject* go = engine::GameObject::Create("Punisher");
  auto* punisher = go->AddComponent<game::Punisher>();
  UI()->punisher = punisher;
  hero.passives.physicalResistance = 10;
  punisher->finalPunishments.punishmentsEnabled = true;
  punisher->finalPunishments.enemiesDealDoubleDamage = true;
  EXPECT_EQ(hero.DealDamage(10, game::ElementType::Physical), 15);
  punisher->finalPunishments.resistancesAreNulled = true;
  EXPECT_EQ(hero.DealDamage(10, game::ElementType::Physical), 20);
  hero.passives.physicalResistance = 0;
  punisher->finalPunishments.punishmentsEnabled = false;
  EXPECT_EQ(hero.DealDamage(3, game::ElementType::Physical), 3);
}

TEST_F(HeroDamageTest, HeroAtZeroHealthFallsOnceAndHealingDoesNotRaiseIt) {
  game::Hero& hero = Fresh(8);
  const int shownBefore = game::YouHaveDied::timesShown;
  for (int i = 0; i < 4; ++i) hero.DealDamage(100, game::ElementType::Physical);
  EXPECT_EQ(hero.health, 0);
  EXPECT_FALSE(hero.CanTakeDamage());
  harness().Step(1);
  EXPECT_FALSE(hero.isAlive);
  EXPECT_TRUE(hero.reviveTrigger->activeSelf());
  EXPECT_EQ(game::YouHaveDied::timesShown, shownBefore + 1);
  EXPECT_FALSE(hero.CanDoStuff());
  hero.health = hero.maxHealth;
  harness().Step(5);
  EXPECT_FALSE(hero.isAlive);
  EXPECT_EQ(game::YouHaveDied::timesShown, shownBefore + 1);
}

TEST_F(HeroDamageTest, WaypointingHeroTakesNothingAndTheGrenadeFlagDoesNotLeak) {
  game::Hero& hero = Fresh(100);
  hero.isWaypointing = true;
  hero.hitByGrenade = true;
  EXPECT_EQ(hero.DealDamage(10, game::ElementType::Physical), 0);
  EXPECT_EQ(hero.health, 100);
  EXPECT_FALSE(hero.hitByGrenade);
}

TEST(HeroCriticalHitTest, SeededRollsDoubleAboutTheChanceOfHits) {
  engine::testing::Harness harness;
  engine::GameObject* go = engine::GameObject::Create("Hero");
  auto* hero = go->AddComponent<game::Hero>();
  hero->passives.critChance = 5;
  hero->passives.gear_critChance = 15;
  engine::Random::InitState(1234);
  int crits = 0;
  constexpr int kRolls = 2000;
  for (int i = 0; i < kRolls; ++i) {
    const int d = hero->GetAdjustedDamage(7);
    ASSERT_TRUE(d == 7 || d == 14);
    crits += d == 14;
  }
  EXPECT_NEAR(static_cast<double>(crits) / kRolls, 0.20, 0.03);
  hero->passives.critChance = 0;
  hero->passives.gear_critChance = 0;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(hero->GetAdjustedDamage(7), 7);
}

}  // namespace

namespace {

TEST_F(HeroTest, AchievementsNeedTheLocalManagerAndNoChallengeOrKitten) {
  StartGameScene();
  game::Hero& hero = *Hero1();
  EXPECT_FALSE(hero.CanSubmitAchievements());
  engine::GameObject::Create("LocalAchievements")->SetTag("LOCAL_ACHIEVEMENT_MANAGER");
  EXPECT_TRUE(hero.CanSubmitAchievements());
  hero.kittensSacrificed = 1;
  EXPECT_FALSE(hero.CanSubmitAchievements());
}

}  // namespace
