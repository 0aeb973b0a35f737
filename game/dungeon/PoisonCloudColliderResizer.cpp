/*
 * Drives the radius of a contact circle over time, with Update running only while a curve is under
 * way. Awake parks the component with the circle off and schedules Grow by name. Grow and Shrink
 * each set the state, restart the one shared timer and enable Update, which disables the component
 * again once the timer is done.
 */
#include "game/dungeon/PoisonCloudColliderResizer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"

namespace game {
namespace {

// Clamps from below, so the 0 at the end of either curve becomes 0.01; a missing circle is
// ignored.
void SetRadius(engine::CircleCollider2D* circle, float radius) {
  if (circle) circle->SetRadius(std::max(PoisonCloudColliderResizer::kSmallestRadius, radius));
}

}  // namespace

void PoisonCloudColliderResizer::Awake() {
  if (circle) circle->SetEnabled(false);
  SetRadius(circle.get(), 0.0f);
  SetEnabled(false);
  Invoke("Grow", kGrowDelay);
}

void PoisonCloudColliderResizer::Grow() {
  state = PoisonCloudState::Growing;
  ssh = SmoothStepHelper::CreateWithDuration(kGrowSeconds);
  SetEnabled(true);
  if (circle) circle->SetEnabled(true);
}

void PoisonCloudColliderResizer::Shrink() {
  state = PoisonCloudState::Shrinking;
  ssh = SmoothStepHelper::CreateWithDuration(kShrinkSeconds);
  SetEnabled(true);
}

void PoisonCloudColliderResizer::Update() {
  const float t = ssh.GetPercentage();
  SetRadius(circle.get(), state == PoisonCloudState::Growing
                              ? engine::Mathf::SmoothStep(0.0f, kFullRadius, t)
                              : engine::Mathf::SmoothStep(kFullRadius, 0.0f, t));
  if (!ssh.IsDone()) return;
  SetEnabled(false);
  // After growing, the circle has to stay on to go on reporting touches.
  if (state == PoisonCloudState::Shrinking && circle) circle->SetEnabled(false);
}

void PoisonCloudColliderResizer::DumpFields(engine::Fields& fields) const {
  fields.Add("state", static_cast<int>(state));
  fields.Add("radius", circle ? circle->radius() : 0.0f);
}

const engine::MethodTable& PoisonCloudColliderResizer::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Grow", &PoisonCloudColliderResizer::Grow)});
  return t;
}

}  // namespace game
