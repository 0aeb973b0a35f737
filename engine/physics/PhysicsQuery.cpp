#include "engine/physics/PhysicsQuery.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using physics_detail::IsFinite;
using physics_detail::ToB2;
using physics_detail::ToVector2;

// Longest cast we run (chosen): an "infinite" ray stops far beyond any room.
constexpr float kMaxCastDistance = 100000.0f;
// A first-hit ray that starts inside a collider keeps looking this far for a tie (chosen).
constexpr float kStartInClip = 1e-6f;
// How much further, relative to its length, a ray with a stop test looks past the stop (chosen:
// a hundred times the rounding of Box2D's shape tests).
constexpr float kStopSlack = 1e-5f;

struct Filter {
  uint32_t layers;
  bool hitTriggers;
  bool startInColliders;
};

Collider2D* Accept(const b2Fixture* f, const Filter& filter) {
  if (f->IsSensor() && !filter.hitTriggers) return nullptr;
  if (!((filter.layers >> physics_detail::FixtureLayer(*f)) & 1u)) return nullptr;
  return physics_detail::ColliderOf(f);
}

// Box2D pads polygons and edges with a thin skin for the solver; queries use the true outline.
float TrueRadius(const b2Shape* shape) {
  return shape->GetType() == b2Shape::e_circle ? shape->m_radius
                                               : shape->m_radius - b2_polygonRadius;
}

struct DistanceResult {
  bool overlap;
  b2Vec2 closest;  // on the fixture
};

DistanceResult Distance(const b2DistanceProxy& query, const b2Fixture* f, int32 child) {
  b2DistanceInput input;
  input.proxyA = query;
  input.proxyB.Set(f->GetShape(), child);
  input.proxyB.m_radius = TrueRadius(f->GetShape());
  input.transformA.SetIdentity();
  input.transformB = f->GetBody()->GetTransform();
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &input);
  return {out.distance <= input.proxyA.m_radius + input.proxyB.m_radius, out.pointB};
}

// Whether the circle (c, r) touches the fixture's true outline: the exact test, cheaper than GJK.
bool CircleOverlaps(const b2Fixture* f, b2Vec2 c, float r) {
  const b2Transform& xf = f->GetBody()->GetTransform();
  const b2Shape* shape = f->GetShape();
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      auto* circle = static_cast<const b2CircleShape*>(shape);
      float reach = r + circle->m_radius;
      return b2DistanceSquared(c, b2Mul(xf, circle->m_p)) <= reach * reach;
    }
    case b2Shape::e_polygon: {
      // The face the centre is furthest outside of, then that face or one of its corners.
      auto* polygon = static_cast<const b2PolygonShape*>(shape);
      b2Vec2 local = b2MulT(xf, c);
      float separation = -b2_maxFloat;
      int32 face = 0;
      for (int32 i = 0; i < polygon->m_count; ++i) {
        float s = b2Dot(polygon->m_normals[i], local - polygon->m_vertices[i]);
        if (s > r) return false;
        if (s > separation) {
          separation = s;
          face = i;
        }
      }
      if (separation <= 0.0f) return true;
      const b2Vec2& v1 = polygon->m_vertices[face];
      const b2Vec2& v2 = polygon->m_vertices[(face + 1) % polygon->m_count];
      if (b2Dot(local - v1, v2 - v1) <= 0.0f) return b2DistanceSquared(local, v1) <= r * r;
      if (b2Dot(local - v2, v1 - v2) <= 0.0f) return b2DistanceSquared(local, v2) <= r * r;
      return true;
    }
    case b2Shape::e_edge: {
      auto* edge = static_cast<const b2EdgeShape*>(shape);
      b2Vec2 a = b2Mul(xf, edge->m_vertex1);
      b2Vec2 e = b2Mul(xf, edge->m_vertex2) - a;
      float t = b2Clamp(b2Dot(c - a, e) / b2Dot(e, e), 0.0f, 1.0f);
      float reach = r + TrueRadius(shape);
      return b2DistanceSquared(c, a + t * e) <= reach * reach;
    }
    default:
      return false;
  }
}

struct CastHit {
  float t;
  b2Vec2 point;
  b2Vec2 normal;
};

void Keep(std::optional<CastHit>& best, const CastHit& hit) {
  if (!best || hit.t < best->t) best = hit;
}

