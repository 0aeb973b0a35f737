/*
 * Fades a circle sprite and then removes its object. Init has to run right after creation, since
 * it starts the fade timer and queues the removal.
 */
#include "game/monsters/FireMageFlameBallExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

void FireMageFlameBallExplosion::Init(Hero* newHero) {
  LevelCreator* lc =
      newHero && newHero->levelCreator ? newHero->levelCreator.get() : LevelCreator::Global.get();
  if (lc) lc->AddToCurrentLevel(gameObject());
  smoothStepHelper = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  // Removal comes 0.1 s after the 0.9 s fade ends, so the circle is fully clear before it goes.
  Invoke("DestroyThis", kLifeSeconds);
  if (auto* sound = GetComponent<engine::AudioSource>()) PlayForHero(newHero, sound);
}

void FireMageFlameBallExplosion::Update() {
  if (!circle) return;
  engine::Color c = circle->color();
  // Eased from 0.502 down to 0: at a percentage of 0.5 the alpha is 0.251. The sprite's other
  // colour channels are kept.
  c.a = engine::Mathf::SmoothStep(kStartAlpha, 0.0f, smoothStepHelper.GetPercentage());
  circle->SetColor(c);
}

void FireMageFlameBallExplosion::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& FireMageFlameBallExplosion::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DestroyThis", &FireMageFlameBallExplosion::DestroyThis)});
  return t;
}

}  // namespace game
