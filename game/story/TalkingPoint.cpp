/*
 * Nods a speaker's neck for as long as the component is enabled. LookUp and LookDown each set a
 * tilt and then schedule the other by name, so one pending call carries the loop; enabling starts
 * it and disabling cancels it.
 */
#include "game/story/TalkingPoint.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace game {

const engine::MethodTable& TalkingPoint::Methods() const {
  static const engine::MethodTable table{engine::Method("LookUp", &TalkingPoint::LookUp),
                                         engine::Method("LookDown", &TalkingPoint::LookDown)};
  return table;
}

void TalkingPoint::OnEnable() {
  // Clears a leftover call, so that two nodding chains never run at once.
  CancelInvoke();
  if (neck) LookUp();
}

void TalkingPoint::OnDisable() {
  CancelInvoke();
  // A nod may be cut off halfway, so the neck is set straight again.
  if (neck) SetNeckTilt(0.0f);
}

// Requires a neck; callers check. Only z changes, which keeps the other two angles.
void TalkingPoint::SetNeckTilt(float degrees) {
  engine::Transform* t = neck->transform();
  engine::Vector3 euler = t->localEulerAngles();
  euler.z = degrees;
  t->SetLocalEulerAngles(euler);
}

void TalkingPoint::LookUp() {
  if (!neck) return;
  SetNeckTilt(engine::Random::Range(kMinNodDegrees, kMaxNodDegrees));
  // Each pose lasts 0.08 to 0.12 seconds, so a full nod takes 0.16 to 0.24.
  Invoke("LookDown", engine::Random::Range(kMinNodSeconds, kMaxNodSeconds));
}

void TalkingPoint::LookDown() {
  if (!neck) return;
  SetNeckTilt(0.0f);
  Invoke("LookUp", engine::Random::Range(kMinNodSeconds, kMaxNodSeconds));
}

void TalkingPoint::DumpFields(engine::Fields& fields) const {
  fields.Add("nodding", enabled());
  fields.Add("lookAtTarget", lookAtTarget ? lookAtTarget->name() : std::string());
}

}  // namespace game
