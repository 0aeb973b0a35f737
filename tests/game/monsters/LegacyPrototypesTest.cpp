// The prototype creatures nothing spawns any more, in an empty scene of their own.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/monsters/Bat.h"
#include "game/monsters/Monster.h"
#include "game/monsters/Quill.h"
#include "game/monsters/RedBandit.h"
#include "game/monsters/Slime.h"
#include "tests/game/core/SceneComponentsFixture.h"

namespace {

// Puts each creature together from components instead of loading a prefab, so a test decides the
// shape, the start position and the physics of what it meets.
class LegacyPrototypesTest : public gametest::SceneComponentsTest {
 protected:
  void SetUp() override {
    SceneComponentsTest::SetUp();
    // Seeded after the base set-up, so each test starts on the same random stream however many
    // draws that set-up made.
    engine::Random::InitState(18);
  }

  // The one string serves as both name and tag. No Rigidbody2D is added here, unlike in Body.
  engine::GameObject* Solid(const char* tag, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
  }

  // The creature's own component goes on last, so the rigid body and collider already exist when
  // it arrives. Rotation is frozen to keep the circle from rolling.
  template <class Kind>
  Kind* Body(engine::Vector3 at, float radius) {
    engine::GameObject* go = engine::GameObject::Create("Creature");
    go->transform()->SetPosition(at);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetFreezeRotation(true);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return go->AddComponent<Kind>();
  }
};

TEST_F(LegacyPrototypesTest, ARedBanditPressedAgainstAWallTurnsAtMostOnceASecond) {
  Solid("Block", {0.0f, -1.0f, 0.0f}, {20.0f, 1.0f});
  // A pen just wider than the bandit: it is always against one side or the other.
  Solid("Block", {-0.8f, 0.5f, 0.0f}, {0.5f, 2.0f});
  Solid("Block", {0.8f, 0.5f, 0.0f}, {0.5f, 2.0f});
  // The pen's inner faces lie at x = -0.8 + 0.25 = -0.55 and at 0.55, a gap of 1.1 for a body 0.9
  // across.
  auto* bandit = Body<game::RedBandit>({0.0f, 0.0f, 0.0f}, 0.45f);
  std::vector<float> turns;
  float force = bandit->xForce;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    h.Step();
    // A turn shows as a change of xForce from one frame to the next, and is timed at the frame
    // that reveals it.
    if (bandit->xForce != force) turns.push_back(engine::Time::time());
    force = bandit->xForce;
  }
  // With fewer than two turns the loop below would have no gap to check and the test would pass on
  // nothing.
  ASSERT_GE(turns.size(), 2u);
  for (size_t i = 1; i < turns.size(); ++i) {
    EXPECT_GE(turns[i] - turns[i - 1], game::RedBandit::kTurnGap - 1e-3f);
  }
}

TEST_F(LegacyPrototypesTest, ASlimeThatTouchesTheSameWallTwiceInARowTurnsOnlyOnce) {
  Solid("Block", {0.0f, -1.0f, 0.0f}, {20.0f, 1.0f});
  Solid("Wall", {1.2f, 0.5f, 0.0f}, {0.5f, 2.0f});
  // The slime rests on the floor, whose top is at -0.5, with its edge at 0.7 and the wall's near
  // face at 0.95.
  auto* slime = Body<game::Slime>({0.4f, -0.2f, 0.0f}, 0.3f);
  h.StepSeconds(1.5f);
  // Proves the first touch happened; without it the second one below would not be a repeat.
  ASSERT_NE(slime->lastWallTouched.get(), nullptr);
  h.StepSeconds(1.0f);
  // Turned away from the wall; pushed back against it, it does not turn again.
  const float facing = slime->transform()->localScale().x;
  EXPECT_LT(facing, 0.0f);
  // The edge now reaches 0.66 + 0.3 = 0.96, just past the wall's face at 0.95, so the two touch
  // again.
  slime->transform()->SetPosition({0.66f, -0.2f, 0.0f});
  h.StepSeconds(1.2f);
  EXPECT_FALSE(slime->needsToTurnAround);
  EXPECT_EQ(slime->transform()->localScale().x, facing);
}

TEST_F(LegacyPrototypesTest, AQuillThatMeetsTwoMonstersAtOnceHurtsOnlyTheFirst) {
  std::vector<game::Monster*> monsters;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Monster");
    go->SetLayer(game::layers::kMonsters);
    // Both monsters share one spot, so the quill's trigger overlaps the two together.
    go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* m = go->AddComponent<game::Monster>();
    m->maxHealth = 10;
    m->health = 10;
    m->isAlive = true;
    monsters.push_back(m);
  }
  engine::GameObject* go = engine::GameObject::Create("Quill");
  go->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* circle = go->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(0.2f);
  circle->SetIsTrigger(true);
  go->AddComponent<game::Quill>();
  h.Step(3);
  // The sum is checked because either monster may count as the first; two hits would take kDamage
  // twice.
  EXPECT_EQ(monsters[0]->health + monsters[1]->health, 20 - game::Quill::kDamage);
}

TEST_F(LegacyPrototypesTest, ABatSpitsItsTeethInPairs) {
  engine::GameObject* tooth = engine::GameObject::Create("BatTooth");
  tooth->SetActive(false);
  auto* bat = Body<game::Bat>({0.0f, 2.0f, 0.0f}, 0.3f);
  bat->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
  bat->toothPrefab = tooth;
  std::vector<float> spat;
  int last = bat->toothNumber;
  for (int frame = 0; frame < 7 * 60; ++frame) {
    h.Step();
    // A change of toothNumber stands for one tooth spat.
    if (bat->toothNumber != last) spat.push_back(engine::Time::time());
    last = bat->toothNumber;
  }
  // Three teeth give one gap inside a pair and one pause after it. The 0.02 s of slack covers a
  // frame of 1/60 s, since the times are only read once a frame.
  ASSERT_GE(spat.size(), 3u);
  // First of a pair, its second a fifth of a second later, then the long pause.
  EXPECT_GE(spat[1] - spat[0], game::Bat::kMinPairGap - 0.02f);
  EXPECT_LE(spat[1] - spat[0], game::Bat::kMaxPairGap + 0.02f);
  EXPECT_GE(spat[2] - spat[1], game::Bat::kMinPause - 0.02f);
}

}  // namespace
