/*
 * Holds the tuning and state of the water line's splashes; the two points and the particle system
 * may be empty.
 */
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Splashes where bodies break the acid's surface: the water line is cast both ways every 0.7 s.
class HydraSplashCreator : public engine::Behaviour {
  ENGINE_COMPONENT(HydraSplashCreator)

 public:
  static constexpr float kCastSeconds = 0.7f;
  // At most 20 hits are kept per direction, so a round makes 40 splashes at most.
  static constexpr int kMostHits = 20;
  static constexpr int kSplashMin = 18;
  // One past the largest burst: a splash emits 18 to 22 particles.
  static constexpr int kSplashMaxExclusive = 23;

  engine::Ref<engine::GameObject> pointA;
  engine::Ref<engine::GameObject> pointB;
  engine::Ref<engine::ParticleSystem> splashSystem;
  // Shared by both casts, so its contents hold only until the next one.
  std::array<engine::RaycastHit2D, kMostHits> raycastHitsNonAlloc{};

  void Start() override;
  void BeginCastingRays();
  void CastRays();
  void SplashOnPoint(engine::Vector3 point);

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  int splashes = 0;

 private:
  void CastOneWay(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace game
