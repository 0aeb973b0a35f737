#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Holds the bodies in the relative pose they had when joined. `frequency` 0 (the default) is
// rigid; above 0 the hold is springy at that frequency (Hz) and dampingRatio.
class FixedJoint2D final : public Joint2D {
  ENGINE_COMPONENT(FixedJoint2D)

 public:
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);
  // Degrees: the relative angle the joint holds.
  float referenceAngle() const;

  void DumpFields(Fields& f) const override;

 protected:
  b2Joint* Build(const Frame& frame) override;

 private:
  float frequency_ = 0.0f;
  float dampingRatio_ = 0.0f;
};

}  // namespace engine
