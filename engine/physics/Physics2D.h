#pragma once

#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D physics of the running engine: gravity, the layer collision matrix and queries.
//
// Every query takes a layer mask (bit n set: layer n is seen; all layers by default, Ignore
// Raycast too: pass DefaultRaycastLayers to leave that one out) and a trigger option (triggers
// are seen unless queriesHitTriggers is off or the query says Ignore).
// Overlap queries come in three forms: the first collider, all of them, or as many as fit into
// the caller's buffer, answering the count. Overlaps list colliders in creation order. Casts list
// hits nearest first (ties in creation order), one per collider; a cast that starts inside a
// collider hits it at distance 0, normal against the cast, unless queriesStartInColliders is off.
// A cast of zero length, a NaN argument or a negative size answers no hit (bad input is logged).
// Queries see bodies where the last step left them; SyncTransforms() first when a transform was
// moved by code in the same frame.
class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  // The ballistic helper and every launched body rely on this unless a scene sets another.
  static constexpr Vector2 kDefaultGravity{0.0f, -9.81f};

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool start);
  static int velocityIterations();
  static int positionIterations();

  // The layer collision matrix (symmetric). Changes take effect at the next step.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static int GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, int layerMask);
  // One pair of colliders that never touch each other, whatever their layers.
  static void IgnoreCollision(Collider2D* collider1, Collider2D* collider2, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* collider1, const Collider2D* collider2);
  static void SyncTransforms();

  using Triggers = QueryTriggerInteraction;

  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers,
                                  Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers,
                                                  Triggers triggers = Triggers::UseGlobal);
  static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                                  int layerMask = AllLayers,
                                  Triggers triggers = Triggers::UseGlobal);

  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers,
                                   Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   int layerMask = AllLayers,
                                                   Triggers triggers = Triggers::UseGlobal);
  static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                   int layerMask = AllLayers,
                                   Triggers triggers = Triggers::UseGlobal);

  // angle in degrees, counter-clockwise.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = AllLayers,
                                Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                int layerMask = AllLayers,
                                                Triggers triggers = Triggers::UseGlobal);
  static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle,
                                std::span<Collider2D*> results, int layerMask = AllLayers,
                                Triggers triggers = Triggers::UseGlobal);

  // The axis-aligned rectangle with corners pointA and pointB.
  static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, int layerMask = AllLayers,
                                 Triggers triggers = Triggers::UseGlobal);
  static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB,
                                                 int layerMask = AllLayers,
                                                 Triggers triggers = Triggers::UseGlobal);
  static int OverlapAreaNonAlloc(Vector2 pointA, Vector2 pointB, std::span<Collider2D*> results,
                                 int layerMask = AllLayers,
                                 Triggers triggers = Triggers::UseGlobal);

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = AllLayers, Triggers triggers = Triggers::UseGlobal);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = Mathf::Infinity,
                                              int layerMask = AllLayers,
                                              Triggers triggers = Triggers::UseGlobal);
  static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                             float distance = Mathf::Infinity, int layerMask = AllLayers,
                             Triggers triggers = Triggers::UseGlobal);

  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = AllLayers,
                               Triggers triggers = Triggers::UseGlobal);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                               int layerMask = AllLayers,
                                               Triggers triggers = Triggers::UseGlobal);
  static int LinecastNonAlloc(Vector2 start, Vector2 end, std::span<RaycastHit2D> results,
                              int layerMask = AllLayers, Triggers triggers = Triggers::UseGlobal);

  // The first hit LinecastNonAlloc would list with a buffer of `within` hits whose collider
  // `stops` accepts (a wall across a line of sight), or no hit. Cheaper than gathering the
  // whole line: the cast goes no further than the nearest such collider.
  using StopTest = bool (*)(const Collider2D&);
  static RaycastHit2D LinecastUntil(Vector2 start, Vector2 end, StopTest stops, int within,
                                    int layerMask = AllLayers,
                                    Triggers triggers = Triggers::UseGlobal);

  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                 float distance = Mathf::Infinity, int layerMask = AllLayers,
                                 Triggers triggers = Triggers::UseGlobal);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = Mathf::Infinity,
                                                 int layerMask = AllLayers,
                                                 Triggers triggers = Triggers::UseGlobal);
  static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                std::span<RaycastHit2D> results, float distance = Mathf::Infinity,
                                int layerMask = AllLayers, Triggers triggers = Triggers::UseGlobal);
};

}  // namespace engine
