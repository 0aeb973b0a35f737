/*
 * Turns the spring's settings into a Box2D distance joint. Each setter stores its value before
 * calling Rebuild, because Build reads the fields; a value refused by its check returns before
 * either step.
 */
#include "engine/physics/SpringJoint2D.h"

#include <cfloat>

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Fields.h"
#include "engine/physics/B2Convert.h"

namespace engine {

void SpringJoint2D::SetDistance(float distance) {
  if (!AcceptDistance(distance)) return;
  distance_ = distance;
  autoConfigureDistance_ = false;
  Rebuild();
}

void SpringJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  autoConfigureDistance_ = autoConfigure;
  Rebuild();
}

void SpringJoint2D::SetFrequency(float hertz) {
  if (!AcceptSpringValue(hertz, "frequency")) return;
  frequency_ = hertz;
  Rebuild();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
  if (!AcceptSpringValue(ratio, "damping ratio")) return;
  dampingRatio_ = ratio;
  Rebuild();
}

b2Joint* SpringJoint2D::Build(const Frame& f) {
  // The held distance is written back, so distance() reports the length the joint was built with.
  distance_ = HeldDistance(f, autoConfigureDistance_, distance_);
  b2DistanceJointDef def;
  physics_detail::SetJointFrame(def, f);
  def.length = distance_;
  if (frequency_ > 0.0f) {
    // The wide limits leave the length to the spring alone; equal limits, as below, hold it rigid.
    def.minLength = 0.0f;
    def.maxLength = FLT_MAX;
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, f.bodyA, f.bodyB);
  } else {
    def.minLength = distance_;
    def.maxLength = distance_;
  }
  return f.world->CreateJoint(&def);
}

void SpringJoint2D::DumpFields(Fields& f) const {
  f.Add("enabled", enabled());
  f.Add("distance", distance_);
  f.Add("frequency", frequency_);
}

}  // namespace engine
