#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "tests/engine/core/PoseFormulas.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using posetest::Bits;
using posetest::FormulaInversePoint;

namespace {

// A grandparent, a parent and a child, each with its own pose.
struct Chain {
  GameObject* top;
  GameObject* middle;
  GameObject* leaf;
};

Chain MakeChain(const std::string& prefix) {
  Chain c{GameObject::Create(prefix + "Top"), nullptr, nullptr};
  c.middle = GameObject::Create(prefix + "Middle", c.top);
  c.leaf = GameObject::Create(prefix + "Leaf", c.middle);
  c.top->transform()->SetLocalPosition({10.0f, -2.0f, 0.0f});
  c.top->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  c.top->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
  c.middle->transform()->SetLocalPosition({1.0f, 0.5f, 0.0f});
  c.middle->transform()->SetLocalEulerAngles({0.0f, 0.0f, -45.0f});
  c.leaf->transform()->SetLocalPosition({0.0f, 1.5f, 0.2f});
  c.leaf->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
  return c;
}

void ExpectSamePose(const Transform& got, const Transform& want, const std::string& what) {
  EXPECT_EQ(got.position(), want.position()) << what;
  EXPECT_TRUE(got.rotation() == want.rotation()) << what;
  EXPECT_EQ(got.lossyScale(), want.lossyScale()) << what;
}

// The world pose by its formula, step by step from the local poses, with nothing kept: what a
// kept or shortened pose must equal to the last bit.
Vector3 FormulaPoint(const Transform* t, Vector3 p) {
  for (; t; t = t->parent()) {
    p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
  }
  return p;
}
Vector3 FormulaPosition(const Transform& t) {
  return FormulaPoint(t.parent(), t.localPosition());
}
Quaternion FormulaRotation(const Transform& t) {
  return t.parent() ? FormulaRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
Vector3 FormulaScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(FormulaScale(*t.parent()), t.localScale()) : t.localScale();
}

// Every world value of t, read now, against its formula.
void ExpectFormulaPose(const Transform& t, Vector3 probe, const std::string& what) {
  EXPECT_EQ(Bits(t.position()), Bits(FormulaPosition(t))) << what << ": position";
  EXPECT_EQ(Bits(t.rotation()), Bits(FormulaRotation(t))) << what << ": rotation";
  EXPECT_EQ(Bits(t.lossyScale()), Bits(FormulaScale(t))) << what << ": scale";
  EXPECT_EQ(Bits(t.TransformPoint(probe)), Bits(FormulaPoint(&t, probe))) << what << ": point";
  EXPECT_EQ(Bits(t.InverseTransformPoint(probe)), Bits(FormulaInversePoint(t, probe)))
      << what << ": inverse point";
}

constexpr float kInf = std::numeric_limits<float>::infinity();

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

// A world pose read once is kept; after any change above it, it must read as the pose of the
// same hierarchy built afresh in its final state, never the one kept from before.
TEST_F(TransformTest, AWorldPoseReadBeforeAChangeAboveItFollowsTheChange) {
  struct Case {
    const char* name;
    std::function<void(Chain&)> change;
  };
  const std::vector<Case> cases = {
      {"grandparent moved",
       [](Chain& c) {
         c.top->transform()->SetPosition({-4, 7, 1});
       }},
      {"grandparent turned",
       [](Chain& c) {
         c.top->transform()->SetLocalEulerAngles({0, 0, 120});
       }},
      {"grandparent scaled",
       [](Chain& c) {
         c.top->transform()->SetLocalScale({1, 3, 1});
       }},
      {"parent moved",
       [](Chain& c) {
         c.middle->transform()->Translate({0.5f, 0, 0});
       }},
      {"parent turned",
       [](Chain& c) {
         c.middle->transform()->Rotate({0, 0, 10});
       }},
      {"parent re-parented, keeping its local pose",
       [](Chain& c) { c.middle->transform()->SetParent(nullptr, false); }},
      {"leaf moved to the root, keeping its world pose",
       [](Chain& c) { c.leaf->transform()->SetParent(nullptr); }},
  };
  for (const Case& tc : cases) {
    Chain cached = MakeChain(std::string("Cached") + tc.name);
    // Read every pose, so that each is kept from here on.
    for (GameObject* go : {cached.top, cached.middle, cached.leaf}) {
      (void)go->transform()->position();
      (void)go->transform()->rotation();
      (void)go->transform()->lossyScale();
    }
    tc.change(cached);
    Chain fresh = MakeChain(std::string("Fresh") + tc.name);
    tc.change(fresh);
    ExpectSamePose(*cached.leaf->transform(), *fresh.leaf->transform(), tc.name);
    ExpectSamePose(*cached.middle->transform(), *fresh.middle->transform(), tc.name);
  }
}

TEST_F(TransformTest, ASpritesBoxFollowsAMovedParentAndAChangedLook) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* go = GameObject::Create("Sprite", parent);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::Sprite::Rectangle({2.0f, 1.0f}, engine::Color::white()));
  EXPECT_EQ(sprite->cachedBounds().center, sprite->bounds().center);
  parent->transform()->SetPosition({3, 4, 0});
  EXPECT_EQ(sprite->cachedBounds().center, sprite->bounds().center);
  EXPECT_EQ(sprite->cachedBounds().center, Vector3(3, 4, 0));
  sprite->SetSprite(engine::Sprite::Rectangle({6.0f, 1.0f}, engine::Color::white()));
  EXPECT_EQ(sprite->cachedBounds().size(), sprite->bounds().size());
  EXPECT_FLOAT_EQ(sprite->cachedBounds().size().x, 6.0f);
}

