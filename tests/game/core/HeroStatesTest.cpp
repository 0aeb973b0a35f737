/*
 * Exercises the components that carry a hero's temporary states, such as stun, flinch, spin,
 * regeneration, turning and revival, on heroes of the real game scene. HeroStatesTest waits until
 * its hero can be hurt, and ReviveTest lets the second of two heroes fall and keeps the first as
 * its helper. Each test sets the hero's fields, triggers a component and steps the harness to just
 * before and just after the expected moment. A component's enabled flag is often part of the
 * result, since these components switch themselves off when done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/hero/HeroColliderChecker.h"
#include "game/core/hero/HeroFeetLandingSound.h"
#include "game/core/hero/HeroHealthRegen.h"
#include "game/core/hero/HeroIsFlinching.h"
#include "game/core/hero/HeroIsSpinning.h"
#include "game/core/hero/HeroIsStunned.h"
#include "game/core/hero/HeroIsWalking.h"
#include "game/core/hero/ReviveBar.h"
#include "game/core/hero/RevivingAHero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/monsters/CreatureNeck.h"
#include "game/monsters/CreatureShoulders.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// The first hero of the real game scene, with the state components under test added to it
// where the hero template does not carry them yet.
class HeroStatesTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step(2);
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    // The town has to be built and shown before anything can touch the hero.
    engine::GameObject* black = UI()->bigBlackScreenOverlay->gameObject();
    // The wait is capped at 600 frames so that a scene which never becomes ready fails the
    // assertions below instead of hanging the run.
    for (int frame = 0; frame < 600 && (!hero_->CanTakeDamage() || black->activeSelf()); ++frame) {
      harness().Step();
    }
    ASSERT_TRUE(hero_->CanTakeDamage());
    ASSERT_FALSE(black->activeSelf());
  }

  // Returns the component the hero already has and adds one only when it is missing, so repeated
  // calls in a test give the same instance.
  template <class T>
  T& Component() {
    engine::GameObject* go = hero_->gameObject();
    T* c = go->GetComponent<T>();
    if (!c) c = go->AddComponent<T>();
    return *c;
  }

  // Maps the engine's angle to a signed one, so a neck tilted slightly the other way reads as -1
  // and not 359. The range checks around zero rely on this.
  float NeckZ() const {
    float z = hero_->neck->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }

  game::Hero* hero_ = nullptr;
};

TEST_F(HeroStatesTest, StunLastsItsReducedDurationNeverNegative) {
  // The expected time is the given one less its percentage: 2 s at 50 % leaves 1 s, while 150 %
  // would give -1 s and is held at 0.
  struct Case {
    int reductionPercent;
    float seconds;
    float expected;
  };
  for (const Case& c :
       {Case{0, 2.0f, 2.0f}, Case{50, 2.0f, 1.0f}, Case{100, 2.0f, 0.0f}, Case{150, 2.0f, 0.0f}}) {
    hero_->passives.reducedStunDuration = c.reductionPercent;
    auto& stun = Component<game::HeroIsStunned>();
    stun.Stun(c.seconds);
    EXPECT_TRUE(hero_->isStunned) << c.reductionPercent << " %";
    // A stun reduced to nothing still begins and sets the flag, then ends within the 0.1 s below.
    // There is no earlier moment to check for it.
    if (c.expected > 0.0f) {
      harness().StepSeconds(c.expected - 0.05f);
      EXPECT_TRUE(hero_->isStunned) << c.reductionPercent << " %";
    }
    harness().StepSeconds(0.1f);
    EXPECT_FALSE(hero_->isStunned) << c.reductionPercent << " %";
    EXPECT_FALSE(stun.enabled());
  }
}

TEST_F(HeroStatesTest, SecondStunIsIgnoredAndAnUntouchableHeroIsNotStunned) {
  auto& stun = Component<game::HeroIsStunned>();
  stun.Stun(1.0f);
  harness().StepSeconds(0.5f);
  stun.Stun(5.0f);
  // 1.1 s after the first stun, so its one second is over, while the second would have run to 5.5
  // s.
  harness().StepSeconds(0.6f);
  EXPECT_FALSE(hero_->isStunned) << "the second stun must not extend the first";
  EXPECT_EQ(UI()->combatLog->GetLastEntry().value_or(""),
            game::LanguageManager::GetString("Combat_YourStunWoreOff"));

  hero_->isWaypointing = true;
  stun.Stun(1.0f);
  EXPECT_FALSE(hero_->isStunned);
  EXPECT_FALSE(stun.enabled());
}

TEST_F(HeroStatesTest, FlinchSnapsTheNeckHoldsTheHeroThenEasesBack) {
  auto& flinch = Component<game::HeroIsFlinching>();
  flinch.Flinch();
  EXPECT_TRUE(hero_->isFlinching);
  // The component stays disabled while the flinch is held and is enabled only for the easing back,
  // so enabled does not mean flinching here.
  EXPECT_FALSE(flinch.enabled());
  EXPECT_NEAR(NeckZ(), 16.4f, 0.01f);
  harness().StepSeconds(0.2f);
  // A second hit restarts the flinch timer.
  flinch.Flinch();
  // 0.4 s after the first hit but 0.2 s after the second. Without the restart the flinch would be
  // over, since it ends within 0.35 s of the latest hit.
  harness().StepSeconds(0.2f);
  EXPECT_TRUE(hero_->isFlinching);
  harness().StepSeconds(0.15f);
  EXPECT_FALSE(hero_->isFlinching);
  EXPECT_TRUE(flinch.enabled());
  EXPECT_LT(NeckZ(), 16.4f);
  harness().StepSeconds(0.35f);
  EXPECT_FALSE(flinch.enabled());
  // Back at rest, where the idle nod sways the head by its small angle.
  EXPECT_GE(NeckZ(), -0.01f);
  EXPECT_LE(NeckZ(), game::CreatureNeck::kNodDegrees + 0.01f);
}

TEST_F(HeroStatesTest, SpinIsFasterWithMovementSpeedGear) {
  hero_->passives.gear_movementSpeed = 50;
  auto& spin = Component<game::HeroIsSpinning>();
  // Switching off first makes the next call a real change of state, which starts the spin even if
  // the component was already enabled.
  spin.SetEnabled(false);
  spin.SetEnabled(true);
  harness().StepSeconds(0.07f);
  EXPECT_GT(std::fabs(hero_->transform()->localEulerAngles().z), 1.0f);
  harness().StepSeconds(0.1f);
  EXPECT_FALSE(spin.enabled());
  EXPECT_NEAR(hero_->transform()->localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(HeroStatesTest, RegenerationWaitsThreeSecondsAfterAHitThenTicksEverySecond) {
  auto& regen = Component<game::HeroHealthRegen>();
  regen.hero = hero_;
  hero_->passives.healthRegen = 2;
  hero_->health = hero_->maxHealth - 5;
  // Ticks every second from the hit on; the hit lies a hair before this instant.
  regen.lastTick = engine::Time::time();
  hero_->timeLastHit = engine::Time::time() - 0.01f;
  const int start = hero_->health;
  harness().StepSeconds(2.0f);
  EXPECT_EQ(hero_->health, start) << "hit two seconds ago";
  // Ticks fall at 1, 2 and 3 s. The first two come too soon after the hit, and the third is 3.01 s
  // after it, so health first rises here.
  harness().StepSeconds(1.05f);
  EXPECT_EQ(hero_->health, start + 2);
  harness().StepSeconds(1.0f);
  EXPECT_EQ(hero_->health, start + 4);
  // Two ticks of 2 would lead from max - 1 to max + 3, so this also checks that healing stops at
  // the maximum.
  harness().StepSeconds(2.0f);
  EXPECT_EQ(hero_->health, hero_->maxHealth);
}

TEST_F(HeroStatesTest, AllowedGroundHoldsTheHeroButNeverSendsItToTheOrigin) {
  auto& checker = Component<game::HeroColliderChecker>();
  checker.hero = hero_;
  const engine::Vector3 start = hero_->transform()->position();
  // No allowed ground anywhere yet: nothing recorded, so the hero stays where it is.
  harness().Step();
  EXPECT_NE(hero_->transform()->position().x, 0.0f);
  EXPECT_NEAR(hero_->transform()->position().x, start.x, 0.5f);

  engine::GameObject* ground = engine::GameObject::Create("AllowedGround");
  ground->SetLayer(game::layers::kAllowedGround);
  ground->transform()->SetPosition(hero_->transform()->position());
  auto* area = ground->AddComponent<engine::BoxCollider2D>();
  // A trigger reports the overlap without pushing the hero out of the area.
  area->SetIsTrigger(true);
  area->SetSize({4.0f, 4.0f});
  harness().Step(2);
  const engine::Vector3 good = checker.lastGoodPosition;
  // The area reaches 2 units to each side of its centre, so 10 units is well outside, and the
  // checker must return the hero to the last recorded position.
  hero_->transform()->SetPosition(good + engine::Vector3{10.0f, 0.0f, 0.0f});
  harness().Step();
  EXPECT_NEAR(hero_->transform()->position().x, good.x, 0.01f);
}

TEST_F(HeroStatesTest, LandingSoundNeedsAFallAndToleratesASmallRestSpeed) {
  auto& landing = Component<game::HeroFeetLandingSound>();
  landing.hero = hero_;
  auto* source = hero_->gameObject()->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Create("Land", {}));
  landing.landingSound = source;
  // Walking is switched off and Update is called directly, so that neither movement nor a physics
  // step alters the velocities set below.
  if (hero_->heroIsWalking) hero_->heroIsWalking->SetEnabled(false);

  landing.previousVelocity = {0.0f, -1.0f};
  hero_->thisRigidbody2D->SetVelocity({0.0f, 0.01f});
  landing.Update();
  EXPECT_FALSE(source->isPlaying()) << "a slow drop is no landing";
  // A landing is a fast fall in the previous frame followed by near rest in this one. A previous
  // speed of 1 is too slow and 3 is enough, and the remaining 0.01 still counts as rest.
  landing.previousVelocity = {0.0f, -3.0f};
  hero_->thisRigidbody2D->SetVelocity({0.0f, 0.01f});
  landing.Update();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(HeroStatesTest, HeroTurnsFasterThanAMonsterAndTurnsLeftAtItsOwnX) {
  auto& flip = Component<game::ObjectIsFlipping>();
  ASSERT_GT(hero_->transform()->localScale().x, 0.0f);
  // The hero's own x counts as lying to the left, so a hero facing right turns around.
  flip.FlipTowardsX(hero_->transform()->position().x);
  EXPECT_TRUE(flip.enabled());
  harness().StepSeconds(0.13f);
  EXPECT_FALSE(flip.enabled());
  EXPECT_FLOAT_EQ(hero_->transform()->localScale().x, -flip.abs);
  // Facing left, a point at its own x leaves it alone.
  flip.FlipTowardsX(hero_->transform()->position().x);
  EXPECT_FALSE(flip.enabled());

  engine::GameObject* other = engine::GameObject::Create("Creature");
  other->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  auto* otherFlip = other->AddComponent<game::ObjectIsFlipping>();
  harness().Step();
  otherFlip->FlipToNegative();
  harness().StepSeconds(0.13f);
  EXPECT_TRUE(otherFlip->enabled()) << "everyone but heroes takes 0.2 s";
  harness().StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(other->transform()->localScale().x, -2.0f);
}

// Two-player scene in which the second hero is down and the first can revive it. Revival parts are
// added only where the hero lacks them, and start switched off.
class ReviveTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
    StartGameScene();
    harness().Step(3);
    ASSERT_EQ(SceneRecord().heroes.size(), 2u);
    reviver_ = SceneRecord().heroes[0].get();
    fallen_ = SceneRecord().heroes[1].get();
    // Falls through the real death path: health 0 is noticed after the frame's updates.
    fallen_->health = 0;
    harness().Step();
    ASSERT_FALSE(fallen_->isAlive);
    for (game::Hero* h : {reviver_, fallen_}) {
      engine::GameObject* go = h->gameObject();
      if (!h->revivingAHero) {
        auto* reviving = go->AddComponent<game::RevivingAHero>();
        reviving->hero = h;
        reviving->SetEnabled(false);
        h->revivingAHero = reviving;
      }
      if (!h->reviveBar) {
        engine::GameObject* bar = engine::GameObject::Create("ReviveBar", go);
        h->reviveBar = bar->AddComponent<game::ReviveBar>();
        bar->SetActive(false);
      }
    }
  }

  // Read from the reviver's own binding, so the tests hold whatever key is mapped to interact.
  int InteractKey() const { return reviver_->input.interact->keyboardKeyCode; }

  game::Hero* reviver_ = nullptr;
  game::Hero* fallen_ = nullptr;
};

TEST_F(ReviveTest, HoldingInteractForThePeriodRevivesWithAThirdOfMaxHealth) {
  harness().KeyDown(InteractKey());
  // The key has to be seen as held before the revival begins, as letting go ends it.
  harness().Step();
  reviver_->revivingAHero->BeginRevivingHero(fallen_);
  EXPECT_TRUE(fallen_->reviveBar->gameObject()->activeSelf());
  // The period ends between 3.3 and 3.45 s, so the hero is still down here.
  harness().StepSeconds(3.3f);
  EXPECT_FALSE(fallen_->isAlive);
  harness().StepSeconds(0.15f);
  EXPECT_TRUE(fallen_->isAlive);
  // Rounded up: a maximum of 8 gives 2.664 and so 3 health.
  EXPECT_EQ(fallen_->health,
            static_cast<int>(std::ceil(static_cast<float>(fallen_->maxHealth) * 0.333f)));
  EXPECT_FALSE(fallen_->reviveBar->gameObject()->activeSelf());
  EXPECT_FALSE(reviver_->revivingAHero->enabled());
  EXPECT_FALSE(fallen_->reviveTrigger->activeSelf());
  // What the fall switched off comes back, the shoulders too.
  auto* shoulders = fallen_->gameObject()->GetComponentInChildren<game::CreatureShoulders>(true);
  ASSERT_NE(shoulders, nullptr);
  EXPECT_TRUE(shoulders->enabled());
}

TEST_F(ReviveTest, LettingGoEarlyLeavesTheHeroDown) {
  harness().KeyDown(InteractKey());
  harness().Step();
  reviver_->revivingAHero->BeginRevivingHero(fallen_);
  harness().StepSeconds(3.0f);
  harness().KeyUp(InteractKey());
  harness().Step(2);
  EXPECT_FALSE(fallen_->isAlive);
  EXPECT_FALSE(reviver_->revivingAHero->enabled());
  EXPECT_FALSE(fallen_->reviveBar->gameObject()->activeSelf());
  // Four seconds after the start, longer than a full revival takes, so progress did not go on
  // after the key was released.
  harness().StepSeconds(1.0f);
  EXPECT_FALSE(fallen_->isAlive);
}

}  // namespace
