/*
 * Drives real treasure chests through a running scene: what they may hold, how rare it is, how the
 * interact key opens and empties them, and how a lock holds them shut. The fixture pins the hero
 * and puts each chest one unit below him, so a key press alone is enough to reach it. A chest
 * draws its loot inside Init, so the challenge, punishments, console flags and locks have to be
 * set before PlaceChest is called, or between MakeChest and a call of Init by hand. Console,
 * challenge and punishments are shared by all chests of the scene, so a test that makes several
 * sets them afresh or puts them back in between.
 */
#include "game/progression/TreasureChest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/HeroStats.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Garment.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/TreasureChestContents.h"
#include "game/progression/TreasureChestPopUp.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::ChallengeType;
using game::TreasureChest;
using game::TreasureChestState;

constexpr int kInteractKey = 101;  // E
// Loot is random, so one good draw proves little; each case makes this many chests and checks
// every one.
constexpr int kDraws = 30;

// Goes by component, not by tag, so it needs no list of weapon kinds.
bool IsWeapon(const engine::GameObject& loot) {
  return loot.GetComponent<game::Weapon2>() != nullptr;
}
bool IsEquipment(const engine::GameObject& loot) {
  return IsWeapon(loot) || loot.GetComponent<game::Shield>() || loot.GetComponent<game::Garment>();
}
// Loot without attributes counts as 0, which lies under the lowest bound used below (1), so it
// fails the range check instead of crashing the test.
int RarityOf(const engine::GameObject& loot) {
  const auto* attributes = loot.GetComponent<game::EquipmentAttributes>();
  return attributes ? attributes->rarity : 0;
}

class TreasureChestTest : public gametest::GameSceneTest {
 protected:
  // The order matters: the hero is looked up only once the scene runs and the town is built. If
  // the assertion fails, googletest does not run the test body, so the tests may use hero_ without
  // checking it.
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    // Held in place, so that a chest put at its feet stays under it.
    hero_->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    // The scene's own manager is used when there is one; otherwise a tagged one is made, so that
    // tests can set the current challenge either way.
    challenges_ = game::ChallengeManager::Get();
    if (!challenges_) {
      engine::GameObject* manager = engine::GameObject::Create("ChallengeManager");
      manager->SetTag(game::tags::kChallengeManager);
      challenges_ = manager->AddComponent<game::ChallengeManager>();
    }
  }

  // A chest from the real template at the hero's feet, guarded as asked, with its loot chosen.
  TreasureChest& PlaceChest(bool boss = false, bool elite = false) {
    TreasureChest& chest = MakeChest(boss, elite);
    chest.Init(hero_);
    return chest;
  }

  // Leaves the chest without loot: the caller must still call Init. Use it directly when something
  // on the chest, such as possibleContents, has to change before the draw.
  TreasureChest& MakeChest(bool boss, bool elite) {
    engine::GameObject* made =
        engine::Instantiate(engine::Resources::Load(game::templates::kTreasureChest),
                            hero_->transform()->position() - engine::Vector3(0.0f, 1.0f, 0.0f),
                            engine::Quaternion::identity());
    auto* chest = made->GetComponent<TreasureChest>();
    // Both locks are written even when false, so the template's own settings never decide a case.
    chest->lockedByBoss = boss;
    chest->lockedByElite = elite;
    return *chest;
  }

  // Hands back the live punishments, not a copy, so a flag set through the reference counts for
  // the next chest.
  game::Punishments& RunPunishments() {
    game::Punishments& p = UI()->punisher->finalPunishments;
    p.areEnabled = true;
    return p;
  }

  // One frame with the key down and one with it up. The release is needed because tests press
  // twice at the same chest, and the second must be a new press, not a key still held. Two frames
  // have passed on return.
  void PressInteract() {
    harness().KeyDown(kInteractKey);
    harness().Step(1);
    harness().KeyUp(kInteractKey);
    harness().Step(1);
  }

  game::Hero* hero_ = nullptr;
  game::ChallengeManager* challenges_ = nullptr;
};

// What every chest of a run may hold, drawn many times from one seed per case.
struct LootRuleCase {
  const char* name;
  ChallengeType challenge;
  // Copied to the hero before each draw, as if he had just levelled up and were due a weapon.
  bool owedWeapon;
  bool boss;
  bool elite;
  // Null when the case needs no punishment.
  void (*punish)(game::Punishments&);
  // Must hold for every loot drawn in the case, not just for one of them.
  std::function<bool(const engine::GameObject&)> allowed;
};

