/*
 * Checks the overlap, ray, line and circle-cast queries, first against a small row of crates whose
 * answers can be worked out by hand, then against a crowded field. For the field, expected answers
 * come from slower routes: a full gather cut to a number of hits, each collider asked about a
 * point, or each Box2D shape asked about a ray. The field comes from a fixed pseudo-random
 * sequence, so a failure repeats. Shapes reach the queries after a physics step or a sync, which
 * is why building is followed by StepFixed.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/EdgeCollider2D.h"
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

// Any layer but the default would do; it lets the masks below single out Mid.
constexpr int kLayerMid = 8;

// A row of static 1x1 crates on the x axis at x = 2 ("Near"), 4 ("Mid", on its own layer) and
// 6 ("Far"), made far first, and a thin trigger ("Mist") at x = 3, made last.
class Physics2DTest : public physicstest::PhysicsTest {
 protected:
  // Making order (Far, Near, Mid, Mist) differs from the order along x, so a test can tell
  // creation order from nearest first. On the axis Near covers 1.5 to 2.5, Mist 2.75 to 3.25, Mid
  // 3.5 to 4.5 and Far 5.5 to 6.5.
  void SetUp() override {
    PhysicsTest::SetUp();
    far_ = Crate("Far", 6.0f);
    near_ = Crate("Near", 2.0f);
    mid_ = Crate("Mid", 4.0f);
    mid_->SetLayer(kLayerMid);
    Box(Make("Mist", {3.0f, 0.0f}), {0.5f, 2.0f}, true);
  }
  // Gets a collider but no body, which leaves it static, so it stays put through the steps.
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
  // ASSERT_TRUE leaves only this helper, not the calling test; it keeps the lines below from
  // reading the collider of an empty hit.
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

// Every bit set except bit 8.
constexpr int kAllButMid = ~(1 << kLayerMid);

TEST_F(Physics2DTest, OverlapsListCollidersInCreationOrder) {
  // The circle reaches from 1.8 to 4.2, which takes in Near, Mist and Mid but stops short of Far
  // at 5.5. Mist lies between the crates yet comes last, being the youngest.
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f)),
            (Names{"Near", "Mid", "Mist"}));
  EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 0.0f}, 1.2f)->name(), "Near");
  // The box spans 1.8 to 6.2 and so meets the whole row; Far leads although it is the furthest
  // right.
  EXPECT_EQ(NamesOf(Physics2D::OverlapBoxAll({4.0f, 0.0f}, {4.4f, 0.2f}, 0.0f)),
            (Names{"Far", "Near", "Mid", "Mist"}));
  // The corners are given upper right first: the area must not depend on which opposite corner
  // comes first.
  EXPECT_EQ(NamesOf(Physics2D::OverlapAreaAll({4.1f, 0.1f}, {1.9f, -0.1f})),
            (Names{"Near", "Mid", "Mist"}));
  EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 0.4f})->name(), "Near");
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f})->name(), "Mist");
  // Mist reaches up to y = 1 only.
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 1.5f}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0.0f, 0.0f}).empty());
}

TEST_F(Physics2DTest, NonAllocOverlapsFillTheBufferInOrderAndCount) {
  std::array<Collider2D*, 2> two{};
  // Three colliders match but two fit: the return value is the number written, not the number
  // found, and the oldest are kept.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3.0f, 0.0f}, 1.2f, two), 2);
  EXPECT_EQ(NamesOf(std::vector<Collider2D*>(two.begin(), two.end())), (Names{"Near", "Mid"}));
  std::array<Collider2D*, 8> eight{};
  EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({4.0f, 0.0f}, {4.4f, 0.2f}, 0.0f, eight), 4);
  EXPECT_EQ(Physics2D::OverlapAreaNonAlloc({1.9f, -0.1f}, {4.1f, 0.1f}, eight), 3);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({6.0f, 0.0f}, eight), 1);
  EXPECT_EQ(eight[0], far_->GetComponent<Collider2D>());
  // An empty buffer is allowed and simply receives nothing.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({6.0f, 0.0f}, std::span<Collider2D*>()), 0);
}

TEST_F(Physics2DTest, OverlapBoxTurnsWithItsAngle) {
  // Upright, the sliver dips into Near's top; turned a quarter, it lies above it.
  EXPECT_NE(Physics2D::OverlapBox({2.0f, 1.0f}, {0.2f, 1.2f}, 0.0f), nullptr);
  // Upright the box reaches down to 0.4, below Near's top at 0.5; turned, it is 0.2 high and
  // reaches down to 0.9 only.
  EXPECT_EQ(Physics2D::OverlapBox({2.0f, 1.0f}, {0.2f, 1.2f}, 90.0f), nullptr);
}

TEST_F(Physics2DTest, QueriesRespectLayerMasksAndTheTriggerOption) {
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f, kAllButMid)),
            (Names{"Near", "Mist"}));
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f, 1 << kLayerMid)),
            (Names{"Mid"}));
  // Mist is the one trigger in the row, so ignoring triggers removes it alone.
  EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 1.2f, Physics2D::AllLayers,
                                                QueryTriggerInteraction::Ignore)),
            (Names{"Near", "Mid"}));
  EXPECT_EQ(NamesOf(Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, kAllButMid)),
            (Names{"Near", "Mist", "Far"}));

  // The switch decides for queries that leave the trigger option at its default; an explicit
  // Collide still finds Mist.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
  EXPECT_EQ(
      Physics2D::OverlapPoint({3.0f, 0.0f}, Physics2D::AllLayers, QueryTriggerInteraction::Collide)
          ->name(),
      "Mist");
  EXPECT_EQ(NamesOf(Physics2D::LinecastAll({0.0f, 0.0f}, {4.0f, 0.0f})), (Names{"Near", "Mid"}));
}

TEST_F(Physics2DTest, RaycastsReportHitsAlongTheRayNearestFirst) {
  // The direction has length 2 but the distance is still 1.5: only its heading counts.
  ExpectHit(Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f), "Near", 1.5f, {1.5f, 0.0f},
            {-1.0f, 0.0f});
  // The fraction is measured against the cast's length: 1.5 of 10.
  EXPECT_NEAR(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f).fraction, 0.15f, 1e-5f);
  EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
  // The ray ends at 1, before Near's face at 1.5.
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1.0f));
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));

  std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(NamesOf(all), (Names{"Near", "Mist", "Mid", "Far"}));
  ASSERT_EQ(all.size(), 4u);
  // Mist's left face is at 3 - 0.25.
  EXPECT_NEAR(all[1].distance, 2.75f, 1e-4f);
  EXPECT_NEAR(all[3].distance, 5.5f, 1e-4f);

  // Four colliders lie on the ray; the buffer must receive the nearest two, Near and Mist, rather
  // than the oldest, which would be Far and Near.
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
  // The line ends at Mid's centre, past its face at 3.5, so Mid counts and Far does not.
  EXPECT_EQ(NamesOf(Physics2D::LinecastAll({0.0f, 0.0f}, {4.0f, 0.0f})),
            (Names{"Near", "Mist", "Mid"}));
  // Cast the other way the order turns round, since hits are sorted from the start of the line.
  EXPECT_EQ(NamesOf(Physics2D::LinecastAll({4.0f, 0.0f}, {0.0f, 0.0f}, kAllButMid)),
            (Names{"Mist", "Near"}));
  std::array<RaycastHit2D, 8> hits;
  EXPECT_EQ(Physics2D::LinecastNonAlloc({0.0f, 0.0f}, {3.0f, 0.0f}, hits), 2);
  // Ends 0.1 short of Near's face.
  EXPECT_FALSE(Physics2D::Linecast({0.0f, 0.0f}, {1.4f, 0.0f}));
}

TEST_F(Physics2DTest, CircleCastsReportWhereTheCircleFirstTouches) {
  // The distance is how far the centre travels: it stops at x = 1, half a unit before the face,
  // while the point is where the circle touches.
  RaycastHit2D hit = Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 10.0f);
  ExpectHit(hit, "Near", 1.0f, {1.5f, 0.0f}, {-1.0f, 0.0f});
  EXPECT_NEAR(hit.centroid.x, 1.0f, 1e-4f);

  // Passing above the face, the circle clips Near's top corner.
  float along = 1.5f - std::sqrt(0.25f - 0.0625f);
  // The centre passes 0.25 above the corner (1.5, 0.5), so it touches when it is sqrt(0.25 -
  // 0.0625) = 0.433 to the left, at about 1.067. The normal runs from the corner to the centre,
  // divided by the radius: about (-0.866, 0.5).
  ExpectHit(Physics2D::CircleCast({0.0f, 0.75f}, 0.5f, {1.0f, 0.0f}, 10.0f), "Near", along,
            {1.5f, 0.5f}, {(along - 1.5f) / 0.5f, 0.5f});

  std::vector<RaycastHit2D> all = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 10.0f);
  EXPECT_EQ(NamesOf(all), (Names{"Near", "Mist", "Mid", "Far"}));
  ASSERT_EQ(all.size(), 4u);
  // Each distance is the face less the radius: 2.75 - 0.5 for Mist, 3.5 - 0.5 for Mid.
  EXPECT_NEAR(all[1].distance, 2.25f, 1e-4f);
  EXPECT_NEAR(all[2].distance, 3.0f, 1e-4f);

  std::array<RaycastHit2D, 3> three;
  // Here the length is the limit, not the buffer: Near at 1 and Mist at 2.25 lie within 2.5, Mid
  // at 3 does not.
  EXPECT_EQ(Physics2D::CircleCastNonAlloc({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, three, 2.5f), 2);
  // The circle's lowest point runs at y = 1.5, above the crates and Mist alike.
  EXPECT_FALSE(Physics2D::CircleCast({0.0f, 2.0f}, 0.5f, {1.0f, 0.0f}, 10.0f, kAllButMid,
                                     QueryTriggerInteraction::Ignore));
}

TEST_F(Physics2DTest, CastsStartingInsideHitAtOnceUnlessToldNotTo) {
  // A cast that starts inside has no face to report, so the hit gives distance 0, the start as its
  // point and the reversed direction as its normal.
  ExpectHit(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}), "Near", 0.0f, {2.0f, 0.0f},
            {-1.0f, 0.0f});
  // The centre lies above Near, but the circle reaches down to 0.3 and so overlaps it from the
  // start; the reported point is the centre.
  ExpectHit(Physics2D::CircleCast({2.0f, 0.8f}, 0.5f, {1.0f, 0.0f}), "Near", 0.0f, {2.0f, 0.8f},
            {-1.0f, 0.0f});
  // With the switch off the collider around the start is left out altogether, and the cast goes on
  // to the next one.
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_EQ(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}).collider->name(), "Mist");
  EXPECT_EQ(Physics2D::CircleCast({2.0f, 0.8f}, 0.5f, {1.0f, 0.0f}).collider->name(), "Mist");
}

TEST_F(Physics2DTest, ZeroLengthCastsHitNothingAndBadArgumentsAreLogged) {
  // These start inside Near, where a cast with any length would hit at once; without length there
  // is no hit, and no complaint either.
  EXPECT_FALSE(Physics2D::Raycast({2.0f, 0.0f}, {0.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::Raycast({2.0f, 0.0f}, {1.0f, 0.0f}, 0.0f));
  EXPECT_FALSE(Physics2D::Linecast({2.0f, 0.0f}, {2.0f, 0.0f}));
  EXPECT_FALSE(Physics2D::CircleCast({2.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 0.0f));
  // Must stand before the bad arguments below, whose messages would be found in the same log.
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
  // The refused queries must leave the world able to step on.
  StepFixed(2);
}

TEST_F(Physics2DTest, QueriesSeeATransformMoveAfterSyncTransforms) {
  // Only the transform changes here; the collider follows at the sync.
  near_->transform()->SetPosition({2.0f, 10.0f, 0.0f});
  // Until the next step (or a sync) the physics still has it where it was.
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f})->name(), "Near");
  Physics2D::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 10.0f})->name(), "Near");
}

TEST_F(Physics2DTest, ResultsRepeatExactlyQueryAfterQuery) {
  // The slanted sweep gives distances that are not round numbers, and the loop compares them
  // exactly, so a change in even the last bit between equal queries shows.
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

namespace {

// What LinecastUntil must answer: the first collider tagged "Block" among the first `within`
// hits of LinecastNonAlloc.
bool IsBlock(const Collider2D& c) {
  // The same predicate is handed to LinecastUntil and used by the reference functions, so the two
  // cannot disagree about what a block is.
  return c.gameObject()->CompareTag("Block");
}

// The slow, plain answer to compare with: gather the hits, then look for a block. The buffer holds
// `within` entries, so crates ahead use up the allowance just as blocks do.
const Collider2D* FirstBlockOfNonAlloc(Vector2 start, Vector2 end, int within, int mask,
                                       QueryTriggerInteraction triggers) {
  std::vector<RaycastHit2D> hits(static_cast<size_t>(within));
  const int count = Physics2D::LinecastNonAlloc(start, end, hits, mask, triggers);
  // Stops at the count, as entries past it were never filled and have no collider to ask.
  for (int i = 0; i < count; ++i) {
    if (IsBlock(*hits[static_cast<size_t>(i)].collider)) {
      return hits[static_cast<size_t>(i)].collider;
    }
  }
  return nullptr;
}

// One static shape: a box of `size` at `at`, a circle of radius size.x when size.y is 0, or
// the open line through `edge` (one collider of several shapes) when it has points.
struct Part {
  // A world position, for parts below the first one too: a second part at x = 2 under a root at x
  // = 6 stands at 2.
  Vector2 at;
  Vector2 size;
  // Points in the object's own space, so `at` moves the line as a whole.
  std::vector<Vector2> edge = {};
};

// One named object of a scene, possibly with children; name, tag, layer and trigger setting are
// shared by its parts.
struct Thing {
  const char* name;
  bool block;
  std::vector<Part> parts;  // the first on the object, the rest on objects below it
  bool trigger = false;
  int layer = 0;
};

struct UntilCase {
  const char* what;
  std::vector<Thing> things;  // made in this order
  Vector2 start;
  Vector2 end;
  // How many hits, nearest first, may be looked at before giving up; a collider that isn't a block
  // uses up one.
  int within;
  const char* expected;  // the block found, "" for none
  int mask = Physics2D::AllLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
};

class LinecastUntilTest : public physicstest::PhysicsTest {
 protected:
  // Turns a Thing into objects with one collider each. The caller has to step afterwards for
  // queries to see them.
  void Build(const Thing& thing) {
    GameObject* root = nullptr;
    for (const Part& part : thing.parts) {
      GameObject* go = Make(thing.name, part.at, root);
      // The first part becomes the parent of the others, so destroying it takes them along.
      if (!root) root = go;
      go->SetLayer(thing.layer);
      // Each part gets the tag, because IsBlock asks the object of the collider that was hit, not
      // its parent.
      if (thing.block) go->SetTag("Block");
      // Has to be asked before the size: an edge part leaves its size at zero and would otherwise
      // be taken for a circle.
      if (!part.edge.empty()) {
        auto* edge = go->AddComponent<engine::EdgeCollider2D>();
        edge->SetPoints(part.edge);
        edge->SetIsTrigger(thing.trigger);
      } else if (part.size.y == 0.0f) {
        Circle(go, part.size.x, thing.trigger);
      } else {
        Box(go, part.size, thing.trigger);
      }
    }
  }

  // A number drawn evenly from [lo, hi), the same on every run.
  float Next(float lo, float hi) {
    // Unsigned arithmetic wraps at 32 bits, which is well defined, so each platform draws the same
    // sequence of seeds.
    seed_ = seed_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly, so the quotient stays below 1.
    return lo + (hi - lo) * static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  }
  // A point on the quarter grid, so that lines run along faces and through corners.
  Vector2 GridPoint(Vector2 lo, Vector2 hi) {
    // Rounds to quarters: 1.37 becomes 5.48, then 5, then 1.25. The braces fix the order of the
    // two draws, x before y, which keeps the sequence the same across compilers.
    return {std::round(Next(lo.x, hi.x) * 4.0f) / 4.0f, std::round(Next(lo.y, hi.y) * 4.0f) / 4.0f};
  }
  // The i-th thing of a crowded field of boxes, circles, shapes of two parts and zigzags, some
  // of them blocks, some triggers, some on a side layer.
  void AddToField(int i, int sideLayer) {
    // The remainders make the kinds mix: thing 21 is a block (21 % 7 = 0), a trigger (21 % 5 = 1)
    // and a circle (21 % 3 = 0) at once.
    const bool block = i % 7 == 0;
    const bool trigger = i % 5 == 1;
    const Vector2 at = GridPoint({0.0f, 0.0f}, {40.0f, 20.0f});
    // A zero second size tells Build to make a circle, with the first as its radius.
    std::vector<Part> parts = {{at, i % 3 == 0 ? Vector2{Next(0.2f, 0.8f), 0.0f}
                                               : Vector2{Next(0.3f, 2.0f), Next(0.3f, 2.0f)}}};
    // The second part goes on a child object, half a unit up and one to the right.
    if (i % 11 == 0) parts.push_back({at + Vector2{1.0f, 0.5f}, {0.5f, 0.5f}});
    // Replaces the parts chosen so far, so thing 187, which is divisible by 11 and by 17, is a
    // zigzag without a second part. Four points make three segments under one collider.
    if (i % 17 == 0)
      parts = {{at, {}, {{-1.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, -1.0f}, {2.0f, 1.0f}}}};
    Build({block ? "Wall" : "Crate", block, parts, trigger, i % 13 == 0 ? sideLayer : 0});
  }
  // Takes out up to `count` of the oldest things of the field.
  void TakeOldest(int count) {
    int taken = 0;
    // Destroys while walking the list, which works because objects leave it only at the step
    // below.
    for (const auto& go : h.engine().world().objects()) {
      if (taken == count) break;
      // Children are passed over, as they go with their parent; so `count` is a number of things,
      // not of colliders.
      if (go->GetComponent<Collider2D>() && !go->parent()) {
        engine::Object::Destroy(go.get());
        ++taken;
      }
    }
    h.Step();
  }

 private:
  // gtest makes a new fixture for each test, so every test starts from this seed whichever ran
  // before it.
  uint32_t seed_ = 12345u;
};

// Distinct from the default layer, so that a mask can switch off part of a scene.
constexpr int kLayerSide = 9;

// The other queries across the same crowded field.
class CrowdedFieldTest : public LinecastUntilTest {};

// Each case is checked twice: against the name in the table and against the plain gather. The
// allowance counts colliders, not crossings: the zigzag crossed at 1.25 and 1.75 uses one look, so
// two looks reach the Wall and one does not. Equal distances go to the older collider: with Crate
// and Wall both at x = 4, the faces tie at 3.5 and a single look sees whichever was made first.
TEST_F(LinecastUntilTest, FindsTheBlockALineOfSightWouldStopAt) {
  const Vector2 unit{1.0f, 1.0f};
  const Vector2 thin{0.5f, 1.0f};
  const Vector2 tall{0.5f, 2.0f};
  // Crosses the x axis at 1.25 and 1.75.
  const std::vector<Vector2> zigzag = {{1, -1}, {1.5f, 1}, {2, -1}};
  // clang-format off
  const std::vector<UntilCase> cases = {
      {"a block behind a crate",
       {{"Crate", false, {{{2, 0}, unit}}}, {"Wall", true, {{{4, 0}, unit}}}, {"Far", true, {{{6, 0}, unit}}}},
       {0, 0}, {8, 0}, 50, "Wall"},
      {"no block on the line",
       {{"Crate", false, {{{2, 0}, unit}}}, {"Wall", true, {{{4, 3}, unit}}}},
       {0, 0}, {8, 0}, 50, ""},
      {"the line ends before the block",
       {{"Wall", true, {{{4, 0}, unit}}}},
       {0, 0}, {3, 0}, 50, ""},
      {"the block is the fourth hit of three looked at",
       {{"A", false, {{{1, 0}, thin}}}, {"B", false, {{{2, 0}, thin}}}, {"C", false, {{{3, 0}, thin}}},
        {"Wall", true, {{{5, 0}, unit}}}},
       {0, 0}, {8, 0}, 3, ""},
      {"the block is the fourth hit of four looked at",
       {{"A", false, {{{1, 0}, thin}}}, {"B", false, {{{2, 0}, thin}}}, {"C", false, {{{3, 0}, thin}}},
        {"Wall", true, {{{5, 0}, unit}}}},
       {0, 0}, {8, 0}, 4, "Wall"},
      {"a tie goes to the older block",
       {{"Wall", true, {{{4, 0}, unit}}}, {"Crate", false, {{{4, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, "Wall"},
      {"a tie goes to the older crate",
       {{"Crate", false, {{{4, 0}, unit}}}, {"Wall", true, {{{4, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, ""},
      {"the older crate of a tie leaves room for the block",
       {{"Crate", false, {{{4, 0}, unit}}}, {"Wall", true, {{{4, 0}, unit}}}},
       {0, 0}, {8, 0}, 2, "Wall"},
      {"two blocks tied",
       {{"Second", true, {{{4, 0.2f}, unit}}}, {"First", true, {{{4, -0.2f}, unit}}}},
       {0, 0}, {8, 0}, 1, "Second"},
      {"a trigger ahead counts as a hit",
       {{"Mist", false, {{{1, 0}, tall}}, true}, {"Wall", true, {{{3, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, ""},
      {"a trigger ahead is passed over when told",
       {{"Mist", false, {{{1, 0}, tall}}, true}, {"Wall", true, {{{3, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, "Wall", Physics2D::AllLayers, QueryTriggerInteraction::Ignore},
      {"a block that is a trigger",
       {{"Curtain", true, {{{3, 0}, tall}}, true}},
       {0, 0}, {8, 0}, 1, "Curtain"},
      {"starting inside a block",
       {{"Crate", false, {{{1, 0}, unit}}}, {"Wall", true, {{{4, 0}, {2, 2}}}}},
       {4, 0}, {0, 0}, 1, "Wall"},
      {"starting inside a crate before a block",
       {{"Crate", false, {{{0, 0}, unit}}}, {"Wall", true, {{{4, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, ""},
      {"a block below a block",
       {{"Crate", false, {{{4, 0}, unit}}}, {"Wall", true, {{{6, 0}, unit}, {{2, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, "Wall"},
      {"a zigzag crossed twice ahead counts once",
       {{"Zigzag", false, {{{0, 0}, {}, zigzag}}}, {"Wall", true, {{{4, 0}, unit}}}},
       {0, 0}, {8, 0}, 2, "Wall"},
      {"a zigzag ahead fills one look",
       {{"Zigzag", false, {{{0, 0}, {}, zigzag}}}, {"Wall", true, {{{4, 0}, unit}}}},
       {0, 0}, {8, 0}, 1, ""},
      {"a block zigzag crossed twice",
       {{"Post", false, {{{1.6f, 0}, {0.1f, 1}}}}, {"Fence", true, {{{0, 0}, {}, zigzag}}}},
       {0, 0}, {8, 0}, 1, "Fence"},
      {"round blocks and crates",
       {{"Ball", false, {{{2, 0.3f}, {0.5f, 0}}}}, {"Boulder", true, {{{4, -0.2f}, {0.6f, 0}}}}},
       {0, 0}, {8, 0}, 2, "Boulder"},
      {"a block outside the mask",
       {{"Wall", true, {{{3, 0}, unit}}, false, kLayerSide}, {"Far", true, {{{6, 0}, unit}}}},
       {0, 0}, {8, 0}, 50, "Far", ~(1 << kLayerSide)},
      {"backwards along the line",
       {{"Near", true, {{{2, 0}, unit}}}, {"Far", true, {{{6, 0}, unit}}}},
       {8, 0}, {0, 0}, 50, "Far"},
      {"a line of no length",
       {{"Wall", true, {{{0, 0}, unit}}}},
       {0, 0}, {0, 0}, 50, ""},
  };
  // clang-format on
  for (const UntilCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the previous case; without the step after it, the old shapes could still answer
    // the next line.
    for (const auto& go : h.engine().world().objects()) engine::Object::Destroy(go.get());
    h.Step();
    for (const Thing& thing : c.things) Build(thing);
    // Brings the new shapes into the physics before the first query.
    StepFixed();
    const RaycastHit2D hit =
        Physics2D::LinecastUntil(c.start, c.end, IsBlock, c.within, c.mask, c.triggers);
    EXPECT_EQ(hit ? hit.collider->name() : std::string(), std::string(c.expected));
    // Compares the collider itself, which a name shared by two parts could not tell apart.
    EXPECT_EQ(hit.collider, FirstBlockOfNonAlloc(c.start, c.end, c.within, c.mask, c.triggers));
  }
}

// The hit LinecastUntil must answer, whole: the first block among the first `within` hits.
RaycastHit2D FirstBlockHitOfNonAlloc(Vector2 start, Vector2 end, int within, int mask,
                                     QueryTriggerInteraction triggers) {
  // Works like FirstBlockOfNonAlloc but keeps the whole hit, so that point, normal and distance
  // can be compared as well.
  std::vector<RaycastHit2D> hits(static_cast<size_t>(within));
  const int count = Physics2D::LinecastNonAlloc(start, end, hits, mask, triggers);
  for (int i = 0; i < count; ++i) {
    if (IsBlock(*hits[static_cast<size_t>(i)].collider)) return hits[static_cast<size_t>(i)];
  }
  return {};
}

void ExpectSameHit(const RaycastHit2D& got, const RaycastHit2D& expected) {
  EXPECT_EQ(got.collider, expected.collider);
  // With no hit, or with different colliders, the remaining fields would only repeat the failure.
  if (!got.collider || got.collider != expected.collider) return;
  // Bit for bit: the same shape test gave both.
  for (const auto member : {&RaycastHit2D::point, &RaycastHit2D::normal, &RaycastHit2D::centroid}) {
    EXPECT_EQ((got.*member).x, (expected.*member).x);
    EXPECT_EQ((got.*member).y, (expected.*member).y);
  }
  EXPECT_EQ(got.distance, expected.distance);
  EXPECT_EQ(got.fraction, expected.fraction);
  EXPECT_EQ(got.rigidbody, expected.rigidbody);
  EXPECT_EQ(got.transform, expected.transform);
}

// A field of crowded, overlapping shapes, some of them blocks and some triggers, crossed by
// many lines: every answer is the one the full gather gives, to the last bit, also while the
// field changes between the lines (shapes taken out and put in move the broad phase's tree
// about under the walk).
TEST_F(LinecastUntilTest, AgreesWithTheFullGatherAcrossACrowdedField) {
  // Three hundred things on a 40 by 20 field overlap often, which produces ties and starts inside
  // shapes.
  for (int i = 0; i < 300; ++i) AddToField(i, kLayerSide);
  StepFixed();
  int blocked = 0;
  int seen = 0;
  for (int i = 0; i < 600; ++i) {
    // The first 400 lines cross an unchanged field. From then on, every twentieth line first takes
    // out 15 things and adds 10, ten times in total.
    if (i >= 400 && i % 20 == 0) {
      // The root's first leaves go with the oldest things.
      TakeOldest(15);
      // Indices go on from where the first field ended, so the newcomers follow the same mix of
      // kinds.
      for (int k = 0; k < 10; ++k) AddToField(300 + i + k, kLayerSide);
      StepFixed();
    }
    const Vector2 start = GridPoint({-2.0f, -2.0f}, {42.0f, 22.0f});
    const Vector2 end = GridPoint({-2.0f, -2.0f}, {42.0f, 22.0f});
    // The remainders by 3, 4 and 5 share no factor, so any 60 lines in a row try each combination
    // of allowance, mask and trigger option.
    const int within = i % 3 == 0 ? 1 : (i % 3 == 1 ? 4 : 50);
    const int mask = i % 4 == 0 ? ~(1 << kLayerSide) : Physics2D::AllLayers;
    const QueryTriggerInteraction triggers =
        i % 5 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
    SCOPED_TRACE(i);
    // The slow answer comes from the same world state as the fast one; nothing steps in between.
    const RaycastHit2D expected = FirstBlockHitOfNonAlloc(start, end, within, mask, triggers);
    ExpectSameHit(Physics2D::LinecastUntil(start, end, IsBlock, within, mask, triggers), expected);
    (expected ? blocked : seen)++;
    // The first hit alone is the first of all the hits.
    const std::vector<RaycastHit2D> all = Physics2D::LinecastAll(start, end, mask, triggers);
    ExpectSameHit(Physics2D::Linecast(start, end, mask, triggers),
                  all.empty() ? RaycastHit2D() : all.front());
  }
  // The field is crowded enough for both answers to be common.
  EXPECT_GT(blocked, 50);
  // `seen` counts the lines that found no block within their allowance.
  EXPECT_GT(seen, 50);
}

// Overlaps across the crowded field, also while it changes: a point finds exactly the colliders
// that hold it, in creation order; a box or circle finds every collider holding a point of it
// and none whose bounds miss it.
TEST_F(CrowdedFieldTest, OverlapsFindWhatTheShapesHold) {
  for (int i = 0; i < 300; ++i) AddToField(i, kLayerSide);
  StepFixed();
  std::vector<Collider2D*> all;
  // Collects the colliders again after each change, because the pointers of those taken out must
  // not be used any more.
  auto gather = [&] {
    all.clear();
    for (const auto& go : h.engine().world().objects()) {
      for (Collider2D* c : go->GetComponents<Collider2D>()) all.push_back(c);
    }
  };
  gather();
  int found = 0;
  for (int i = 0; i < 400; ++i) {
    // Eight times in the run, 20 things are exchanged for 20 new ones. The step comes before the
    // gather, so that the queries and the list describe the same field.
    if (i % 50 == 49) {
      TakeOldest(20);
      for (int k = 0; k < 20; ++k) AddToField(300 + i + k, kLayerSide);
      StepFixed();
      gather();
    }
    SCOPED_TRACE(i);
    const int mask = i % 4 == 0 ? ~(1 << kLayerSide) : Physics2D::AllLayers;
    const QueryTriggerInteraction triggers =
        i % 3 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
    // Repeats by hand the filter the queries apply. UseGlobal counts triggers in, so this relies
    // on the global switch being on.
    auto counts = [&](const Collider2D* c) {
      return ((mask >> c->gameObject()->layer()) & 1) &&
             !(c->isTrigger() && triggers == QueryTriggerInteraction::Ignore);
    };
    const Vector2 p = GridPoint({-1.0f, -1.0f}, {41.0f, 21.0f});
    std::vector<Collider2D*> holding;
    for (Collider2D* c : all) {
      // Asks each collider directly, which makes the expected list independent of the world-wide
      // search.
      if (counts(c) && c->OverlapPoint(p)) holding.push_back(c);
    }
    // Ascending instance ids stand for creation order, the order the queries promise.
    std::sort(holding.begin(), holding.end(), [](const Collider2D* a, const Collider2D* b) {
      return a->GetInstanceID() < b->GetInstanceID();
    });
    EXPECT_EQ(Physics2D::OverlapPointAll(p, mask, triggers), holding);
    EXPECT_EQ(Physics2D::OverlapPoint(p, mask, triggers),
              holding.empty() ? nullptr : holding.front());
    found += static_cast<int>(holding.size());

    const Vector2 half{Next(0.1f, 3.0f), Next(0.1f, 3.0f)};
    const float radius = Next(0.1f, 3.0f);
    const std::vector<Collider2D*> inArea =
        Physics2D::OverlapAreaAll(p - half, p + half, mask, triggers);
    const std::vector<Collider2D*> inCircle =
        Physics2D::OverlapCircleAll(p, radius, mask, triggers);
    // The first alone is the first of all.
    EXPECT_EQ(Physics2D::OverlapArea(p - half, p + half, mask, triggers),
              inArea.empty() ? nullptr : inArea.front());
    EXPECT_EQ(Physics2D::OverlapCircle(p, radius, mask, triggers),
              inCircle.empty() ? nullptr : inCircle.front());
    // The angle is derived from the radius, so it runs from 3 to 90 degrees. For the turned box
    // only the agreement between the single query and the full list is checked.
    const std::vector<Collider2D*> inBox =
        Physics2D::OverlapBoxAll(p, half * 2.0f, radius * 30.0f, mask, triggers);
    EXPECT_EQ(Physics2D::OverlapBox(p, half * 2.0f, radius * 30.0f, mask, triggers),
              inBox.empty() ? nullptr : inBox.front());
    // The point is the centre of both the area and the circle, so whatever holds it must be in
    // both lists.
    for (Collider2D* c : holding) {
      EXPECT_NE(std::find(inArea.begin(), inArea.end(), c), inArea.end()) << c->name();
      EXPECT_NE(std::find(inCircle.begin(), inCircle.end(), c), inCircle.end()) << c->name();
    }
    // Corners belong to the area as well, but lie outside the circle, so only the area's list is
    // asked.
    for (const Vector2 corner : {p - half, p + half, Vector2{p.x - half.x, p.y + half.y}}) {
      for (Collider2D* c : all) {
        if (!counts(c) || !c->OverlapPoint(corner)) continue;
        EXPECT_NE(std::find(inArea.begin(), inArea.end(), c), inArea.end()) << c->name();
      }
    }
    // The opposite direction: nothing may be listed whose bounds lie clear of the area. The small
    // slack allows for rounding at touching edges.
    for (Collider2D* c : inArea) {
      const engine::Bounds b = c->bounds();
      EXPECT_TRUE(counts(c));
      EXPECT_LE(b.min().x, p.x + half.x + 1e-3f);
      EXPECT_GE(b.max().x, p.x - half.x - 1e-3f);
      EXPECT_LE(b.min().y, p.y + half.y + 1e-3f);
      EXPECT_GE(b.max().y, p.y - half.y - 1e-3f);
    }
  }
  // The points land in shapes often enough for the comparison to mean something.
  EXPECT_GT(found, 100);
}

// Circles swept across the crowded field: a collider the circle overlaps somewhere along its
// way is hit no further on than there, and a circle placed where a hit says touches its collider.
TEST_F(CrowdedFieldTest, CircleCastsHitWhatTheCircleMeets) {
  for (int i = 0; i < 300; ++i) AddToField(i, kLayerSide);
  StepFixed();
  // Eight samples over a length of 4 put a test circle every half unit, nine with the start.
  constexpr float kLength = 4.0f;
  constexpr int kSamples = 8;
  int hits = 0;
  for (int i = 0; i < 200; ++i) {
    SCOPED_TRACE(i);
    const int mask = i % 4 == 0 ? ~(1 << kLayerSide) : Physics2D::AllLayers;
    const QueryTriggerInteraction triggers =
        i % 3 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
    const Vector2 origin = GridPoint({-1.0f, -1.0f}, {41.0f, 21.0f});
    const float angle = Next(0.0f, 6.2831853f);
    // Sine and cosine give a unit direction, so `along` and the hit distances are in the same
    // units.
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const float radius = Next(0.05f, 1.0f);
    const std::vector<RaycastHit2D> swept =
        Physics2D::CircleCastAll(origin, radius, direction, kLength, mask, triggers);
    hits += static_cast<int>(swept.size());
    for (int k = 0; k <= kSamples; ++k) {
      const float along = kLength * static_cast<float>(k) / kSamples;
      for (Collider2D* c :
           Physics2D::OverlapCircleAll(origin + direction * along, radius, mask, triggers)) {
        const auto hit = std::find_if(swept.begin(), swept.end(),
                                      [c](const RaycastHit2D& h) { return h.collider == c; });
        // Has to be an assert, because the next line reads through the iterator.
        ASSERT_NE(hit, swept.end()) << c->name() << " at " << along;
        // An overlap at this place means the first touch came here or earlier; a later distance
        // would mean the sweep passed through the collider.
        EXPECT_LE(hit->distance, along + 1e-3f) << c->name();
      }
    }
    for (const RaycastHit2D& hit : swept) {
      // Distance 0 means the circle touched before it moved, so there is no place of first contact
      // to check.
      if (hit.distance == 0.0f) continue;
      // At a hit the circle only just touches, and rounding could leave a gap; a slightly larger
      // one, 0.506 for a radius of 0.5, must overlap.
      const std::vector<Collider2D*> touching =
          Physics2D::OverlapCircleAll(hit.centroid, radius * 1.01f + 1e-3f, mask, triggers);
      EXPECT_NE(std::find(touching.begin(), touching.end(), hit.collider), touching.end())
          << hit.collider->name();
    }
  }
  EXPECT_GT(hits, 100);
}

// The nearest hit of every collider on the line from `start` to `end`, found by asking each of
// Box2D's shapes in turn, with no tree: what any walk of the broad phase must find.
struct ShapeHit {
  // Not owned; valid only until the world changes.
  Collider2D* collider;
  float distance;
};
// Applies the same rules as the line queries: trigger and layer filters, starts inside shapes, one
// hit per collider, and nearest first with ties to the older. The caller passes the trigger
// choice, but the start-inside rule is read from the global switch.
std::vector<ShapeHit> EveryShapeAsked(engine::PhysicsWorld& world, Vector2 start, Vector2 end,
                                      int mask, bool hitTriggers) {
  std::vector<ShapeHit> hits;
  const float length = Vector2::Distance(start, end);
  // A line without length hits nothing, even inside a shape, and it has no direction to normalize.
  if (length <= 0.0f) return hits;
  const Vector2 d = (end - start).normalized();
  b2RayCastInput input;
  input.p1 = {start.x, start.y};
  // Built from the unit direction and the length instead of copied from `end`: rounding can make
  // the two differ slightly, and the tests compare distances for equality.
  input.p2 = input.p1 + length * b2Vec2(d.x, d.y);
  input.maxFraction = 1.0f;
  for (b2Body* body : world.BodiesInPlay()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      // Triggers are sensor fixtures in Box2D.
      if (f->IsSensor() && !hitTriggers) continue;
      if (!((mask >> engine::physics_detail::FixtureLayer(*f)) & 1)) continue;
      Collider2D* collider = engine::physics_detail::ColliderOf(f);
      // An open line is a chain with one child per segment, so each has to be asked; boxes and
      // circles have one child.
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2RayCastOutput out;
        float distance;
        // Box2D reports no ray hit for a solid shape that contains the ray's start; the point test
        // after it turns that case into a hit at distance 0.
        if (f->RayCast(&out, input, child)) {
          distance = out.fraction * length;
        } else if (Physics2D::queriesStartInColliders() && f->TestPoint(input.p1)) {
          distance = 0.0f;
        } else {
          continue;
        }
        // Several fixtures or children can belong to one collider, so only its nearest distance is
        // kept: a zigzag crossed at 7.25 and 7.75 counts once, at 7.25.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const ShapeHit& h) { return h.collider == collider; });
        if (same == hits.end()) {
          hits.push_back({collider, distance});
        } else {
          same->distance = std::min(same->distance, distance);
        }
      }
    }
  }
  std::sort(hits.begin(), hits.end(), [](const ShapeHit& a, const ShapeHit& b) {
    // Exact comparison is meant here: only truly equal distances fall through to the ids.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  return hits;
}

// Lines along faces, through corners and shared edges, from inside shapes and of no length,
// across a few shapes of each kind: the tree's walks meet what every shape asked says.
TEST_F(LinecastUntilTest, RaysAtTheEdgesOfShapesMeetWhatTheShapesSay) {
  // The boxes share faces on purpose: A and B meet at x = 2.5, B and C at y = 0.5, so some lines
  // run exactly along a border.
  const Vector2 unit{1.0f, 1.0f};
  const std::vector<Vector2> zigzag = {{7, -1}, {7.5f, 1}, {8, -1}};
  // clang-format off
  const std::vector<Thing> things = {
      {"A", false, {{{2, 0}, unit}}},
      {"B", true, {{{3, 0}, unit}}},
      {"C", false, {{{3, 1}, unit}}},
      {"Ball", false, {{{5, 0}, {0.5f, 0}}}},
      {"Mist", false, {{{4, 0}, {0.5f, 2}}}, true},
      {"Side", false, {{{6, 0}, unit}}, false, kLayerSide},
      {"Zigzag", false, {{{0, 0}, {}, zigzag}}},
  };
  struct Line {
    const char* what;
    Vector2 start;
    Vector2 end;
  };
  const std::vector<Line> lines = {
      {"through them all", {0, 0}, {10, 0}},
      {"back through them all", {10, 0}, {0, 0}},
      {"along the top faces", {0, 0.5f}, {10, 0.5f}},
      {"along the bottom faces", {10, -0.5f}, {0, -0.5f}},
      {"along a shared face", {2.5f, -3}, {2.5f, 3}},
      {"touching a corner only", {0.5f, -0.5f}, {2.5f, 1.5f}},
      {"through corners", {1.5f, -0.5f}, {3.5f, 1.5f}},
      {"grazing the ball", {5.5f, -2}, {5.5f, 2}},
      {"starting inside", {2, 0}, {9, 0}},
      {"starting on a face", {2.5f, 0}, {2.5f, 2}},
      {"ending on a face", {0, 0}, {1.5f, 0}},
      {"short, between shapes", {3.6f, 0.2f}, {3.7f, 0.3f}},
      {"of no length", {2, 0}, {2, 0}},
  };
  // clang-format on
  for (const Thing& thing : things) Build(thing);
  StepFixed();
  for (const Line& line : lines) {
    // Thirteen lines under eight combinations of the settings make 104 comparisons.
    for (const bool startIn : {true, false}) {
      for (const int mask : {Physics2D::AllLayers, ~(1 << kLayerSide)}) {
        for (const bool hitTriggers : {true, false}) {
          SCOPED_TRACE(std::string(line.what) + (startIn ? ", from inside" : "") +
                       (mask == Physics2D::AllLayers ? "" : ", side layer off") +
                       (hitTriggers ? "" : ", triggers off"));
          // Set before the expected hits are gathered, since EveryShapeAsked reads the same
          // switch.
          Physics2D::SetQueriesStartInColliders(startIn);
          const QueryTriggerInteraction triggers =
              hitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
          const std::vector<ShapeHit> expected =
              EveryShapeAsked(h.engine().physics(), line.start, line.end, mask, hitTriggers);
          const std::vector<RaycastHit2D> all =
              Physics2D::LinecastAll(line.start, line.end, mask, triggers);
          // The loop below indexes both lists by the same position, so unequal sizes must end the
          // test here.
          ASSERT_EQ(all.size(), expected.size());
          for (size_t k = 0; k < all.size(); ++k) {
            EXPECT_EQ(all[k].collider, expected[k].collider) << k;
            EXPECT_EQ(all[k].distance, expected[k].distance) << k;
          }
          const RaycastHit2D first = Physics2D::Linecast(line.start, line.end, mask, triggers);
          EXPECT_EQ(first.collider, expected.empty() ? nullptr : expected.front().collider);
          // Fifty looks are more than the scene has colliders, so here the allowance never cuts
          // the search short.
          const RaycastHit2D block =
              Physics2D::LinecastUntil(line.start, line.end, IsBlock, 50, mask, triggers);
          const auto firstBlock =
              std::find_if(expected.begin(), expected.end(),
                           [](const ShapeHit& hit) { return IsBlock(*hit.collider); });
          EXPECT_EQ(block.collider, firstBlock == expected.end() ? nullptr : firstBlock->collider);
        }
      }
    }
  }
  // The last round leaves the switch off, so it is turned back on here.
  Physics2D::SetQueriesStartInColliders(true);
}

// Lines across the crowded field on the quarter grid (along faces, through corners, from inside
// shapes, some of no length): the tree's walks meet every collider each shape says the line
// meets, at the same distance to the bit, and no other; the first hit alone is the first of them.
TEST_F(CrowdedFieldTest, RaysMeetWhatEveryShapeSaysTheyMeet) {
  for (int i = 0; i < 300; ++i) AddToField(i, kLayerSide);
  StepFixed();
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE(i);
    const int mask = i % 4 == 0 ? ~(1 << kLayerSide) : Physics2D::AllLayers;
    // Kept as a flag because the reference takes a plain yes or no, while the queries take the
    // enum.
    const bool ignoreTriggers = i % 3 == 0;
    const QueryTriggerInteraction triggers =
        ignoreTriggers ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::UseGlobal;
    const Vector2 start = GridPoint({-2.0f, -2.0f}, {42.0f, 22.0f});
    // Every fifth line is short, every ninth of no length.
    const Vector2 end = i % 9 == 0   ? start
                        : i % 5 == 0 ? start + GridPoint({-2.0f, -2.0f}, {2.0f, 2.0f})
                                     : GridPoint({-2.0f, -2.0f}, {42.0f, 22.0f});
    // UseGlobal matches `!ignoreTriggers` only while the global switch lets queries hit triggers.
    const std::vector<ShapeHit> expected =
        EveryShapeAsked(h.engine().physics(), start, end, mask, !ignoreTriggers);
    const std::vector<RaycastHit2D> all = Physics2D::LinecastAll(start, end, mask, triggers);
    ASSERT_EQ(all.size(), expected.size());
    for (size_t k = 0; k < all.size(); ++k) {
      EXPECT_EQ(all[k].collider, expected[k].collider) << k;
      EXPECT_EQ(all[k].distance, expected[k].distance) << k;
    }
    const RaycastHit2D first = Physics2D::Linecast(start, end, mask, triggers);
    EXPECT_EQ(first.collider, expected.empty() ? nullptr : expected.front().collider);
    // An empty result has no front to compare with, and the line above has already checked that
    // both sides are empty.
    if (first) {
      EXPECT_EQ(first.distance, expected.front().distance);
    }
    hits += static_cast<int>(all.size());
  }
  // The lines cross enough shapes for the comparison to mean something.
  EXPECT_GT(hits, 400);
}

// Lines cast into a world emptied of shapes and filled again meet what is there now.
TEST_F(LinecastUntilTest, FollowsTheWorldEmptiedAndFilledAgain) {
  // The wall comes nearer and then moves further away, so a leftover from an earlier round would
  // show up either as a wrong point or as a hit in the emptied world.
  for (const Vector2 wallAt : {Vector2{4, 0}, Vector2{2, 0}, Vector2{6, 0}}) {
    SCOPED_TRACE(wallAt.x);
    Build({"Wall", true, {{wallAt, {1, 1}}}});
    StepFixed();
    const RaycastHit2D hit = Physics2D::LinecastUntil({0, 0}, {8, 0}, IsBlock, 50);
    ASSERT_TRUE(hit);
    // The wall is 1 wide, so its face is half a unit before its centre: 3.5, then 1.5, then 5.5.
    EXPECT_FLOAT_EQ(hit.point.x, wallAt.x - 0.5f);
    for (const auto& go : h.engine().world().objects()) engine::Object::Destroy(go.get());
    // Lets the destruction take effect, so the query after it runs on a world with no shapes.
    h.Step();
    EXPECT_FALSE(Physics2D::LinecastUntil({0, 0}, {8, 0}, IsBlock, 50));
  }
}

}  // namespace
