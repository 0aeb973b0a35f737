#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Vector3 SafeDivide(Vector3 v, Vector3 by) {
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}

bool IsNegativeZero(float f) {
  return std::bit_cast<uint32_t>(f) == 0x80000000u;
}

bool IsFinite(float f) {
  constexpr uint32_t kExponent = 0x7f800000u;
  return (std::bit_cast<uint32_t>(f) & kExponent) != kExponent;
}

bool IsFinite(Vector3 v) {
  return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}

// The walk up the chain by the formula alone, with the turn taken at every step.
Vector3 TransformPointTurningEveryStep(const Transform* t, Vector3 p) {
  for (; t; t = t->parent()) {
    p = t->localRotation() * Vector3::Scale(t->localScale(), p) + t->localPosition();
  }
  return p;
}

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      localShape_(other.localShape_) {}

// A rotation that turns nothing gives back each coordinate of a finite point that is not zero,
// and a zero coordinate as a zero of one sign or the other. The local position added to it
// then gives the same sum as after the turn, unless the coordinate is a zero and the
// position's is -0, where the sum's sign would follow the turn's: kShiftStep rules that out.
// For a point that is not finite the turn makes NaNs; the walks check their result for that.
Vector3 Transform::ToParent(Vector3 local) const {
  const Vector3 scaled = Vector3::Scale(localScale_, local);
  return ((localShape_ & kShiftStep) ? scaled : localRotation_ * scaled) + localPosition_;
}

[[gnu::always_inline]] inline Vector3 Transform::WalkToWorld(Vector3 local) const {
  Vector3 p = local;
  for (const Transform* t = this; t; t = t->parent_) {
    p = t->ToParent(p);
    // A point that lands on t's own origin goes the rest of the way as t's position does, so
    // a child at its parent's origin takes the position its parent keeps.
    if (t->parent_ && SameBits(p, t->localPosition_)) {
      p = t->position();
      break;
    }
  }
  // A coordinate that is not finite stays so through every later step, so a finite result
  // shows that every step that left out its turn had a finite point; else it may differ.
  return IsFinite(p) ? p : TransformPointTurningEveryStep(this, local);
}

// The cached values are worked out exactly as the uncached ones were, so a pose reads the
// same to the last bit whether it came from the cache or not.
void Transform::CachePosition() const {
  worldPosition_ = parent_ ? parent_->WalkToWorld(localPosition_) : localPosition_;
  valid_ |= kPositionValid;
}

// The helpers of the writes, each a few instructions: taken into the writes without a call.
[[gnu::always_inline]] inline uint8_t Transform::ShapeOf(Quaternion q) {
  auto plain = [](float f) { return IsFinite(f) && !IsNegativeZero(f); };
  const bool turnsNothing = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
  return static_cast<uint8_t>(
      (turnsNothing ? kTurnsNothing : 0) |
      (plain(q.x) && plain(q.y) && plain(q.z) && plain(q.w) ? kPlainRotation : 0));
}

[[gnu::always_inline]] inline void Transform::UpdateLocalShape() {
  localShape_ = ShapeOf(localRotation_);
  UpdateShiftStep();
}

// parent * local leaves out the product where it gives one factor back to the last bit. When
// one factor turns nothing, each part of the product is a part of the other factor times 1,
// with zeros added and taken away (its other parts times the zero parts). A finite number that
// is not zero comes out of that unchanged, and +0 stays +0; but a -0 could turn into +0, and a
// part that is not finite would meet a zero and become NaN, so those take the product.
void Transform::CacheRotation() const {
  constexpr uint8_t kRotationShape = kTurnsNothing | kPlainRotation;
  if (!parent_) {
    worldRotation_ = localRotation_;
    worldShape_ = localShape_ & kRotationShape;
  } else {
    const Quaternion above = parent_->rotation();
    const uint8_t aboveShape = parent_->worldShape_;
    if ((localShape_ & kTurnsNothing) && (aboveShape & kPlainRotation)) {
      worldRotation_ = above;
      worldShape_ = aboveShape;
    } else if ((aboveShape & kTurnsNothing) && (localShape_ & kPlainRotation)) {
      worldRotation_ = localRotation_;
      worldShape_ = localShape_ & kRotationShape;
    } else {
      worldRotation_ = above * localRotation_;
      worldShape_ = ShapeOf(worldRotation_);
    }
  }
  valid_ |= kRotationValid;
}