TEST_F(TreasureChestTest, LootFollowsTheChallengeThePunishmentsAndTheLock) {
  const std::vector<LootRuleCase> cases = {
      {"a shield challenge holds no weapon", ChallengeType::ShieldChallenge, false, false, false,
       nullptr, [](const engine::GameObject& l) { return !IsWeapon(l); }},
      {"an owed weapon in the shield challenge is not given", ChallengeType::ShieldChallenge, true,
       false, false, nullptr, [](const engine::GameObject& l) { return !IsWeapon(l); }},
      {"a katana challenge holds katanas among its weapons", ChallengeType::KatanaChallenge, false,
       false, false, nullptr,
       [](const engine::GameObject& l) {
         // Loot that is no weapon passes, as the challenge narrows weapons only: a potion is fine
         // and a katana is fine, but an axe fails.
         return !IsWeapon(l) || l.CompareTag(game::tags::kKatana);
       }},
      {"a level-up owes a weapon", ChallengeType::None, true, false, false, nullptr,
       [](const engine::GameObject& l) { return IsWeapon(l); }},
      {"a level-up in the katana challenge owes a katana", ChallengeType::KatanaChallenge, true,
       false, false, nullptr,
       [](const engine::GameObject& l) { return l.CompareTag(game::tags::kKatana); }},
      {"a boss chest holds gear", ChallengeType::None, false, true, false, nullptr,
       [](const engine::GameObject& l) { return IsEquipment(l); }},
      {"an elite chest holds gear", ChallengeType::None, false, false, true, nullptr,
       [](const engine::GameObject& l) { return IsEquipment(l); }},
      {"no healing potions under the punishment", ChallengeType::None, false, false, false,
       [](game::Punishments& p) { p.noHealingPotions = true; },
       [](const engine::GameObject& l) { return !l.CompareTag(game::tags::kHealthPotion); }},
      {"no healing potions in the hundred-health challenge",
       ChallengeType::OneHundredHealthChallenge, false, false, false, nullptr,
       [](const engine::GameObject& l) { return !l.CompareTag(game::tags::kHealthPotion); }},
  };
  for (const LootRuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for each case, None included, so the challenge of the case before does not linger.
    challenges_->currentChallenge.type = c.challenge;
    game::Punishments& punishments = RunPunishments();
    // A fresh value wipes the flags of the case before, such as noHealingPotions. It replaces
    // areEnabled as well, which is why that is set again below.
    punishments = game::Punishments();
    punishments.areEnabled = true;
    if (c.punish) c.punish(punishments);
    // Seeded anew per case, so its draws do not depend on how many random numbers the earlier
    // cases used up.
    engine::Random::InitState(7);
    for (int i = 0; i < kDraws; ++i) {
      // Set inside the loop because each chest clears it; set once outside, only the first of the
      // thirty draws would owe a weapon.
      hero_->needToSpawnChestWithWeapon = c.owedWeapon;
      TreasureChest& chest = PlaceChest(c.boss, c.elite);
      // Fatal on purpose: the checks below dereference the loot.
      ASSERT_TRUE(chest.loot);
      EXPECT_TRUE(c.allowed(*chest.loot)) << chest.loot->tag();
      // True even in the shield challenge, where the owed weapon is withheld: the debt is dropped,
      // not passed on to the next chest.
      EXPECT_FALSE(hero_->needToSpawnChestWithWeapon) << "any chest settles the debt";
      EXPECT_FALSE(chest.loot->activeSelf()) << "the loot waits hidden in the chest";
      engine::Object::Destroy(chest.gameObject());
    }
    // The only frame of a case. None runs between the draws, so the checks above see what Init
    // alone has done.
    harness().Step(1);
  }
}

