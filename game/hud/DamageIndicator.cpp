/*
 * Fades a screen overlay by the clock: Indicate stamps the start time and switches the object on,
 * and Update works out the alpha from the time passed since.
 */
#include "game/hud/DamageIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"

namespace game {

void DamageIndicator::Indicate() {
  timeIndicated = engine::Time::time();
  if (!overlay) overlay = GetComponent<engine::ScreenTexture>();
  gameObject()->SetActive(true);
  SetEnabled(true);
  // Applies the start alpha at once, so a restarted flash shows nothing of the alpha it had
  // reached.
  Update();
}

void DamageIndicator::Update() {
  if (!overlay) return;
  const float from = startAlpha > 0.0f ? startAlpha : kDefaultStartAlpha;
  const float t = std::clamp((engine::Time::time() - timeIndicated) / kFadeSeconds, 0.0f, 1.0f);
  engine::Color c = overlay->color();
  // Fades ease out with a smooth step.
  c.a = from * (1.0f - t * t * (3.0f - 2.0f * t));
  overlay->SetColor(c);
  if (t >= 1.0f) gameObject()->SetActive(false);
}

}  // namespace game