// A slow scale animation moves by far less than a millionth a frame: every such step must land,
// in the local scale, in the world scale below and in a sprite's box, or the animation stalls.
TEST_F(TransformTest, ATinyScaleChangeIsKeptAndReachesEverythingBelow) {
  const struct {
    const char* name;
    Vector3 from;
    Vector3 scale;
  } cases[] = {
      {"x a little up", {1.0f, 1.0f, 1.0f}, {1.000002f, 1.0f, 1.0f}},
      {"y a little down", {1.0f, 1.0f, 1.0f}, {1.0f, 0.999999f, 1.0f}},
      {"z by one bit", {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, std::nextafter(1.0f, 2.0f)}},
      {"x to minus zero", {0.0f, 1.0f, 1.0f}, {-0.0f, 1.0f, 1.0f}},
  };
  for (const auto& tc : cases) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* sprite = child->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Rectangle({2.0f, 1.0f}, engine::Color::white()));
    parent->transform()->SetLocalScale(tc.from);
    // Read once first, so that a change that does not land leaves the old values kept.
    (void)child->transform()->lossyScale();
    (void)sprite->cachedBounds();

    parent->transform()->SetLocalScale(tc.scale);
    EXPECT_EQ(Bits(parent->transform()->localScale()), Bits(tc.scale)) << tc.name;
    EXPECT_EQ(Bits(child->transform()->lossyScale()), Bits(tc.scale)) << tc.name;
    EXPECT_EQ(sprite->cachedBounds().center, sprite->bounds().center) << tc.name;
    EXPECT_EQ(sprite->cachedBounds().size(), sprite->bounds().size()) << tc.name;
  }

  GameObject* grown = GameObject::Create("Grown");
  for (int frame = 0; frame < 1000; ++frame) {
    Vector3 s = grown->transform()->localScale();
    s.x += 1e-6f;
    grown->transform()->SetLocalScale(s);
  }
  EXPECT_GT(grown->transform()->localScale().x, 1.0009f) << "a thousand tiny steps add up";
}

// A level of a chain: its local pose, the rotation as given (it is stored normalised).
struct Level {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
};

std::vector<GameObject*> MakeChainOf(const std::vector<Level>& levels) {
  std::vector<GameObject*> chain;
  for (const Level& level : levels) {
    GameObject* go = GameObject::Create("Level", chain.empty() ? nullptr : chain.back());
    go->transform()->SetLocalPosition(level.position);
    go->transform()->SetLocalRotation(level.rotation);
    go->transform()->SetLocalScale(level.scale);
    chain.push_back(go);
  }
  return chain;
}

// A named chain of levels, top first, for the tables below.
struct ChainCase {
  const char* name;
  std::vector<Level> levels;
};

// Unturned, unscaled levels, each the same shift from the one above.
std::vector<Level> StraightChain(int levels, float xStep, float y) {
  std::vector<Level> chain;
  for (int i = 0; i < levels; ++i) {
    chain.push_back({{xStep * static_cast<float>(i), y, 0.0f}, Quaternion::identity()});
  }
  return chain;
}