// Where a ray from o along unit d first reaches the circle (c, r), if within len.
std::optional<float> RayCircle(b2Vec2 o, b2Vec2 d, float len, b2Vec2 c, float r) {
  b2Vec2 m = o - c;
  float b = b2Dot(m, d);
  float cc = b2Dot(m, m) - r * r;
  if (cc > 0.0f && b > 0.0f) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0.0f || t > len) return std::nullopt;
  return t;
}

// A circle of radius r swept along a ray against the face (a, b) with outward unit normal n.
void SweepFace(b2Vec2 o, b2Vec2 d, float len, float r, b2Vec2 a, b2Vec2 b, b2Vec2 n,
               std::optional<CastHit>& best) {
  float approach = b2Dot(d, n);
  if (approach >= 0.0f) return;
  b2Vec2 p1 = a + r * n;
  float t = b2Dot(p1 - o, n) / approach;
  if (t < 0.0f || t > len) return;
  b2Vec2 e = b - a;
  float s = b2Dot(o + t * d - p1, e) / b2Dot(e, e);
  if (s < 0.0f || s > 1.0f) return;
  Keep(best, {t, a + s * e, n});
}

void SweepCorner(b2Vec2 o, b2Vec2 d, float len, float r, b2Vec2 v, std::optional<CastHit>& best) {
  if (std::optional<float> t = RayCircle(o, d, len, v, r)) {
    b2Vec2 n = o + *t * d - v;
    n.Normalize();
    Keep(best, {*t, v, n});
  }
}

// Exact sweep of a circle against one fixture shape, ignoring a start inside it.
std::optional<CastHit> SweepCircle(const b2Fixture* f, b2Vec2 o, b2Vec2 d, float len, float r) {
  const b2Transform& xf = f->GetBody()->GetTransform();
  const b2Shape* shape = f->GetShape();
  std::optional<CastHit> best;
  switch (shape->GetType()) {
    case b2Shape::e_circle: {
      auto* circle = static_cast<const b2CircleShape*>(shape);
      b2Vec2 c = b2Mul(xf, circle->m_p);
      float reach = r + circle->m_radius;
      if (std::optional<float> t = RayCircle(o, d, len, c, reach)) {
        b2Vec2 n = o + *t * d - c;
        n.Normalize();
        best = CastHit{*t, c + circle->m_radius * n, n};
      }
      break;
    }
    case b2Shape::e_polygon: {
      auto* polygon = static_cast<const b2PolygonShape*>(shape);
      int32 count = polygon->m_count;
      for (int32 i = 0; i < count; ++i) {
        b2Vec2 a = b2Mul(xf, polygon->m_vertices[i]);
        b2Vec2 b = b2Mul(xf, polygon->m_vertices[(i + 1) % count]);
        SweepFace(o, d, len, r, a, b, b2Mul(xf.q, polygon->m_normals[i]), best);
        SweepCorner(o, d, len, r, a, best);
      }
      break;
    }
    case b2Shape::e_edge: {
      auto* edge = static_cast<const b2EdgeShape*>(shape);
      b2Vec2 a = b2Mul(xf, edge->m_vertex1);
      b2Vec2 b = b2Mul(xf, edge->m_vertex2);
      float reach = r + TrueRadius(shape);
      b2Vec2 n(b.y - a.y, a.x - b.x);
      n.Normalize();
      SweepFace(o, d, len, reach, a, b, n, best);
      SweepFace(o, d, len, reach, b, a, -n, best);
      SweepCorner(o, d, len, reach, a, best);
      SweepCorner(o, d, len, reach, b, best);
      break;
    }
    default:
      break;
  }
  return best;
}

RaycastHit2D MakeHit(Collider2D* c, b2Vec2 point, b2Vec2 normal, b2Vec2 centroid, float t,
                     float len) {
  RaycastHit2D hit;
  hit.point = ToVector2(point);
  hit.normal = ToVector2(normal);
  hit.centroid = ToVector2(centroid);
  hit.distance = t;
  hit.fraction = len > 0.0f ? t / len : 0.0f;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.transform = c->transform();
  return hit;
}

// A cast's line in Box2D terms: origin, unit direction and length.
struct CastLine {
  b2Vec2 o;
  b2Vec2 d;
  float len;
};

