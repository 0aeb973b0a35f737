/*
 * Switches the sparkles object on and off with the visibility callbacks. Start hides it at once
 * for a coin that begins off screen or has no sprite, without waiting for a callback.
 */
#include "game/progression/CoinVisibilityHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void CoinVisibilityHelper::Start() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite || !sprite->isVisible()) ShowSparkles(false);
}

void CoinVisibilityHelper::OnBecameVisible() {
  ShowSparkles(true);
}

void CoinVisibilityHelper::OnBecameInvisible() {
  ShowSparkles(false);
}

void CoinVisibilityHelper::ShowSparkles(bool show) {
  if (sparkles) sparkles->gameObject()->SetActive(show);
}

}  // namespace game