// World poses are worked out with shortcuts (a step that turns nothing, a child at its
// parent's origin, a parent's rotation or a child's taken whole): each must read as the formula
// gives it, to the sign of every zero, however the chain is read and moved.
TEST_F(TransformTest, WorldPosesReadAsTheirFormulaToTheLastBit) {
  const Quaternion none = Quaternion::identity();
  const Quaternion turned = Quaternion::Euler(0, 0, 30);
  const Quaternion negativeZeros(-0.0f, 0.0f, -0.0f, 1.0f);
  const std::vector<Level> deep = StraightChain(12, 0.1f, -0.3f);
  const std::vector<ChainCase> cases = {
      {"at the origins", {{{}, none}, {{}, none}, {{}, none}}},
      {"children at their parents' origins under a moved top",
       {{{7.25f, -3.0f, 0.0f}, none}, {{}, none}, {{}, none}}},
      {"negative zeros in the positions",
       {{{-0.0f, 2.0f, 0.0f}, none}, {{1.5f, -0.0f, -0.0f}, none}, {{-0.0f, -0.0f, 0.0f}, none}}},
      {"a mirrored middle",
       {{{1.0f, 2.0f, 0.0f}, none},
        {{0.5f, 0.0f, 0.0f}, none, {-1, 1, 1}},
        {{0.25f, 1.0f, 0}, none}}},
      {"a turned top", {{{1.0f, 2.0f, 0.0f}, turned}, {{0.5f, 0.0f, 0.0f}, none}, {{}, none}}},
      {"a turned leaf", {{{1.0f, 2.0f, 0.0f}, none}, {{}, none}, {{0.3f, 0.1f, 0.0f}, turned}}},
      {"a half turn",
       {{{1.0f, 2.0f, 0.0f}, Quaternion::Euler(0, 0, 180)}, {{0.5f, 0.5f, 0}, none}}},
      {"a turn in three axes",
       {{{1.0f, 2.0f, 3.0f}, Quaternion::Euler(10, 20, 30)}, {{0.5f, 0.5f, 0.5f}, turned}}},
      {"a rotation of negative zeros", {{{1.0f, 2.0f, 0.0f}, negativeZeros}, {{0, 1, 0}, none}}},
      {"a leaf with a rotation of negative zeros",
       {{{1.0f, 2.0f, 0.0f}, turned}, {{0, 1, 0}, negativeZeros}}},
      {"a real part of -1", {{{1.0f, 2.0f, 0.0f}, {0, 0, 0, -1}}, {{0.5f, 0, 0}, none}}},
      {"a squashed middle",
       {{{1.0f, 2.0f, 0.0f}, none}, {{0.5f, 0.0f, 0.0f}, none, {0, 1, 1}}, {{1, 1, 0}, none}}},
      {"a deep chain of fractions", deep},
      {"an infinite position at the top", {{{kInf, 0.0f, 0.0f}, none}, {{1, 0, 0}, none}}},
      {"an infinite position under a turn", {{{}, turned}, {{kInf, 1, 0}, none}, {{}, none}}},
      {"an infinite scale", {{{1.0f, 0, 0}, none, {kInf, 1, 1}}, {{0, 1, 0}, none}}},
      {"a sum that overflows", {{{3e38f, 0, 0}, none}, {{3e38f, 0, 0}, none}, {{}, none}}},
  };
  const Vector3 probe(0.75f, -0.0f, 0.0f);
  for (const ChainCase& tc : cases) {
    // Read from the leaf up (nothing kept yet), and from the top down (parents kept first).
    for (bool leafFirst : {true, false}) {
      const std::vector<GameObject*> chain = MakeChainOf(tc.levels);
      const std::string what = std::string(tc.name) + (leafFirst ? ", leaf first" : ", top first");
      for (size_t i = 0; i < chain.size(); ++i) {
        const Transform& t = *chain[leafFirst ? chain.size() - 1 - i : i]->transform();
        ExpectFormulaPose(t, probe, what);
      }
      // Moved between reads: the middle, then the top.
      chain[chain.size() / 2]->transform()->SetLocalPosition({0.0f, -0.0f, 0.0f});
      for (GameObject* go : chain) ExpectFormulaPose(*go->transform(), probe, what + ", moved");
      chain.front()->transform()->SetLocalEulerAngles({0, 0, 90});
      for (GameObject* go : chain) ExpectFormulaPose(*go->transform(), probe, what + ", turned");
    }
  }
}

