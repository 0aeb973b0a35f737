/*
 * Welds two bodies through a Box2D weld joint, rigid or springy. Changing a spring value rebuilds
 * the joint, which takes the bodies' relative angle at that moment as the new one to hold.
 */
#include "engine/physics/FixedJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/physics/B2Convert.h"

namespace engine {

void FixedJoint2D::SetFrequency(float hertz) {
  if (!AcceptSpringValue(hertz, "frequency")) return;
  frequency_ = hertz;
  Rebuild();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
  if (!AcceptSpringValue(ratio, "damping ratio")) return;
  dampingRatio_ = ratio;
  Rebuild();
}

float FixedJoint2D::referenceAngle() const {
  return joint() ? static_cast<b2WeldJoint*>(joint())->GetReferenceAngle() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* FixedJoint2D::Build(const Frame& f) {
  b2WeldJointDef def;
  physics_detail::SetJointFrame(def, f);
  def.referenceAngle = f.referenceAngle;
  // At frequency 0 stiffness and damping keep their zero defaults, which Box2D treats as rigid,
  // and the damping ratio has no effect.
  if (frequency_ > 0.0f) {
    b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, f.bodyA, f.bodyB);
  }
  return f.world->CreateJoint(&def);
}

void FixedJoint2D::DumpFields(Fields& f) const {
  f.Add("enabled", enabled());
  f.Add("frequency", frequency_);
}

}  // namespace engine
