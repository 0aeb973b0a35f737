/*
 * Turns a hit on the boss's body into its effects and its loss of health. DealDamageAndStuff shows
 * the hit, lets DealDamage lower the health and perhaps slay the cat, then adds the number, the
 * globe, the new look and the squeal. That order matters, because the later steps read the health
 * just changed.
 */
#include "game/story/RhinoCatBossBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ParticleManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/hud/FloatingText.h"
#include "game/story/RhinoCatBoss.h"

namespace game {

RhinoCatBoss* RhinoCatBossBody::Cat() const {
  // Null when no boss is linked or the linked one is of another kind; both damage methods then do
  // nothing.
  return boss ? boss->GetComponent<RhinoCatBoss>() : nullptr;
}

void RhinoCatBossBody::DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool /*flinch*/,
                                          bool isCrit) {
  RhinoCatBoss* cat = Cat();
  // A body already slain takes no more hits, so its death and loot are not repeated from here.
  if (!cat || !cat->isAlive) return;
  if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster())
    prefabs->CreateBloodSplat(positionHit);
  // Sparks stand in only where blood is not allowed; with blood allowed but no emitter set,
  // neither appears.
  if (SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood) {
    if (engine::ParticleSystem* blood = cat->bloodSplash.get()) {
      blood->transform()->SetPosition(positionHit);
      blood->Emit(isCrit ? kCritBloodParticles : kBloodParticles);
    }
  } else if (ParticleManager* particles = ParticleManager::Global.get();
             particles && particles->familyFriendlyHitSparks) {
    particles->familyFriendlyHitSparks->transform()->SetPosition(positionHit);
    particles->familyFriendlyHitSparks->Emit(kFamilyFriendlySparks);
  }
  if (auto* flasher = cat->GetComponent<SpriteHitFlasher>()) flasher->FlashSprites();
  DealDamage(amount, false);

  // The rest runs after a killing blow too: its number, the globe and the last tier.
  const engine::Vector3 numberAt = cat->floatingTextSpawnPoint
                                       ? cat->floatingTextSpawnPoint->transform()->position()
                                       : positionHit;
  // Shows the full amount even when less health was left: a hit of 50 on a cat with 30 shows 50.
  FloatingText::CreateFloatingText(numberAt, FloatingText::FormatDamageForText(amount),
                                   engine::Color::white(), FloatingText::DamageDealtFontSize,
                                   cat->hero.get());
  cat->DropHalfwayHealthGlobeIfNeeded();
  cat->UpdateSpritesForBlood();
  if (engine::AudioSource* squeal = cat->squealSound.get()) {
    squeal->SetPitch(engine::Random::Range(0.9f, 1.1f));
    VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), squeal);
  }
}

void RhinoCatBossBody::DealDamage(int amount, bool /*flinch*/) {
  RhinoCatBoss* cat = Cat();
  if (!cat) return;
  cat->health -= amount;
  if (cat->health <= 0) {
    // Held at zero so the health fraction used for the tiers cannot go negative.
    cat->health = 0;
    cat->isAlive = false;
    // Slay is virtual, so the call through Boss still runs RhinoCatBoss::Slay.
    static_cast<Boss*>(cat)->Slay();
  }
}

}  // namespace game