// The line of a cast, or none when the cast can hit nothing (bad input is logged).
std::optional<CastLine> SetUpCast(const char* what, Vector2 origin, float radius, Vector2 direction,
                                  float distance) {
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || !std::isfinite(radius)) {
    LogWarning(std::string("Physics2D.") + what + ": arguments must be finite; no hits.");
    return std::nullopt;
  }
  if (radius < 0.0f) {
    LogWarning(std::string("Physics2D.") + what + ": radius must not be negative; no hits.");
    return std::nullopt;
  }
  Vector2 dir = direction.normalized();
  float len = std::min(distance, kMaxCastDistance);
  // Zero length: nothing is reached, not even what the cast starts in.
  if (len <= 0.0f || dir.sqrMagnitude() == 0.0f) return std::nullopt;
  return CastLine{ToB2(origin), ToB2(dir), len};
}

// The broad phase's tree nodes. Box2D hands out only a node's box, which is the node's first
// member: the address of node 0's box is the address of the node array.
const b2TreeNode* TreeNodes(const b2BroadPhase& broadPhase) {
  static_assert(std::is_standard_layout_v<b2TreeNode> && offsetof(b2TreeNode, aabb) == 0);
  return reinterpret_cast<const b2TreeNode*>(&broadPhase.GetFatAABB(0));
}

// The tree's root, or b2_nullNode when the tree is empty. `cached` holds the last root found: it
// still is the root while it has no parent and the tree's height (only the root is a node in use
// without a parent, and a free node has height -1). Else any leaf leads up to the root.
int32 TreeRoot(const b2BroadPhase& broadPhase, int32& cached) {
  const b2TreeNode* nodes = TreeNodes(broadPhase);
  if (cached != b2_nullNode && nodes[cached].parent == b2_nullNode &&
      nodes[cached].height == broadPhase.GetTreeHeight()) {
    return cached;
  }
  struct AnyLeaf {
    bool QueryCallback(int32 proxyId) {
      leaf = proxyId;
      return false;
    }
    int32 leaf = b2_nullNode;
  } any;
  b2AABB everywhere;
  everywhere.lowerBound.Set(-b2_maxFloat, -b2_maxFloat);
  everywhere.upperBound.Set(b2_maxFloat, b2_maxFloat);
  broadPhase.Query(&any, everywhere);
  int32 root = any.leaf;
  while (root != b2_nullNode && nodes[root].parent != b2_nullNode) root = nodes[root].parent;
  cached = root;
  return root;
}

// The stack of a walk of the tree down from `root`, kept in `storage`. Each node taken off puts
// at most two back, so it never holds more than one node a level and one more.
class WalkStack {
 public:
  WalkStack(std::vector<int32>& storage, const b2TreeNode* nodes, int32 root) {
    storage.resize(static_cast<size_t>(nodes[root].height) + 2);
    bottom_ = top_ = storage.data();
    Push(root);
  }
  bool empty() const { return top_ == bottom_; }
  size_t size() const { return static_cast<size_t>(top_ - bottom_); }
  void Push(int32 id) { *top_++ = id; }
  int32 Pop() { return *--top_; }

 private:
  int32* bottom_;
  int32* top_;
};

#if defined(__SSE2__)
// A box's four bounds in one register: lower x, lower y, upper x, upper y.
__m128 Lanes(const b2AABB& box) {
  static_assert(sizeof(b2AABB) == 4 * sizeof(float) && offsetof(b2AABB, upperBound) == 8);
  return _mm_loadu_ps(&box.lowerBound.x);
}
#endif

// b2TestOverlap against one box, asked of many. With SSE2 the four bounds are compared at once:
// a box misses when its lower bound lies above the upper one or its upper bound below the lower
// one, and with the upper bounds negated both read "greater". The same comparisons as Box2D's,
// to the bit (for finite bounds a - b > 0 exactly when a > b).
class OverlapTest {
 public:
  void Set(b2Vec2 lower, b2Vec2 upper) {
#if defined(__SSE2__)
    limits_ = _mm_setr_ps(upper.x, upper.y, -lower.x, -lower.y);
#else
    box_.lowerBound = lower;
    box_.upperBound = upper;
#endif
  }
  bool Overlaps(const b2AABB& box) const {
#if defined(__SSE2__)
    return Overlaps(Lanes(box));
#else
    return b2TestOverlap(box, box_);
#endif
  }
#if defined(__SSE2__)
  bool Overlaps(__m128 bounds) const {
    const __m128 negateUpper = _mm_setr_ps(0.0f, 0.0f, -0.0f, -0.0f);
    return _mm_movemask_ps(_mm_cmpgt_ps(_mm_xor_ps(bounds, negateUpper), limits_)) == 0;
  }
#endif

