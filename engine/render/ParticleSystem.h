#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/RandomStream.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A value drawn at random between min and max for each particle (both ends included).
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;
  ParticleRange(float v = 0.0f) : min(v), max(v) {}
  ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShapeType { Point, Circle, Cone };
enum class ParticleSimulationSpace { Local, World };

// Defaults follow the common engines' particle system.
struct ParticleMain {
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  ParticleRange startLifetime{5.0f};
  ParticleRange startSpeed{5.0f};
  ParticleRange startSize{1.0f};
  Color startColor = Color::white();
  // Multiplies the world's gravity, -9.81 along y.
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  // Local: live particles move with the emitter's position.
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
};

struct ParticleEmission {
  bool enabled = true;
  // Particles per second of game time while playing.
  float rateOverTime = 10.0f;
};

// Where particles start and which way they fly: Point sprays in the object's x-y plane,
// Circle from inside a circle outwards in that plane, Cone along the object's forward (+Z).
struct ParticleShape {
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1.0f;
  // Half-angle of the cone in degrees.
  float angle = 25.0f;
};

// Particles that meet colliders of the given layers in the world bounce off them instead of
// flying through; one that starts inside such a collider dies at once.
struct ParticleCollision {
  bool enabled = false;
  int collidesWith = -1;
  // The share of its speed a particle keeps when it bounces.
  float bounce = 0.3f;
  // The share of its whole life a particle loses at each bounce.
  float lifetimeLoss = 0.0f;
};

// How the particles look (our own choice of options).
struct ParticleLook {
  bool round = true;
  // Alpha falls to 0 over each particle's life.
  bool fadeOut = true;
  // Size at the end of life, as a fraction of the start size.
  float endSize = 1.0f;
};

// A CPU particle system on game time: Emit adds particles at once, Play/Stop switch the
// emission (live particles finish their lives after Stop), Clear removes them all.
class ParticleSystem : public Renderer {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  struct Particle {
    Vector3 position;  // relative to the emitter in local simulation space
    Vector3 velocity;
    Color color;
    float size = 1.0f;
    float lifetime = 1.0f;
    float age = 0.0f;
  };

  ParticleSystem() : Renderer(MovesOnItsOwn{}) {}
  // A copy takes the settings, not the live particles.
  ParticleSystem(const ParticleSystem& other);

  ParticleMain& main() { return main_; }
  const ParticleMain& main() const { return main_; }
  ParticleEmission& emission() { return emission_; }
  const ParticleEmission& emission() const { return emission_; }
  ParticleShape& shape() { return shape_; }
  const ParticleShape& shape() const { return shape_; }
  ParticleLook& look() { return look_; }
  const ParticleLook& look() const { return look_; }
  ParticleCollision& collision() { return collision_; }
  const ParticleCollision& collision() const { return collision_; }

  void Emit(int count);
  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Where a particle is in world space.
  Vector3 WorldPosition(const Particle& p) const;

  void Awake() override;
  Bounds bounds() const override;
  void DumpFields(Fields& f) const override;

 protected:
  void OnAttached() override;
  void Simulate(float dt) override;
  void AppendDraw(const CameraView& view, DrawList& out) const override;
  // The box moves with the emitter and with the particles, which only Emit, Simulate and
  // Clear change.
  bool boundsFollowTransform() const override { return true; }

 private:
  ParticleMain main_;
  ParticleEmission emission_;
  ParticleShape shape_;
  ParticleLook look_;
  ParticleCollision collision_;

  // Moves one particle by its velocity, bouncing it off the world where it meets a collider.
  void MoveColliding(Particle& p, float dt) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0.0f;
  float emitDebt_ = 0.0f;
  // Each system has its own stream so that particles never shift the game's random numbers.
  RandomStream random_;
};

}  // namespace engine
