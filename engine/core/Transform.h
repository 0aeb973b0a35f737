#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The transforms whose world pose may have changed (the transform, or one of its parents, was
// moved, turned, scaled or re-parented), for a module that keeps copies of poses elsewhere and
// would otherwise have to look at every copy to find the few that moved. Each followed
// transform carries a slot number of the module's choosing and notes it here once between two
// Clear()s.
class PoseFollowers {
 public:
  // The slots noted since the last Clear(), in the order first noted. A slot given up and
  // handed to another transform meanwhile may be among them, and a slot noted, given up and
  // handed on may appear twice.
  const std::vector<uint32_t>& noted() const { return noted_; }
  // Starts over: what is noted from here on is what moved from here on.
  void Clear() {
    noted_.clear();
    if (++round_ == 0) round_ = 1;
  }

 private:
  friend class Transform;
  std::vector<uint32_t> noted_;
  // Tells a transform whether its slot was noted since the last Clear(); never 0.
  uint32_t round_ = 1;
};

// The modules that follow poses through PoseFollowers: each kind has its own list and slot on
// every transform, so both can follow the same transform.
enum class PoseFollowing : uint8_t { kPhysics, kRendering };

// Position, rotation and scale of an object, relative to its parent. World values are worked
// out through the parent chain when first asked for and kept until this transform or one of
// its parents changes. A negative x scale means facing left.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform)

 public:
  Transform() = default;
  // Copies keep the local pose; the copy's parent and children are set by Instantiate.
  Transform(const Transform& other);

  Vector3 position() const {
    if (!(valid_ & kPositionValid)) CachePosition();
    return worldPosition_;
  }
  void SetPosition(Vector3 world);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 local);
  // SetLocalPosition, here in the header so that a loop moving many transforms takes it without
  // a call (the physics' write-back of every moved body after every step); returns whether the
  // position was taken. A position that is not a number is refused and logged.
  bool WriteLocalPosition(Vector3 local) {
    if (!TakeLocalPosition(local)) return false;
    // The rotation stays, and with it what its shape lets a step leave out.
    UpdateShiftStep();
    // A move turns and scales nothing, here or below: only positions are worked out again.
    InvalidateWorldPose(kRotationValid | kScaleValid);
    return true;
  }

  Quaternion rotation() const {
    if (!(valid_ & kRotationValid)) CacheRotation();
    return worldRotation_;
  }
  void SetRotation(Quaternion world);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion local);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }
  // Turns about the depth axis only, keeping the other two angles.
  void SetLocalEulerZ(float deg) {
    Vector3 euler = localEulerAngles();
    euler.z = deg;
    SetLocalEulerAngles(euler);
  }

  // Both parts of the pose in one change: the same pose as setting the position and then the
  // rotation, counted and followed as one change. A position that is not a number is refused
  // (logged) as SetLocalPosition refuses it, and the rotation is still set; returns whether
  // the position was taken.
  bool SetLocalPositionAndRotation(Vector3 local, Quaternion localRotation);
  bool SetPositionAndRotation(Vector3 world, Quaternion worldRotation);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  // World scale, ignoring any skew a rotated parent would add.
  Vector3 lossyScale() const {
    if (!(valid_ & kScaleValid)) CacheScale();
    return worldScale_;
  }
  // Counts the changes of the world pose: it moves on whenever this transform or one of its
  // parents is moved, turned, scaled or re-parented, so a reader can keep what it worked out
  // from the pose until the count moves on.
  uint32_t poseVersion() const { return poseVersion_; }
  // Counts pose changes of every transform there is (moves, turns, scales, re-parenting): a
  // reader that saw the same count before has nothing to look at again.
  static uint64_t poseChanges() { return poseChanges_; }
  // Has `followers` note `slot` whenever this world pose may change; null stops that. One
  // follower list of each kind at a time.
  void SetPoseFollowers(PoseFollowers* followers, uint32_t slot,
                        PoseFollowing by = PoseFollowing::kPhysics) {
    const auto k = static_cast<size_t>(by);
    followers_[k] = followers;
    followerSlot_[k] = slot;
    notedRound_[k] = 0;
  }
  PoseFollowers* poseFollowers(PoseFollowing by = PoseFollowing::kPhysics) const {
    return followers_[static_cast<size_t>(by)];
  }
  uint32_t poseFollowerSlot(PoseFollowing by = PoseFollowing::kPhysics) const {
    return followerSlot_[static_cast<size_t>(by)];
  }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Transform* parent() const { return parent_; }
  // Keeps the world pose unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A child by name or by a relative path "A/B"; inactive children count.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
  }

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  // Points +Z at the target, +Y towards worldUp.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

  void DumpFields(Fields& f) const override;

 private:
  friend class GameObject;
  friend class World;
  void NotifyScaleChanged();
  void NotifyParentChanged();
  // Forgets the cached world pose of this transform and everything under it, but for the parts
  // in `holds` (kRotationValid, kScaleValid), which the change leaves as they were. One change
  // is counted for the whole subtree: readers of poseChanges() only ask whether it moved. Most
  // transforms written are leaves (a body's object without children): those take no call. Here
  // in the header, with the small steps below, for WriteLocalPosition.
  void InvalidateWorldPose(uint8_t holds = 0) {
    ++poseChanges_;
    Forget(this, holds);
    if (!children_.empty()) InvalidateChildren(holds);
  }
  // InvalidateWorldPose's walk over the subtree, once the change is counted.
  void InvalidateSubtree(uint8_t holds);
  // The same walk over the children alone.
  void InvalidateChildren(uint8_t holds);
  // What the walk does to each transform: its kept values let go of, its version moved on,
  // its followers told.
  static void Forget(Transform* t, uint8_t holds) {
    t->valid_ &= holds;
    ++t->poseVersion_;
    for (size_t k = 0; k < kFollowerKinds; ++k) t->Note(k);
  }
  // Has the follower list of kind k note this transform, once between two of its Clear()s.
  void Note(size_t k) {
    PoseFollowers* followers = followers_[k];
    if (followers && notedRound_[k] != followers->round_) {
      notedRound_[k] = followers->round_;
      followers->noted_.push_back(followerSlot_[k]);
    }
  }
  // Logs a position refused for not being a number.
  [[gnu::cold]] void RefusePosition() const;
  void CachePosition() const;
  void CacheRotation() const;
  void CacheScale() const;
  // Takes a point from this transform's space into its parent's: one step of a walk up the
  // chain.
  Vector3 ToParent(Vector3 local) const;
  // The reverse: a point from the parent's space into this transform's, one step of
  // InverseTransformPoint's walk down from the root.
  Vector3 FromParent(Vector3 above) const;
  // TransformPoint's walk, kept in Transform.cpp so that CachePosition takes it without a call.
  Vector3 WalkToWorld(Vector3 local) const;
  // What a rotation lets a product leave out (kTurnsNothing, kPlainRotation).
  static uint8_t ShapeOf(Quaternion q);
  // Works out localShape_; after every write of the local pose.
  void UpdateLocalShape();
  // Its kShiftStep alone, after a write of the local position only.
  void UpdateShiftStep() {
    // Without a branch per coordinate: every moved body's write-back after every step does this.
    auto negativeZero = [](float f) { return std::bit_cast<uint32_t>(f) == 0x80000000u; };
    const bool anyNegativeZero = negativeZero(localPosition_.x) | negativeZero(localPosition_.y) |
                                 negativeZero(localPosition_.z);
    const bool shift = (localShape_ & kTurnsNothing) && !anyNegativeZero;
    localShape_ =
        static_cast<uint8_t>(shift ? localShape_ | kShiftStep : localShape_ & ~kShiftStep);
  }
  // Takes a new local position unless it is not a number (logged); returns whether it did.
  bool TakeLocalPosition(Vector3 local) {
    if (std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z)) [[unlikely]] {
      RefusePosition();
      return false;
    }
    localPosition_ = local;
    return true;
  }

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  // From children_ to poseVersion_: all that the invalidation of a subtree reads and writes of
  // each transform in it, side by side, so a move of an object with many below it touches few
  // cache lines of each; then the world pose, beside the flags that say whether it holds.
  std::vector<Transform*> children_;
  // By PoseFollowing: the follower lists, and the round of each in which its slot was last
  // noted.
  static constexpr size_t kFollowerKinds = 2;
  PoseFollowers* followers_[kFollowerKinds] = {nullptr, nullptr};
  uint32_t notedRound_[kFollowerKinds] = {0, 0};

  // The world pose as last worked out, and which parts of it still hold.
  static constexpr uint8_t kPositionValid = 1;
  static constexpr uint8_t kRotationValid = 2;
  static constexpr uint8_t kScaleValid = 4;
  mutable uint8_t valid_ = 0;
  // kTurnsNothing and kPlainRotation of worldRotation_, while it is valid.
  mutable uint8_t worldShape_ = 0;

  // What the local pose lets a world pose leave out, to the last bit (see Transform.cpp): the
  // rotation turns nothing; it is finite with no part -0; it turns nothing and no coordinate
  // of the position is -0, so a step up the chain is a scale and a shift.
  static constexpr uint8_t kTurnsNothing = 1;
  static constexpr uint8_t kPlainRotation = 2;
  static constexpr uint8_t kShiftStep = 4;
  uint8_t localShape_ = kTurnsNothing | kPlainRotation | kShiftStep;
  uint32_t poseVersion_ = 0;
  uint32_t followerSlot_[kFollowerKinds] = {0, 0};
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  static inline uint64_t poseChanges_ = 0;
};

}  // namespace engine
