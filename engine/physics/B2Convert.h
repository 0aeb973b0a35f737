#pragma once

#include <cmath>
#include <cstddef>
#include <type_traits>

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"

namespace engine {
class Collider2D;
}

// Conversions between the engine's vectors and Box2D's, for the physics module's own sources.
// Game code never sees Box2D types; this header is included by engine/physics .cpp files only.
namespace engine::physics_detail {

inline b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 ToVector2(const b2Vec2& v) {
  return {v.x, v.y};
}

inline bool IsFinite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Each fixture carries its collider's layer in the filter's group field, so the contact filter and
// the queries can judge a shape without a trip to its collider. Box2D's own filtering is unused:
// our contact filter replaces it.
// Every fixture's user data is the collider it belongs to, or null while the collider takes it
// out quietly.
inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The broad-phase entry of one of a fixture's children (its proxy id above all). Box2D hands out
// only the entry's box, which is the first member of the entry: the address of one is the
// address of the other.
inline const b2FixtureProxy& ProxyOf(const b2Fixture& f, int32 child) {
  static_assert(std::is_standard_layout_v<b2FixtureProxy> && offsetof(b2FixtureProxy, aabb) == 0);
  return *reinterpret_cast<const b2FixtureProxy*>(&f.GetAABB(child));
}

inline int FixtureLayer(const b2Fixture& f) {
  return f.GetFilterData().groupIndex;
}
inline b2Filter LayerFilter(int layer) {
  b2Filter filter;
  filter.groupIndex = static_cast<int16>(layer);
  return filter;
}

// Fills in what every Box2D joint definition takes from a joint's frame (Joint2D::Frame).
template <class Def, class Frame>
void SetJointFrame(Def& def, const Frame& f) {
  def.bodyA = f.bodyA;
  def.bodyB = f.bodyB;
  def.localAnchorA = ToB2(f.localAnchorA);
  def.localAnchorB = ToB2(f.localAnchorB);
  def.collideConnected = f.collideConnected;
}

}  // namespace engine::physics_detail
