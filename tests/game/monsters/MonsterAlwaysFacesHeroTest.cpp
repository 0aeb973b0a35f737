/*
 * Checks how monsters turn to the hero, how plain objects turn to a target, and the flip that
 * carries a body from one side to the other. Facing is read from the sign of the local x scale,
 * positive being right. The monster tests take an ogre with its own behaviour switched off and
 * move the hero around it; the object tests build a bare guard and give it a target. A turn takes
 * several frames, so each test steps time before it reads the result.
 */
#include "game/monsters/MonsterAlwaysFacesHero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/ObjectAlwaysFacesObject.h"
#include "game/monsters/Ogre.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

class FacingTest : public MonsterFightTest {
 protected:
  // A width of exactly zero would count as facing left.
  static bool FacesRight(const engine::GameObject& go) {
    return go.transform()->localScale().x > 0.0f;
  }
  // Changes the sign and keeps the size, so the monster is mirrored and not rescaled.
  static void FaceLeft(engine::GameObject& go) {
    engine::Vector3 s = go.transform()->localScale();
    s.x = -std::fabs(s.x);
    go.transform()->SetLocalScale(s);
  }
  // A monster that only faces: its own attack and walk kept out of the way.
  game::Monster* Facing(game::MonsterAlwaysFacesHero*& facing) {
    game::Monster* m = Spawn("Ogre", 4.0f);
    harness().Step(2);
    m->GetComponent<game::Ogre>()->SetEnabled(false);
    facing = m->GetComponent<game::MonsterAlwaysFacesHero>();
    // Switched on outright, so the tests don't depend on the state the ogre's first two frames
    // left it in.
    facing->SetEnabled(true);
    return m;
  }
};

TEST_F(FacingTest, AMonsterTurnsToFaceAHeroStandingAtItsOwnXAsOnTheRight) {
  game::MonsterAlwaysFacesHero* facing = nullptr;
  game::Monster* m = Facing(facing);
  // Starts it on the wrong side, so that facing right at the end has to come from a turn.
  FaceLeft(*m->gameObject());
  engine::Vector3 at = m->transform()->position();
  hero().transform()->SetPosition({at.x, at.y + 3.0f, 0.0f});
  // With his physics off the hero neither falls nor drifts, and his x stays equal to the
  // monster's.
  hero().GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
  harness().StepSeconds(0.3f);
  EXPECT_TRUE(FacesRight(*m->gameObject()));
}

TEST_F(FacingTest, AStunnedMonsterDoesNotTurn) {
  game::MonsterAlwaysFacesHero* facing = nullptr;
  game::Monster* m = Facing(facing);
  harness().StepSeconds(0.3f);
  const bool before = FacesRight(*m->gameObject());
  m->monsterIsStunned->Stun();
  // Puts the hero behind its back: a monster facing right gets him 3 units to its left, where it
  // would have reason to turn.
  const float side = before ? -1.0f : 1.0f;
  hero().transform()->SetPosition(m->transform()->position() + engine::Vector3(side * 3.0f, 0, 0));
  harness().StepSeconds(0.5f);
  EXPECT_EQ(FacesRight(*m->gameObject()), before);
}

TEST_F(FacingTest, AnObjectFacingAGoneTargetLosesItsFacing) {
  engine::GameObject* guard = engine::GameObject::Create("Guard");
  guard->AddComponent<game::ObjectIsFlipping>();
  auto* facing = guard->AddComponent<game::ObjectAlwaysFacesObject>();
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({-20.0f, 0.0f, 0.0f});
  facing->targetObject = target;
  harness().StepSeconds(0.3f);
  // A new object faces right, so facing left shows that the component worked while the target was
  // there.
  EXPECT_FALSE(FacesRight(*guard));
  engine::Object::Destroy(target);
  harness().Step(2);
  // Looked up afresh on the guard, because the old pointer may not be used once the component is
  // gone.
  EXPECT_EQ(guard->GetComponent<game::ObjectAlwaysFacesObject>(), nullptr);
}

TEST_F(FacingTest, AnObjectThatNeedsSightDoesNotTurnToATargetBehindAWall) {
  engine::GameObject* guard = engine::GameObject::Create("Guard");
  guard->AddComponent<game::ObjectIsFlipping>();
  auto* facing = guard->AddComponent<game::ObjectAlwaysFacesObject>();
  facing->requireLineOfSight = true;
  engine::GameObject* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({-20.0f, 0.0f, 0.0f});
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetTag(game::tags::kBlock);
  wall->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
  // The wall covers x from -10.5 to -9.5 and y from -5 to 5, across the straight line to the
  // target. A guard that ignored it would end up facing left, as in the test before.
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 10.0f});
  facing->targetObject = target;
  harness().StepSeconds(0.3f);
  EXPECT_TRUE(FacesRight(*guard));
}

// A turn eases the x scale from one side to the other; the box shapes under it must keep a
// width all the way, or the body loses its shape for a frame and the log fills with it.
TEST_F(FacingTest, ATurningBodyNeverSquashesItsShapesToNothing) {
  engine::GameObject* turner = engine::GameObject::Create("Turner");
  turner->transform()->SetPosition({0.0f, 40.0f, 0.0f});
  turner->AddComponent<engine::Rigidbody2D>()->SetSimulated(false);
  turner->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 2.0f});
  auto* flip = turner->AddComponent<game::ObjectIsFlipping>();
  harness().Step();
  // The body starts facing right, so left, right, left makes each pass a real turn.
  for (bool toPositive : {false, true, false}) {
    if (toPositive) {
      flip->FlipToPositive();
    } else {
      flip->FlipToNegative();
    }
    float thinnest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
      harness().Step();
      // Keeps the smallest width seen over 30 frames, which is enough time for the turn to finish
      // at full width again.
      thinnest = std::min(thinnest, std::fabs(turner->transform()->localScale().x));
    }
    EXPECT_GT(thinnest, 0.0f);
    EXPECT_EQ(FacesRight(*turner), toPositive);
    EXPECT_FLOAT_EQ(std::fabs(turner->transform()->localScale().x), 1.0f);
  }
  EXPECT_FALSE(harness().LogContains("squashed to nothing"));
}

}  // namespace
