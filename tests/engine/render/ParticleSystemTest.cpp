/*
 * Checks how particles are emitted, age, move, expire and meet walls. Tests set up a system, emit
 * by hand or at a rate, step the harness by frames or seconds, then read the particle count or the
 * particles themselves. The wall tests build on the same fixture and add a box collider.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderTestScene.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

// No camera is made in these tests, so they rest on the simulation alone and not on anything being
// drawn.
class ParticleSystemTest : public rendertest::RenderTest {
 protected:
  // A system that only emits when told to, each particle living exactly `lifetime` seconds.
  ParticleSystem* MakeSystem(float lifetime = 1.0f) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().startLifetime = lifetime;
    // ParticlesFlyAtTheirStartSpeedAndFall counts on this speed: its expected 4 is 2 squared.
    ps->main().startSpeed = 2.0f;
    ps->emission().enabled = false;
    return ps;
  }
};

TEST_F(ParticleSystemTest, EmittedParticlesLiveTheirLifetimeThenExpire) {
  ParticleSystem* ps = MakeSystem(0.5f);
  ps->Emit(12);
  EXPECT_EQ(ps->particleCount(), 12) << "Emit adds at once";
  // Just short of the 0.5 second lifetime. The next 0.1 brings the age to 0.55, past it, so
  // neither check sits on the exact moment of expiry.
  h.StepSeconds(0.45f);
  EXPECT_EQ(ps->particleCount(), 12);
  h.StepSeconds(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying()) << "a looping system keeps playing with nothing to show";
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirStartSpeedAndFall) {
  // Long enough that none expire in the half second below; with no particles left, the loop would
  // check nothing.
  ParticleSystem* ps = MakeSystem(10.0f);
  ps->shape().shapeType = engine::ParticleShapeType::Point;
  ps->main().gravityModifier = 1.0f;
  ps->Emit(8);
  h.StepSeconds(0.5f);
  // Half a second of gravity takes 4.905 off the upward velocity. Adding it back leaves the launch
  // velocity, whose squared length is 2 * 2 = 4 in whatever direction the particle flew.
  for (const ParticleSystem::Particle& p : ps->particles()) {
    // Point shapes spray in the x-y plane: 2 units/s outwards, then 9.81 pulls down.
    EXPECT_NEAR(
        p.velocity.x * p.velocity.x + (p.velocity.y + 9.81f * 0.5f) * (p.velocity.y + 9.81f * 0.5f),
        4.0f, 1e-2f);
    EXPECT_FLOAT_EQ(p.position.z, 0.0f);
  }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsWhilePlaying) {
  // At 100 seconds nothing expires during the test, so the count is simply rate times time: 30
  // after one second, 15 after half a second.
  ParticleSystem* ps = MakeSystem(100.0f);
  ps->emission().enabled = true;
  ps->emission().rateOverTime = 30.0f;
  h.StepSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 30);

  ps->emission().enabled = false;
  h.StepSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 30) << "emission off";
  ps->emission().enabled = true;

  // Emission is on again by now, so only Stop can be what holds the count at 30.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  h.StepSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 30) << "a stopped system lets its particles live on";
  EXPECT_TRUE(ps->IsAlive());

  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  ps->Play();
  h.StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleSystemTest, RunsOnGameTime) {
  ParticleSystem* ps = MakeSystem(0.5f);
  ps->Emit(5);
  engine::Time::SetTimeScale(0.0f);
  // Four times the lifetime, yet no age is gained at time scale 0.
  h.StepSeconds(2.0f);
  EXPECT_EQ(ps->particleCount(), 5) << "frozen while time stands still";
  engine::Time::SetTimeScale(1.0f);
  h.StepSeconds(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotStopsPlayingWhenItsLastParticleIsGone) {
  ParticleSystem* ps = MakeSystem(0.25f);
  ps->main().loop = false;
  // Emission ends at 0.5 seconds and the last particles live 0.25 more. At the first check some
  // are still alive and the system plays on; by 1.0 all are gone.
  ps->main().duration = 0.5f;
  ps->emission().enabled = true;
  ps->emission().rateOverTime = 20.0f;
  h.StepSeconds(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  h.StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
  ParticleSystem* ps = MakeSystem();
  ps->main().maxParticles = 7;
  ps->Emit(20);
  EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleSystemTest, CopiesStartWithoutParticles) {
  ParticleSystem* ps = MakeSystem();
  ps->Emit(4);
  auto* copy = engine::Instantiate(ps->gameObject())->GetComponent<ParticleSystem>();
  EXPECT_EQ(copy->particleCount(), 0);
  // The settings are copied even though the live particles are not; 1.0 is MakeSystem's default
  // lifetime.
  EXPECT_FLOAT_EQ(copy->main().startLifetime.max, 1.0f);
}

}  // namespace

namespace {

class ParticleWallTest : public ParticleSystemTest {
 protected:
  // A wall on the default layer, its near face at x = 2.
  static void Wall() {
    GameObject* wall = GameObject::Create("Wall");
    // Centred at 3 and 2 wide, the wall spans x from 2 to 4. A particle beyond 4 has therefore
    // passed right through.
    wall->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 20.0f});
  }
  // At 8 units a second, a particle flying straight at the wall would be past its far side within
  // one second, well inside the 3 second lifetime.
  ParticleSystem* Spray(bool staysInRoom) {
    ParticleSystem* ps = MakeSystem(3.0f);
    ps->main().simulationSpace = engine::ParticleSimulationSpace::World;
    ps->shape().shapeType = engine::ParticleShapeType::Point;
    ps->main().startSpeed = 8.0f;
    ps->collision().enabled = staysInRoom;
    ps->collision().collidesWith = 1;
    return ps;
  }
  // Gives -100 when there are no particles, so an upper limit on the result means something only
  // beside a check of the count.
  static float Farthest(const ParticleSystem& ps) {
    float x = -100.0f;
    for (const ParticleSystem::Particle& p : ps.particles()) x = std::max(x, ps.WorldPosition(p).x);
    return x;
  }
};

TEST_F(ParticleWallTest, ParticlesThatCollideBounceOffWallsInsteadOfPassing) {
  Wall();
  // The two systems differ only in collision, so `free` shows that the spray does reach past the
  // wall when nothing stops it.
  ParticleSystem* free = Spray(false);
  ParticleSystem* kept = Spray(true);
  h.Step();
  free->Emit(40);
  kept->Emit(40);
  h.StepSeconds(1.0f);
  EXPECT_GT(Farthest(*free), 4.0f) << "without collision they fly through";
  EXPECT_LE(Farthest(*kept), 2.0f + 1e-3f);
  EXPECT_EQ(kept->particleCount(), 40) << "bouncing keeps them alive";
}

TEST_F(ParticleWallTest, AParticleBornInsideAWallDiesAtOnce) {
  Wall();
  ParticleSystem* kept = Spray(true);
  kept->shape().shapeType = engine::ParticleShapeType::Point;
  // The centre of the wall, one unit from its left and right faces.
  kept->transform()->SetPosition({3.0f, 0.0f, 0.0f});
  h.Step();
  kept->Emit(10);
  h.Step();
  EXPECT_EQ(kept->particleCount(), 0);
}

}  // namespace
