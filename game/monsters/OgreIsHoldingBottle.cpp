/*
 * Swings the right arm between 65 and 80 degrees, changing direction whenever the timer runs out.
 * Awake starts the first rise; switching the component back on after a throw carries on with the
 * old direction and timer.
 */
#include "game/monsters/OgreIsHoldingBottle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/monsters/Ogre.h"

namespace game {

void OgreIsHoldingBottle::Awake() {
  if (!ogre) ogre = GetComponent<Ogre>();
  Raise();
}

void OgreIsHoldingBottle::Raise() {
  isRaising = true;
  // With attackSpeed 1 a rise takes 1.5 s.
  ssh = SmoothStepHelper::CreateWithDuration((ogre ? ogre->attackSpeed : 0.0f) * kSwingSeconds);
}

void OgreIsHoldingBottle::Lower() {
  isRaising = false;
  ssh = SmoothStepHelper::CreateWithDuration((ogre ? ogre->attackSpeed : 0.0f) * kSwingSeconds);
}

void OgreIsHoldingBottle::Update() {
  if (ogre && ogre->rightArm) {
    const float p = ssh.GetPercentage();
    const float z = isRaising ? engine::Mathf::SmoothStep(low, high, p)
                              : engine::Mathf::SmoothStep(high, low, p);
    ogre->rightArm->transform()->SetLocalEulerZ(z);
  }
  if (!ssh.IsDone()) return;
  if (isRaising) {
    Lower();
  } else {
    Raise();
  }
}

}  // namespace game
