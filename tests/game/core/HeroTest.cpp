/*
 * Checks the hero from its starting state through walking, jumping, damage, death, interaction and
 * travel by waypoint, mostly in the real game scene. Tests that need another number of players or
 * a challenge set that up before the scene starts, because heroes and their kit are made during
 * the start. The damage fixtures then replace the hero's passives so that the expected numbers are
 * exact. The movement and interaction fixtures build on each other and put the hero on a bare
 * floor far from the rooms. Input goes through the harness, and the results are read from the
 * hero, the HUD and the level creator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <optional>
#include <utility>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/VirtualPad.h"
#include "engine/time/Time.h"
#include "game/content/HeroTemplates.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/audio/Audiophile.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/camera/ScreenIsShaking.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroHealthWarning.h"
#include "game/core/hero/HeroIsSpinning.h"
#include "game/core/hero/HeroIsWalking.h"
#include "game/core/hero/HeroIsWaypointing.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/VsyncTerminal.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/Waypoint.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/BloodOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/DamageIndicator.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudIsShaking.h"
#include "game/input/MobileButtonArea.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Hair.h"
#include "game/items/HealthPotion.h"
#include "game/items/Inventory.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/ShieldState.h"
#include "game/items/StealthKillZoom.h"
#include "game/items/Weapon2.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/monsters/CreatureShoulders.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/Monster.h"
#include "game/progression/Punisher.h"
#include "game/progression/YouHaveDied.h"
#include "game/story/Conversation.h"
#include "tests/game/core/GameSceneFixture.h"
#include "tests/game/core/HeroMovementFixture.h"

namespace {

using game::ChallengeType;
using game::WeaponType;

// Has no SetUp of its own: each test starts the scene itself, which leaves room to choose the game
// mode or challenge first.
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
  // The leading spaces belong to the text and are compared too.
  EXPECT_EQ(UI()->collectablesText->soulText->text(), "      0 / 15");
  EXPECT_EQ(UI()->collectablesText->smallKeyText->text(), "0");
}

TEST(HeroCritChanceTest, EverySeedGivesACritChanceFromOneToFive) {
  // Indexed by the chance itself, so slot 0 stays unused. The two assertions in the loop keep the
  // index within 1 to 5.
  bool seen[6] = {};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    options.seed = seed;
    // The seed is an option of the harness, so every seed needs a new harness and a newly started
    // scene.
    engine::testing::Harness harness(options);
    harness.StartScene("Dungeon-Day14");
    const int crit = game::Hero::GetHero()->passives.critChance;
    ASSERT_GE(crit, 1);
    ASSERT_LE(crit, 5);
    seen[crit] = true;
  }
  for (int crit = 1; crit <= 5; ++crit) EXPECT_TRUE(seen[crit]) << crit;
}

// One challenge and the kit it should give. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores.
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
  // The kit is handed out while the scene starts, so the challenge has to be in place before that.
  if (c.challenge != ChallengeType::None) KeepChallengeManager(c.challenge);
  StartGameScene();
  game::Hero* hero = Hero1();
  game::Inventory& inventory = *hero->inventory;

  // The potion, when there is one, comes first in the inventory, and the weapon is the equipped
  // item.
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
    // Carried items that are not equipped are inactive objects, while the weapon above is active
    // in the scene.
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

// Covers the fallbacks in order: hero 1 while it exists, then another hero, then null.
TEST_F(HeroTest, GetHeroIsHeroOneThenAnyTaggedHeroThenNone) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().Step();
  game::Hero* hero1 = Hero1();
  game::Hero* hero2 = HeroAt("/Hero2");
  ASSERT_NE(hero2, nullptr);
  EXPECT_EQ(game::Hero::GetHero(), hero1);

  engine::Object::Destroy(hero1->gameObject());
  // The lookup is made a frame after Destroy, when the object has left the scene.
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
  // 0 + 5 - 8 = -3. The balance is not held at zero, and the statistics count income and spending
  // separately instead of the net amount.
  EXPECT_EQ(hero->coins, -3);
  EXPECT_EQ(hero->stats->coinsEarned, 5);
  EXPECT_EQ(hero->stats->coinsSpent, 8);
}

// The menu shown is the last hero's: its tree lists the heroes before it, and the last hero adds
// its own row once it has joined.
TEST_F(HeroTest, KeyboardCoopControlsListEveryPlayerInOrder) {
  engine::GameObject* marker = engine::GameObject::Create("KEYBOARD_COOP");
  marker->SetTag(game::tags::kKeyboardCoop);
  // The marker is made before the scene is loaded and has to survive the load, since the heroes
  // look for it as they start.
  engine::Object::DontDestroyOnLoad(marker);
  KeepNewGameInfo(game::GameMode::LocalCoop, 3, 3);
  StartGameScene();
  harness().Step();

  const auto& rows = UI()->massiveGui->keyboardCoopControls_ChoosePlayerCat->items;
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(rows[i]->textOrig, "Edit Controls for Player " + n);
    EXPECT_EQ(rows[i]->textColor, "#ffffff");
    EXPECT_EQ(rows[i]->detailText, "Edit the keyboard mappings for Player " + n + ".");
    EXPECT_EQ(rows[i]->actionText, "Edit controls for Player " + n);
    EXPECT_EQ(rows[i]->mobileActionText, "Edit Controls");
    EXPECT_EQ(rows[i]->action, game::MassiveGuiPanelItemAction::EditControlsForKeyboardCoopPlayer);
    // Each row must point at the hero of the same index, or editing the controls of player 2 would
    // change another player's keys.
    EXPECT_EQ(rows[i]->keyboardCoopHero.get(), SceneRecord().heroes[i].get());
  }
}

TEST_F(HeroTest, WithoutARunSequencerTheHeroLiftsTheBlackOverlay) {
  // A minimal scene with a UI, game info, an overlay and a hero, but no level creator. The hero is
  // built last, when the UI objects it refers to already exist.
  harness().engine().scenes().Register("NoSequencer", [] {
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->SetTag(game::tags::kUI);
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
  // Without a level creator the hero gets no equipment, and the log says so.
  EXPECT_TRUE(harness().LogContains("gets no starting kit"));
}

}  // namespace

namespace {

// The default move-right key.
constexpr int kKeyD = 100;

class HeroMoveTest : public gametest::HeroOnFloorTest {};

// One second of walking should cover the base speed in units. The jump is followed for 180 frames,
// enough to rise and land, and its height is the largest y seen on the way.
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
  // Plain walking and jumping must not log a warning.
  EXPECT_FALSE(harness().LogContains("Warning"));
}

TEST_F(HeroMoveTest, WalkingIntoABlockLeavesTheHeroWhereItStood) {
  game::Hero& hero = StartOnFloor();
  engine::Transform* t = hero.gameObject()->transform();
  const engine::Vector3 start = t->position();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetTag(game::tags::kBlock);
  // The wall is 1 wide and centred 1.5 ahead, so its near face is at start + 1.0. A hero that is
  // not stopped would get about 6 units far in the second below.
  wall->transform()->SetPosition({start.x + 1.5f, start.y, 0.0f});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 4.0f});
  harness().KeyDown(kKeyD);
  harness().StepSeconds(1.0f);
  EXPECT_LT(t->position().x, start.x + 1.0f);
}

class HeroDamageTest : public gametest::GameSceneTest {
 protected:
  // Starts the scene and replaces the passives, which removes the random critical chance and all
  // resistances. Maximum and current health are set together, because the cap on a hit depends on
  // the maximum.
  game::Hero& Fresh(int maxHealth) {
    StartGameScene();
    game::Hero& hero = *Hero1();
    hero.maxHealth = maxHealth;
    hero.health = maxHealth;
    hero.passives = game::Passives();
    return hero;
  }
};

// One hit and the health it should cost. The two resistances are points, and half their sum,
// rounded up, is taken off the amount.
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

// The order is resistance, then at least one, then the cap. A hit of 1 against 50 + 50 points
// would lose 50 and go to -49, so it is raised to 1. A hit of 30 on 100 health is cut to 25.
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
  punisher->finalPunishments.areEnabled = true;
  punisher->finalPunishments.enemiesDealDoubleDamage = true;
  // The doubling comes before the resistance: 10 x 2 = 20, less ceil(10 x 0.5) = 5, leaves 15. The
  // other order would give 10.
  EXPECT_EQ(hero.DealDamage(10, game::ElementType::Physical), 15);
  punisher->finalPunishments.resistancesAreNulled = true;
  // With the resistances nulled the doubled hit lands in full, and 20 is still below the cap of
  // 25.
  EXPECT_EQ(hero.DealDamage(10, game::ElementType::Physical), 20);
  hero.passives.physicalResistance = 0;
  // This master switch turns off the single punishments even though their own flags are still set.
  punisher->finalPunishments.areEnabled = false;
  EXPECT_EQ(hero.DealDamage(3, game::ElementType::Physical), 3);
}

TEST_F(HeroDamageTest, HeroAtZeroHealthFallsOnceAndHealingDoesNotRaiseIt) {
  game::Hero& hero = Fresh(8);
  // The counter is static and keeps its value between tests, so only the difference is meaningful.
  const int shownBefore = game::YouHaveDied::timesShown;
  // With 8 maximum health the cap is 2 a hit, so it takes four blows to reach zero, however large
  // they are.
  for (int i = 0; i < 4; ++i) hero.DealDamage(100, game::ElementType::Physical);
  EXPECT_EQ(hero.health, 0);
  EXPECT_FALSE(hero.CanTakeDamage());
  // The fall is noticed in the frame after health reaches zero, not inside DealDamage.
  harness().Step(1);
  EXPECT_FALSE(hero.isAlive);
  EXPECT_TRUE(hero.reviveTrigger->activeSelf());
  EXPECT_EQ(game::YouHaveDied::timesShown, shownBefore + 1);
  EXPECT_FALSE(hero.CanDoStuff());
  // Restoring health does not revive a fallen hero, and the death screen must not be opened a
  // second time.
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
  // The flag is cleared even by a hit that does nothing. Otherwise a later blow from another
  // source would be credited to the grenade.
  EXPECT_FALSE(hero.hitByGrenade);
}

// Own and gear chance add up to 20 %. Over 2000 rolls about 400 are expected, and the tolerance
// accepts 340 to 460. The fixed seed makes the rolls repeatable.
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
  // At a total chance of zero no roll may double, which 200 further rolls check.
  hero->passives.critChance = 0;
  hero->passives.gear_critChance = 0;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(hero->GetAdjustedDamage(7), 7);
}

}  // namespace

namespace {

TEST_F(HeroTest, AchievementsNeedTheLocalManagerAndNoChallengeOrKitten) {
  StartGameScene();
  game::Hero& hero = *Hero1();
  // The game scene keeps its own achievements.
  EXPECT_TRUE(hero.CanSubmitAchievements());
  hero.kittensSacrificed = 1;
  EXPECT_FALSE(hero.CanSubmitAchievements());
  // Back to zero, so that the next refusal can come only from the absence of the manager.
  hero.kittensSacrificed = 0;
  // The manager is looked up by tag, so removing the tag hides it without destroying the object.
  engine::GameObject::FindWithTag(game::tags::kLocalAchievementManager)
      ->SetTag(game::tags::kUntagged);
  EXPECT_FALSE(hero.CanSubmitAchievements());
}

}  // namespace

namespace {

// Receives achievement messages by name, as the UI root's achievement object does.
class MessageCounter : public engine::Behaviour {
  ENGINE_COMPONENT(MessageCounter)

 public:
  int grenade = 0;
  int rocket = 0;
  void KilledByGrenade() { ++grenade; }
  void KilledByRocketLauncher() { ++rocket; }
  // Maps the message names to the member functions, so that a message sent by name reaches this
  // class. The table is built once and shared by all instances.
  const engine::MethodTable& Methods() const override {
    static const engine::MethodTable table{
        engine::Method("KilledByGrenade", &MessageCounter::KilledByGrenade),
        engine::Method("KilledByRocketLauncher", &MessageCounter::KilledByRocketLauncher)};
    return table;
  }
};

class HeroHitTest : public gametest::GameSceneTest {
 protected:
  // Waits for the first room to be revealed, then gives the hero plain passives and a known
  // maximum health, so that a hit's cap can be worked out from maxHealth / 4.
  game::Hero& Start(int maxHealth = 100) {
    StartGameScene();
    // The first room is built and revealed.
    harness().StepSeconds(1.5f);
    game::Hero& hero = *Hero1();
    hero.maxHealth = maxHealth;
    hero.health = maxHealth;
    hero.passives = game::Passives();
    return hero;
  }
  // Looks under the pool manager, where floating texts are kept, and counts exact matches.
  // Children without a floating text or without its text component are skipped.
  static int FloatingTextsReading(const std::string& text) {
    int n = 0;
    for (engine::Transform* child : game::PoolManager::Global->transform()->children()) {
      const auto* floating = child->gameObject()->GetComponentInChildren<game::FloatingText>();
      if (floating && floating->thisGuiText && floating->thisGuiText->text() == text) ++n;
    }
    return n;
  }
  // The shake component stays on the hero after a shake, so its enabled flag tells whether one is
  // running.
  static bool RigShakes(const game::Hero& hero) {
    const auto* shake = hero.GetComponent<game::ScreenIsShaking>();
    return shake && shake->enabled();
  }
};

TEST_F(HeroHitTest, AHitShakesTheCameraWithOneHeroAndThePlayersPanelInCoop) {
  game::Hero& hero = Start();
  ASSERT_FALSE(RigShakes(hero));
  hero.DealDamage(3, game::ElementType::Physical);
  EXPECT_TRUE(RigShakes(hero));
}

// Both heroes are checked for a camera shake, since a shared view should not jolt when only one
// player is hurt.
TEST_F(HeroHitTest, InCoopTheHitPlayersPanelShakesAndTheRigDoesNot) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().Step(1);
  game::Hero& hero2 = *HeroAt("/Hero2");
  game::PlayerHud* hud = hero2.PlayerHud();
  ASSERT_NE(hud, nullptr);
  hero2.DealDamage(1, game::ElementType::Physical);
  const auto* shaking = hud->GetComponent<game::PlayerHudIsShaking>();
  ASSERT_NE(shaking, nullptr);
  EXPECT_TRUE(shaking->isShaking);
  EXPECT_FALSE(RigShakes(*Hero1()));
  EXPECT_FALSE(RigShakes(hero2));
}

TEST_F(HeroHitTest, AKillingBlowNamesTheGrenadeOrRocketOnceAndOnlyWithoutCheats) {
  game::Hero& hero = Start(8);
  engine::GameObject::Create("LocalAchievements")->SetTag(game::tags::kLocalAchievementManager);
  engine::GameObject* receiver = engine::GameObject::Create("Achievements");
  auto* counter = receiver->AddComponent<MessageCounter>();
  UI()->achievementHelper = receiver;

  hero.hitByGrenade = true;
  // Takes health from 8 to 7. The blow does not kill, yet it uses up the grenade flag.
  hero.DealDamage(1, game::ElementType::Physical);
  EXPECT_EQ(counter->grenade, 0) << "only a blow that leaves 0 health";
  EXPECT_FALSE(hero.hitByGrenade);
  hero.hitByRocketLauncher = true;
  // 7, 5, 3, 1, 0: only the fourth blow kills, and by then the rocket flag is gone.
  for (int i = 0; i < 4; ++i) hero.DealDamage(2, game::ElementType::Physical);
  EXPECT_EQ(hero.health, 0);
  EXPECT_EQ(counter->rocket, 0) << "the flag was cleared by the first of the four hits";

  // No frame has been stepped since health reached zero, so the hero has not fallen yet and can
  // take another killing blow.
  hero.health = 1;
  hero.hitByGrenade = true;
  hero.DealDamage(2, game::ElementType::Physical);
  EXPECT_EQ(counter->grenade, 1);
  EXPECT_EQ(counter->rocket, 0);

  // The console's cheat marker keeps achievements away.
  auto* console = engine::GameObject::Create("Console")->AddComponent<game::DevConsole>();
  // The presence of this object marks the session as one with cheats.
  console->cheatLines = engine::GameObject::Create("CheatLines");
  UI()->devConsole = console;
  hero.health = 1;
  hero.hitByGrenade = true;
  hero.DealDamage(2, game::ElementType::Physical);
  EXPECT_EQ(counter->grenade, 1);
}

TEST_F(HeroHitTest, AHitThatLeavesTheHeroLowSaysSoAndTheWarningStartsAfterTheFrame) {
  game::Hero& hero = Start(100);
  hero.healthWarningThreshold = 0.3f;
  const std::string lowHealth = game::LanguageManager::GetString("Hero_LowHealth");
  hero.DealDamage(25, game::ElementType::Physical);
  // Each hit is exactly the cap of 25, so health goes 75, 50, 25. Only the last value is below the
  // 30 % threshold.
  hero.DealDamage(25, game::ElementType::Physical);
  EXPECT_EQ(FloatingTextsReading(lowHealth), 0) << "50 % is not low";
  hero.DealDamage(25, game::ElementType::Physical);
  EXPECT_EQ(FloatingTextsReading(lowHealth), 1);
  // The message appears during the hit, but the warning component is switched on only as the frame
  // runs.
  EXPECT_FALSE(hero.heroHealthWarning->enabled());
  harness().Step(1);
  EXPECT_TRUE(hero.heroHealthWarning->enabled());
}

struct BaseDamageCase {
  game::WeaponType type;
  int expected;
};

// The bonuses have different magnitudes, so the total shows which were added: an axe gives 10 + 1
// + 100 = 111, a grenade 10 + 10 + 200 = 220 and a katana only the melee point, 11. A flag banner
// gets none of them.
TEST_F(HeroHitTest, AttackPowerAddsTheGearBonusOfTheWeaponsKind) {
  game::Hero& hero = Start();
  auto* weapon = dynamic_cast<game::Weapon2*>(hero.inventory->equippedItem.get());
  ASSERT_NE(weapon, nullptr);
  hero.baseDamage = 3;
  weapon->baseDamage = 5;
  game::Passives& p = hero.passives;
  p.gear_baseDamage = 2;
  p.gear_meleeDamage = 1;
  p.gear_explosionDamage = 10;
  p.gear_axeDamage = 100;
  p.gear_grenadeDamage = 200;
  p.gear_flamethrowerDamage = 300;
  p.gear_bowDamage = 400;
  // 3 + 5 + 2 = 10 before the kind's bonus.
  const BaseDamageCase cases[] = {
      {game::WeaponType::Axe, 111},          {game::WeaponType::BaseballGrenade, 220},
      {game::WeaponType::Flamethrower, 310}, {game::WeaponType::Bow, 410},
      {game::WeaponType::Katana, 11},        {game::WeaponType::FlagBanner, 10},
  };
  for (const BaseDamageCase& c : cases) {
    weapon->weaponType = c.type;
    EXPECT_EQ(hero.GetCurrentBaseDamageWithWeapon(), c.expected) << static_cast<int>(c.type);
  }
  hero.inventory->equippedItem = nullptr;
  // Without a weapon the gear bonuses drop out too, leaving the hero's own 3.
  EXPECT_EQ(hero.GetCurrentBaseDamageWithWeapon(), 3);
}

TEST_F(HeroHitTest, TheConsoleTheMenuAndTheBlackBarsStopTheHero) {
  game::Hero& hero = Start();
  EXPECT_TRUE(hero.CanDoStuff());
  auto* console = engine::GameObject::Create("Console")->AddComponent<game::DevConsole>();
  UI()->devConsole = console;
  console->state = 2;
  EXPECT_FALSE(hero.CanDoStuff()) << "opening";
  // A console on its way out no longer holds the hero, and the same goes for the menu below once
  // it slides down.
  console->state = 4;
  EXPECT_TRUE(hero.CanDoStuff()) << "closing";

  game::MassiveGui& menu = *UI()->massiveGui;
  menu.gameObject()->SetActive(true);
  EXPECT_FALSE(hero.CanDoStuff());
  menu.slidingDown = true;
  EXPECT_TRUE(hero.CanDoStuff());
  menu.gameObject()->SetActive(false);

  EXPECT_TRUE(hero.CanTakeDamage());
  // The bars protect the hero only while their object is active. Merely existing is not enough.
  UI()->cutsceneBlackBars = engine::GameObject::Create("CutsceneBlackBars");
  EXPECT_FALSE(hero.CanTakeDamage());
  UI()->cutsceneBlackBars->SetActive(false);
  EXPECT_TRUE(hero.CanTakeDamage());
}

// Own and gear reduction are added before they are applied: 60 + 40 removes the stun completely,
// and 90 + 90 would give -1.6 s but is held at 0.
TEST(HeroStunTest, StunReductionsShortenTheStunAndNeverMakeItNegative) {
  game::Passives p;
  struct Case {
    int own;
    int gear;
    float expected;
  };
  for (const Case& c : {Case{0, 0, 2.0f}, Case{50, 0, 1.0f}, Case{60, 40, 0.0f}, Case{150, 0, 0.0f},
                        Case{90, 90, 0.0f}}) {
    p.reducedStunDuration = c.own;
    p.gear_reducedStunDuration = c.gear;
    EXPECT_FLOAT_EQ(p.GetReducedStunDuration(2.0f), c.expected) << c.own << "+" << c.gear;
  }
}

class HeroDeathTest : public HeroHitTest {};

// Puts up everything the fall has to take down, namely equipment text, red arrow, console, speech
// bubble and raised shield, so that each check after the death sees a real change.
TEST_F(HeroDeathTest, TheLastHeroToFallPutsEverythingDownAndOpensTheDeathScreen) {
  game::Hero& hero = Start(8);
  game::MyUI& ui = *UI();
  ui.heroEquipmentText = engine::GameObject::Create("HeroEquipmentText");
  engine::GameObject* arrow = engine::GameObject::Create("RedArrow");
  ui.redArrows = {arrow->AddComponent<engine::SpriteRenderer>()};
  auto* console = engine::GameObject::Create("Console")->AddComponent<game::DevConsole>();
  console->state = 3;
  ui.devConsole = console;
  engine::GameObject* bubble = engine::GameObject::Create("SpeechBubble");
  bubble->SetTag(game::tags::kSpeechBubble);
  hero.shield->state = game::ShieldState::Raised;
  const int shown = game::YouHaveDied::timesShown;

  harness().StepSeconds(1.0f);
  for (int i = 0; i < 4; ++i) hero.DealDamage(100, game::ElementType::Physical);
  harness().Step(1);

  EXPECT_FALSE(hero.isAlive);
  // 270 degrees is the same as -90, the hero lying on its side.
  EXPECT_FLOAT_EQ(hero.gameObject()->transform()->localEulerAngles().z, 270.0f);
  EXPECT_FALSE(hero.shield->IsRaised());
  EXPECT_FALSE(ui.heroEquipmentText->activeSelf());
  EXPECT_FALSE(hero.GetComponentInChildren<game::CreatureShoulders>(true)->enabled());
  EXPECT_FALSE(console->IsOpen());
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_EQ(game::YouHaveDied::timesShown, shown + 1);
  EXPECT_GT(hero.timeDied, 0.0f);
}

// The cap lets no blow take more than about a quarter of the maximum, so each hero is struck in a
// loop until its health is gone. The death screen opens only when nobody is left standing.
TEST_F(HeroDeathTest, InCoopTheFirstToFallWaitsForRevivalAndTheSecondEndsTheRun) {
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().StepSeconds(1.0f);
  game::Hero& hero1 = *Hero1();
  game::Hero& hero2 = *HeroAt("/Hero2");
  const int shown = game::YouHaveDied::timesShown;

  while (hero2.health > 0) hero2.DealDamage(1000, game::ElementType::Physical);
  harness().Step(1);
  EXPECT_FALSE(hero2.isAlive);
  EXPECT_TRUE(hero2.reviveTrigger->activeSelf());
  EXPECT_EQ(game::YouHaveDied::timesShown, shown);
  // Zero means that no death time has been recorded for this hero.
  EXPECT_FLOAT_EQ(hero1.timeDied, 0.0f);

  while (hero1.health > 0) hero1.DealDamage(1000, game::ElementType::Physical);
  harness().Step(1);
  EXPECT_EQ(game::YouHaveDied::timesShown, shown + 1);
  EXPECT_GT(hero1.timeDied, 0.0f);
}

}  // namespace

namespace {

// The harness takes raw key codes, and a letter key has the code of its lowercase character. These
// constants have to agree with the default bindings, because the tests press them without looking
// the bindings up.
constexpr int kKeyA = 97;
constexpr int kKeyE = 101;
constexpr int kKeyF = 102;
constexpr int kBlockKey = 275;
constexpr int kAttackKey = 276;

// Helpers for measuring movement on the bare floor. They return distances and speeds, so that
// tests can compare a hindered hero with a free one.
class HeroStepTest : public gametest::HeroOnFloorTest {
 protected:
  // The result is signed, so walking left gives a negative distance. The key is released before
  // returning, which lets calls follow one another.
  float WalkFor(game::Hero& hero, int key, float seconds) {
    const float start = hero.transform()->position().x;
    harness().KeyDown(key);
    harness().StepSeconds(seconds);
    harness().KeyUp(key);
    return hero.transform()->position().x - start;
  }
  // The fastest rise in the frames after a tap of Space.
  float JumpRise(game::Hero& hero) {
    harness().TapKey(engine::KeyCode::Space);
    float fastest = 0.0f;
    for (int i = 0; i < 5; ++i) {
      harness().Step(1);
      fastest = std::max(fastest, hero.thisRigidbody2D->velocity().y);
    }
    // Gives the hero time to land, since a following jump has to start from the floor.
    harness().Step(120);
    return fastest;
  }
  // Sets the state directly and sends no input. The tests that walk or jump behind the shield also
  // hold the block key.
  static void RaiseShield(game::Hero& hero) { hero.shield->state = game::ShieldState::Raised; }
  // A feeler's tongue at dx from the hero; its monster hits for baseDamage.
  game::Feeler& Feeler(game::Hero& hero, float dx, int baseDamage) {
    engine::GameObject* go = engine::GameObject::Create("Feeler");
    // The object is made inactive before the components are added, so the feeler and its monster
    // do not act on their own. Only their position and damage matter here.
    go->SetActive(false);
    go->transform()->SetPosition(hero.transform()->position() + engine::Vector3{dx, 0.0f, 0.0f});
    auto* feeler = go->AddComponent<game::Feeler>();
    auto* monster = go->AddComponent<game::Monster>();
    monster->baseDamage = baseDamage;
    feeler->monster = monster;
    return *feeler;
  }
  static bool Shaking(const game::Hero& hero) {
    const auto* shake = hero.GetComponent<game::ScreenIsShaking>();
    return shake && shake->enabled();
  }
};

TEST_F(HeroStepTest, AShieldBearerBacksAwayAtHalfSpeedAndHasteQuickensTheWalk) {
  game::Hero& hero = StartOnFloor();
  ASSERT_TRUE(hero.FacesRight());
  RaiseShield(hero);
  harness().KeyDown(kBlockKey);
  // Half of the normal 6 units a second, to the left and so negative.
  EXPECT_NEAR(WalkFor(hero, kKeyA, 1.0f), -3.0f, 0.2f);
  EXPECT_TRUE(hero.FacesRight()) << "walking backwards behind the shield";
  harness().KeyUp(kBlockKey);
  hero.shield->state = game::ShieldState::Lowered;

  engine::GameObject* haste = engine::GameObject::Create("Haste", hero.gameObject());
  hero.hasteEffect = haste;
  // Haste adds a quarter: 6 x 1.25 = 7.5. With the shield down the hero also turns to face the way
  // it walks.
  EXPECT_NEAR(WalkFor(hero, kKeyA, 1.0f), -7.5f, 0.25f);
  EXPECT_FALSE(hero.FacesRight());
}

TEST_F(HeroStepTest, AFeelerBehindTheShieldHoldsTheHeroAndAJumpIsRefused) {
  game::Hero& hero = StartOnFloor();
  RaiseShield(hero);
  harness().KeyDown(kBlockKey);
  game::Feeler& infront = Feeler(hero, 2.0f, 10);
  hero.feelers.emplace_back(&infront);
  // Not held, but slowed: 6 x 0.5 x 0.675 for half a second.
  EXPECT_NEAR(WalkFor(hero, kKeyA, 0.5f), -1.0125f, 0.1f);

  // This feeler is on the side the hero backs towards, and that one stops it completely, unlike
  // the one in front.
  game::Feeler& behind = Feeler(hero, -2.0f, 10);
  hero.feelers.emplace_back(&behind);
  EXPECT_FLOAT_EQ(WalkFor(hero, kKeyA, 0.5f), 0.0f);
  const int jumps = hero.stats->jumps;
  harness().TapKey(engine::KeyCode::Space);
  harness().Step(1);
  EXPECT_EQ(hero.stats->jumps, jumps);
  // The camera shake is the player's sign that the jump was refused.
  EXPECT_TRUE(Shaking(hero));
}

TEST_F(HeroStepTest, EveryStrugglingPressAgainstAPullingFeelerCostsAQuarterOfItsDamage) {
  game::Hero& hero = StartOnFloor();
  hero.maxHealth = hero.health = 100;
  // 10 x 0.25 = 2.5 goes to 2; 1 x 0.25 rounds to 0, raised to 1.
  for (const auto& [baseDamage, cost] : {std::pair{10, 2}, std::pair{1, 1}}) {
    game::Feeler& feeler = Feeler(hero, 2.0f, baseDamage);
    // Each round replaces the feeler that pulls, so the cost comes from the new monster's damage
    // alone.
    hero.feelerPullingHero = &feeler;
    const int before = hero.health;
    harness().StepSeconds(1.0f);
    harness().TapKey(kAttackKey);
    harness().Step(1);
    EXPECT_EQ(before - hero.health, cost) << baseDamage;
    const std::optional<std::string> line = UI()->combatLog->GetLastEntry();
    ASSERT_TRUE(line.has_value());
    EXPECT_NE(line->find("<color=#6f0050>"), std::string::npos) << *line;
    // The log must name the rounded cost that was really taken, not the raw quarter.
    EXPECT_NE(line->find(std::to_string(cost)), std::string::npos) << *line;
  }
  EXPECT_FLOAT_EQ(WalkFor(hero, kKeyA, 0.3f), 0.0f) << "a pulled hero cannot act";
}

TEST_F(HeroStepTest, TheJumpIsHalvedBehindTheShieldAndShortenedDuringTheStealthZoom) {
  game::Hero& hero = StartOnFloor();
  // Measured first and used as the yardstick, so the test checks ratios and does not depend on the
  // exact jump speed.
  const float normal = JumpRise(hero);
  ASSERT_GT(normal, 10.0f);
  RaiseShield(hero);
  harness().KeyDown(kBlockKey);
  EXPECT_NEAR(JumpRise(hero) / normal, 0.5f, 0.05f);
  harness().KeyUp(kBlockKey);
  hero.shield->state = game::ShieldState::Lowered;

  auto* zoom = engine::GameObject::Create("Zoom")->AddComponent<game::StealthKillZoom>();
  // Set by hand, so the jump sees a zoom in progress without a stealth kill being played.
  zoom->zoomingIn = true;
  UI()->cameraContainer->stealthKillZoom = zoom;
  EXPECT_NEAR(JumpRise(hero) / normal, 0.75f, 0.05f);
  // A weakened jump counts in the statistics like a full one.
  EXPECT_EQ(hero.stats->jumps, 3);
}

TEST_F(HeroStepTest, AStealthedJumpSpinsStaysStealthedAndShowsNoSparks) {
  game::Hero& hero = StartOnFloor();
  hero.isStealthed = true;
  harness().TapKey(engine::KeyCode::Space);
  // TapKey already runs the frame that sees the press, so the effect can be checked without
  // another step.
  EXPECT_TRUE(hero.GetComponent<game::HeroIsSpinning>()->enabled());
  EXPECT_TRUE(hero.isStealthed);
  EXPECT_EQ(hero.jumpSparks->particleCount(), 0);
  harness().Step(120);

  hero.isStealthed = false;
  // Ends the spin by hand before the second jump, which is made without stealth and has to throw
  // the full burst of sparks.
  hero.GetComponent<game::HeroIsSpinning>()->SetEnabled(false);
  harness().TapKey(engine::KeyCode::Space);
  EXPECT_EQ(hero.jumpSparks->particleCount(), 30);
}

TEST_F(HeroStepTest, APausedFrameNeitherMovesNorJumps) {
  game::Hero& hero = StartOnFloor();
  engine::Time::SetTimeScale(0.0f);
  EXPECT_FLOAT_EQ(WalkFor(hero, kKeyA, 0.3f), 0.0f);
  const int jumps = hero.stats->jumps;
  harness().TapKey(engine::KeyCode::Space);
  EXPECT_EQ(hero.stats->jumps, jumps);
  // The time scale is global, so it is put back before the test ends.
  engine::Time::SetTimeScale(1.0f);
}

class HeroInteractionTest : public HeroStepTest {
 protected:
  game::Hero& Start() {
    game::Hero& hero = StartOnFloor();
    game::InteractionText& box = *hero.interactionText;
    // Prompt reads this text component, so the box is given one when it has none.
    if (!box.thisGuiText) box.thisGuiText = box.gameObject()->AddComponent<engine::ScreenText>();
    return hero;
  }
  // An interactive trigger under the hero, as a child of `parent` when given.
  engine::GameObject* Trigger(game::Hero& hero, const std::string& name, const std::string& tag,
                              engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetTag(tag);
    // The hero looks for things to use on this layer, and the tag decides which kind of thing it
    // has found.
    go->SetLayer(game::layers::kInteractive);
    go->transform()->SetPosition(hero.transform()->position());
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 2.0f});
    box->SetIsTrigger(true);
    return go;
  }
  static std::string Prompt(const game::Hero& hero) {
    const game::InteractionText& box = *hero.interactionText;
    // The marker text tells a hidden box apart from one that is shown with an empty text.
    return box.gameObject()->activeSelf() ? box.thisGuiText->text() : std::string("(hidden)");
  }
};

TEST_F(HeroInteractionTest, ThePromptNamesTheBoundInteractButtonForTheObjectUnderTheHero) {
  game::Hero& hero = Start();
  const std::string unlock = game::LanguageManager::GetString("Hero_Unlock");
  const std::string keyRequired = game::LanguageManager::GetString("Hero_KeyRequiredToUnlock");
  engine::GameObject* block = engine::GameObject::Create("LockedBlock");
  Trigger(hero, "LockedBlockTrigger", "LockedBlock", block)
      ->AddComponent<game::LockedBlockTrigger>();
  harness().Step(1);
  EXPECT_EQ(Prompt(hero), "<color=#ffd800>[E]</color> " + keyRequired);

  hero.smallKeys = 1;
  // Only the binding changes here, so the new letter shows that the prompt reads the current key
  // and not a fixed E.
  hero.input.interact->keyboardKeyCode = kKeyF;
  harness().Step(1);
  EXPECT_EQ(Prompt(hero), "<color=#ffd800>[F]</color> " + unlock);

  // A pad player gets room for the glyph instead of the key's name.
  engine::testing::VirtualPad pad(harness().engine());
  SceneRecord().playerInputTypes.assign(1, game::LocalCoopSetupInputType::Xbox);
  harness().Step(1);
  EXPECT_EQ(Prompt(hero), "      " + unlock);
  SceneRecord().playerInputTypes.assign(1, game::LocalCoopSetupInputType::Keyboard);
  // With touch buttons the button itself is the cue.
  hero.mobileButtonArea =
      engine::GameObject::Create("Touch")->AddComponent<game::MobileButtonArea>();
  harness().Step(1);
  EXPECT_EQ(Prompt(hero), unlock);
  hero.mobileButtonArea = nullptr;

  // The trigger is only 1 wide, so 5 units away nothing is in reach and the box disappears.
  hero.transform()->SetPosition(hero.transform()->position() + engine::Vector3{5.0f, 0.0f, 0.0f});
  harness().Step(1);
  EXPECT_EQ(Prompt(hero), "(hidden)");
}

TEST_F(HeroInteractionTest, InteractSpendsAKeyOnALockedBlockAndIsRefusedWithout) {
  game::Hero& hero = Start();
  engine::GameObject* block = engine::GameObject::Create("LockedBlock");
  auto* lock = Trigger(hero, "LockedBlockTrigger", "LockedBlock", block)
                   ->AddComponent<game::LockedBlockTrigger>();
  // Taken before the unlocking, because opening raises the whole block, the parent of the trigger.
  const float closedY = block->transform()->position().y;
  harness().Step(1);
  harness().TapKey(kKeyE);
  EXPECT_FALSE(lock->isUnlocked);
  EXPECT_TRUE(Shaking(hero)) << "refused";

  harness().StepSeconds(0.5f);
  hero.smallKeys = 2;
  harness().TapKey(kKeyE);
  EXPECT_TRUE(lock->isUnlocked);
  // Exactly one of the two keys is used up.
  EXPECT_EQ(hero.smallKeys, 1);
  EXPECT_NEAR(block->transform()->position().y - closedY, 2.66f, 1e-4f);
}

TEST_F(HeroInteractionTest, NothingIsOfferedJustAfterArrivingThroughAPad) {
  game::Hero& hero = Start();
  // A fresh terminal switches vertical sync on and stores it.
  Trigger(hero, "Terminal", "VsyncTerminal")->AddComponent<game::VsyncTerminal>();
  // Pretends that the hero has arrived this very moment, which starts the short pause before
  // anything can be used.
  hero.timeFinishedWaypointing = engine::Time::time();
  harness().Step(1);
  EXPECT_EQ(Prompt(hero), "(hidden)");
  harness().TapKey(kKeyE);
  // The setting is still 1, so the key press was ignored. After the pause of 0.6 s the same press
  // switches it to 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableVsync"), 1);
  harness().StepSeconds(0.6f);
  EXPECT_NE(Prompt(hero).find(game::LanguageManager::GetString("Hero_DisableVSync")),
            std::string::npos);
  harness().TapKey(kKeyE);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableVsync"), 0);
}

TEST_F(HeroInteractionTest, TalkingToTheAudiophilePreparesHerLinesFirst) {
  game::Hero& hero = Start();
  engine::GameObject* lady = engine::GameObject::Create("Audiophile");
  // Kept inactive until the conversation is assigned, so that she does not start up half wired.
  lady->SetActive(false);
  auto* audiophile = lady->AddComponent<game::Audiophile>();
  engine::GameObject* talk = Trigger(hero, "Conversation Audiophile", "Conversation");
  talk->transform()->SetParent(lady->transform());
  auto* conversation = talk->AddComponent<game::Conversation>();
  // Starts disabled, so that finding it enabled later proves that the hero's key press began the
  // talk.
  conversation->SetEnabled(false);
  // Her first-meeting line, which holds the hero while it types.
  conversation->sentences.resize(1);
  conversation->sentences[0].words = "Welcome!";
  conversation->speechBubblePrefab = engine::Resources::Load(game::templates::kSpeechBubble);
  audiophile->conversation = conversation;
  lady->SetActive(true);
  // Set after activation, so it holds whatever her start-up did to the flag.
  audiophile->hasIntroducedHerself = false;
  harness().Step(1);

  harness().TapKey(kKeyE);
  EXPECT_TRUE(audiophile->hasIntroducedHerself);
  EXPECT_EQ(hero.currentConversation.get(), conversation);
  EXPECT_EQ(conversation->hero.get(), &hero);
  EXPECT_TRUE(conversation->enabled());
  EXPECT_FALSE(hero.CanDoStuff()) << "everyone waits while someone talks";
}

}  // namespace

namespace {

class HeroWaypointTest : public HeroInteractionTest {};

TEST_F(HeroWaypointTest, EveryHeroMustStandOnThePadBeforeThePartyTeleports) {
  // The party size has to be known before Start loads the scene, or there would be no second hero.
  KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  game::Hero& hero1 = Start();
  game::Hero& hero2 = *HeroAt("/Hero2");
  const engine::Vector3 onPad = hero1.transform()->position();
  hero2.transform()->SetPosition(onPad + engine::Vector3{6.0f, 0.0f, 0.0f});

  game::WaypointManager& pads = *UI()->waypointManager;
  auto* padA = Trigger(hero1, "WaypointA", "Waypoint")->AddComponent<game::Waypoint>();
  engine::GameObject* far = engine::GameObject::Create("FarAway");
  far->transform()->SetPosition({-500.0f, 0.0f, 0.0f});
  // The pad's parent is 500 units left of the origin, so the destination cannot be confused with
  // the pad under the heroes.
  auto* padB = engine::GameObject::Create("WaypointB", far)->AddComponent<game::Waypoint>();
  auto* roomB = engine::GameObject::Create("RoomB")->AddComponent<game::LevelCreatorRoom>();
  pads.waypointA = padA;
  pads.waypointB = padB;
  pads.roomB = roomB;
  game::LevelCreator& sequencer = *hero1.levelCreator;
  harness().Step(1);

  harness().TapKey(kKeyE);
  // The press has no effect on the level creator while one hero is 6 units away.
  EXPECT_EQ(sequencer.state, game::LevelCreatorState::Idle) << "hero 2 is off the pad";

  hero2.transform()->SetPosition(onPad);
  harness().StepSeconds(0.3f);
  harness().TapKey(kKeyE);
  EXPECT_EQ(sequencer.state, game::LevelCreatorState::CreatingLevel);
  // The heroes stand on pad A, so the target must be its partner B, and the room to switch on is
  // the one at B.
  EXPECT_EQ(sequencer.waypointHeroIsEntering.get(), padB);
  EXPECT_EQ(sequencer.containerToEnable.get(), roomB->gameObject());
  for (game::Hero* hero : {&hero1, &hero2}) {
    // Both heroes get the destination and begin to depart, not just the one who pressed the key.
    EXPECT_EQ(hero->soulPassagePoint.get(), padB->gameObject());
    const auto* travel = hero->GetComponent<game::HeroIsWaypointing>();
    EXPECT_TRUE(travel->enabled());
    EXPECT_TRUE(travel->isDeparting);
  }
}

}  // namespace

namespace {

TEST_F(HeroHitTest, AHurtLoneHeroFlashesTheDamageIndicatorWhichFadesOverTwoSeconds) {
  game::Hero& hero = Start();
  engine::GameObject* go = engine::GameObject::Create("DamageIndicator");
  auto* texture = go->AddComponent<engine::ScreenTexture>();
  auto* indicator = go->AddComponent<game::DamageIndicator>();
  indicator->overlay = texture;
  // Hidden at the start, so that being active later can only come from a hit.
  go->SetActive(false);
  UI()->damageIndicator = indicator;

  // A kitten hit of 0 is not raised to one, which makes it a true hit without damage.
  hero.DealDamage(0, game::ElementType::SacrificialKittens);
  EXPECT_FALSE(go->activeSelf()) << "no flash without damage";
  hero.DealDamage(2, game::ElementType::Physical);
  ASSERT_TRUE(go->activeSelf());
  EXPECT_NEAR(texture->color().a, 164.0f / 255.0f, 1e-4f);
  harness().StepSeconds(1.0f);
  // The fade is linear: one of two seconds leaves half of the starting alpha, about 0.32 from
  // 0.64.
  EXPECT_NEAR(texture->color().a, 0.5f * 164.0f / 255.0f, 0.03f);
  harness().StepSeconds(1.1f);
  // At 2.1 s the fade is over and the object has switched itself off, ready to be shown again.
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
