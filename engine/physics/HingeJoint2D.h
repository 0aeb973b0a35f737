#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Degrees per second, and the most torque the motor may use to reach that speed.
struct JointMotor2D {
  float motorSpeed = 0.0f;
  // Strong enough to turn a door or a crank of about unit mass (chosen).
  float maxMotorTorque = 10000.0f;
};

// Degrees, relative to the pose the bodies had when the joint was made.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 359.0f;
};

// Lets the bodies turn about the anchor and nothing else: doors, wheels, pendulums.
class HingeJoint2D final : public Joint2D {
  ENGINE_COMPONENT(HingeJoint2D)

 public:
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  JointAngleLimits2D limits() const { return limits_; }
  // min above max is swapped, with a warning.
  void SetLimits(JointAngleLimits2D limits);

  // This body's angle relative to the connected one, minus the angle it had when joined;
  // counter-clockwise is positive.
  float jointAngle() const;
  float jointSpeed() const;
  float referenceAngle() const;

  void DumpFields(Fields& f) const override;

 protected:
  b2Joint* Build(const Frame& frame) override;

 private:
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
};

}  // namespace engine