// Three rules stack up here, each row adding one that beats those before it: the boss lock lifts
// the rarity to 4 or more, the punishment pulls the same chest down to 1, and the console then
// sets 5 over both.
TEST_F(TreasureChestTest, RaritiesFollowTheLockThePunishmentAndTheConsole) {
  struct Case {
    const char* name;
    bool boss;
    bool basic;
    // Minus one means no override; any other value used here is the exact rarity wanted.
    int console;
    int lowest;
    int highest;
  };
  const Case cases[] = {
      {"a boss chest rolls three above the hero", true, false, -1, 4, 7},
      {"basic rarities are forced", true, true, -1, 1, 1},
      {"the console overrides even that", true, true, 5, 5, 5},
  };
  game::DevConsole* console = game::DevConsole::Global.get();
  ASSERT_NE(console, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written both ways, so a row with false also clears what an earlier row set.
    RunPunishments().itemRaritiesForcedToBasic = c.basic;
    console->forceItemRarity = c.console;
    engine::Random::InitState(11);
    for (int i = 0; i < kDraws; ++i) {
      TreasureChest& chest = PlaceChest(c.boss, false);
      ASSERT_TRUE(chest.loot);
      EXPECT_GE(RarityOf(*chest.loot), c.lowest);
      EXPECT_LE(RarityOf(*chest.loot), c.highest);
      engine::Object::Destroy(chest.gameObject());
    }
    harness().Step(1);
  }
  // Back to no override, since the console is global and not part of the chest.
  console->forceItemRarity = -1;
}

TEST_F(TreasureChestTest, TheConsolesRuleWinsAndAPoolWithNothingThatFitsGivesAnEmptyChest) {
  game::DevConsole& console = *game::DevConsole::Global;
  // The flag needs to be up only while PlaceChest runs, as the loot is drawn there. Left up, it
  // would also steer the next chest.
  console.spawnChestWithOutfit = true;
  TreasureChest& dressed = PlaceChest();
  console.spawnChestWithOutfit = false;
  ASSERT_TRUE(dressed.loot);
  EXPECT_NE(dressed.loot->GetComponent<game::Outfit>(), nullptr);
  EXPECT_TRUE(dressed.contents->containsOutfit);
  EXPECT_EQ(dressed.contents->transform()->parent(), dressed.lid->transform())
      << "an outfit rises with the lid";

  // The console's rule wins over the others: a potion in a guarded chest, a katana in the
  // shield challenge.
  console.spawnChestWithConsumable = true;
  // By the lock's own rule this chest would hold gear only, so a consumable in it can only be the
  // console's doing.
  TreasureChest& guarded = PlaceChest(true, false);
  console.spawnChestWithConsumable = false;
  ASSERT_TRUE(guarded.loot);
  EXPECT_NE(guarded.loot->GetComponent<game::Consumable>(), nullptr);
  challenges_->currentChallenge.type = ChallengeType::ShieldChallenge;
  // The challenge would otherwise keep every weapon out, katanas included.
  console.spawnChestWithKatana = true;
  TreasureChest& katana = PlaceChest();
  console.spawnChestWithKatana = false;
  ASSERT_TRUE(katana.loot);
  EXPECT_TRUE(katana.loot->CompareTag(game::tags::kKatana));

  // Nothing in the pool fits: the chest stays empty instead of drawing for ever.
  TreasureChest& potionsOnly = MakeChest(true, false);
  potionsOnly.possibleContents = {engine::Resources::Load(game::templates::kHealthPotion)};
  potionsOnly.Init(hero_);
  EXPECT_FALSE(potionsOnly.loot) << "a boss chest holds no potion";
  EXPECT_TRUE(harness().LogContains("a treasure chest holds nothing"));
}