 private:
#if defined(__SSE2__)
  __m128 limits_;
#else
  b2AABB box_;
#endif
};

// Box2D's tests of a tree node's box against a ray from p1 to p2 cut off at a fraction of the
// way: the box of the segment, then the line's separating axis. With SSE2 the box's bounds are
// taken at once, but the operations, their numbers and their order are the scalar test's, so
// every answer is the same to the bit.
class RayBoxTest {
 public:
  RayBoxTest(b2Vec2 p1, b2Vec2 p2, b2Vec2 r) : p1_(p1), p2_(p2) {
    const b2Vec2 v = b2Cross(1.0f, r);
    const b2Vec2 absV = b2Abs(v);
#if defined(__SSE2__)
    p1Lanes_ = _mm_setr_ps(p1.x, p1.y, 0.0f, 0.0f);
    axis_ = _mm_setr_ps(v.x, v.y, absV.x, absV.y);
    r_ = _mm_setr_ps(r.x, r.y, 0.0f, 0.0f);
#else
    v_ = v;
    absV_ = absV;
    r_ = r;
#endif
  }

  // The ray now ends at `maxFraction` of the way from p1 to p2.
  void CutAt(float maxFraction) {
    const b2Vec2 t = p1_ + maxFraction * (p2_ - p1_);
    segment_.Set(b2Min(p1_, t), b2Max(p1_, t));
  }

  // Whether the box overlaps the segment's box.
  bool Overlaps(const b2AABB& box) const {
    return segment_.Overlaps(box);
  }

  // Whether the box meets the ray as it now is. When it does and `behind` is given, how far p1
  // lies past the box's centre along the ray: of two boxes the nearer has the greater.
  bool Meets(const b2AABB& box, float* behind = nullptr) const {
#if defined(__SSE2__)
    const __m128 bounds = Lanes(box);
    if (!segment_.Overlaps(bounds)) return false;
    // Lanes 0 and 1: the centre and the half extents, worked out as b2AABB does.
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 upper = _mm_movehl_ps(bounds, bounds);
    const __m128 centre = _mm_mul_ps(_mm_add_ps(bounds, upper), half);
    const __m128 extents = _mm_mul_ps(_mm_sub_ps(upper, bounds), half);
    const __m128 fromCentre = _mm_sub_ps(p1Lanes_, centre);
    // v . (p1 - c) in lane 0, |v| . h in lane 2.
    const __m128 terms = _mm_mul_ps(_mm_movelh_ps(fromCentre, extents), axis_);
    const __m128 dots = _mm_add_ps(terms, _mm_shuffle_ps(terms, terms, _MM_SHUFFLE(2, 3, 0, 1)));
    // |v . (p1 - c)| - |v| . h <= 0. The sign cleared rather than b2Abs's -a for a <= 0: they
    // differ only in the sign of a zero, which the comparison does not see.
    const __m128 across = _mm_andnot_ps(_mm_set1_ps(-0.0f), dots);
    const __m128 separation = _mm_sub_ss(across, _mm_movehl_ps(dots, dots));
    const bool meetsLine = _mm_cvtss_f32(separation) <= 0.0f;
    if (!meetsLine) return false;
    if (behind) {
      const __m128 along = _mm_mul_ps(fromCentre, r_);
      *behind =
          _mm_cvtss_f32(_mm_add_ss(along, _mm_shuffle_ps(along, along, _MM_SHUFFLE(1, 1, 1, 1))));
    }
    return true;
#else
    if (!segment_.Overlaps(box)) return false;
    const b2Vec2 fromCentre = p1_ - box.GetCenter();
    const bool meetsLine = b2Abs(b2Dot(v_, fromCentre)) - b2Dot(absV_, box.GetExtents()) <= 0.0f;
    if (!meetsLine) return false;
    if (behind) *behind = b2Dot(fromCentre, r_);
    return true;
#endif
  }