// A world point is taken down a chain with shortcuts (an unturned step shifts only, a unit
// scale divides nothing): every point, on every chain a body may sit under, must come out as
// the whole walk gives it, to the sign of every zero; and a position set there must be kept as
// that walk's point, or refused where the walk gives no number.
TEST_F(TransformTest, APointTakenDownAChainReadsAsTheWholeWalkToTheLastBit) {
  const Quaternion none = Quaternion::identity();
  const Quaternion turned = Quaternion::Euler(0, 0, 30);
  const Quaternion negativeZeros(-0.0f, 0.0f, -0.0f, 1.0f);
  const std::vector<Level> nested = StraightChain(6, 0.3f, -1.25f);
  const std::vector<ChainCase> cases = {
      {"a room at the origin", {{{}, none}, {{}, none}}},
      {"a room moved off the origin", {{{96.0f, -7.5f, 0.0f}, none}, {{1.5f, 0.0f, 0.0f}, none}}},
      {"negative zeros in the positions", {{{-0.0f, 3.0f, -0.0f}, none}, {{2.0f, -0.0f, 0}, none}}},
      {"a turned room", {{{4.0f, 1.0f, 0.0f}, turned}, {{1.5f, 0.5f, 0.0f}, none}}},
      {"a rotation of negative zeros", {{{4.0f, 1.0f, 0.0f}, negativeZeros}, {{1, 0, 0}, none}}},
      {"a scaled room", {{{4.0f, 1.0f, 0.0f}, none, {3, 0.5f, 1}}, {{1.5f, 0.5f, 0}, none}}},
      {"a mirrored room", {{{4.0f, 1.0f, 0.0f}, none, {-1, 1, 1}}, {{1.5f, 0.5f, 0}, none}}},
      {"a squashed room", {{{4.0f, 1.0f, 0.0f}, none, {0, 1, -0.0f}}, {{1.5f, 0.5f, 0}, none}}},
      {"a turned and mirrored middle",
       {{{4.0f, 1.0f, 0.0f}, none}, {{1.5f, 0.5f, 0}, turned, {-1, 1, 1}}, {{0, 2, 0}, none}}},
      {"a nested chain of fractions", nested},
      {"an infinite scale", {{{1.0f, 0, 0}, none, {kInf, 1, 1}}, {{0, 1, 0}, none}}},
  };
  const std::vector<Vector3> probes = {
      {0.75f, 2.5f, 0.0f},  {-0.0f, 2.5f, 0.0f}, {0.0f, -0.0f, -0.0f},
      {96.0f, -7.5f, 0.0f}, {4.0f, 1.0f, 0.0f},  {1e-30f, -3e38f, 0.0f},
      {kInf, 1.0f, 0.0f},   {-kInf, kInf, 0.0f}, {3e38f, 3e38f, 0.0f},
  };
  for (const ChainCase& tc : cases) {
    const std::vector<GameObject*> chain = MakeChainOf(tc.levels);
    Transform& leaf = *chain.back()->transform();
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform()->SetLocalPosition({-2.0f, 0.5f, 0.0f});
    for (int pass = 0; pass < 2; ++pass) {
      const std::string what = std::string(tc.name) + (pass ? ", re-parented" : "");
      for (Vector3 probe : probes) {
        EXPECT_EQ(Bits(leaf.InverseTransformPoint(probe)), Bits(FormulaInversePoint(leaf, probe)))
            << what << ", probe (" << probe.x << ", " << probe.y << ", " << probe.z << ")";
        const Vector3 kept = leaf.localPosition();
        const Vector3 want = FormulaInversePoint(*leaf.parent(), probe);
        const bool number = !std::isnan(want.x) && !std::isnan(want.y) && !std::isnan(want.z);
        leaf.SetPosition(probe);
        EXPECT_EQ(Bits(leaf.localPosition()), Bits(number ? want : kept))
            << what << ", set to (" << probe.x << ", " << probe.y << ", " << probe.z << ")";
        leaf.SetLocalPosition({0.5f, -0.25f, 0.0f});
      }
      // Taken out of the chain and put back under another parent: the walk is the new chain's.
      chain[chain.size() - 2]->transform()->SetParent(elsewhere->transform(), pass == 0);
    }
  }
}

