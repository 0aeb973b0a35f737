#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// The cached values are worked out exactly as the uncached ones were, so a pose reads the
// same to the last bit whether it came from the cache or not.
void Transform::CachePosition() const {
  worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  valid_ |= kPositionValid;
}

void Transform::CacheRotation() const {
  worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
  valid_ |= kRotationValid;
}

void Transform::CacheScale() const {
  worldScale_ = parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
  valid_ |= kScaleValid;
}

void Transform::InvalidateWorldPose() {
  ++poseChanges_;
  valid_ = 0;
  ++poseVersion_;
  for (Transform* child : children_) child->InvalidateWorldPose();
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetLocalPosition(Vector3 local) {
  if (std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z)) {
    LogWarning("Transform position of " + gameObject()->name() + " set to NaN; ignored.");
    return;
  }
  localPosition_ = local;
  InvalidateWorldPose();
}

void Transform::SetRotation(Quaternion world) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetLocalRotation(Quaternion local) {
  localRotation_ = local.normalized();
  InvalidateWorldPose();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  InvalidateWorldPose();
  NotifyScaleChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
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
