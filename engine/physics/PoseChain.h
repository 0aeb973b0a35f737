#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 2D pose in world space: position and a counter-clockwise angle in radians.
struct Pose2D {
  Vector2 position;
  float angle = 0.0f;
};

// Remembers the local pose of a transform and of its ancestors, so a move made by code on the
// object or on any parent is noticed with a few float compares per link instead of a world-pose
// computation per body per step. Scale changes arrive as notifications and are not tracked here.
// The first transform's pose version answers most checks without reading the chain at all: it
// stays put while nothing on the chain was written.
class PoseChain {
 public:
  // Links from `from` up to, not including, `stopAt` (null: up to the root).
  void Capture(const Transform* from, const Transform* stopAt);
  // Refreshes the first link only, after the physics wrote the object's own pose. Every awake
  // body does this after every step, so the one-link chain of a body at the root stays inline.
  void RecaptureFirst() {
    if (count_ == 0) return;
    first_.position = first_.transform->localPosition();
    first_.rotation = first_.transform->localRotation();
    if (count_ == 1 || ParentsUnmoved()) version_ = first_.transform->poseVersion();
  }
  bool Changed() const;
  bool empty() const { return count_ == 0; }
  void Clear() {
    count_ = 0;
    parents_.clear();
  }

  static Pose2D WorldPose(const Transform& t);
  // The angle in the xy plane that the rotation turns the x axis to.
  static float Angle2D(Quaternion q);

 private:
  struct Link {
    const Transform* transform = nullptr;
    Vector3 position;
    Quaternion rotation;
  };
  static bool Moved(const Link& link);
  bool ParentsUnmoved() const;

  // What the checks and the write-back after a step read comes first, together: the count, the
  // version and the first link. Most chains are one link (an object at the root, or a shape on
  // its body's object), kept inline so the check per step touches only the transform.
  uint32_t count_ = 0;
  // The first transform's pose version when the links were last known to match.
  uint32_t version_ = 0;
  Link first_;
  std::vector<Link> parents_;
};

}  // namespace engine