TEST_F(TreasureChestTest, EAtAChestOpensItShowsTheLootAndHandsItToTheHero) {
  // Forces a known loot, so that the name, the rating and the upgrade mark can be checked further
  // down.
  game::DevConsole::Global->spawnChestWithClub = true;
  TreasureChest& chest = PlaceChest();
  game::DevConsole::Global->spawnChestWithClub = false;
  // Kept as a plain pointer because chest.loot is emptied when the hero takes the item, while the
  // object itself lives on in his pack.
  engine::GameObject* loot = chest.loot.get();
  ASSERT_NE(loot, nullptr);
  const int opened = hero_->stats->treasureChestsOpened;

  PressInteract();
  EXPECT_EQ(chest.state, TreasureChestState::Opening);
  EXPECT_TRUE(loot->activeSelf());
  EXPECT_EQ(hero_->stats->treasureChestsOpened, opened + 1);
  // Halfway through the lid's movement the loot must be between nothing and its full size.
  harness().StepSeconds(TreasureChest::kLidSeconds * 0.5f);
  EXPECT_GT(loot->transform()->localScale().x, 0.0f);
  EXPECT_LT(loot->transform()->localScale().x, chest.lootOrigScaleX) << "it grows out of it";
  // The other half, with a tenth of a second to spare so the end is surely passed.
  harness().StepSeconds(TreasureChest::kLidSeconds * 0.5f + 0.1f);
  EXPECT_EQ(chest.state, TreasureChestState::Open);
  // Compared for equality: though the wait runs past the end, lid and glow must stop at their
  // limits and not overshoot.
  EXPECT_FLOAT_EQ(chest.lid->transform()->localPosition().y, TreasureChest::kLidMaxLocalY);
  EXPECT_FLOAT_EQ(chest.glow->color().a, TreasureChest::kGlowAlphaMax);

  // Standing at it, the player reads what it holds.
  const game::TreasureChestPopUp& popUp = *UI()->treasureChestPopUp;
  EXPECT_TRUE(popUp.gameObject()->activeSelf());
  EXPECT_EQ(popUp.title->text(), loot->GetComponent<game::EquipmentAttributes>()->GetFinalName());
  // The escape is an upward triangle, looked for anywhere in the text so that the stars around it
  // do not matter.
  EXPECT_NE(popUp.stars->text().find("\u25b2"), std::string::npos) << "a first club is better";
  EXPECT_TRUE(popUp.lootIsAnUpgrade);

  const int gained = hero_->stats->itemsGainedFromChests;
  // The same key now takes the loot. The chest lets go of it and begins to close at once, with no
  // further press.
  PressInteract();
  EXPECT_FALSE(chest.loot);
  EXPECT_EQ(chest.state, TreasureChestState::Closing);
  EXPECT_EQ(hero_->stats->itemsGainedFromChests, gained + 1);
  bool carried = false;
  for (const engine::Ref<game::InventoryItem>& item : hero_->inventory->items) {
    // Compares the object itself, so a second club already carried could not pass for this one.
    carried = carried || item->gameObject() == loot;
  }
  EXPECT_TRUE(carried);
  EXPECT_EQ(loot->name(), "Spiked Club");
  harness().Step(2);
  EXPECT_FALSE(popUp.gameObject()->activeSelf()) << "the box goes with the loot";

  // An empty chest opens again, but counts once.
  harness().StepSeconds(TreasureChest::kLidSeconds + 0.1f);
  EXPECT_EQ(chest.state, TreasureChestState::Closed);
  PressInteract();
  EXPECT_EQ(chest.state, TreasureChestState::Opening);
  // Two openings, one count: the total is still opened + 1, not opened + 2.
  EXPECT_EQ(hero_->stats->treasureChestsOpened, opened + 1);
}

TEST_F(TreasureChestTest, APotionTakenFromAChestCanBeDrunk) {
  constexpr int kAttackKey = 276;  // LeftArrow
  game::Inventory& pack = *hero_->inventory;
  // Twice: the first chest may start a stack or join one the hero carries, the second joins.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TreasureChest& chest = MakeChest(false, false);
    // With a single template in the pool and no lock, the draw can only be a health potion.
    chest.possibleContents = {engine::Resources::Load(game::templates::kHealthPotion)};
    chest.Init(hero_);
    ASSERT_TRUE(chest.loot);
    PressInteract();
    ASSERT_EQ(chest.state, TreasureChestState::Opening);
    harness().StepSeconds(TreasureChest::kLidSeconds + 0.1f);
    ASSERT_EQ(chest.state, TreasureChestState::Open);
    PressInteract();
    ASSERT_FALSE(chest.loot);
    // Searched for in the pack rather than kept from chest.loot, since a potion that joins a stack
    // is counted on an object the hero already had.
    game::Consumable* stack = nullptr;
    for (const engine::Ref<game::InventoryItem>& item : pack.items) {
      if (item && item->CompareTag(game::tags::kHealthPotion))
        stack = dynamic_cast<game::Consumable*>(item.get());
    }
    ASSERT_NE(stack, nullptr);
    // Checked in the first round only: that round ends with the stack in hand, so in the second it
    // is rightly equipped.
    if (round == 0) {
      EXPECT_NE(pack.equippedItem.get(), stack) << "taken, not put in hand";
    }

    // Put in hand the ordinary way, it is drunk like any other potion.
    pack.Equip(stack->gameObject(), true);
    harness().Step();
    ASSERT_TRUE(stack->enabled()) << "the chest's show left it switched off";
    // Nearly dead, so there is room to heal and the rise below can be seen.
    hero_->health = 1;
    const int quantity = stack->quantity;
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    harness().Step();
    EXPECT_EQ(stack->quantity, quantity - 1);
    harness().StepSeconds(1.0f);
    EXPECT_GT(hero_->health, 1) << "it heals";
    // The heal runs out; the next chest stands alone at his feet.
    harness().StepSeconds(3.0f);
    engine::Object::Destroy(chest.gameObject());
    harness().Step();
  }
}

