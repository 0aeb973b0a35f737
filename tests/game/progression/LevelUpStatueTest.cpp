/*
 * Runs the statue that turns a hero's soul groups into permanent gains, using the real statue of
 * the town. A test gives the hero groups, stands him at the statue and taps the key. The statue
 * fixes the amounts at that moment and then pays them out soul by soul over the following seconds.
 * The amounts must therefore be read right after the tap, and the hero's own values before it.
 */
#include "game/progression/LevelUpStatue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/Tags.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomCreator.h"
#include "game/progression/LevelUpStatueArrow.h"
#include "game/progression/LevelUpStatueWing.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/SoulGroup.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;
// Quicker souls than the statue's own, to keep the run short; the order stays the same.
constexpr float kTestSpawnRate = 0.05f;

class LevelUpStatueTest : public gametest::GameSceneTest {
 protected:
  // The fatal check on the statue matters: when it fails in SetUp, gtest skips the test body,
  // which would otherwise use a null statue_.
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
    hero_ = Hero1();
    engine::GameObject* go = engine::GameObject::FindWithTag(game::tags::kLevelUpStatue);
    ASSERT_NE(go, nullptr) << "the town has its statue";
    statue_ = go->GetComponent<game::LevelUpStatue>();
    statue_->spawnRate = kTestSpawnRate;
  }

  // The groups are handed over directly instead of being picked up. Each is tied to the hero by
  // Init before it joins his list, which is where the tests later look to see that they are gone.
  void GiveSoulGroups(int n) {
    for (int i = 0; i < n; ++i) {
      engine::GameObject* go =
          engine::Instantiate(engine::Resources::Load("Prefabs/SoulGroup"),
                              hero_->transform()->position(), engine::Quaternion::identity());
      auto* group = go->GetComponent<game::SoulGroup>();
      group->Init(hero_);
      hero_->soulGroups.emplace_back(group);
    }
  }

  void StandAtStatue() {
    const engine::Vector3 at = statue_->transform()->position() + engine::Vector3(0.3f, 1.0f, 0.0f);
    hero_->transform()->SetPosition(at);
    // The body is moved along with the transform so that the two agree on the hero's position when
    // the next frames run.
    if (hero_->thisRigidbody2D) hero_->thisRigidbody2D->SetPosition({at.x, at.y});
    harness().Step(2);
  }

  // Looks at the renderer and not at the object, because a hidden arrow still exists. A missing
  // arrow counts as not shown.
  bool ArrowShown() const {
    auto* arrow = statue_->GetComponentInChildren<game::LevelUpStatueArrow>();
    return arrow && arrow->spriteRenderer->enabled();
  }

  game::Hero* hero_ = nullptr;
  game::LevelUpStatue* statue_ = nullptr;
};