 private:
  b2Vec2 p1_;
  b2Vec2 p2_;
  OverlapTest segment_;
#if defined(__SSE2__)
  __m128 p1Lanes_;
  __m128 axis_;
  __m128 r_;
#else
  b2Vec2 v_;
  b2Vec2 absV_;
  b2Vec2 r_;
#endif
};

// A ray on its walk of the tree: the line, how far along it the walk still looks, and the
// tests of boxes against it as it now is.
class TreeRay {
 public:
  explicit TreeRay(const b2RayCastInput& input)
      : input_(input), boxes_(input.p1, input.p2, Direction(input)) {
    boxes_.CutAt(input_.maxFraction);
  }

  const RayBoxTest& boxes() const { return boxes_; }

  // Hands the leaf to the visitor, as Box2D's walk does: false when the visitor ends the walk.
  // `cut` tells whether the ray was shortened.
  template <class Visitor>
  bool Visit(Visitor& visitor, int32 leaf, bool& cut) {
    const float value = visitor.RayCastCallback(input_, leaf);
    cut = false;
    if (value == 0.0f) return false;
    if (value > 0.0f && value != input_.maxFraction) {
      input_.maxFraction = value;
      boxes_.CutAt(value);
      cut = true;
    }
    return true;
  }

 private:
  static b2Vec2 Direction(const b2RayCastInput& input) {
    b2Vec2 r = input.p2 - input.p1;
    r.Normalize();
    return r;
  }

  b2RayCastInput input_;
  RayBoxTest boxes_;
};

// Box2D's ray walk of the tree, with Box2D's own tests of a node against the ray, but taking the
// branch whose box lies nearer along the ray first: once a near leaf has shortened the ray, the
// far branches fail the tests without their leaves being met. A child is tested before it goes
// on the stack, and its box again against the ray as short as it is when its turn comes, unless
// the ray has not been shortened since it was stacked (the ray only ever gets shorter, so a box
// it missed it misses again). Meets every leaf Box2D's walk would meet with the ray as short as
// it ends up, in another order.
template <class Visitor>
void RayNearFirst(const b2TreeNode* nodes, int32 root, const b2RayCastInput& input,
                  std::vector<int32>& stack, Visitor& visitor) {
  TreeRay ray(input);
  if (!ray.boxes().Meets(nodes[root].aabb)) return;
  WalkStack walk(stack, nodes, root);
  // Entries below this depth were stacked before the ray was last shortened.
  size_t tested = 0;
  while (!walk.empty()) {
    const int32 id = walk.Pop();
    const b2TreeNode& node = nodes[id];
    if (walk.size() < tested) {
      tested = walk.size();
      if (!ray.boxes().Overlaps(node.aabb)) continue;
    }
    if (node.IsLeaf()) {
      bool cut = false;
      if (!ray.Visit(visitor, id, cut)) return;
      if (cut) tested = walk.size();
      continue;
    }
    float behind1 = 0.0f;
    float behind2 = 0.0f;
    const bool meets1 = ray.boxes().Meets(nodes[node.child1].aabb, &behind1);
    const bool meets2 = ray.boxes().Meets(nodes[node.child2].aabb, &behind2);
    if (meets1 && meets2) {
      // The nearer child goes on top of the stack.
      const bool firstNearer = behind1 >= behind2;
      walk.Push(firstNearer ? node.child2 : node.child1);
      walk.Push(firstNearer ? node.child1 : node.child2);
    } else if (meets1) {
      walk.Push(node.child1);
    } else if (meets2) {
      walk.Push(node.child2);
    }
  }
}

// Box2D's own ray walk of the tree (b2DynamicTree::RayCast): the same nodes tested the same way
// and met in the same order, so that of hits at one distance the same ones are met, but with
// the box tests above. (Box2D skips a node whose separation is above zero where the test above
// asks for one at most zero: for the finite boxes of a tree the two agree.)
template <class Visitor>
void RayInTreeOrder(const b2TreeNode* nodes, int32 root, const b2RayCastInput& input,
                    std::vector<int32>& stack, Visitor& visitor) {
  if (root == b2_nullNode) return;
  TreeRay ray(input);
  WalkStack walk(stack, nodes, root);
  while (!walk.empty()) {
    const int32 id = walk.Pop();
    const b2TreeNode& node = nodes[id];
    if (!ray.boxes().Meets(node.aabb)) continue;
    if (node.IsLeaf()) {
      bool cut = false;
      if (!ray.Visit(visitor, id, cut)) return;
      continue;
    }
    walk.Push(node.child1);
    walk.Push(node.child2);
  }
}

