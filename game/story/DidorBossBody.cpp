/*
 * Passes hits on a part to the Didor that owns it, whose health is shared by all parts.
 * DealDamageAndStuff wraps DealDamage with flash, number, yelp and particles; DealDamage lowers
 * the health and, at zero, calls Slay, which in turn calls Detach on each part. A killing blow
 * therefore loosens the parts before the remaining hit effects run.
 */
#include "game/story/DidorBossBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/FloatingText.h"
#include "game/story/Didor.h"
#include "game/story/DidorShaker.h"

namespace game {

Didor* DidorBossBody::OwnerDidor() const {
  return boss ? boss->GetComponent<Didor>() : nullptr;
}

void DidorBossBody::DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool flinch,
                                       bool isCrit) {
  Didor* didor = OwnerDidor();
  // Once Didor is dead, hits on the loose parts do nothing.
  if (!didor || !didor->isAlive) return;
  if (auto* flasher = didor->GetComponent<SpriteHitFlasher>()) flasher->FlashSprites();
  DealDamage(amount, flinch);
  const engine::Vector3 numberAt = didor->floatingTextSpawnPoint
                                       ? didor->floatingTextSpawnPoint->transform()->position()
                                       : didor->transform()->position();
  // Shows the full blow, even when less health than that was left.
  FloatingText::CreateFloatingText(numberAt, FloatingText::FormatDamageForText(amount),
                                   engine::Color::white(), FloatingText::DamageDealtFontSize,
                                   didor->hero.get());
  if (engine::AudioSource* yelp = didor->yelpSound.get()) {
    yelp->SetPitch(engine::Random::Range(0.9f, 1.1f));
    VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), yelp);
  }
  // Read again because DealDamage may just have killed him; a dead Didor must not get back the
  // bruises that Slay switched off.
  if (didor->isAlive) {
    didor->EnableBruiseEmissions();
    if (didor->shaker) didor->shaker->BeginShaking();
  }
  if (engine::ParticleSystem* burst = didor->bodyHitParticles.get()) {
    burst->transform()->SetPosition(positionHit);
    burst->Emit(isCrit ? Didor::kCritHitBurst : Didor::kHitBurst);
  }
}

void DidorBossBody::DealDamage(int amount, bool /*flinch*/) {
  Didor* didor = OwnerDidor();
  if (!didor) return;
  didor->health -= amount;
  // Before the death test, so a blow that kills from full health still drops the globe.
  didor->DropHalfwayHealthGlobeIfNeeded();
  if (didor->health <= 0) {
    // Clamped, so a blow of 30 against 10 health leaves 0 and not -20.
    didor->health = 0;
    didor->isAlive = false;
    // Slay is virtual, so the call through Boss still runs Didor's own version.
    static_cast<Boss*>(didor)->Slay();
  }
}

void DidorBossBody::Detach() {
  if (blackParticles) blackParticles->emission().enabled = false;
  // The part must leave Didor's hierarchy, or it would go on moving with him; without a level
  // creator it simply loses its parent.
  LevelCreator* lc = LevelCreator::Global.get();
  if (lc) {
    lc->AddToCurrentLevel(gameObject());
  } else {
    transform()->SetParent(nullptr);
  }
  gameObject()->SetLayer(layers::kDebris);
  // While Didor floats its parts let heroes and glowballs through; loose, they land and lie.
  for (engine::Collider2D* collider : gameObject()->GetComponents<engine::Collider2D>()) {
    collider->SetIsTrigger(false);
  }
  if (auto* rb = GetComponent<engine::Rigidbody2D>()) {
    // Has to come before the push, since only a dynamic body responds to forces.
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rb->AddForce({engine::Random::Range(-kMaxDetachSideForce, kMaxDetachSideForce),
                  engine::Random::Range(kMinDetachUpForce, kMaxDetachUpForce)});
  }
  // The true also takes in inactive children, so a sprite shown later is already on the right
  // layer.
  for (engine::SpriteRenderer* look :
       gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    look->SetSortingLayerName("GroundObjects2");
  }
}

}  // namespace game
