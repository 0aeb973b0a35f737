#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// A spring pulling the anchors towards `distance` apart. `frequency` (Hz) sets its stiffness and
// `dampingRatio` (0 bouncy, 1 no overshoot) how fast it settles; a frequency of 0 makes it rigid.
class SpringJoint2D final : public Joint2D {
  ENGINE_COMPONENT(SpringJoint2D)

 public:
  // The connected anchor stays where it is given (the connected body's centre by default).
  SpringJoint2D() : Joint2D(false) {}

  float distance() const { return distance_; }
  // Setting it turns autoConfigureDistance off. Zero or negative distances are clamped to a
  // hair, with a warning.
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  float frequency() const { return frequency_; }
  void SetFrequency(float hertz);
  float dampingRatio() const { return dampingRatio_; }
  void SetDampingRatio(float ratio);

  void DumpFields(Fields& f) const override;

 protected:
  b2Joint* Build(const Frame& frame) override;

 private:
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  // A soft, slow spring until the game tunes it (chosen).
  float frequency_ = 1.0f;
  float dampingRatio_ = 0.0f;
};

}  // namespace engine
