/*
 * Eases a sprite's alpha down to zero and destroys the object when the timer ends.
 */
#include "game/core/gore/DecalFader.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DecalFader::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Starting from the present alpha keeps a translucent decal from jumping to full opacity first.
  startingA = spriteRenderer ? spriteRenderer->color().a : 1.0f;
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
}

void DecalFader::Update() {
  if (spriteRenderer) {
    engine::Color c = spriteRenderer->color();
    c.a = engine::Mathf::SmoothStep(startingA, 0.0f, ssh.GetPercentage());
    spriteRenderer->SetColor(c);
  }
  // Checked apart from the sprite, so an object without one is still removed.
  if (ssh.IsDone()) engine::Object::Destroy(gameObject());
}

void DecalFader::DumpFields(engine::Fields& fields) const {
  fields.Add("progress", ssh.GetPercentage());
}

}  // namespace game