void Transform::CacheScale() const {
  worldScale_ = parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
  valid_ |= kScaleValid;
}

void Transform::InvalidateSubtree(uint8_t holds) {
  Forget(this, holds);
  InvalidateChildren(holds);
}

void Transform::InvalidateChildren(uint8_t holds) {
  // Most children have none of their own: those are forgotten here, without a call.
  for (Transform* child : children_) {
    if (child->children_.empty()) {
      Forget(child, holds);
    } else {
      child->InvalidateSubtree(holds);
    }
  }
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::RefusePosition() const {
  LogWarning("Transform position of " + gameObject()->name() + " set to NaN; ignored.");
}

void Transform::SetLocalPosition(Vector3 local) {
  (void)WriteLocalPosition(local);
}

// What SetLocalPosition and then SetLocalRotation leave, to the last bit, with one walk over
// the subtree instead of two: the turning bodies' write-back after every physics step.
bool Transform::SetLocalPositionAndRotation(Vector3 local, Quaternion localRotation) {
  const bool taken = TakeLocalPosition(local);
  localRotation_ = localRotation.normalized();
  UpdateLocalShape();
  InvalidateWorldPose(kScaleValid);
  return taken;
}

// The parent does not move with its child, so both local values are worked out from it as the
// two separate writes would.
bool Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
  if (!parent_) return SetLocalPositionAndRotation(world, worldRotation);
  return SetLocalPositionAndRotation(parent_->InverseTransformPoint(world),
                                     Quaternion::Inverse(parent_->rotation()) * worldRotation);
}

void Transform::SetRotation(Quaternion world) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetLocalRotation(Quaternion local) {
  localRotation_ = local.normalized();
  UpdateLocalShape();
  // World scales leave turns out.
  InvalidateWorldPose(kScaleValid);
}

void Transform::SetLocalScale(Vector3 scale) {
  // Only the very same scale is skipped: Vector3's == is approximate and would drop the small
  // steps of a slow scale animation.
  if (SameBits(scale, localScale_)) return;
  localScale_ = scale;
  // World turns leave scales out.
  InvalidateWorldPose(kRotationValid);
  NotifyScaleChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return WalkToWorld(local);
}

// The reverse of ToParent's shortcut: a rotation that turns nothing gives back a finite point
// with no -0 coordinate unchanged (its inverse turns nothing too), and a division by 1 gives
// back what it divides. Anything else takes the whole step: a -0 could come back as +0, a
// coordinate that is not finite as NaN.
Vector3 Transform::FromParent(Vector3 above) const {
  const Vector3 shifted = above - localPosition_;
  const bool plain = IsFinite(shifted) && !IsNegativeZero(shifted.x) &&
                     !IsNegativeZero(shifted.y) && !IsNegativeZero(shifted.z);
  const Vector3 turned = (localShape_ & kTurnsNothing) && plain
                             ? shifted
                             : Quaternion::Inverse(localRotation_) * shifted;
  const bool unitScale = localScale_.x == 1.0f && localScale_.y == 1.0f && localScale_.z == 1.0f;
  return unitScale && IsFinite(turned) ? turned : SafeDivide(turned, localScale_);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return FromParent(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    LogError("Cannot parent " + gameObject()->name() + " under its own child.");
    return;
  }
  if (parent && parent->gameObject()->isTemplate() != gameObject()->isTemplate()) {
    LogError("Cannot mix template and scene objects in one hierarchy: " + gameObject()->name());
    return;
  }
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);

  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ =
        parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    UpdateLocalShape();
  }
  InvalidateWorldPose();
  if (Engine* e = Engine::Current()) e->world().OnParentChanged(gameObject());
  NotifyParentChanged();
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    LogError("Transform child out of bounds on " + gameObject()->name());
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  s.push_back(this);
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  s.insert(s.begin(), this);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::NotifyScaleChanged() {
  for (const auto& c : gameObject()->components()) c->OnScaleChanged();
  for (Transform* child : children_) child->NotifyScaleChanged();
}

void Transform::NotifyParentChanged() {
  for (const auto& c : gameObject()->components()) c->OnTransformParentChanged();
  for (Transform* child : children_) child->NotifyParentChanged();
}

void Transform::DumpFields(Fields& f) const {
  f.Add("localPosition", localPosition_);
  f.Add("eulerAngles", eulerAngles());
  f.Add("localScale", localScale_);
}

}  // namespace engine
