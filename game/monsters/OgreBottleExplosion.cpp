/*
 * Plays the burst's sound, shrinks its glow and removes the object. Init has to be called on a new
 * burst, since it starts both timers that Update reads. The glow is gone before the object is,
 * which leaves the last half second to what else hangs on it, such as the bottle's trail.
 */
#include "game/monsters/OgreBottleExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

namespace {

constexpr float kMinPitch = 0.7f;
constexpr float kMaxPitch = 1.3f;

}  // namespace

void OgreBottleExplosion::Init(Hero* newHero) {
  Invoke("DestroyThis", kLifeSeconds);
  if (auto* sound = GetComponent<engine::AudioSource>()) {
    // A random pitch keeps repeated bursts from sounding alike.
    sound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
    PlayForHero(newHero, sound);
  }
  ssh = SmoothStepHelper::CreateWithDuration(kShrinkSeconds);
  // The hero's own level comes first; the global one serves when there is no hero or he has none.
  LevelCreator* lc =
      newHero && newHero->levelCreator ? newHero->levelCreator.get() : LevelCreator::Global.get();
  if (lc) lc->AddToCurrentLevel(gameObject());
  sshFinal = SmoothStepHelper::CreateWithDuration(kLifeSeconds);
}

void OgreBottleExplosion::Update() {
  if (gradient) {
    // Halfway through the shrink, at 0.75 s, the scale is 0.5.
    const float s = engine::Mathf::SmoothStep(1.0f, 0.0f, ssh.GetPercentage());
    gradient->transform()->SetLocalScale({s, s, s});
  }
  if (sshFinal.IsDone()) engine::Object::Destroy(gameObject());
}

void OgreBottleExplosion::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& OgreBottleExplosion::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DestroyThis", &OgreBottleExplosion::DestroyThis)});
  return t;
}

}  // namespace game
