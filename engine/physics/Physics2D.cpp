/*
 * Passes the static calls of Physics2D on to the running engine's physics world, looked up anew
 * for each call that needs it. Without an engine, getters of world state answer a default, setters
 * do nothing and queries find nothing. A query packs its arguments into a shape or a line and
 * hands them to the world's PhysicsQuery, then takes one result, copies the whole list or fills
 * the caller's buffer. The lists arrive as references to buffers that PhysicsQuery clears and
 * refills, so they must be copied out before the next query runs.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using Shape = PhysicsQuery::Shape;

PhysicsWorld* CurrentPhysics() {
  Engine* e = Engine::Current();
  return e ? &e->physics() : nullptr;
}

// The radius of 0 shrinks the query's bounds to the point itself; the kind then picks the exact
// point test of each fixture.
Shape Point(Vector2 p) {
  return {Shape::Kind::Point, p, 0.0f, {}, 0.0f};
}
Shape Circle(Vector2 p, float r) {
  return {Shape::Kind::Circle, p, r, {}, 0.0f};
}
// PhysicsQuery wants half extents, so a size of (2, 4) goes in as (1, 2). The angle stays in
// degrees and is converted there.
Shape Box(Vector2 p, Vector2 size, float angle) {
  return {Shape::Kind::Box, p, 0.0f, size * 0.5f, angle};
}
// Sorts the corners first, so any two opposite ones will do: (3, 1) and (1, 5) give lo (1, 1) and
// hi (3, 5), hence a box at (2, 3) of size (2, 4). Corners that share an x or a y make a box of no
// width or height, which the query logs and answers with no hit.
Shape Area(Vector2 a, Vector2 b) {
  Vector2 lo(std::min(a.x, b.x), std::min(a.y, b.y));
  Vector2 hi(std::max(a.x, b.x), std::max(a.y, b.y));
  return Box((lo + hi) * 0.5f, hi - lo, 0.0f);
}

// A static list, because Overlap returns a reference: a temporary empty vector would be gone
// before the caller could read it.
const std::vector<Collider2D*>& NoColliders() {
  static const std::vector<Collider2D*> kNone;
  return kNone;
}

const std::vector<RaycastHit2D>& NoHits() {
  static const std::vector<RaycastHit2D> kNone;
  return kNone;
}

// The result lives in PhysicsQuery's own buffer, sorted and without duplicates, and is valid until
// the next Overlap. `what` is the public method's name, which the warnings about bad input show.
const std::vector<Collider2D*>& Overlap(const char* what, const Shape& shape, int mask,
                                        QueryTriggerInteraction triggers) {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->queries().Overlap(what, shape, mask, triggers) : NoColliders();
}

// Finds the collider that Overlap would list first, but builds no list: the walk remembers the
// oldest match so far and skips the shape test for younger ones.
Collider2D* OverlapFirst(const char* what, const Shape& shape, int mask,
                         QueryTriggerInteraction triggers) {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->queries().OverlapFirst(what, shape, mask, triggers) : nullptr;
}

// Copies from the front, so a short buffer keeps the nearest hits or the oldest colliders: 5 hits
// into room for 3 answer 3. A full buffer therefore doesn't tell whether there were more. Elements
// past the count keep their old values, and an empty buffer answers 0.
template <class T>
int CopyInto(const std::vector<T>& hits, std::span<T> results) {
  size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

// A radius of exactly 0 runs as a ray, any larger one as a swept circle. With firstOnly the list
// holds at most one hit, and a ray is also cut short at its nearest hit so far. The direction need
// not have unit length; the distance alone sets how far the cast goes.
const std::vector<RaycastHit2D>& Cast(const char* what, Vector2 origin, float radius,
                                      Vector2 direction, float distance, int mask,
                                      QueryTriggerInteraction triggers, bool firstOnly) {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->queries().Cast(what, origin, radius, direction, distance, mask, triggers, firstOnly)
           : NoHits();
}

// Returns a copy, which outlives the shared hit buffer. A miss is a default-constructed hit.
RaycastHit2D FirstHit(const std::vector<RaycastHit2D>& hits) {
  return hits.empty() ? RaycastHit2D() : hits.front();
}

}  // namespace

Vector2 Physics2D::gravity() {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->gravity() : kDefaultGravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
  if (PhysicsWorld* w = CurrentPhysics()) w->SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
  PhysicsWorld* w = CurrentPhysics();
  // True without an engine, so triggers count as seen until a world says otherwise.
  return !w || w->queriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = CurrentPhysics()) w->SetQueriesHitTriggers(hit);
}

bool Physics2D::queriesStartInColliders() {
  PhysicsWorld* w = CurrentPhysics();
  return !w || w->queriesStartInColliders();
}

void Physics2D::SetQueriesStartInColliders(bool start) {
  if (PhysicsWorld* w = CurrentPhysics()) w->SetQueriesStartInColliders(start);
}

int Physics2D::velocityIterations() {
  return PhysicsWorld::kVelocityIterations;
}
int Physics2D::positionIterations() {
  return PhysicsWorld::kPositionIterations;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsWorld* w = CurrentPhysics()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* w = CurrentPhysics();
  // False without an engine: no pair of layers is ignored, which agrees with the full mask
  // GetLayerCollisionMask answers then.
  return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

int Physics2D::GetLayerCollisionMask(int layer) {
  PhysicsWorld* w = CurrentPhysics();
  return w ? w->GetLayerCollisionMask(layer) : AllLayers;
}

void Physics2D::SetLayerCollisionMask(int layer, int layerMask) {
  if (PhysicsWorld* w = CurrentPhysics()) w->SetLayerCollisionMask(layer, layerMask);
}

void Physics2D::IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore) {
  PhysicsWorld* w = CurrentPhysics();
  // The world takes references, so both pointers must be checked before they are dereferenced; a
  // null collider makes the call do nothing.
  if (w && collider1 && collider2) w->IgnoreCollision(*collider1, *collider2, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2) {
  PhysicsWorld* w = CurrentPhysics();
  return w && collider1 && collider2 && w->GetIgnoreCollision(*collider1, *collider2);
}

void Physics2D::SyncTransforms() {
  if (PhysicsWorld* w = CurrentPhysics()) w->SyncTransforms();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, Triggers triggers) {
  return OverlapFirst("OverlapPoint", Point(point), layerMask, triggers);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask,
                                                    Triggers triggers) {
  // Returning by value copies the shared buffer, so the caller may keep this list across later
  // queries.
  return Overlap("OverlapPointAll", Point(point), layerMask, triggers);
}
int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask,
                                    Triggers triggers) {
  return CopyInto(Overlap("OverlapPointNonAlloc", Point(point), layerMask, triggers), results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask,
                                     Triggers triggers) {
  return OverlapFirst("OverlapCircle", Circle(point, radius), layerMask, triggers);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask,
                                                     Triggers triggers) {
  return Overlap("OverlapCircleAll", Circle(point, radius), layerMask, triggers);
}
int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask, Triggers triggers) {
  return CopyInto(Overlap("OverlapCircleNonAlloc", Circle(point, radius), layerMask, triggers),
                  results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask,
                                  Triggers triggers) {
  return OverlapFirst("OverlapBox", Box(point, size, angle), layerMask, triggers);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask, Triggers triggers) {
  return Overlap("OverlapBoxAll", Box(point, size, angle), layerMask, triggers);
}
int Physics2D::OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle,
                                  std::span<Collider2D*> results, int layerMask,
                                  Triggers triggers) {
  return CopyInto(Overlap("OverlapBoxNonAlloc", Box(point, size, angle), layerMask, triggers),
                  results);
}

Collider2D* Physics2D::OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask,
                                   Triggers triggers) {
  return OverlapFirst("OverlapArea", Area(pointA, pointB), layerMask, triggers);
}
std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 pointA, Vector2 pointB, int layerMask,
                                                   Triggers triggers) {
  return Overlap("OverlapAreaAll", Area(pointA, pointB), layerMask, triggers);
}
int Physics2D::OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results,
                                   int layerMask, Triggers triggers) {
  return CopyInto(Overlap("OverlapAreaNonAlloc", Area(pointA, pointB), layerMask, triggers),
                  results);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                Triggers triggers) {
  return FirstHit(Cast("Raycast", origin, 0.0f, direction, distance, layerMask, triggers, true));
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask, Triggers triggers) {
  return Cast("RaycastAll", origin, 0.0f, direction, distance, layerMask, triggers, false);
}
int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask, Triggers triggers) {
  // Passes false for firstOnly, since the buffer may want hits beyond the nearest. The whole ray
  // is gathered and sorted before the copy, so a smaller buffer doesn't make the cast shorter.
  return CopyInto(
      Cast("RaycastNonAlloc", origin, 0.0f, direction, distance, layerMask, triggers, false),
      results);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask, Triggers triggers) {
  // The cast normalizes end - start, so the length has to go in separately: from (0, 0) to (3, 4)
  // it runs 5 units along (0.6, 0.8). Equal ends give a zero length and no hit, even inside a
  // collider.
  return FirstHit(Cast("Linecast", start, 0.0f, end - start, Vector2::Distance(start, end),
                       layerMask, triggers, true));
}
std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask,
                                                 Triggers triggers) {
  return Cast("LinecastAll", start, 0.0f, end - start, Vector2::Distance(start, end), layerMask,
              triggers, false);
}
int Physics2D::LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                                int layerMask, Triggers triggers) {
  return CopyInto(Cast("LinecastNonAlloc", start, 0.0f, end - start, Vector2::Distance(start, end),
                       layerMask, triggers, false),
                  results);
}

// `within` counts the stop itself: behind two other colliders a wall is found with 3 but not with
// 2. `stops` must not run a query of its own, because it is called while the shared hit buffer and
// walk stack are in use. A null `stops` answers no hit.
RaycastHit2D Physics2D::LinecastUntil(Vector2 start, Vector2 end, StopTest stops, int within,
                                      int layerMask, Triggers triggers) {
  PhysicsWorld* w = CurrentPhysics();
  if (!w) return {};
  return w->queries().RayUntil("LinecastUntil", start, end - start, Vector2::Distance(start, end),
                               layerMask, triggers, stops, within);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask, Triggers triggers) {
  // Unlike a ray, a swept circle isn't shortened by firstOnly: each candidate along the path is
  // still tested, and only the sorted list is cut to one.
  return FirstHit(
      Cast("CircleCast", origin, radius, direction, distance, layerMask, triggers, true));
}
std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int layerMask,
                                                   Triggers triggers) {
  return Cast("CircleCastAll", origin, radius, direction, distance, layerMask, triggers, false);
}
int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance, int layerMask,
                                  Triggers triggers) {
  // Each hit's distance is how far the circle's centre has travelled, and its point lies on the
  // collider, except for a start inside one, where both point and centroid are the origin.
  return CopyInto(
      Cast("CircleCastNonAlloc", origin, radius, direction, distance, layerMask, triggers, false),
      results);
}

}  // namespace engine
