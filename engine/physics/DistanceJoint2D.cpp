/*
 * Holds two anchors at a set or measured distance through a Box2D distance joint. Each setter
 * stores its value and calls Rebuild, which drops the joint and, if the component is active, makes
 * a new one through Build.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Fields.h"
#include "engine/physics/B2Convert.h"

namespace engine {

void DistanceJoint2D::SetDistance(float distance) {
  // May raise distance to the smallest length allowed, so the clamped value is what gets stored.
  if (!AcceptDistance(distance)) return;
  distance_ = distance;
  autoConfigureDistance_ = false;
  Rebuild();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  autoConfigureDistance_ = autoConfigure;
  Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  Rebuild();
}

b2Joint* DistanceJoint2D::Build(const Frame& f) {
  // A measured length is written back, so it remains in force if auto configure is turned off
  // later.
  distance_ = HeldDistance(f, autoConfigureDistance_, distance_);
  b2DistanceJointDef def;
  physics_detail::SetJointFrame(def, f);
  def.length = distance_;
  // A rope lets the anchors come together; a rod holds them apart too.
  def.minLength = maxDistanceOnly_ ? 0.0f : distance_;
  def.maxLength = distance_;
  return f.world->CreateJoint(&def);
}

void DistanceJoint2D::DumpFields(Fields& f) const {
  f.Add("enabled", enabled());
  f.Add("distance", distance_);
  f.Add("maxDistanceOnly", maxDistanceOnly_);
}

}  // namespace engine
