/*
 * Grows a glow from nothing to full size, then on request fades it out and destroys it. Awake
 * starts the growth and FadeOut the fade; both share one timer and one Update, told apart by
 * isFadingOut.
 */
#include "game/story/HydraVomitGradient.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"

namespace game {

void HydraVomitGradient::Awake() {
  hero = Hero::GetHero();
  transform()->SetLocalScale(engine::Vector3::zero());
  isFadingOut = false;
  ssh = SmoothStepHelper::CreateWithDuration(kGrowSeconds);
}

void HydraVomitGradient::FadeOut() {
  if (LevelCreator* rooms = LevelCreator::Global.get()) rooms->AddToCurrentLevel(gameObject());
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  isFadingOut = true;
  // Update switches itself off when the growth ends, so the fade has to switch it on again.
  SetEnabled(true);
}

void HydraVomitGradient::Update() {
  const float p = ssh.GetPercentage();
  if (!isFadingOut) {
    const float s = engine::Mathf::SmoothStep(0.0f, kFullScale, p);
    transform()->SetLocalScale({s, s, 0.0f});
    if (ssh.IsDone()) SetEnabled(false);
    return;
  }
  if (auto* look = GetComponent<engine::SpriteRenderer>()) {
    engine::Color c = look->color();
    // Halfway through, at p 0.5, the alpha is about 0.143.
    c.a = engine::Mathf::SmoothStep(kFullAlpha, 0.0f, p);
    look->SetColor(c);
  }
  if (ssh.IsDone()) engine::Object::Destroy(gameObject());
}

}  // namespace game
