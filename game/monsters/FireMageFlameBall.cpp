/*
 * Runs a projectile that moves to a fixed point and bursts on the first hero it touches. The
 * caster fills in damage and target and then calls Init, which registers both objects with the
 * level and starts the lifetime. Update only moves the ball; a trigger contact leads to
 * ProcessTrigger, which spawns the flash, passes nearby colliders on with the damage and lets the
 * trail go.
 */
#include "game/monsters/FireMageFlameBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/FireMageFlameBallExplosion.h"
#include "game/monsters/FireMageFlameBallParticles.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

namespace {

// Prefers the hero's own level and falls back to the global one. The result can be null, so
// callers check it.
LevelCreator* LevelCreatorOfHero(const Hero* h) {
  return h && h->levelCreator ? h->levelCreator.get() : LevelCreator::Global.get();
}

}  // namespace

void FireMageFlameBall::Init(Hero* newHero) {
  hero = newHero;
  gameObject()->SetActive(true);
  if (LevelCreator* lc = LevelCreatorOfHero(newHero)) {
    lc->AddToCurrentLevel(gameObject());
    // The point it drifts to stays put where the hero stood, whatever the ball does.
    if (carrot) lc->AddToCurrentLevel(carrot.get());
  }
  // Limits the life of a ball that meets no hero, which would otherwise wait at its target for
  // good.
  Invoke("DestroyThis", kLifeSeconds);
  if (auto* sound = GetComponent<engine::AudioSource>()) PlayForHero(newHero, sound);
}

void FireMageFlameBall::Update() {
  if (!carrot) return;
  // MoveTowards stops at the target without overshooting: 15 units at 7.5 units a second take 2 s.
  transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(),
                                                        carrot->transform()->position(),
                                                        kSpeed * engine::Time::deltaTime()));
}

void FireMageFlameBall::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void FireMageFlameBall::ProcessTrigger(engine::Collider2D& other) {
  // Colliders without a Hero are ignored, and the flag keeps a second contact from bursting the
  // ball twice.
  if (hasHitSomething || !other.GetComponent<Hero>()) return;
  hasHitSomething = true;
  const engine::Vector3 at = transform()->position();
  if (explosionPrefab) {
    engine::GameObject* burst =
        engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());
    if (auto* explosion = burst ? burst->GetComponent<FireMageFlameBallExplosion>() : nullptr) {
      explosion->Init(hero.get());
    }
  }
  // Gathered around the ball, not around the hero touched, so others on the masked layers within
  // 0.8 units are taken too.
  std::vector<engine::Collider2D*> met =
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBurstRadius, kBurstMask);
  MyUI* ui = UIOf(hero.get());
  PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (prefabs) prefabs->CreateScorchMark(at);
  PrefabMaster::PushRigidbodiesFromExplosion(std::move(met), gameObject(), damage, hero.get(),
                                             false, false, false, -1);
  Invoke("DestroyThis", kRemovalSeconds);
  if (particles) {
    if (LevelCreator* lc = LevelCreatorOfHero(hero.get())) {
      // The trail goes to the level before the ball is switched off, so that it can outlast the
      // ball; with emission off, no new particles join those already out.
      lc->AddToCurrentLevel(particles->gameObject());
    }
    particles->emission().enabled = false;
    if (fireMageFlameBallParticles) fireMageFlameBallParticles->DestroyInAMoment();
  }
  SetEnabled(false);
}

void FireMageFlameBall::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

void FireMageFlameBall::OnDisable() {
  // Being switched off ends the ball for good. The check avoids a second request when the
  // disabling is itself part of destruction.
  if (!gameObject()->IsDestroying()) engine::Object::Destroy(gameObject());
}

const engine::MethodTable& FireMageFlameBall::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DestroyThis", &FireMageFlameBall::DestroyThis)});
  return t;
}

void FireMageFlameBall::OnDestroy() {
  // The target point was handed to the level, so it has to be removed explicitly along with the
  // ball.
  if (carrot) engine::Object::Destroy(carrot.get());
}

void FireMageFlameBall::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("hasHitSomething", hasHitSomething);
}

}  // namespace game
