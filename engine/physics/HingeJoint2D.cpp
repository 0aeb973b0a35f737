/*
 * Runs a Box2D revolute joint with an optional motor and optional limits, in degrees outside and
 * radians inside. Setters store the value for the next Build and also change a live joint in
 * place; a rebuild would take a new reference angle and so shift the zero of the limits.
 */
#include "engine/physics/HingeJoint2D.h"

#include <cmath>
#include <utility>

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/physics/B2Convert.h"

namespace engine {
namespace {

// The cast is unchecked; it holds because Build makes nothing but revolute joints.
b2RevoluteJoint* Revolute(b2Joint* j) {
  return static_cast<b2RevoluteJoint*>(j);
}

}  // namespace

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  if (joint()) Revolute(joint())->EnableMotor(use);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  if (!std::isfinite(motor.motorSpeed) || !std::isfinite(motor.maxMotorTorque) ||
      motor.maxMotorTorque < 0.0f) {
    WarnBadInput("motor speed and torque must be finite, torque not negative; ignored");
    return;
  }
  motor_ = motor;
  // Without a joint the stored motor is enough, as Build reads it.
  if (!joint()) return;
  // 180 degrees per second becomes about 3.14 rad/s; torque needs no conversion.
  Revolute(joint())->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
  Revolute(joint())->SetMaxMotorTorque(motor.maxMotorTorque);
}

void HingeJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  if (joint()) Revolute(joint())->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) {
    WarnBadInput("limits must be finite; ignored");
    return;
  }
  // Box2D asserts that the lower limit is not above the upper one. Limits of 90 and -90 are stored
  // as -90 to 90.
  if (limits.min > limits.max) {
    WarnBadInput("limit min is above max; swapped");
    std::swap(limits.min, limits.max);
  }
  limits_ = limits;
  if (joint())
    Revolute(joint())->SetLimits(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
}

// Reads 0 while no joint exists, the same as a hinge at its starting pose.
float HingeJoint2D::jointAngle() const {
  return joint() ? Revolute(joint())->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return joint() ? Revolute(joint())->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::referenceAngle() const {
  return joint() ? Revolute(joint())->GetReferenceAngle() * Mathf::Rad2Deg : 0.0f;
}

b2Joint* HingeJoint2D::Build(const Frame& f) {
  b2RevoluteJointDef def;
  physics_detail::SetJointFrame(def, f);
  // Makes the present pose angle zero: with this body at 30 degrees and the other at 10 the
  // reference is 20, and turning this body to 50 reads as 20.
  def.referenceAngle = f.referenceAngle;
  def.enableLimit = useLimits_;
  def.lowerAngle = limits_.min * Mathf::Deg2Rad;
  def.upperAngle = limits_.max * Mathf::Deg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * Mathf::Deg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  return f.world->CreateJoint(&def);
}

void HingeJoint2D::DumpFields(Fields& f) const {
  f.Add("enabled", enabled());
  f.Add("jointAngle", jointAngle());
  f.Add("useMotor", useMotor_);
  f.Add("useLimits", useLimits_);
}

}  // namespace engine
