/*
 * Fades a sprite's alpha from 1 to 0 over 2.5 seconds after FadeOut, with Update enabled only for
 * that time.
 */
#include "game/dungeon/PoisonTrapEye.h"

#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void PoisonTrapEye::Awake() {
  // The eye glows until the first breath.
  SetEnabled(false);
}

void PoisonTrapEye::FadeOut() {
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  SetEnabled(true);
}

void PoisonTrapEye::Update() {
  if (spriteRenderer) {
    engine::Color c = spriteRenderer->color();
    // The colour is read back first, so the tint survives.
    c.a = engine::Mathf::SmoothStep(1.0f, 0.0f, ssh.GetPercentage());
    spriteRenderer->SetColor(c);
  }
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
