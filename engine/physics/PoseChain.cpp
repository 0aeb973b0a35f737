#include "engine/physics/PoseChain.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Exact comparison: the chain only asks whether anyone wrote a new value since the capture.
bool Same(Vector3 a, Vector3 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void PoseChain::Capture(const Transform* from, const Transform* stopAt) {
  Clear();
  // Every shape of a room is captured up to the root when the room is switched on: one
  // allocation for the links above the first, not one per doubling. A chain captured before
  // keeps its room (a room switched on again), and then the walk to count is left out.
  if (parents_.capacity() == 0) {
    size_t links = 0;
    for (const Transform* t = from; t && t != stopAt; t = t->parent()) ++links;
    if (links > 1) parents_.reserve(links - 1);
  }
  for (const Transform* t = from; t && t != stopAt; t = t->parent()) {
    Link link{t, t->localPosition(), t->localRotation()};
    if (count_++ == 0) {
      first_ = link;
    } else {
      parents_.push_back(link);
    }
  }
  if (count_ > 0) version_ = first_.transform->poseVersion();
}

bool PoseChain::ParentsUnmoved() const {
  bool same = true;
  for (const Link& link : parents_) same = same && !Moved(link);
  return same;
}

bool PoseChain::Moved(const Link& link) {
  return !Same(link.position, link.transform->localPosition()) ||
         !Same(link.rotation, link.transform->localRotation());
}

bool PoseChain::Changed() const {
  if (count_ == 0) return false;
  if (first_.transform->poseVersion() == version_) return false;
  if (Moved(first_)) return true;
  for (const Link& link : parents_) {
    if (Moved(link)) return true;
  }
  return false;
}

Pose2D PoseChain::WorldPose(const Transform& t) {
  Vector3 p = t.position();
  return {{p.x, p.y}, Angle2D(t.rotation())};
}

namespace {

// Exactly (+0, +0, +0, 1): the rotation of every unturned cell of a room.
bool IsPlainIdentity(Quaternion q) {
  return std::bit_cast<uint32_t>(q.x) == 0 && std::bit_cast<uint32_t>(q.y) == 0 &&
         std::bit_cast<uint32_t>(q.z) == 0 && q.w == 1.0f;
}

}  // namespace

float PoseChain::Angle2D(Quaternion q) {
  // The general path turns the x axis to exactly (1, +0, +0) there, whose angle is +0.
  if (IsPlainIdentity(q)) return 0.0f;
  Vector3 right = q * Vector3::right();
  return std::atan2(right.y, right.x);
}

}  // namespace engine
