/*
 * Slides a strip of sprites sideways and jumps it back after each wrap distance, while the two end
 * sprites change width so that what one gains the other loses. Start must record the origin before
 * Update measures against it.
 */
#include "game/story/HydraWaterContainer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {
namespace {

void SetXScale(engine::SpriteRenderer& look, float x) {
  engine::Vector3 scale = look.transform()->localScale();
  scale.x = x;
  look.transform()->SetLocalScale(scale);
}

void SetX(engine::SpriteRenderer& look, float x) {
  engine::Vector3 at = look.transform()->position();
  at.x = x;
  look.transform()->SetPosition(at);
}

float HalfWidth(const engine::SpriteRenderer& look) {
  return look.bounds().size().x * 0.5f;
}

}  // namespace

void HydraWaterContainer::Start() {
  origPosition = transform()->position();
  spriteOrigScale = kTileScale;
}

void HydraWaterContainer::Update() {
  engine::Transform* t = transform();
  t->Translate({speed * engine::Time::deltaTime(), 0.0f, 0.0f});
  float d = t->position().x - origPosition.x;
  if (t->position().x >= origPosition.x + kWrapDistance) {
    // Steps back by the whole distance travelled, overshoot included: from 3.02 the strip lands on
    // 0, not on 0.02.
    t->Translate({-std::abs(d), 0.0f, 0.0f});
    d = t->position().x - origPosition.x;
  }
  if (sprites.size() < 2 || !sprites.front() || !sprites.back()) return;
  const float f = d / kWrapDistance;
  engine::SpriteRenderer& first = *sprites.front();
  engine::SpriteRenderer& last = *sprites.back();
  const engine::SpriteRenderer* second = sprites[1].get();
  const engine::SpriteRenderer* beforeLast = sprites[sprites.size() - 2].get();
  // At d 1.5, f is 0.5 and both ends get scale 0.375. Each end is scaled before it is placed,
  // because HalfWidth reads the bounds that the scale changes.
  SetXScale(first, f * spriteOrigScale);
  if (second) SetX(first, second->bounds().min().x - HalfWidth(first));
  SetXScale(last, (1.0f - f) * spriteOrigScale);
  if (beforeLast) SetX(last, beforeLast->bounds().max().x + HalfWidth(last));
}

}  // namespace game