// Box2D's walk of the tree for the leaves whose boxes overlap `box`, meeting them in Box2D's
// order, but testing a child before it goes on the stack, so that only the nodes that overlap
// are ever stacked.
template <class Visitor>
void QueryTree(const b2TreeNode* nodes, int32 root, const b2AABB& box, std::vector<int32>& stack,
               Visitor& visitor) {
  OverlapTest overlaps;
  overlaps.Set(box.lowerBound, box.upperBound);
  if (root == b2_nullNode || !overlaps.Overlaps(nodes[root].aabb)) return;
  WalkStack walk(stack, nodes, root);
  while (!walk.empty()) {
    const int32 id = walk.Pop();
    const b2TreeNode& node = nodes[id];
    if (node.IsLeaf()) {
      visitor.QueryCallback(id);
      continue;
    }
    if (overlaps.Overlaps(nodes[node.child1].aabb)) walk.Push(node.child1);
    if (overlaps.Overlaps(nodes[node.child2].aabb)) walk.Push(node.child2);
  }
}

// Gathers the hits of a ray along the line, unsorted, into `hits`; handed every leaf of the
// broad phase's tree the ray meets. What it answers the walk is how far the ray still goes: a
// first-hit ray no further than its nearest hit so far; a ray with a stop test no further than
// the nearest collider so far that stops it, with a little slack so that every hit as near as
// that one is still met (Box2D's shape tests compare the hit with that end after rounding); any
// other ray to its end.
struct RayGather {
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* fp = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
    Collider2D* collider = Accept(fp->fixture, filter);
    if (!collider) return input.maxFraction;
    b2RayCastOutput out;
    float fraction;
    if (fp->fixture->RayCast(&out, input, fp->childIndex)) {
      fraction = out.fraction;
      hits.push_back(MakeHit(collider, o + (fraction * len) * d, out.normal,
                             o + (fraction * len) * d, fraction * len, len));
    } else if (filter.startInColliders && fp->fixture->TestPoint(o)) {
      fraction = 0.0f;
      hits.push_back(MakeHit(collider, o, -d, o, 0.0f, len));
    } else {
      return input.maxFraction;
    }
    if (firstOnly) return std::max(fraction, kStartInClip);
    if (stops && stops(*collider)) {
      return std::min(input.maxFraction, fraction * (1.0f + kStopSlack) + kStartInClip);
    }
    return input.maxFraction;
  }

  // The whole line, for the walk.
  b2RayCastInput Input() const {
    b2RayCastInput input;
    input.p1 = o;
    input.p2 = o + len * d;
    input.maxFraction = 1.0f;
    return input;
  }

  const b2BroadPhase& broadPhase;
  const Filter& filter;
  b2Vec2 o;
  b2Vec2 d;
  float len;
  bool firstOnly;
  PhysicsQuery::StopTest stops;
  std::vector<RaycastHit2D>& hits;
};

}  // namespace

