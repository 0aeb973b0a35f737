/*
 * Runs the mark through zoom, hold and fade, then destroys its object. Update drives the zoom and
 * the fade; during the hold the component is disabled and a delayed call to FadeOut wakes it. With
 * the present constants that is about 0.1 + 0.5 + 0.15 = 0.75 seconds in all.
 */
#include "game/monsters/MonsterExclamation.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"

namespace game {

void MonsterExclamation::Awake() {
  state = MonsterExclamationState::Zooming;
  // Must be read before the scale is zeroed, or the zoom would multiply zero and the mark would
  // never appear.
  origLocalScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3::zero());
  zoomSSH = SmoothStepHelper::CreateWithDuration(kZoomSeconds);
}

void MonsterExclamation::Update() {
  const float now = engine::Time::time();
  if (state == MonsterExclamationState::Zooming) {
    transform()->SetLocalScale(origLocalScale * engine::Mathf::Clamp01(zoomSSH.GetPercentage()));
    if (now >= zoomSSH.endTime) {
      Invoke("FadeOut", kHoldSeconds);
      // Stops Update during the hold, so FadeOut is scheduled only once.
      SetEnabled(false);
    }
    return;
  }
  if (thisSpriteRenderer) {
    engine::Color c = thisSpriteRenderer->color();
    c.a = engine::Mathf::SmoothStep(1.0f, 0.0f, fadeSSH.GetPercentage());
    thisSpriteRenderer->SetColor(c);
  }
  if (now >= fadeSSH.endTime) engine::Object::Destroy(gameObject());
}

void MonsterExclamation::FadeOut() {
  state = MonsterExclamationState::Fading;
  fadeSSH = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  SetEnabled(true);
}

const engine::MethodTable& MonsterExclamation::Methods() const {
  // The name must match the string given to Invoke in Update.
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("FadeOut", &MonsterExclamation::FadeOut)});
  return t;
}

}  // namespace game
