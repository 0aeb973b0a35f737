/*
 * Fades the alpha of the screen texture on its own object up and down between two levels, starting
 * a new ramp whenever the current one ends.
 */
#include "game/input/LocalCoopSetupChoiceGlow.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"

namespace game {

void LocalCoopSetupChoiceGlow::OnEnable() {
  // Only the first enable starts the cycle; later ones keep the ramp and direction already set.
  if (started_) return;
  started_ = true;
  gettingBright = true;
  ssh = SmoothStepHelper::CreateWithDuration(kPeriod);
}

void LocalCoopSetupChoiceGlow::Update() {
  auto* texture = gameObject()->GetComponent<engine::ScreenTexture>();
  if (texture) {
    const float t = ssh.GetPercentage();
    engine::Color c = texture->color();
    c.a = gettingBright ? engine::Mathf::SmoothStep(kDim, kBright, t)
                        : engine::Mathf::SmoothStep(kBright, kDim, t);
    texture->SetColor(c);
  }
  if (ssh.endTime <= engine::Time::time()) {
    gettingBright = !gettingBright;
    ssh = SmoothStepHelper::CreateWithDuration(kPeriod);
  }
}

}  // namespace game