template <class Keep>
void PhysicsQuery::OverlapWalk(const char* what, const Shape& shape, int layerMask,
                               QueryTriggerInteraction triggers, Keep& keep) {
  bool finite = IsFinite(shape.center) && std::isfinite(shape.radius) && IsFinite(shape.halfSize) &&
                std::isfinite(shape.angleDegrees);
  if (!finite) {
    LogWarning(std::string("Physics2D.") + what + ": arguments must be finite; no hits.");
    return;
  }
  if (shape.radius < 0.0f ||
      (shape.kind == Shape::Kind::Box && (shape.halfSize.x <= 0.0f || shape.halfSize.y <= 0.0f))) {
    LogWarning(std::string("Physics2D.") + what + ": size must be positive; no hits.");
    return;
  }

  Filter filter{static_cast<uint32_t>(layerMask), HitsTriggers(triggers), false};

  // The query's bounds, and for a box its corners as a distance proxy (points and circles are
  // tested exactly without one).
  b2Vec2 corners[4];
  b2DistanceProxy proxy;
  b2AABB box;
  b2Vec2 c = ToB2(shape.center);
  if (shape.kind == Shape::Kind::Box) {
    float a = shape.angleDegrees * Mathf::Deg2Rad;
    b2Rot q(a);
    b2Vec2 h = ToB2(shape.halfSize);
    b2Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    box.lowerBound = box.upperBound = c + b2Mul(q, local[0]);
    for (int i = 0; i < 4; ++i) {
      corners[i] = c + b2Mul(q, local[i]);
      box.lowerBound = b2Min(box.lowerBound, corners[i]);
      box.upperBound = b2Max(box.upperBound, corners[i]);
    }
    proxy.Set(corners, 4, 0.0f);
  } else {
    b2Vec2 r(shape.radius, shape.radius);
    box.lowerBound = c - r;
    box.upperBound = c + r;
  }

  const b2BroadPhase& broadPhase = world_.box2d().GetContactManager().m_broadPhase;
  struct Visitor {
    bool QueryCallback(int32 proxyId) {
      auto* fp = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      Collider2D* collider = Accept(fp->fixture, filter);
      if (!collider || !keep.Wants(collider)) return true;
      bool hit;
      switch (kind) {
        case Shape::Kind::Point:
          hit = fp->fixture->TestPoint(center);
          break;
        case Shape::Kind::Circle:
          hit = CircleOverlaps(fp->fixture, center, radius);
          break;
        default:
          hit = Distance(proxy, fp->fixture, fp->childIndex).overlap;
          break;
      }
      if (hit) keep.Add(collider);
      return true;
    }
    const b2BroadPhase& broadPhase;
    const Filter& filter;
    const b2DistanceProxy& proxy;
    b2Vec2 center;
    float radius;
    Shape::Kind kind;
    Keep& keep;
  } visitor{broadPhase, filter, proxy, c, shape.radius, shape.kind, keep};
  QueryTree(TreeNodes(broadPhase), TreeRoot(broadPhase, treeRoot_), box, walkStack_, visitor);
}

const std::vector<Collider2D*>& PhysicsQuery::Overlap(const char* what, const Shape& shape,
                                                      int layerMask,
                                                      QueryTriggerInteraction triggers) {
  struct All {
    static bool Wants(const Collider2D*) { return true; }
    void Add(Collider2D* collider) { out.push_back(collider); }
    std::vector<Collider2D*>& out;
  } all{colliders_};
  colliders_.clear();
  OverlapWalk(what, shape, layerMask, triggers, all);
  std::sort(colliders_.begin(), colliders_.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
  colliders_.erase(std::unique(colliders_.begin(), colliders_.end()), colliders_.end());
  return colliders_;
}

Collider2D* PhysicsQuery::OverlapFirst(const char* what, const Shape& shape, int layerMask,
                                       QueryTriggerInteraction triggers) {
  // The oldest collider found so far: a younger one needs no shape test.
  struct Oldest {
    bool Wants(const Collider2D* collider) const { return !first || collider->id_ < first->id_; }
    void Add(Collider2D* collider) { first = collider; }
    Collider2D* first = nullptr;
  } oldest;
  OverlapWalk(what, shape, layerMask, triggers, oldest);
  return oldest.first;
}

bool PhysicsQuery::Before(const RaycastHit2D& a, const RaycastHit2D& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider->id_ < b.collider->id_;
}

bool PhysicsQuery::HitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && world_.queriesHitTriggers());
}

