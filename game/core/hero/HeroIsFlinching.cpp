/*
 * Snaps the hero's neck on a hit, holds it for a timed moment, then eases it back. Flinch sets the
 * flags and schedules StopFlinching, which clears them and sets the time window that LateUpdate
 * reads until it switches the component off.
 */
#include "game/core/hero/HeroIsFlinching.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/hud/InteractionText.h"

namespace game {
const engine::MethodTable& HeroIsFlinching::Methods() const {
  static const engine::MethodTable table{
      engine::Method("StopFlinching", &HeroIsFlinching::StopFlinching)};
  return table;
}

Hero* HeroIsFlinching::TheHero() {
  if (!hero) hero = gameObject()->GetComponent<Hero>();
  return hero.get();
}

void HeroIsFlinching::Flinch() {
  Hero* h = TheHero();
  if (!h) return;
  if (!neck) neck = h->neck;
  h->isFlinching = true;
  isFlinching = true;
  // Stops an ease still running from an earlier flinch, which would pull the neck off its snapped
  // angle.
  SetEnabled(false);
  if (neck) neck->transform()->SetLocalEulerZ(kNeckSnap);
  // A further hit restarts the hold; the older pending call would end it early.
  CancelInvoke();
  Invoke("StopFlinching", h->passives.GetReducedStunDuration(kFlinchSeconds));
  if (h->interactionText) h->interactionText->gameObject()->SetActive(false);
}

void HeroIsFlinching::StopFlinching() {
  if (Hero* h = TheHero()) h->isFlinching = false;
  isFlinching = false;
  healthyStartTime = engine::Time::time();
  healthyEndTime = healthyStartTime + kRecoverySeconds;
  SetEnabled(true);
}

void HeroIsFlinching::LateUpdate() {
  const float now = engine::Time::time();
  if (now >= healthyEndTime) {
    if (neck) neck->transform()->SetLocalEulerZ(0.0f);
    SetEnabled(false);
    return;
  }
  if (neck) {
    neck->transform()->SetLocalEulerZ(
        engine::Mathf::SmoothStep(kNeckSnap, 0.0f, (now - healthyStartTime) / kRecoverySeconds));
  }
}

}  // namespace game
