/*
 * Casts the line between two points at a fixed interval and throws up particles wherever it hits a
 * collider. Start schedules the first cast, and CastRays reschedules itself after each round. Both
 * directions fill the same hit buffer, so the points of one cast go to SplashOnPoint before the
 * next overwrites them.
 */
#include "game/story/HydraSplashCreator.h"

#include <span>

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"

namespace game {
namespace {

// What a query sees unless told otherwise: everything but the layer that ignores queries.
constexpr int kDefaultQueryMask = ~layers::Mask(layers::kIgnoreRaycast);

}  // namespace

void HydraSplashCreator::Start() {
  BeginCastingRays();
}

void HydraSplashCreator::BeginCastingRays() {
  Invoke("CastRays", kCastSeconds);
}

void HydraSplashCreator::CastOneWay(engine::Vector3 from, engine::Vector3 to) {
  const int hits = engine::Physics2D::LinecastNonAlloc(
      {from.x, from.y}, {to.x, to.y}, std::span(raycastHitsNonAlloc), kDefaultQueryMask);
  // Only the first hits entries belong to this cast; the rest of the buffer may hold older ones.
  for (int i = 0; i < hits; ++i) {
    const engine::Vector2 p = raycastHitsNonAlloc[static_cast<size_t>(i)].point;
    SplashOnPoint({p.x, p.y, from.z});
  }
}

void HydraSplashCreator::CastRays() {
  // Both ways, so a body across the line splashes where the line enters it from either side.
  if (pointA && pointB) {
    const engine::Vector3 a = pointA->transform()->position();
    const engine::Vector3 b = pointB->transform()->position();
    CastOneWay(a, b);
    CastOneWay(b, a);
  }
  // Outside the check, so casting resumes by itself once both points are set.
  Invoke("CastRays", kCastSeconds);
}

void HydraSplashCreator::SplashOnPoint(engine::Vector3 point) {
  ++splashes;
  // The count rises even with no particle system to show the splash.
  if (!splashSystem) return;
  splashSystem->transform()->SetPosition(point);
  splashSystem->Emit(engine::Random::Range(kSplashMin, kSplashMaxExclusive));
}

const engine::MethodTable& HydraSplashCreator::Methods() const {
  static const engine::MethodTable table{engine::Method("CastRays", &HydraSplashCreator::CastRays)};
  return table;
}

void HydraSplashCreator::DumpFields(engine::Fields& fields) const {
  fields.Add("splashes", splashes);
}

}  // namespace game
