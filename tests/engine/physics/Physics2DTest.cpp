#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/QueryTriggerInteraction.h"
#include "tests/engine/physics/PhysicsTest.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::QueryTriggerInteraction;
using engine::RaycastHit2D;
using engine::Vector2;
using Names = std::vector<std::string>;

namespace {

constexpr int kLayerMid = 8;

// A row of static 1x1 crates on the x axis at x = 2 ("Near"), 4 ("Mid", on its own layer) and
// 6 ("Far"), made far first, and a thin trigger ("Mist") at x = 3, made last.
class Physics2DTest : public physicstest::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    far_ = Crate("Far", 6.0f);
    near_ = Crate("Near", 2.0f);
    mid_ = Crate("Mid", 4.0f);
    mid_->SetLayer(kLayerMid);
    Box(Make("Mist", {3.0f, 0.0f}), {0.5f, 2.0f}, true);
  }
  GameObject* Crate(const std::string& name, float x) {
    GameObject* go = Make(name, {x, 0.0f});
    Box(go, {1.0f, 1.0f});
    return go;
  }
  static Names NamesOf(const std::vector<Collider2D*>& colliders) {
    Names out;
    for (const Collider2D* c : colliders) out.push_back(c->name());
    return out;
  }
  static Names NamesOf(const std::vector<RaycastHit2D>& hits) {
    Names out;
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->name());
    return out;
  }
  static void ExpectHit(const RaycastHit2D& hit, const char* name, float distance, Vector2 point,
                        Vector2 normal) {
    ASSERT_TRUE(hit) << "expected to hit " << name;
    EXPECT_EQ(hit.collider->name(), name);
    EXPECT_NEAR(hit.distance, distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, point.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, point.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, normal.y, 1e-4f);
  }

  GameObject* far_ = nullptr;
  GameObject* near_ = nullptr;
  GameObject* mid_ = nullptr;
};

constexpr int kAllButMid = ~(1 << kLayerMid);

TEST_F(Physics2DTest, OverlapsListCollidersInCreationOrder) {
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f)),
            (Names{"Near", "Mid", "Mist"}));
  EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.0f}, 1.2f)->name(), "Near");
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({4.0f, 0.0f}, {4.4f, 0.2f}, 0.0f)),
            (Names{"Far", "Near", "Mid", "Mist"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapAreaAll({4.1f, 0.1f}, {1.9f, -0.1f})),
            (Names{"Near", "Mid", "Mist"}));
  EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 0.4f})->name(), "Near");
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f})->name(), "Mist");
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 1.5f}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0.0f, 0.0f}).empty());
}

TEST_F(Physics2DTest, NonAllocOverlapsFillTheBufferInOrderAndCount) {
  std::array<Collider2D*, 2> two{};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3.0f, 0.0f}, 1.2f, two), 2);
  EXPECT_EQ(NamesOf(std::vector<Collider2D*>(two.begin(), two.end())), (Names{"Near", "Mid"}));
  std::array<Collider2D*, 8> eight{};
  EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({4.0f, 0.0f}, {4.4f, 0.2f}, 0.0f, eight), 4);
  EXPECT_EQ(Physics2D::OverlapAreaNonAlloc({1.9f, -0.1f}, {4.1f, 0.1f}, eight), 3);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({6.0f, 0.0f}, eight), 1);
  EXPECT_EQ(eight[0], far_->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({6.0f, 0.0f}, std::span<Collider2D*>()), 0);
}

TEST_F(Physics2DTest, OverlapBoxTurnsWithItsAngle) {
  // Upright, the sliver dips into Near's top; turned a quarter, it lies above it.
  EXPECT_NE(Physics2D::OverlapBox({2.0f, 1.0f}, {0.2f, 1.2f}, 0.0f), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({2.0f, 1.0f}, {0.2f, 1.2f}, 90.0f), nullptr);
}

TEST_F(Physics2DTest, QueriesRespectLayerMasksAndTheTriggerOption) {
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f, kAllButMid)),
            (Names{"Near", "Mist"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f, 1 << kLayerMid)),
            (Names{"Mid"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f, Physics2D::AllLayers,
                                                QueryTriggerInteraction::Ignore)),
            (Names{"Near", "Mid"}));
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, kAllButMid)),
            (Names{"Near", "Mist", "Far"}));

  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
  EXPECT_EQ(
      Physics2D::OverlapPoint({3.0f, 0.0f}, Physics2D::AllLayers, QueryTriggerInteraction::Collide)
          ->name(),
      "Mist");
  EXPECT_EQ(NamesOf(Physics2D::LinecastAll({0.0f, 0.0f}, {4.0f, 0.0f})), (Names{"Near", "Mid"}));
}

TEST_F(Physics2DTest, RaycastsReportHitsAlongTheRayNearestFirst) {
  ExpectHit(Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f), "Near", 1.5f, {1.5f, 0.0f},
            {-1.0f, 0.0f});
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f).fraction, 0.15f, 1e-5f);
  EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1.0f));
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));

  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(NamesOf(all), (Names{"Near", "Mist", "Mid", "Far"}));
  ASSERT_EQ(all.size(), 4u);
  EXPECT_NEAR(all[1].distance, 2.75f, 1e-4f);
  EXPECT_NEAR(all[3].distance, 5.5f, 1e-4f);

  std::array<RaycastHit2D, 2> two;
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, two, 10.0f), 2);
  EXPECT_EQ(two[1].collider->name(), "Mist");

  // Coming down onto Mid's top face.
  ExpectHit(Physics2D::Raycast({4.2f, 3.0f}, {0.0f, -1.0f}), "Mid", 2.5f, {4.2f, 0.5f},
            {0.0f, 1.0f});
}