TEST_F(LevelUpStatueTest, TwoSoulGroupsBecomeMaxHealthAndAttackPowerSoulBySoul) {
  GiveSoulGroups(2);
  StandAtStatue();
  EXPECT_TRUE(ArrowShown()) << "a hero carries a group";
  const int maxHealth = hero_->maxHealth;
  const int baseDamage = hero_->baseDamage;

  harness().TapKey(kKeyE);
  ASSERT_TRUE(statue_->isBusy);
  // Copied now, because the statue counts these down as the souls leave; later they would no
  // longer tell the full reward.
  const int red = statue_->healthToGive;
  const int green = statue_->attackPowerToGive;
  // These are the bounds for two groups together. The amounts vary within them, so the later
  // checks use the copies and not fixed numbers.
  EXPECT_GE(red, 6);
  EXPECT_LE(red, 20);
  EXPECT_GE(green, 6);
  EXPECT_LE(green, 12);
  EXPECT_EQ(hero_->soulGroupsTurnedIn, 2);
  // The collider is off for as long as the statue is busy, and the end of the test checks that it
  // comes back.
  EXPECT_FALSE(statue_->GetComponent<engine::BoxCollider2D>()->enabled());
  harness().Step(2);
  EXPECT_FALSE(ArrowShown()) << "hidden while the statue is busy";

  harness().StepSeconds(1.2f);
  EXPECT_TRUE(hero_->soulGroups.empty()) << "the groups burst at the statue";

  // The first soul comes out after 2 x spawnRate + 3 s; the wings are up by then. They flap
  // as each soul leaves, so they are looked at over the whole stretch, not at one moment.
  engine::Transform* pivot = statue_->rightWing->transform()->parent();
  bool spread = false;
  for (int frame = 0; frame < 150; ++frame) {
    harness().Step(1);
    // An unrotated pivot has w = 1, and w is the cosine of half the angle. A difference of up to
    // 0.02 therefore accepts about 23 degrees of turn. One matching frame is enough, and the flag
    // stays set after it.
    spread = spread || std::fabs(pivot->localRotation().w - 1.0f) <= 0.02f;
  }
  // Below the copied value means at least one red soul has left by now.
  EXPECT_LT(statue_->healthToGive, red);
  EXPECT_TRUE(spread) << "the wings spread while the souls come out";

  harness().StepSeconds(6.0f);
  EXPECT_FALSE(statue_->isBusy);
  EXPECT_EQ(hero_->maxHealth, maxHealth + red);
  EXPECT_EQ(hero_->health, hero_->maxHealth) << "each red soul heals fully";
  EXPECT_EQ(hero_->baseDamage, baseDamage + green);
  // The multipliers are back at zero once the payout ends, so nothing of this visit carries over
  // to a later one.
  EXPECT_EQ(hero_->healthVialMultiplier, 0);
  EXPECT_EQ(hero_->attackVialMultiplier, 0);
  EXPECT_EQ(hero_->mysteryVialMultiplier, 0);
  EXPECT_TRUE(statue_->GetComponent<engine::BoxCollider2D>()->enabled());
}

// Each barred colour is dropped whole: no soul of it, no reward of it, and the rest still comes.
TEST_F(LevelUpStatueTest, BarredVialColoursReleaseNoSoulsOfTheirKind) {
  struct Case {
    bool noRed, noGreen, noPurple;
  };
  // One colour is barred per case, so a missing reward can be traced to its own flag while the
  // other colours must still arrive.
  const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  game::Punishments& punishments = UI()->punisher->finalPunishments;
  // The single flags are set per case below; this one switches the punishments on as a whole.
  punishments.areEnabled = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.noRed << c.noGreen << c.noPurple);
    punishments.noRedLevelUpVials = c.noRed;
    punishments.noGreenLevelUpVials = c.noGreen;
    punishments.noPurpleLevelUpVials = c.noPurple;
    // Each round uses up its group, so a new one is needed. The same hero and statue serve all
    // three rounds, which is why his values are read afresh every time.
    GiveSoulGroups(1);
    StandAtStatue();
    const int maxHealth = hero_->maxHealth;
    const int baseDamage = hero_->baseDamage;
    harness().TapKey(kKeyE);
    ASSERT_TRUE(statue_->isBusy);
    const int red = statue_->healthToGive;
    const int green = statue_->attackPowerToGive;
    // Purple souls have no single number on the hero to compare, so the statue's own count is
    // checked right after the tap instead.
    if (c.noPurple) {
      EXPECT_EQ(statue_->passivesToGive, 0);
    }
    harness().StepSeconds(7.0f);
    EXPECT_FALSE(statue_->isBusy);
    // With red barred, maximum health must not move at all; otherwise it grows by exactly the
    // amount read after the tap. Attack power follows the same pattern.
    EXPECT_EQ(hero_->maxHealth, maxHealth + (c.noRed ? 0 : red));
    EXPECT_EQ(hero_->baseDamage, baseDamage + (c.noGreen ? 0 : green));
  }
}

TEST_F(LevelUpStatueTest, WithoutSoulGroupsTheStatueRefusesAndStaysIdle) {
  StandAtStatue();
  // The arrow depends on the hero carrying a group, so standing at the statue is not enough to
  // show it.
  EXPECT_FALSE(ArrowShown());
  harness().TapKey(kKeyE);
  EXPECT_FALSE(statue_->isBusy);
  EXPECT_EQ(statue_->healthToGive, 0);
}

}  // namespace
