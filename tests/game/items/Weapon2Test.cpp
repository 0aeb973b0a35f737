/*
 * Checks the melee behaviour the weapons share, using the axe as the example. One group of tests
 * decides when a key press becomes an attack, another how damage is rolled, summed, shown and
 * logged, and a third what happens when the swing meets a wall, spikes or a boss. Most play real
 * key presses and step the simulation; the damage roll and the hit routine are also called
 * directly. Critical chance is set to 0 or 100 where an exact damage is expected, and the random
 * generator is seeded where the roll itself is under test.
 */
#include "game/items/Weapon2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/hud/FloatingText.h"
#include "game/items/WeaponWheel.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "tests/game/items/AxeFixture.h"

namespace {

using gametest::AxeTest;

using Weapon2Test = AxeTest;

TEST_F(Weapon2Test, AnAttackStartsOnlyWhenTheHeroIsFreeToSwing) {
  // Each case brings its own small setup function, which puts the hero into the state that should
  // allow or forbid a swing.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool swings;
  };
  const Case cases[] = {
      {"a plain press", [] {}, true},
      {"the shield held",
       [this] {
         harness().KeyDown(kShieldBlockKey);
         harness().Step();
       },
       false},
      {"the hero stunned", [this] { hero().isStunned = true; }, false},
      {"the hero dead", [this] { hero().isAlive = false; }, false},
      {"the weapon wheel open",
       [this] {
         harness().KeyDown(engine::KeyCode::LeftShift);
         harness().Step();
       },
       false},
      {"the game paused", [] { engine::Time::SetTimeScale(0.0f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // Read after the arrangement, so that nothing done while arranging is counted as the attack.
    const int before = AttacksPerformed();
    harness().KeyDown(kAttackKey);
    harness().Step();
    EXPECT_EQ(AttacksPerformed() - before, c.swings ? 1 : 0);
    EXPECT_EQ(axe().axeIsDown, c.swings);

    // Back to a free hero with the axe up.
    engine::Time::SetTimeScale(1.0f);
    hero().isStunned = false;
    hero().isAlive = true;
    harness().KeyUp(engine::KeyCode::LeftShift);
    harness().KeyUp(kAttackKey);
    harness().KeyUp(kShieldBlockKey);
    harness().Step();
    harness().StepSeconds(kBetweenPresses);
    ASSERT_FALSE(axe().axeIsDown);
  }
}

TEST_F(Weapon2Test, OnePressIsOneAttackAndTheRateLimitSwallowsAQuickSecondPress) {
  harness().KeyDown(kAttackKey);
  // Twenty frames with the key held must still count as one attack, because it is the press that
  // starts a swing and not the held key.
  harness().Step(20);
  EXPECT_EQ(AttacksPerformed(), 1) << "holding Attack does not swing again";
  harness().KeyUp(kAttackKey);
  harness().StepSeconds(kBetweenPresses);

  harness().TapKey(kAttackKey);
  EXPECT_EQ(AttacksPerformed(), 2);
  // Five frames are shorter than the attack rate limit, so the next tap falls inside it.
  harness().Step(5);
  harness().TapKey(kAttackKey);
  EXPECT_EQ(AttacksPerformed(), 2) << "a press within the attack rate limit";
  harness().StepSeconds(kBetweenPresses);
  harness().TapKey(kAttackKey);
  // Three and not four: the swallowed press is dropped, not saved up and carried out later.
  EXPECT_EQ(AttacksPerformed(), 3);
}

TEST_F(Weapon2Test, DamageIsRolledThenDoubledAndTheFlagMeansTheRoll) {
  // Keeps the damage before and after the roll apart, along with a flag that stands for the
  // critical roll alone.
  struct Case {
    const char* name;
    int critChance;
    bool doubleDamage;
    int before;
    int final;
    bool isCrit;
  };
  // The critical and the boon each double the damage, so 5 becomes 10 with one and 20 with both.
  // The flag stays false when only the boon doubled it, and stays true when the roll succeeded on
  // 0 damage, so it cannot be worked out by comparing the two amounts.
  const Case cases[] = {
      {"plain", 0, false, 5, 5, false},
      {"critical", 100, false, 5, 10, true},
      {"double damage, no critical", 0, true, 5, 10, false},
      {"double damage and critical", 100, true, 5, 20, true},
      {"a critical roll on no damage", 100, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero().passives.critChance = c.critChance;
    Shrines().doubleDamageEffectIsActive = c.doubleDamage;
    const game::Weapon2::MeleeDamage d = game::Weapon2::RollMeleeDamage(hero(), c.before);
    EXPECT_EQ(d.before, c.before);
    EXPECT_EQ(d.final, c.final);
    EXPECT_EQ(d.isCrit, c.isCrit);
  }
}

TEST_F(Weapon2Test, TheCriticalRollFollowsTheSeededRandom) {
  constexpr int kRolls = 200;
  constexpr uint32_t kSeed = 20261226;
  // The permanent and the gear chance add up to 50 percent.
  hero().passives.critChance = 30;
  hero().passives.gear_critChance = 20;

  engine::Random::InitState(kSeed);
  int crits = 0;
  for (int i = 0; i < kRolls; ++i) {
    if (game::Weapon2::RollMeleeDamage(hero(), 7).isCrit) ++crits;
  }
  // Seeding again replays the same sequence, so the loop below sees the very numbers the rolls
  // saw. This works only while a roll draws exactly one number; a second draw would put the two
  // loops out of step.
  engine::Random::InitState(kSeed);
  int expected = 0;
  for (int i = 0; i < kRolls; ++i) {
    // The upper bound of an integer Range is exclusive, so the draw lies between 1 and 100 and a
    // chance of 50 succeeds on 1 to 50. By the same rule a chance of 0 never succeeds and 100
    // always does.
    if (engine::Random::Range(1, 101) <= 50) ++expected;
  }
  EXPECT_EQ(crits, expected);
  EXPECT_GT(crits, 0);
  EXPECT_LT(crits, kRolls);
}

TEST_F(Weapon2Test, TheAxeAddsItsOwnTheHerosAndTheGearDamage) {
  axe().baseDamage = 3;
  hero().baseDamage = 2;
  hero().passives.gear_baseDamage = 7;
  hero().passives.gear_axeDamage = 11;
  hero().passives.gear_meleeDamage = 13;
  // Another weapon's gear bonus does not help the axe.
  hero().passives.gear_katanaDamage = 100;
  game::Monster* monster = PlaceMonster(kInReach, 200);
  const int dealtBefore = hero().stats->damageDealt;

  PressAttack();
  // 3 + 2 + 7 + 11 + 13 = 36. Had the katana's bonus been counted too, the hit would have cost
  // 136.
  EXPECT_EQ(monster->health, 200 - 36);
  EXPECT_EQ(hero().stats->damageDealt - dealtBefore, 36);
}

// The damage numbers the pool shows right now, with their sizes.
struct ShownNumber {
  std::string text;
  int size;
};
// Goes through the pool's children and keeps the active ones that have a text. Inactive children
// are waiting to be reused and may still hold the text of an earlier hit.
std::vector<ShownNumber> ShownNumbers() {
  std::vector<ShownNumber> shown;
  for (engine::Transform* child : game::PoolManager::Global->transform()->children()) {
    auto* t = child->gameObject()->GetComponent<game::FloatingText>();
    if (t && t->gameObject()->activeSelf() && t->text) {
      shown.push_back({t->text->text(), t->properFontSize});
    }
  }
  return shown;
}

TEST_F(Weapon2Test, TheDamageNumberIsLargerExactlyForCriticalHits) {
  struct Case {
    const char* name;
    int critChance;
    bool doubleDamage;
    int damage;
    int size;
  };
  // Must outlast a number on screen. The critical and the boon case both deal 10, so a number left
  // over at size 17 would be found by the later case, which expects 14.
  constexpr float kNumberFades = 2.5f;
  const Case cases[] = {
      {"plain", 0, false, 5, 14},
      {"critical", 100, false, 10, 17},
      {"double damage, no critical", 0, true, 10, 14},
      {"double damage and critical", 100, true, 20, 17},
  };
  // The four hits cost 5 + 10 + 10 + 20 = 45 in all, so 1000 health keeps the same monster alive
  // throughout.
  game::Monster* monster = PlaceMonster(kInReach, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hit before this one pushed the monster away, so it is put back within the axe's reach.
    BackInReach(monster);
    hero().passives.critChance = c.critChance;
    Shrines().doubleDamageEffectIsActive = c.doubleDamage;
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    const std::string text = game::FloatingText::FormatDamageForText(c.damage);
    // Taken right after the frame of the hit, while the number is fresh.
    const std::vector<ShownNumber> shown = ShownNumbers();
    bool found = false;
    for (const ShownNumber& n : shown) {
      if (n.text != text) continue;
      found = true;
      EXPECT_EQ(n.size, c.size);
    }
    EXPECT_TRUE(found) << "no number " << text;
    // Long enough for this number to fade before the next swing.
    harness().StepSeconds(kNumberFades);
  }
}

TEST_F(Weapon2Test, AMonsterAtNoHealthGetsNoNumberButStillTheHitAndTheLine) {
  game::Monster* monster = PlaceMonster(kInReach, 10);
  monster->health = 0;
  // The hit may remove the monster, so it is watched through a Ref and its slain state is read
  // only while it still exists.
  const engine::Ref<game::Monster> watched = monster;
  const int dealtBefore = hero().stats->damageDealt;
  harness().KeyDown(kAttackKey);
  harness().Step();
  harness().KeyUp(kAttackKey);
  const std::string number = game::FloatingText::FormatDamageForText(kAxeDamage);
  for (const ShownNumber& n : ShownNumbers()) EXPECT_NE(n.text, number);
  EXPECT_EQ(hero().stats->damageDealt - dealtBefore, kAxeDamage);
  EXPECT_EQ(LinesWith("assaulted").size(), 1u);
  EXPECT_TRUE(!watched || watched->isSlain()) << "the hit still went through the damage path";
}

TEST_F(Weapon2Test, HitsOnOneMonsterAddUpInOneCombatLogLine) {
  game::Monster* monster = PlaceMonster(kInReach, 100);
  for (int press = 0; press < 3; ++press) {
    BackInReach(monster);
    PressAttack();
  }
  const std::vector<std::string> lines = LinesWith("assaulted");
  ASSERT_EQ(lines.size(), 1u);
  // Three hits of 5 are reported as one line with the running total of 15.
  EXPECT_NE(lines[0].find("for 15 damage"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("<color=#d5bdaf>Axe</color>"), std::string::npos) << lines[0];
}

TEST_F(Weapon2Test, AHitOnAnotherMonsterStartsANewTotal) {
  constexpr float kAside = 15.0f;
  game::Monster* first = PlaceMonster(kInReach, 100, "Ogre");
  game::Monster* second = PlaceMonster(kAside, 100, "Leaper");
  PressAttack();
  BackInReach(first, kAside);
  // Exactly one monster is within reach at each press, and the other waits 15 units away, so every
  // swing has one known victim.
  BackInReach(second);
  PressAttack();
  BackInReach(second, kAside);
  BackInReach(first);
  PressAttack();

  const std::vector<std::string> lines = LinesWith("assaulted");
  ASSERT_EQ(lines.size(), 3u);
  // The third hit goes to the first monster again and still reads 5, not 10. A change of victim
  // ends the total for good, and coming back does not resume the old line.
  for (const std::string& line : lines) {
    EXPECT_NE(line.find("for 5 damage"), std::string::npos) << line;
  }
  EXPECT_NE(lines[1].find("Leaper"), std::string::npos);
  EXPECT_NE(lines[2].find("Ogre"), std::string::npos);
}

TEST_F(Weapon2Test, AWallInTheWayThrowsTheHeroBackOnceAndIsLogged) {
  PlaceSolid("WallBlock(Clone)", "Block");
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_TRUE(axe().hasHitSomethingSolid);
  // The recoil is not yet asked for in the frame of the contact; two more frames let it show in
  // the velocity.
  harness().Step(2);
  EXPECT_LT(hero().thisRigidbody2D->velocity().x, -1.0f) << "pushed away from the wall";
  // The key has been down for three frames against the wall, yet one swing leaves one line.
  ASSERT_EQ(LinesWith("deflected off a wall").size(), 1u);
  EXPECT_NE(LinesWith("deflected off a wall")[0].find("<color=#d5bdaf>Axe</color>"),
            std::string::npos);
}

TEST_F(Weapon2Test, SparksFlyOffTheWallAndClearAwayShortly) {
  PlaceSolid("WallBlock(Clone)", "Block");
  harness().KeyDown(kAttackKey);
  harness().Step();
  // The leading slash looks for an object at the top of the scene, and the suffix is the one that
  // instantiating a prefab adds to its name.
  engine::GameObject* sparks = engine::GameObject::Find("/AxeSolidHitSparks(Clone)");
  ASSERT_NE(sparks, nullptr);
  const engine::Vector3 at = sparks->transform()->position();
  // The sparks must start at the axe's own spark point, which is read in the same frame, before
  // the axe moves on.
  const engine::Vector3 edge = axe().sparksPoint->transform()->position();
  EXPECT_NEAR(at.x, edge.x, 1e-4f);
  EXPECT_NEAR(at.y, edge.y, 1e-4f);
  harness().StepSeconds(0.5f);
  EXPECT_EQ(engine::GameObject::Find("/AxeSolidHitSparks(Clone)"), nullptr);
}

TEST_F(Weapon2Test, AHeroFacingLeftIsPushedToTheRight) {
  FaceLeft();
  engine::GameObject* wall = PlaceSolid("WallBlock(Clone)", "Block");
  // The wall goes to the hero's other side and keeps its own height.
  wall->transform()->SetPosition({HeroAt().x - 0.9f, wall->transform()->position().y, 0.0f});
  harness().Step();
  harness().KeyDown(kAttackKey);
  harness().Step(3);
  EXPECT_GT(hero().thisRigidbody2D->velocity().x, 1.0f);
}

TEST_F(Weapon2Test, ASwingThatStrikesAMonsterDoesNotBounceOffTheWall) {
  PlaceSolid("WallBlock(Clone)", "Block");
  // Wall and monster are both within reach of this swing, and the monster takes precedence: it is
  // hurt, and there is neither recoil nor a log line.
  game::Monster* monster = PlaceMonster(0.9f, 100);
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_EQ(monster->health, 100 - kAxeDamage);
  EXPECT_FALSE(axe().hasHitSomethingSolid);
  EXPECT_TRUE(LinesWith("deflected").empty());
}

TEST_F(Weapon2Test, OtherBlocksRecoilWithoutALine) {
  // A block that is neither wall nor spikes still stops the axe, but the log says nothing about
  // it.
  PlaceSolid("Pinwheel", "Pinwheel");
  harness().KeyDown(kAttackKey);
  harness().Step();
  EXPECT_TRUE(axe().hasHitSomethingSolid);
  EXPECT_TRUE(LinesWith("deflected").empty());
}

TEST_F(Weapon2Test, SpikesRecoilAtOnceAndTheirLineIsNotRepeated) {
  PlaceSolid("SpikeTrap", "Spikes");
  game::Monster* monster = PlaceMonster(0.9f, 100);
  harness().KeyDown(kAttackKey);
  harness().Step();
  // Spikes differ from a wall here: they throw the hero back even when the same swing strikes a
  // monster.
  EXPECT_TRUE(axe().hasHitSomethingSolid) << "even with a monster struck";
  EXPECT_EQ(monster->health, 100 - kAxeDamage);
  harness().KeyUp(kAttackKey);
  harness().Step();
  EXPECT_FALSE(axe().hasHitSomethingSolid) << "the release re-arms";
  // Out of reach, so that the second swing meets the spikes alone and no line about the monster
  // comes between the two equal ones.
  monster->transform()->SetPosition({HeroAt().x + 30.0f, HeroAt().y, 0.0f});
  harness().StepSeconds(kBetweenPresses);
  PressAttack();
  const std::vector<std::string> lines = LinesWith("deflected off a");
  ASSERT_EQ(lines.size(), 1u) << "the newest line already reads the same";
  EXPECT_NE(lines[0].find("Spike Trap"), std::string::npos) << lines[0];
}

TEST_F(Weapon2Test, ABossTouchedByTwoOfItsBodiesTakesOneHit) {
  engine::GameObject* bossObject = engine::GameObject::Create("Hydra");
  auto* boss = bossObject->AddComponent<game::Boss>();
  boss->maxHealth = 100;
  boss->health = 100;
  boss->isAlive = true;
  // The two boxes are 0.6 high and overlap, with one reaching from 0.6 below the hero's height up
  // to it and the other from 0.2 below to 0.4 above. One swing touches both, and both lead to the
  // same boss.
  for (float dy : {-0.3f, 0.1f}) {
    engine::GameObject* part = engine::GameObject::Create("Neck", bossObject);
    part->SetTag(game::tags::kBossBody);
    part->SetLayer(game::layers::kBossBodies);
    part->transform()->SetPosition({HeroAt().x + kInReach, HeroAt().y + dy, 0.0f});
    part->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    part->AddComponent<game::BossBody>()->boss = boss;
  }
  PressAttack();
  EXPECT_EQ(boss->health, 100 - kAxeDamage);
  EXPECT_EQ(LinesWith("assaulted").size(), 1u);
  PressAttack();
  EXPECT_EQ(boss->health, 100 - 2 * kAxeDamage) << "every press hits the boss again";
  EXPECT_EQ(LinesWith("assaulted").size(), 2u) << "boss lines are never merged";
}

TEST_F(Weapon2Test, TheMeleeHitRoutineStrikesEachMonsterOncePerSwing) {
  // Stands well away from the axe, so the direct calls below are the only source of damage.
  game::Monster* monster = PlaceMonster(5.0f, 100);
  axe().DealMeleeDamageToMonster(monster, &hero(), 4, false);
  // The second call finds the monster already on the list of those struck and does nothing, so
  // health stops at 96.
  axe().DealMeleeDamageToMonster(monster, &hero(), 4, false);
  EXPECT_EQ(monster->health, 96);
  // Long enough for a physics step to apply the push.
  harness().Step(3);
  const engine::Vector2 pushed = monster->GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_GT(pushed.x, 0.0f);
  EXPECT_GT(pushed.y, 0.0f);
  // Emptying the list stands for the start of a new swing, and the same call takes another 4, down
  // to 92.
  axe().ClearStruckList();
  axe().DealMeleeDamageToMonster(monster, &hero(), 4, false);
  EXPECT_EQ(monster->health, 92);
}

}  // namespace