TEST_F(Physics2DTest, LinecastsStopAtTheirEnd) {
  ExpectHit(Physics2D::Linecast({0.0f, 0.0f}, {4.0f, 0.0f}), "Near", 1.5f, {1.5f, 0.0f},
            {-1.0f, 0.0f});
  EXPECT_EQ(NamesOf(Physics2D::LinecastAll({0.0f, 0.0f}, {4.0f, 0.0f})),
            (Names{"Near", "Mist", "Mid"}));
  EXPECT_EQ(NamesOf(Physics2D::LinecastAll({4.0f, 0.0f}, {0.0f, 0.0f}, kAllButMid)),
            (Names{"Mist", "Near"}));
  std::array<RaycastHit2D, 8> hits;
  EXPECT_EQ(Physics2D::LinecastNonAlloc({0.0f, 0.0f}, {3.0f, 0.0f}, hits), 2);
  EXPECT_FALSE(Physics2D::Linecast({0.0f, 0.0f}, {1.4f, 0.0f}));
}

TEST_F(Physics2DTest, CircleCastsReportWhereTheCircleFirstTouches) {
  RaycastHit2D hit = Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 10.0f);
  ExpectHit(hit, "Near", 1.0f, {1.5f, 0.0f}, {-1.0f, 0.0f});
  EXPECT_NEAR(hit.centroid.x, 1.0f, 1e-4f);

  // Passing above the face, the circle clips Near's top corner.
  float along = 1.5f - std::sqrt(0.25f - 0.0625f);
  ExpectHit(Physics2D::CircleCast({0.0f, 0.75f}, 0.5f, {1.0f, 0.0f}, 10.0f), "Near", along,
            {1.5f, 0.5f}, {(along - 1.5f) / 0.5f, 0.5f});

  std::vector<RaycastHit2D> all = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(NamesOf(all), (Names{"Near", "Mist", "Mid", "Far"}));
  ASSERT_EQ(all.size(), 4u);
  EXPECT_NEAR(all[1].distance, 2.25f, 1e-4f);
  EXPECT_NEAR(all[2].distance, 3.0f, 1e-4f);

  std::array<RaycastHit2D, 3> three;
  EXPECT_EQ(Physics2D::CircleCastNonAlloc({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, three, 2.5f), 2);
  EXPECT_FALSE(Physics2D::CircleCast({0.0f, 2.0f}, 0.5f, {1.0f, 0.0f}, 10.0f, kAllButMid,
                                     QueryTriggerInteraction::Ignore));
}

TEST_F(Physics2DTest, CastsStartingInsideHitAtOnceUnlessToldNotTo) {
  ExpectHit(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}), "Near", 0.0f, {2.0f, 0.0f},
            {-1.0f, 0.0f});
  ExpectHit(Physics2D::CircleCast({2.0f, 0.8f}, 0.5f, {1.0f, 0.0f}), "Near", 0.0f, {2.0f, 0.8f},
            {-1.0f, 0.0f});
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_EQ(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}).collider->name(), "Mist");
  EXPECT_EQ(Physics2D::CircleCast({2.0f, 0.8f}, 0.5f, {1.0f, 0.0f}).collider->name(), "Mist");
}

TEST_F(Physics2DTest, ZeroLengthCastsHitNothingAndBadArgumentsAreLogged) {
  EXPECT_FALSE(Physics2D::Raycast({2.0f, 0.0f}, {0.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}, 0.0f));
  EXPECT_FALSE(Physics2D::Linecast({2.0f, 0.0f}, {2.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::CircleCast({2.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 0.0f));
  EXPECT_FALSE(h.LogContains("Physics2D"));

  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics2D::Raycast({nan, 0.0f}, {1.0f, 0.0f}));
  EXPECT_TRUE(h.LogContains("Physics2D.Raycast: arguments must be finite; no hits."));
  EXPECT_TRUE(Physics2D::CircleCastAll({0.0f, 0.0f}, -1.0f, {1.0f, 0.0f}).empty());
  EXPECT_TRUE(h.LogContains("Physics2D.CircleCastAll: radius must not be negative"));
  EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, -1.0f), nullptr);
  EXPECT_TRUE(h.LogContains("Physics2D.OverlapCircle: size must be positive; no hits."));
  EXPECT_EQ(Physics2D::OverlapBox({2.0f, 0.0f}, {0.0f, 1.0f}, 0.0f), nullptr);
  EXPECT_TRUE(h.LogContains("Physics2D.OverlapBox: size must be positive; no hits."));
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, nan}), nullptr);
  StepFixed(2);
}

TEST_F(Physics2DTest, QueriesSeeATransformMoveAfterSyncTransforms) {
  near_->transform()->SetPosition({2.0f, 10.0f, 0.0f});
  // Until the next step (or a sync) the physics still has it where it was.
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f})->name(), "Near");
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 10.0f})->name(), "Near");
}

TEST_F(Physics2DTest, ResultsRepeatExactlyQueryAfterQuery) {
  std::vector<RaycastHit2D> first = Physics2D::CircleCastAll({0.0f, 0.3f}, 0.4f, {1.0f, 0.1f});
  for (int i = 0; i < 3; ++i) {
    std::vector<RaycastHit2D> again = Physics2D::CircleCastAll({0.0f, 0.3f}, 0.4f, {1.0f, 0.1f});
    ASSERT_EQ(again.size(), first.size());
    for (size_t k = 0; k < first.size(); ++k) {
      EXPECT_EQ(again[k].collider, first[k].collider);
      EXPECT_EQ(again[k].distance, first[k].distance);
    }
  }
}

}  // namespace
