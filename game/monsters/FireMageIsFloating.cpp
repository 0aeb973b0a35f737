/*
 * Moves a sprite container between two local heights, turning round whenever a timed leg is done.
 */
#include "game/monsters/FireMageIsFloating.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace game {

void FireMageIsFloating::Awake() {
  // The duration has to be settled before the first leg's timer is made from it.
  if (!isForQuestGiverApparition) {
    floatDuration = engine::Random::Range(kMinFloatSeconds, kMaxFloatSeconds);
  }
  // The integer range leaves out its top, giving 0 or 1: even odds of starting upward.
  floatingUp = engine::Random::Range(0, 2) == 0;
  ssh = SmoothStepHelper::CreateWithDuration(floatDuration);
}

void FireMageIsFloating::FloatUp() {
  floatingUp = true;
  ssh = SmoothStepHelper::CreateWithDuration(floatDuration);
}

void FireMageIsFloating::FloatDown() {
  floatingUp = false;
  ssh = SmoothStepHelper::CreateWithDuration(floatDuration);
}

void FireMageIsFloating::Update() {
  if (spriteContainer) {
    engine::Transform* t = spriteContainer->transform();
    engine::Vector3 p = t->localPosition();
    const float s = ssh.GetPercentage();
    // With the default heights of 0.12 and 0.27, a percentage of 0.5 gives y = 0.195.
    p.y = floatingUp ? engine::Mathf::SmoothStep(yDown, yUp, s)
                     : engine::Mathf::SmoothStep(yUp, yDown, s);
    t->SetLocalPosition(p);
  }
  if (!ssh.IsDone()) return;
  if (floatingUp) {
    FloatDown();
  } else {
    FloatUp();
  }
}

}  // namespace game
