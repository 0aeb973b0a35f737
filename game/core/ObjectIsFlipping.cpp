#include "game/core/ObjectIsFlipping.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/Tags.h"

namespace game {
namespace {

// The narrowest a turning object gets, as a share of its width (chosen: thin enough to read as
// edge-on, wide enough for its shapes to keep a size).
constexpr float kThinnestShare = 0.02f;

}  // namespace

void ObjectIsFlipping::Awake() {
  // Only a running turn keeps the component on.
  SetEnabled(false);
}

void ObjectIsFlipping::Start() {
  if (measured_) return;
  abs = std::fabs(transform()->localScale().x);
  measured_ = true;
}

void ObjectIsFlipping::FlipToPositive() {
  if (transform()->localScale().x < 0.0f) StartTurn(true);
}

void ObjectIsFlipping::FlipToNegative() {
  if (transform()->localScale().x > 0.0f) StartTurn(false);
}

void ObjectIsFlipping::FlipTowardsX(float x) {
  const float ownX = transform()->position().x;
  const float scaleX = transform()->localScale().x;
  if (x <= ownX && scaleX > 0.0f) {
    FlipToNegative();
  } else if (x > ownX && scaleX < 0.0f) {
    FlipToPositive();
  }
}

void ObjectIsFlipping::TurnRelativeTo(float x, bool towards) {
  const float ownX = transform()->position().x;
  const bool positive = towards ? x >= ownX : x <= ownX;
  if (enabled() && flippingToPositive == positive) return;
  if (positive) {
    FlipToPositive();
  } else {
    FlipToNegative();
  }
}

void ObjectIsFlipping::StartTurn(bool toPositive) {
  // A turn asked for before the first frame still needs the object's own width.
  if (!measured_) Start();
  const float seconds = gameObject()->CompareTag(tags::kHero) ? heroDuration : monsterDuration;
  ssh = SmoothStepHelper::CreateWithDuration(seconds);
  flippingToPositive = toPositive;
  SetEnabled(true);
}

void ObjectIsFlipping::Update() {
  engine::Transform* t = transform();
  engine::Vector3 scale = t->localScale();
  if (ssh.IsDone()) {
    scale.x = flippingToPositive ? abs : -abs;
    t->SetLocalScale(scale);
    SetEnabled(false);
    return;
  }
  const float p = ssh.GetPercentage();
  scale.x = flippingToPositive ? engine::Mathf::SmoothStep(-abs, abs, p)
                               : engine::Mathf::SmoothStep(abs, -abs, p);
  // Halfway the eased scale passes 0, which would leave the object's box shapes with no
  // width for a frame: it flips from the thinnest sliver on one side to the other instead.
  const float thinnest = abs * kThinnestShare;
  if (std::fabs(scale.x) < thinnest) {
    const bool pastHalfway = p >= 0.5f;
    scale.x = (flippingToPositive == pastHalfway) ? thinnest : -thinnest;
  }
  t->SetLocalScale(scale);
}

}  // namespace game
