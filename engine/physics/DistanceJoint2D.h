#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Keeps the anchors exactly `distance` apart (a rod), or at most that far with maxDistanceOnly
// (a rope). With autoConfigureDistance the distance is what it was when the joint was made.
class DistanceJoint2D final : public Joint2D {
  ENGINE_COMPONENT(DistanceJoint2D)

 public:
  // The connected anchor stays where it is given (the connected body's centre by default).
  DistanceJoint2D() : Joint2D(false) {}

  float distance() const { return distance_; }
  // Setting it turns autoConfigureDistance off. Zero or negative distances are clamped to a
  // hair, with a warning.
  void SetDistance(float distance);
  bool autoConfigureDistance() const { return autoConfigureDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);

  void DumpFields(Fields& f) const override;

 protected:
  b2Joint* Build(const Frame& frame) override;

 private:
  float distance_ = 1.0f;
  bool autoConfigureDistance_ = true;
  bool maxDistanceOnly_ = false;
};

}  // namespace engine