TEST_F(TreasureChestTest, ABetterCopyOfTheWeaponInHandIsPutInHand) {
  // The whole test rests on the hero starting with an axe; the chest must then hold the same kind.
  ASSERT_TRUE(hero_->inventory->equippedItem->CompareTag(game::tags::kAxe));
  game::DevConsole& console = *game::DevConsole::Global;
  console.spawnChestWithAxe = true;
  // Seven is the top of the range the boss chests are tested with, so the copy outranks the one in
  // hand.
  console.forceItemRarity = 7;
  TreasureChest& chest = PlaceChest();
  console.spawnChestWithAxe = false;
  console.forceItemRarity = -1;
  engine::GameObject* axe = chest.loot.get();
  PressInteract();
  harness().StepSeconds(TreasureChest::kLidSeconds + 0.1f);
  ASSERT_EQ(chest.state, TreasureChestState::Open);
  const std::string prompt = hero_->interactionText->thisGuiText->text();
  // rfind with position 0 looks at the start only, so this asks whether the prompt begins so. The
  // colour and name after it are left open.
  EXPECT_EQ(prompt.rfind("<color=#ffd800>[E]</color> Equip <color=", 0), 0u) << prompt;

  PressInteract();
  // One press both takes and equips it, whereas the potion above was only put in the pack.
  EXPECT_EQ(hero_->inventory->equippedItem->gameObject(), axe);
  EXPECT_FALSE(axe->GetComponent<game::EquipmentAttributes>()->isNew);
}

TEST_F(TreasureChestTest, AnEliteChestStaysShutUntilItsEliteDies) {
  ASSERT_TRUE(game::DevConsole::Global->RunCommand("spawn ogre"));
  harness().Step(1);
  game::Monster* elite = nullptr;
  // Objects with the tag but no Monster component are passed over; of several monsters the last is
  // kept.
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(game::tags::kMonster)) {
    if (auto* m = go->GetComponent<game::Monster>()) elite = m;
  }
  ASSERT_NE(elite, nullptr);
  TreasureChest& chest = PlaceChest(false, true);
  // Tied by hand, as chest and ogre were made apart. It is through this pointer that the death
  // below finds the chest to unlock.
  elite->eliteChest = &chest;
  ASSERT_TRUE(chest.loot);
  EXPECT_TRUE(IsEquipment(*chest.loot));
  EXPECT_TRUE(chest.bossParticles->emission().enabled) << "a guarded chest glows red";
  // Particles come out over time, so a second is given for some to gather.
  harness().StepSeconds(1.0f);
  EXPECT_GT(chest.bossParticles->particleCount(), 5);

  PressInteract();
  EXPECT_EQ(chest.state, TreasureChestState::Closed);
  EXPECT_TRUE(hero_->keyRequiredSound->isPlaying()) << "the refusal is heard";

  elite->Slay(game::DamageImpactType::Melee);
  // Read before any frame has run: the lock falls within Slay itself.
  EXPECT_FALSE(chest.lockedByElite);
  EXPECT_TRUE(chest.unbossedGlow->gameObject()->activeSelf());
  harness().Step(1);
  PressInteract();
  EXPECT_EQ(chest.state, TreasureChestState::Opening);
}

// From the third room on, a room follows a room without a chest with one of its own.
TEST_F(TreasureChestTest, TheRunsRoomsPlaceChestsFromTheTemplate) {
  // SetUp froze the body; here the hero has to leave one room for the next.
  hero_->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  // Enough rooms to get past the third, where the rule begins, so at least one chest is due.
  constexpr int kRooms = 4;
  for (int room = 1; room <= kRooms; ++room) {
    ASSERT_TRUE(gametest::TakeExit(harness(), lc, true)) << "to room " << room;
  }
  int withChest = 0;
  for (size_t i = 0; i < lc.roomsCreated.size(); ++i) {
    const game::LevelCreatorRoom* room = lc.roomsCreated[i].get();
    if (!room || !room->containsATreasureChest) continue;
    ++withChest;
    // The flag alone is not trusted: a real chest must be found under the room's object, with loot
    // already in it.
    const auto chests = room->gameObject()->GetComponentsInChildren<TreasureChest>(true);
    ASSERT_FALSE(chests.empty()) << "room " << i;
    EXPECT_TRUE(chests.front()->loot) << "room " << i;
  }
  EXPECT_GE(withChest, 1);
}

}  // namespace
