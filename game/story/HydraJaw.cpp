/*
 * Swings the jaw between two fixed angles, running only while a swing is under way.
 */
#include "game/story/HydraJaw.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void HydraJaw::Awake() {
  SetEnabled(false);
}

void HydraJaw::OpenJaw(float duration) {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  state = HydraJawState::Opening;
  SetEnabled(true);
}

void HydraJaw::CloseJaw(float duration) {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  state = HydraJawState::Closing;
  SetEnabled(true);
}

void HydraJaw::Update() {
  const float p = ssh.GetPercentage();
  const bool opening = state == HydraJawState::Opening;
  // The closed angle is written as 364.259 rather than 4.259, so the blend covers about 38.6
  // degrees instead of going 321 the other way round.
  const float z = opening ? engine::Mathf::SmoothStep(closedZ, openedZ, p)
                          : engine::Mathf::SmoothStep(openedZ, closedZ, p);
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.z = z;
  transform()->SetLocalEulerAngles(euler);
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