// Every mix of signed zeros, ones and halves in the parts of a parent's rotation and of its
// child's: where one of the two turns nothing, the product is left out only where it would
// give the other back to the bit.
TEST_F(TransformTest, ARotationUnderAParentReadsAsTheirProductForEverySignOfZero) {
  std::vector<Quaternion> rotations;
  const float axisParts[] = {0.0f, -0.0f, 0.5f, -1.0f};
  const float realParts[] = {1.0f, -1.0f, 0.0f, -0.0f, 0.5f};
  for (float x : axisParts) {
    for (float y : axisParts) {
      for (float z : axisParts) {
        for (float w : realParts) rotations.emplace_back(x, y, z, w);
      }
    }
  }
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  for (Quaternion p : rotations) {
    parent->transform()->SetLocalRotation(p);
    for (Quaternion c : rotations) {
      child->transform()->SetLocalRotation(c);
      const Quaternion want =
          parent->transform()->localRotation() * child->transform()->localRotation();
      ASSERT_EQ(Bits(child->transform()->rotation()), Bits(want))
          << "parent (" << p.x << ", " << p.y << ", " << p.z << ", " << p.w << "), child (" << c.x
          << ", " << c.y << ", " << c.z << ", " << c.w << ")";
    }
  }
}

// Random forests of transforms read in random order and changed between reads, from tricky
// values: signed zeros, mirrored and squashed scales, turns in one and three axes.
TEST_F(TransformTest, RandomHierarchiesReadAsTheirFormulaToTheLastBit) {
  std::mt19937 random(25);
  auto pick = [&random](const auto& pool) {
    return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(random)];
  };
  auto anyFloat = [&random] {
    return std::uniform_real_distribution<float>(-40.0f, 40.0f)(random);
  };
  // Zeros of both signs are most of the pool: where they meet decides the sign of a zero.
  const float coordinates[] = {0.0f, -0.0f, 0.0f, -0.0f, 1.0f, -2.5f, 0.1f, 1e-30f, 3.0f};
  const float scales[] = {1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 2.0f, 0.5f, 0.0f, -0.0f};
  auto position = [&] {
    auto one = [&] { return random() % 3 == 0 ? anyFloat() : pick(coordinates); };
    return Vector3(one(), one(), random() % 4 == 0 ? pick(coordinates) : 0.0f);
  };
  auto rotation = [&] {
    switch (random() % 5) {
      case 0:
        return Quaternion::Euler(0, 0, anyFloat() * 9.0f);
      case 1:
        return Quaternion::Euler(anyFloat() * 9.0f, anyFloat() * 9.0f, anyFloat() * 9.0f);
      case 2:
        return Quaternion(-0.0f, random() % 2 ? 0.0f : -0.0f, -0.0f, 1.0f);
      default:
        return Quaternion::identity();
    }
  };
  auto scale = [&] {
    return Vector3(pick(scales), pick(scales), random() % 6 ? 1.0f : pick(scales));
  };

  constexpr int kForests = 400;
  constexpr int kTransforms = 14;
  constexpr int kSteps = 60;
  for (int forest = 0; forest < kForests; ++forest) {
    std::vector<Transform*> all;
    for (int i = 0; i < kTransforms; ++i) {
      // Mostly under an earlier one, so chains grow deep.
      GameObject* parent =
          all.empty() || random() % 5 == 0 ? nullptr : all[random() % all.size()]->gameObject();
      Transform* t = GameObject::Create("Random", parent)->transform();
      t->SetLocalPosition(position());
      t->SetLocalRotation(rotation());
      t->SetLocalScale(scale());
      all.push_back(t);
    }
    for (int step = 0; step < kSteps; ++step) {
      Transform* t = all[random() % all.size()];
      const std::string what =
          "forest " + std::to_string(forest) + ", step " + std::to_string(step);
      switch (random() % 8) {
        case 0:
          t->SetLocalPosition(position());
          break;
        case 1:
          t->SetLocalRotation(rotation());
          break;
        case 2:
          t->SetLocalScale(scale());
          break;
        case 3: {
          Transform* to = all[random() % all.size()];
          // Re-parenting keeps the world pose through the same formulas.
          if (to != t && !to->IsChildOf(t)) t->SetParent(to, random() % 2 == 0);
          break;
        }
        default:
          ExpectFormulaPose(*t, position(), what);
      }
    }
    for (Transform* t : all) ExpectFormulaPose(*t, position(), "forest " + std::to_string(forest));
  }

  // Short chains of little but zeros, ones and mirrors, where a zero's sign is easiest to lose.
  const float signs[] = {0.0f, -0.0f, 1.0f};
  const float mirrors[] = {1.0f, -1.0f};
  const Quaternion turns[] = {Quaternion::identity(), Quaternion(-0.0f, -0.0f, -0.0f, 1.0f),
                              Quaternion::Euler(0, 0, 90), Quaternion::Euler(0, 180, 0)};
  std::vector<Transform*> chain;
  for (int i = 0; i < 4; ++i) {
    chain.push_back(
        GameObject::Create("Zeros", chain.empty() ? nullptr : chain.back()->gameObject())
            ->transform());
  }
  constexpr int kZeroChains = 20000;
  for (int i = 0; i < kZeroChains; ++i) {
    for (Transform* t : chain) {
      t->SetLocalPosition({pick(signs), pick(signs), pick(signs)});
      t->SetLocalRotation(random() % 3 == 0 ? pick(turns) : Quaternion::identity());
      t->SetLocalScale({pick(mirrors), pick(mirrors), pick(mirrors)});
    }
    // The middle first, sometimes, so that the leaf's walk can stop at a kept position.
    if (random() % 2 == 0) (void)chain[1 + random() % 2]->position();
    ASSERT_EQ(Bits(chain.back()->position()), Bits(FormulaPosition(*chain.back())))
        << "zero chain " << i;
  }
}

