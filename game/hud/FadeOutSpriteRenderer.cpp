#include "game/hud/FadeOutSpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void FadeOutSpriteRenderer::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  origAlpha = spriteRenderer ? spriteRenderer->color().a : 0.0f;
  ssh = SmoothStepHelper::CreateWithDuration(duration);
}

void FadeOutSpriteRenderer::Update() {
  if (spriteRenderer) {
    engine::Color c = spriteRenderer->color();
    c.a = engine::Mathf::SmoothStep(origAlpha, 0.0f, ssh.GetPercentage());
    // A zero-length fade has no fraction to run through: it ends clear at once.
    if (ssh.IsDone()) c.a = 0.0f;
    spriteRenderer->SetColor(c);
  }
  if (ssh.IsDone()) {
    SetEnabled(false);
    engine::Object::Destroy(this);
  }
}

}  // namespace game
