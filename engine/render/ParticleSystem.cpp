/*
 * Ages and moves particles on the CPU and turns them into one batch of dots for a camera view.
 * Simulate advances the living, drops those whose life is over, then emits, so a new particle
 * first moves in the step after its birth. Positions are kept in world space or as offsets from
 * the emitter; WorldPosition hides the difference from drawing, bounds and collision. Code that
 * alters particles must also call ShapeChanged, because the box is worked out from them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;

}  // namespace

// The clock, the emission debt and the random stream start at their defaults too, so a copy of a
// playing system stands still until Awake or Play starts it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_),
      look_(other.look_),
      collision_(other.collision_) {}

void ParticleSystem::OnAttached() {
  Renderer::OnAttached();
  random_.Seed(static_cast<uint32_t>(sequence()));
}

void ParticleSystem::Awake() {
  if (main_.playOnAwake) Play();
}

void ParticleSystem::Play() {
  // A second call while playing must not restart the clock or forget the emission debt.
  if (playing_) return;
  playing_ = true;
  elapsed_ = 0.0f;
  emitDebt_ = 0.0f;
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  ShapeChanged();
}

// Works whether or not the system is playing. Births beyond maxParticles are dropped, not queued,
// and a count of zero or less adds nothing.
void ParticleSystem::Emit(int count) {
  const Transform* t = transform();
  Quaternion rot = t->rotation();
  Vector3 origin = t->position();
  if (count > 0) ShapeChanged();
  for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
    Vector3 localPos;
    Vector3 localDir;
    switch (shape_.shapeType) {
      case ParticleShapeType::Point: {
        Vector2 d = random_.onUnitCircle();
        localDir = {d.x, d.y, 0.0f};
        break;
      }
      case ParticleShapeType::Circle: {
        Vector2 p = random_.insideUnitCircle() * shape_.radius;
        localPos = {p.x, p.y, 0.0f};
        // A point too near the centre has no usable direction, as happens whenever radius is 0, so
        // one is drawn at random.
        Vector2 d = p.sqrMagnitude() > 1e-8f ? p.normalized() : random_.onUnitCircle();
        localDir = {d.x, d.y, 0.0f};
        break;
      }
      case ParticleShapeType::Cone: {
        float theta = random_.Range(0.0f, shape_.angle) * Mathf::Deg2Rad;
        float phi = random_.Range(0.0f, 2.0f * Mathf::PI);
        localDir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                    std::cos(theta)};
        Vector2 p = random_.insideUnitCircle() * shape_.radius;
        localPos = {p.x, p.y, 0.0f};
        break;
      }
    }
    Particle p;
    // Rotation is applied once, at birth: turning the emitter later leaves live particles as they
    // are, even in local space.
    p.position = rot * localPos;
    if (main_.simulationSpace == ParticleSimulationSpace::World) p.position += origin;
    p.velocity = rot * localDir * random_.Range(main_.startSpeed.min, main_.startSpeed.max);
    p.size = random_.Range(main_.startSize.min, main_.startSize.max);
    // The floor keeps age / lifetime in AppendDraw from dividing by zero.
    p.lifetime = std::max(1e-4f, random_.Range(main_.startLifetime.min, main_.startLifetime.max));
    p.color = main_.startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  if (!particles_.empty()) ShapeChanged();
  float gravity = kGravity * main_.gravityModifier * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity;
    if (collision_.enabled) {
      MoveColliding(p, dt);
    } else {
      p.position += p.velocity * dt;
    }
  }
  // Done before emission, so that the dead make room under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  elapsed_ += dt;
  bool emitting = main_.loop || elapsed_ <= main_.duration;
  if (emitting && emission_.enabled && emission_.rateOverTime > 0.0f) {
    // The fraction is carried over: at 10 per second and steps of 0.25 s, a debt of 2.5 emits 2
    // and keeps 0.5, and the next step emits 3.
    emitDebt_ += emission_.rateOverTime * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
  }
  // A one-shot system stops playing once its duration is over and its last particle is gone.
  if (!emitting && particles_.empty()) playing_ = false;
}

void ParticleSystem::MoveColliding(Particle& p, float dt) const {
  // A bounced particle sits this far off the surface, so the next cast starts outside it.
  constexpr float kSkin = 0.01f;
  const Vector3 step = p.velocity * dt;
  const Vector3 from = WorldPosition(p);
  const Vector3 to = from + step;
  const RaycastHit2D hit = Physics2D::Linecast(
      {from.x, from.y}, {to.x, to.y}, collision_.collidesWith, QueryTriggerInteraction::Ignore);
  if (!hit) {
    p.position += step;
    return;
  }
  if (hit.fraction <= 0.0f) {
    // Born inside a wall: nobody sees it, and it must not come out on the far side.
    p.age = p.lifetime;
    return;
  }
  const Vector3 worldHit{hit.point.x + hit.normal.x * kSkin, hit.point.y + hit.normal.y * kSkin,
                         to.z};
  // A world-space shift fits both spaces, since a local position differs from a world one by the
  // emitter's position alone. In x and y, what was left of the step after the hit is not
  // travelled.
  p.position += worldHit - from;
  const Vector2 v{p.velocity.x, p.velocity.y};
  // Mirrors the velocity about the surface: (3, -4) on a floor with normal (0, 1) becomes (3, 4),
  // and a bounce of 0.3 then leaves (0.9, 1.2).
  const Vector2 reflected = v - hit.normal * (2.0f * Vector2::Dot(v, hit.normal));
  p.velocity = {reflected.x * collision_.bounce, reflected.y * collision_.bounce, p.velocity.z};
  p.age += p.lifetime * collision_.lifetimeLoss;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return main_.simulationSpace == ParticleSimulationSpace::World
             ? p.position
             : transform()->position() + p.position;
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Vector3 lo{1e30f, 1e30f, 1e30f};
  Vector3 hi{-1e30f, -1e30f, -1e30f};
  for (const Particle& p : particles_) {
    Vector3 w = WorldPosition(p);
    // Size widens the box in x and y only; its depth spans the particles' centres.
    float r = p.size * 0.5f;
    lo = {std::min(lo.x, w.x - r), std::min(lo.y, w.y - r), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x + r), std::max(hi.y, w.y + r), std::max(hi.z, w.z)};
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

void ParticleSystem::AppendDraw(const CameraView& view, DrawList& out) const {
  if (particles_.empty()) return;
  DrawParticles batch;
  batch.round = look_.round;
  batch.dots.reserve(particles_.size());
  float ppu = view.pixelsPerUnit();
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    Color c = p.color;
    if (look_.fadeOut) c.a *= 1.0f - life;
    float size = p.size * Mathf::LerpUnclamped(1.0f, look_.endSize, life) * ppu;
    Vector2 at = view.ToPixel(WorldPosition(p));
    batch.dots.push_back({at.x, at.y, size, c});
  }
  out.items.emplace_back(std::move(batch));
}

void ParticleSystem::DumpFields(Fields& f) const {
  Renderer::DumpFields(f);
  f.Add("isPlaying", playing_);
  f.Add("particleCount", particleCount());
  f.Add("collidesWithWorld", collision_.enabled);
}

}  // namespace engine
