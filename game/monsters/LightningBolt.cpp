/*
 * Fades a sprite's alpha from 0.9 to 0 along a smooth curve, passing 0.45 at half its life, and
 * destroys its object at the end even when it has no sprite renderer.
 */
#include "game/monsters/LightningBolt.h"

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

void LightningBolt::Start() {
  startTime = engine::Time::time();
  endTime = startTime + kLifeSeconds;
}

void LightningBolt::Update() {
  const float now = engine::Time::time();
  if (now >= endTime) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (spriteRenderer) {
    engine::Color c = spriteRenderer->color();
    c.a = engine::Mathf::SmoothStep(kStartAlpha, 0.0f, (now - startTime) / kLifeSeconds);
    spriteRenderer->SetColor(c);
  }
}

}  // namespace game
