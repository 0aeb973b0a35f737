/*
 * Turns each neck piece toward the one above it, and turns a hit on a piece into damage to the
 * boss they share. A hit enters through DealDamageAndStuff, which shows blood or sparks and
 * flashes the sprites, then goes on to DealDamage, which lowers the health and ends in death, a
 * neck sound, or a head sound with a possible recoil. Health, the alive flag and the last recoil
 * time live on the boss and its Hydra, so the pieces share them.
 */
#include "game/story/HydraBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ParticleManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/hud/FloatingText.h"
#include "game/story/Hydra.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraHeadFlinch.h"
#include "game/story/HydraManager.h"

namespace game {
namespace {

// A neck hit sounds lower than a head hit.
constexpr float kBodyPitchMin = 0.8f;
constexpr float kBodyPitchMax = 0.9f;
constexpr float kHeadPitchMin = 0.9f;
constexpr float kHeadPitchMax = 1.2f;

bool BloodIsAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

// An empty reference counts as dead, so a hydra that is gone does not hold the next one to the
// cooldown.
bool IsDead(const engine::Ref<Hydra>& hydra) {
  return !hydra || !hydra->isAlive;
}

void PlayHit(HydraHead* head, float minPitch, float maxPitch) {
  if (!head || !head->hitSound) return;
  head->hitSound->SetPitch(engine::Random::Range(minPitch, maxPitch));
  if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(head->hitSound.get());
}

}  // namespace

void HydraBody::Update() {
  // The chain bends toward the head: each segment turns by the pitch its look-at gives it.
  if (!bodyAbove) return;
  engine::Transform* t = transform();
  t->LookAt(bodyAbove->transform()->position());
  const float pitch = t->localEulerAngles().x;
  // The look-at may turn the segment out of the sprite plane. Writing only the pitch back, as a z
  // rotation, lays it flat again: a pitch of 20 becomes (0, 0, 20).
  t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, pitch));
}

void HydraBody::DealDamageAndStuff(int amount, engine::Vector3 positionHit, bool flinch,
                                   bool isCrit) {
  Boss* owner = boss.get();
  // Hits on a dead boss stop here, so they cannot reach Slay a second time.
  if (!owner || !owner->isAlive) return;
  auto* hydra = owner->GetComponent<Hydra>();
  if (BloodIsAllowed()) {
    if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster()) {
      engine::GameObject* splat = prefabs->CreateBloodSplat(positionHit);
      if (auto* look = splat ? splat->GetComponent<engine::SpriteRenderer>() : nullptr) {
        look->SetColor(owner->bloodColor);
      }
    }
    if (hydra && hydra->bloodSplash) {
      hydra->bloodSplash->transform()->SetPosition(positionHit);
      hydra->bloodSplash->Emit(isCrit ? kCritBloodParticles : kBloodParticles);
    }
  } else if (ParticleManager* effects = ParticleManager::Global.get();
             effects && effects->familyFriendlyHitSparks) {
    effects->familyFriendlyHitSparks->transform()->SetPosition(positionHit);
    effects->familyFriendlyHitSparks->Emit(kHitSparks);
  }
  if (auto* flasher = owner->GetComponent<SpriteHitFlasher>()) flasher->FlashSprites();
  DealDamage(amount, flinch);
  FloatingText::CreateFloatingText(positionHit, FloatingText::FormatDamageForText(amount),
                                   engine::Color::white(), FloatingText::DamageDealtFontSize,
                                   owner->hero.get());
}

void HydraBody::DealDamage(int amount, bool /*flinch*/) {
  Boss* owner = boss.get();
  if (!owner) return;
  auto* hydra = owner->GetComponent<Hydra>();
  owner->health -= amount;
  if (hydra) hydra->UpdateSpritesForBlood();
  // Before the death test, so that a blow that kills from above half still drops the globe.
  owner->DropHalfwayHealthGlobeIfNeeded();
  // A blow of 8 at 5 health gives -3, stored as 0. The alive flag falls before Slay, so Slay
  // already finds this hydra dead, and the return skips the hit sound and the recoil.
  if (owner->health <= 0) {
    owner->health = 0;
    owner->isAlive = false;
    owner->Slay();
    return;
  }
  HydraHead* head = hydra ? hydra->head.get() : nullptr;
  if (part == HydraBodyPart::Body) {
    PlayHit(head, kBodyPitchMin, kBodyPitchMax);
    return;
  }
  if (part != HydraBodyPart::Head) return;
  PlayHit(head, kHeadPitchMin, kHeadPitchMax);
  if (!HeadShouldFlinch()) return;
  if (auto* flinch = head ? head->GetComponent<HydraHeadFlinch>() : nullptr) flinch->Flinch();
}

// Hydra numbers start at 1 but the manager's list starts at 0, so hydra 2 asks about index 0. With
// no manager, or an index past the list, hydraDead is false and hydras 2 and 3 fall back to the
// cooldown.
bool HydraBody::HeadShouldFlinch() const {
  auto* hydra = boss ? boss->GetComponent<Hydra>() : nullptr;
  if (!hydra) return false;
  const HydraManager* manager = HydraManager::Find();
  const auto hydraDead = [manager](size_t index) {
    return manager && index < manager->hydras.size() && IsDead(manager->hydras[index]);
  };
  if (hydra->number == 1) return true;
  if (hydra->number == 2 && hydraDead(0)) return true;
  if (hydra->number == 3 && hydraDead(0) && hydraDead(1)) return true;
  const float now = engine::Time::time();
  // After a recoil stamped at 10.0 seconds, a hit at 11.5 is refused and one at 12.0 is granted
  // and stamped. The early returns above leave the stamp alone.
  if (now < hydra->timeLastFlinched + kFlinchCooldown) return false;
  hydra->timeLastFlinched = now;
  return true;
}

void HydraBody::DumpFields(engine::Fields& fields) const {
  BossBody::DumpFields(fields);
  fields.Add("part", part == HydraBodyPart::Head ? "Head" : "Body");
}

}  // namespace game
