/*
 * Sways a head along one axis in eased legs. SetNewValues picks the far end of a leg, Update moves
 * the head there and then asks for the next. It writes just its own coordinate, so an x mover and
 * a y mover can share a head.
 */
#include "game/story/HydraHeadMover.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/story/HydraHead.h"

namespace game {

void HydraHeadMover::Start() {
  xDuration = engine::Random::Range(kXLegMin, kXLegMax);
  yDuration = engine::Random::Range(kYLegMin, kYLegMax);
  increasing = engine::Random::Range(0, 2) == 0;
  SetNewValues();
  // The first leg is cut short at a random moment, so the heads do not sway in step.
  Invoke("SetNewValues", engine::Random::Range(0.0f, 1.0f));
}

void HydraHeadMover::SetNewValues() {
  increasing = !increasing;
  amount = xAxis ? engine::Random::Range(kXAmountMin, kXAmountMax)
                 : engine::Random::Range(kYAmountMin, kYAmountMax);
  // The sign flips with each leg: around a rest x of 10, an amount of 0.6 ends at 10.6 and a
  // following 0.3 ends at 9.7.
  if (!increasing) amount = -amount;
  ssh = SmoothStepHelper::CreateWithDuration(xAxis ? xDuration : yDuration);
  if (!head) return;
  const engine::Vector3 at = head->transform()->position();
  // The leg starts where the head is now, so one cut short or begun after a recoil does not jump.
  startValue = xAxis ? at.x : at.y;
  const engine::Vector3 rest =
      head->headSpot ? head->headSpot->transform()->position() : head->transform()->position();
  endValue = (xAxis ? rest.x : rest.y) + amount;
}

void HydraHeadMover::Update() {
  if (!head) return;
  engine::Transform* t = head->transform();
  engine::Vector3 at = t->position();
  const float v = engine::Mathf::SmoothStep(startValue, endValue, ssh.GetPercentage());
  (xAxis ? at.x : at.y) = v;
  t->SetPosition(at);
  if (ssh.IsDone()) SetNewValues();
}

const engine::MethodTable& HydraHeadMover::Methods() const {
  static const engine::MethodTable table{
      engine::Method("SetNewValues", &HydraHeadMover::SetNewValues)};
  return table;
}

}  // namespace game
