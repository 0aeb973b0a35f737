/*
 * Plays a head's recoil in three steps: a quick knock back, a short pause with this component
 * disabled, and an eased turn back to the hero. Flinch records the poses and takes control from
 * the head and its movers; Update drives both moving steps, and BeginRecovering joins them after
 * the pause. Unflinch gives control back to the head. The movers get the position back earlier,
 * when the knock ends.
 */
#include "game/story/HydraHeadFlinch.h"

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/core/Layers.h"
#include "game/story/Boss.h"
#include "game/story/HydraBody.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraHeadMover.h"
#include "game/story/HydraJaw.h"

namespace game {
namespace {

constexpr int kRecoilStopsAt = layers::Mask(layers::kDefault);

Boss* BossOf(const HydraHead& head) {
  const auto* body = head.GetComponent<HydraBody>();
  return body ? body->boss.get() : nullptr;
}

}  // namespace

void HydraHeadFlinch::Awake() {
  SetEnabled(false);
}

void HydraHeadFlinch::Flinch() {
  // A new hit may land during the pause; without this the old BeginRecovering would cut the new
  // knock short.
  CancelInvoke();
  state = HydraFlinchState::Flinching;
  engine::Transform* t = transform();
  origZAngle = t->localEulerAngles().z;
  origQ = t->rotation();
  origPosition = t->position();

  // Always back toward +x and up, away from the party, stopped by the room's walls.
  const engine::Vector3 knock{engine::Random::Range(kKnockXMin, kKnockXMax),
                              engine::Random::Range(kKnockYMin, kKnockYMax), 0.0f};
  const engine::Vector3 target = origPosition + knock;
  // From (10, 4) a knock of (1.8, 0.45) aims at (11.8, 4.45); a wall met at x = 11 ends it at (11,
  // 4.25).
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast(
      {origPosition.x, origPosition.y}, {target.x, target.y}, kRecoilStopsAt);
  targetPosition = hit ? engine::Vector3{hit.point.x, hit.point.y, 0.0f} : target;

  HydraHead* h = head.get();
  if (h) {
    for (const engine::Ref<HydraHeadMover>& mover : h->headMovers) {
      // The movers also write the head's position and would pull against the knock.
      if (mover) mover->SetEnabled(false);
    }
  }

  // The tilt is chosen as a local angle, but Update blends world rotations. Applying it, reading
  // the world rotation and restoring the old one converts it.
  engine::Vector3 euler = t->localEulerAngles();
  euler.z = engine::Random::Range(-kTiltDegrees, kTiltDegrees);
  t->SetLocalEulerAngles(euler);
  targetQ = t->rotation();
  t->SetRotation(origQ);

  if (h && h->jaw) {
    engine::Transform* jaw = h->jaw->transform();
    origJawLocalQ = jaw->localRotation();
    engine::Vector3 jawEuler = jaw->localEulerAngles();
    jawEuler.z = kJawFlinchZ;
    targetJawLocalQ = engine::Quaternion::Euler(jawEuler);
  }

  ssh = SmoothStepHelper::CreateWithDuration(engine::Random::Range(kFlinchMin, kFlinchMax));
  if (h) {
    h->SetEnabled(false);
    // Drops the spit cycles in progress, so the pair started by Unflinch does not pile up over
    // repeated hits.
    h->CancelInvoke();
    if (Boss* boss = BossOf(*h)) boss->isFlinching = true;
  }
  SetEnabled(true);
}

void HydraHeadFlinch::Update() {
  const float a = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  engine::Transform* t = transform();
  HydraHead* h = head.get();
  engine::Transform* jaw = h && h->jaw ? h->jaw->transform() : nullptr;
  if (state == HydraFlinchState::Flinching) {
    t->SetRotation(engine::Quaternion::Slerp(origQ, targetQ, a));
    t->SetPosition(engine::Vector3::Lerp(origPosition, targetPosition, a));
    if (jaw) jaw->SetLocalRotation(engine::Quaternion::Slerp(origJawLocalQ, targetJawLocalQ, a));
    if (!ssh.IsDone()) return;
    if (h) {
      for (const engine::Ref<HydraHeadMover>& mover : h->headMovers) {
        if (!mover) continue;
        // New values come before enabling, so the movers start from the knocked position and ease
        // back toward the rest point instead of snapping to their old path.
        mover->SetNewValues();
        mover->SetEnabled(true);
      }
    }
    Invoke("BeginRecovering", engine::Random::Range(kPauseMin, kPauseMax));
    SetEnabled(false);
    return;
  }
  if (h) {
    // LookAtHero turns the head at once; that rotation is read as the goal, then overwritten by
    // the blend below. Doing so each frame lets the goal follow a moving hero.
    h->LookAtHero();
    targetQ = t->rotation();
  }
  t->SetRotation(engine::Quaternion::Slerp(origQ, targetQ, a));
  if (jaw) {
    jaw->SetLocalRotation(
        engine::Quaternion::Slerp(targetJawLocalQ, engine::Quaternion::identity(), a));
  }
  if (ssh.IsDone()) Unflinch();
}

void HydraHeadFlinch::BeginRecovering() {
  state = HydraFlinchState::Recovering;
  ssh = SmoothStepHelper::CreateWithDuration(engine::Random::Range(kRecoverMin, kRecoverMax));
  origQ = transform()->rotation();
  SetEnabled(true);
}

void HydraHeadFlinch::Unflinch() {
  HydraHead* h = head.get();
  if (h) {
    if (Boss* boss = BossOf(*h)) boss->isFlinching = false;
    // Enabling the head arms its own cycle; a second, quicker one runs beside it.
    h->SetEnabled(true);
    // This must come after enabling the head, whose OnEnable cancels pending calls.
    h->Invoke("VomitPhase1", engine::Random::Range(kSecondSpitMin, kSecondSpitMax));
  }
  SetEnabled(false);
}

const engine::MethodTable& HydraHeadFlinch::Methods() const {
  static const engine::MethodTable table{
      engine::Method("BeginRecovering", &HydraHeadFlinch::BeginRecovering)};
  return table;
}

void HydraHeadFlinch::DumpFields(engine::Fields& fields) const {
  fields.Add("state", state == HydraFlinchState::Flinching ? "Flinching" : "Recovering");
}

}  // namespace game
