/*
 * Each LateUpdate compares whether the arrow is wanted with whether its sprite is shown, switches
 * the sprite on a difference, and moves it only while wanted.
 */
#include "game/progression/LevelUpStatueArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/progression/LevelUpStatue.h"

namespace game {
namespace {

bool SomeHeroCarriesASoulGroup() {
  if (!GameInfo::global) return false;
  for (const engine::Ref<Hero>& h : GameInfo::global->heroes) {
    if (h && !h->soulGroups.empty()) return true;
  }
  return false;
}

}  // namespace

void LevelUpStatueArrow::LateUpdate() {
  if (!spriteRenderer) return;
  const bool wanted = SomeHeroCarriesASoulGroup() && statue && !statue->isBusy;
  const bool shown = spriteRenderer->enabled();
  if (shown && !wanted) {
    spriteRenderer->SetEnabled(false);
    return;
  }
  if (!shown && wanted) {
    spriteRenderer->SetEnabled(true);
    // A fresh timer makes each showing start at basePosition.
    ssh = SmoothStepHelper::CreateWithDuration(duration);
  }
  if (!wanted) return;
  const float p = ssh.GetPercentage();
  const float f = engine::Mathf::SmoothStep(0.0f, 1.0f, p);
  // At p 0.5 both branches give the midpoint, since f is 0.5 there too, so the arrow rises halfway
  // to highPosition and sinks back without a jump.
  transform()->SetLocalPosition(p <= 0.5f ? engine::Vector3::Lerp(basePosition, highPosition, f)
                                          : engine::Vector3::Lerp(highPosition, basePosition, f));
  if (ssh.IsDone()) ssh = SmoothStepHelper::CreateWithDuration(duration);
}

}  // namespace game
