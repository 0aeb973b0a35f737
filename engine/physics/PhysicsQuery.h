#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

// The queries behind Physics2D, run against the Box2D broad phase with the engine's layer masks.
// Overlaps answer colliders in creation order; casts answer hits nearest first (ties in creation
// order), one hit per collider. Results live in scratch buffers reused by the next query.
class PhysicsQuery {
 public:
  struct Shape {
    enum class Kind { Point, Circle, Box } kind = Kind::Point;
    Vector2 center;
    float radius = 0.0f;
    Vector2 halfSize;
    float angleDegrees = 0.0f;
  };

  explicit PhysicsQuery(PhysicsWorld& world) : world_(world) {}
  PhysicsQuery(const PhysicsQuery&) = delete;
  PhysicsQuery& operator=(const PhysicsQuery&) = delete;

  // `what` names the query in warnings about bad input.
  const std::vector<Collider2D*>& Overlap(const char* what, const Shape& shape, int layerMask,
                                          QueryTriggerInteraction triggers);
  // The first collider Overlap would answer, or null.
  Collider2D* OverlapFirst(const char* what, const Shape& shape, int layerMask,
                           QueryTriggerInteraction triggers);
  // A ray when radius is 0, else a circle cast. With firstOnly at most one hit comes back.
  const std::vector<RaycastHit2D>& Cast(const char* what, Vector2 origin, float radius,
                                        Vector2 direction, float distance, int layerMask,
                                        QueryTriggerInteraction triggers, bool firstOnly);

  // Whether a collider ends a RayUntil (a wall across a line of sight).
  using StopTest = bool (*)(const Collider2D&);
  // The first hit of the ray, in Cast's order, on a collider that `stops` accepts, provided
  // fewer than `within` other colliders come before it (what a caller keeping only the first
  // `within` hits of Cast would find); else no hit. The ray goes no further than the nearest
  // such hit found so far, and nothing is sorted but what lies before it.
  RaycastHit2D RayUntil(const char* what, Vector2 origin, Vector2 direction, float distance,
                        int layerMask, QueryTriggerInteraction triggers, StopTest stops,
                        int within);

 private:
  // Hands `keep` every collider the shape overlaps, unsorted, a collider once a shape of it.
  template <class Keep>
  void OverlapWalk(const char* what, const Shape& shape, int layerMask,
                   QueryTriggerInteraction triggers, Keep& keep);
  // Cast's order: nearer first, ties in creation order.
  static bool Before(const RaycastHit2D& a, const RaycastHit2D& b);
  bool HitsTriggers(QueryTriggerInteraction triggers) const;

  PhysicsWorld& world_;
  std::vector<Collider2D*> colliders_;
  std::vector<RaycastHit2D> hits_;
  // The colliders a RayUntil met before its stop.
  std::vector<const Collider2D*> ahead_;
  // The broad phase's tree root as last found, and the stack of a walk of the tree.
  int32_t treeRoot_ = -1;
  std::vector<int32_t> walkStack_;
};

}  // namespace engine