const std::vector<RaycastHit2D>& PhysicsQuery::Cast(const char* what, Vector2 origin, float radius,
                                                    Vector2 direction, float distance,
                                                    int layerMask, QueryTriggerInteraction triggers,
                                                    bool firstOnly) {
  hits_.clear();
  std::optional<CastLine> line = SetUpCast(what, origin, radius, direction, distance);
  if (!line) return hits_;
  Filter filter{static_cast<uint32_t>(layerMask), HitsTriggers(triggers),
                world_.queriesStartInColliders()};
  const b2BroadPhase& broadPhase = world_.box2d().GetContactManager().m_broadPhase;

  if (radius == 0.0f) {
    // Box2D's order of the tree: of hits at one distance it keeps the ones it always did.
    RayGather gather{broadPhase, filter, line->o, line->d, line->len, firstOnly, nullptr, hits_};
    RayInTreeOrder(TreeNodes(broadPhase), TreeRoot(broadPhase, treeRoot_), gather.Input(),
                   walkStack_, gather);
  } else {
    const b2Vec2 o = line->o;
    const b2Vec2 d = line->d;
    const float len = line->len;
    b2Vec2 end = o + len * d;
    b2Vec2 r(radius, radius);
    b2AABB box;
    box.lowerBound = b2Min(o, end) - r;
    box.upperBound = b2Max(o, end) + r;
    b2DistanceProxy start;
    start.Set(&o, 1, radius);
    struct Visitor {
      bool QueryCallback(int32 proxyId) {
        auto* fp = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        Collider2D* collider = Accept(fp->fixture, filter);
        if (!collider) return true;
        DistanceResult atStart = Distance(start, fp->fixture, fp->childIndex);
        if (atStart.overlap) {
          if (filter.startInColliders) hits.push_back(MakeHit(collider, o, -d, o, 0.0f, len));
          return true;
        }
        if (std::optional<CastHit> h = SweepCircle(fp->fixture, o, d, len, radius)) {
          hits.push_back(MakeHit(collider, h->point, h->normal, o + h->t * d, h->t, len));
        }
        return true;
      }
      const b2BroadPhase& broadPhase;
      const Filter& filter;
      const b2DistanceProxy& start;
      b2Vec2 o;
      b2Vec2 d;
      float len;
      float radius;
      std::vector<RaycastHit2D>& hits;
    } visitor{broadPhase, filter, start, o, d, len, radius, hits_};
    QueryTree(TreeNodes(broadPhase), TreeRoot(broadPhase, treeRoot_), box, walkStack_, visitor);
  }

  // Nearest first, ties in creation order; one hit per collider (its nearest shape).
  std::sort(hits_.begin(), hits_.end(), Before);
  size_t kept = 0;
  for (size_t i = 0; i < hits_.size(); ++i) {
    bool seen = std::any_of(hits_.begin(), hits_.begin() + static_cast<std::ptrdiff_t>(kept),
                            [&](const RaycastHit2D& h) { return h.collider == hits_[i].collider; });
    if (!seen) hits_[kept++] = hits_[i];
    if (firstOnly && kept == 1) break;
  }
  hits_.resize(kept);
  return hits_;
}

RaycastHit2D PhysicsQuery::RayUntil(const char* what, Vector2 origin, Vector2 direction,
                                    float distance, int layerMask, QueryTriggerInteraction triggers,
                                    StopTest stops, int within) {
  hits_.clear();
  std::optional<CastLine> line = SetUpCast(what, origin, 0.0f, direction, distance);
  if (!line || !stops) return {};
  Filter filter{static_cast<uint32_t>(layerMask), HitsTriggers(triggers),
                world_.queriesStartInColliders()};
  const b2BroadPhase& broadPhase = world_.box2d().GetContactManager().m_broadPhase;
  // Nearer branches first: what a ray with a stop test answers depends only on the hits up to
  // the nearest stop, which any order meets.
  RayGather gather{broadPhase, filter, line->o, line->d, line->len, false, stops, hits_};
  const int32 root = TreeRoot(broadPhase, treeRoot_);
  if (root != b2_nullNode) {
    RayNearFirst(TreeNodes(broadPhase), root, gather.Input(), walkStack_, gather);
  }

  // The stop Cast would list first, then where Cast would list it: after each collider with a
  // hit before it, once.
  const RaycastHit2D* stop = nullptr;
  for (const RaycastHit2D& hit : hits_) {
    if ((!stop || Before(hit, *stop)) && stops(*hit.collider)) stop = &hit;
  }
  if (!stop) return {};
  ahead_.clear();
  for (const RaycastHit2D& hit : hits_) {
    if (Before(hit, *stop)) ahead_.push_back(hit.collider);
  }
  std::sort(ahead_.begin(), ahead_.end());
  const auto colliders = std::unique(ahead_.begin(), ahead_.end()) - ahead_.begin();
  return colliders < within ? *stop : RaycastHit2D();
}

}  // namespace engine