// Setting position and rotation in one change leaves every pose of the object and of what
// lies below it as the two separate writes would, to the last bit: at the root and under a
// turned, scaled chain, through world and local values, for a -0 and for a position that is
// not a number (refused, the rotation still taken).
TEST_F(TransformTest, PositionAndRotationInOneChangeLeaveThePoseOfTwoWrites) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    bool underChain;
    bool world;
    Vector3 position;
    float turnDeg;
    bool taken;
  };
  const Case cases[] = {
      {"root, local", false, false, {3.25f, -1.5f, 0.5f}, 37.0f, true},
      {"root, world, -0", false, true, {-0.0f, 2.0f, -0.0f}, -12.5f, true},
      {"chain, local", true, false, {0.75f, 4.0f, 0.0f}, 181.0f, true},
      {"chain, world", true, true, {-6.0f, 0.125f, 1.0f}, 0.001f, true},
      {"chain, world, not a number", true, true, {nan, 1.0f, 0.0f}, 90.0f, false},
  };
  for (const Case& c : cases) {
    const Chain apart = MakeChain(std::string(c.name) + " apart ");
    const Chain together = MakeChain(std::string(c.name) + " together ");
    auto target = [&c](const Chain& chain) {
      return c.underChain ? chain.middle->transform() : chain.top->transform();
    };
    Transform* a = target(apart);
    Transform* b = target(together);
    // Read first, so that kept world values have to be let go of.
    (void)apart.leaf->transform()->position();
    (void)together.leaf->transform()->position();
    const Quaternion turn = Quaternion::AngleAxis(c.turnDeg, Vector3::forward());
    bool taken;
    if (c.world) {
      const Quaternion rotation = turn * a->rotation();
      a->SetPosition(c.position);
      a->SetRotation(rotation);
      taken = b->SetPositionAndRotation(c.position, turn * b->rotation());
    } else {
      const Quaternion rotation = turn * a->localRotation();
      a->SetLocalPosition(c.position);
      a->SetLocalRotation(rotation);
      taken = b->SetLocalPositionAndRotation(c.position, turn * b->localRotation());
    }
    EXPECT_EQ(taken, c.taken) << c.name;
    EXPECT_EQ(Bits(b->localPosition()), Bits(a->localPosition())) << c.name;
    EXPECT_EQ(Bits(b->localRotation()), Bits(a->localRotation())) << c.name;
    for (auto [x, y] :
         {std::pair{a, b}, std::pair{apart.leaf->transform(), together.leaf->transform()}}) {
      EXPECT_EQ(Bits(y->position()), Bits(x->position())) << c.name;
      EXPECT_EQ(Bits(y->rotation()), Bits(x->rotation())) << c.name;
      ExpectFormulaPose(*y, {0.5f, -0.25f, 0.0f}, c.name);
    }
  }
}

}  // namespace
