/*
 * Burns whatever enters a zone ahead of the hero while Attack is held. Each frame Update picks
 * ActivateFlame or DeactivateFlame; both do their one-time work only when the state of
 * flameActive's emission changes, so that emission serves as the on/off state. Lighting starts the
 * roar and tells FlamethrowerTrigger to grow the zone, and FixedUpdate there then scales and
 * places it. FlamethrowerTriggerCollider turns each entry into damage and a lasting burn. Init has
 * to hand the hero to the weapon and its zone first, because without one Update and FixedUpdate do
 * nothing.
 */
#include "game/items/Flamethrower.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/input/HeroInput.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/BossBodyOnFire.h"

namespace game {
namespace {

// A critical number is drawn a quarter larger, truncated.
constexpr float kCriticalFontScale = 1.25f;

// A missing particle system counts as not emitting, so callers can dereference it after a true
// result.
bool Emitting(const engine::Ref<engine::ParticleSystem>& particles) {
  return particles && particles->emission().enabled;
}

// Switching off touches only the emission module and leaves the system playing. Switching on also
// starts a system that is not playing, since emission alone would show nothing.
void SetEmission(const engine::Ref<engine::ParticleSystem>& particles, bool on) {
  if (!particles) return;
  particles->emission().enabled = on;
  if (on && !particles->isPlaying()) particles->Play();
}

}  // namespace

const engine::MethodTable& Flamethrower::Methods() const {
  // The name must match the string given to Invoke in PlayThrowingSound.
  static const engine::MethodTable table{
      engine::Method("PlayThrowingSound", &Flamethrower::PlayThrowingSound)};
  return table;
}

void Flamethrower::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_Flamethrower_10"));
  // Recorded while the flame still hangs in its starting place. ActivateFlame later moves it under
  // the hero, but keeps using this point in the weapon's own space to find the nozzle.
  if (flameActive) activeFlameOrigLocalPosition = flameActive->transform()->localPosition();
}

void Flamethrower::OnEnable() {
  ResetHeroArmPositions();
}

void Flamethrower::OnDisable() {
  DeactivateFlame();
}

void Flamethrower::OnDestroy() {
  // The flame and the zone ride on the hero once lit; they go with the weapon.
  if (flameActive && !flameActive->transform()->IsChildOf(transform())) {
    engine::Object::Destroy(flameActive->gameObject());
  }
  if (trigger && !trigger->transform()->IsChildOf(transform())) {
    engine::Object::Destroy(trigger->gameObject());
  }
}

// Binds the weapon and its zone to a hero and leaves it at the pilot flame. An inactive weapon
// gets the new hero in its collider before it is activated; an active one has that field filled
// only if it is empty.
void Flamethrower::Init(Hero* newHero) {
  hero = newHero;
  if (trigger) trigger->hero = newHero;
  if (!gameObject()->activeSelf()) {
    if (triggerCollider) triggerCollider->hero = newHero;
    gameObject()->SetActive(true);
  }
  // The zone reaches ahead of the hero along his facing, not along the tilted nozzle.
  if (trigger && newHero && trigger->transform()->parent() != newHero->transform()) {
    // The local offset is carried over unchanged, so it now counts from the hero instead of the
    // old parent.
    const engine::Vector3 local = trigger->transform()->localPosition();
    trigger->transform()->SetParent(newHero->transform(), false);
    trigger->transform()->SetLocalPosition(local);
  }
  if (triggerCollider && !triggerCollider->hero) triggerCollider->hero = newHero;
  ResetHeroArmPositions();
  DeactivateFlame();
  SetEnabled(true);
}

void Flamethrower::ResetHeroArmPositions() {
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmAngle);
    TurnTo(hero->leftArm.get(), kLeftArmAngle);
    SetScaleY(hero->leftArm.get(), 1.0f);
  }
  transform()->SetLocalPosition(kWeaponLocalPosition);
  transform()->SetLocalScale(kWeaponScale);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, kWeaponAngle});
}

void Flamethrower::Update() {
  if (!hero) return;
  Hero& h = *hero;
  const bool shieldUp = h.shield && h.shield->IsRaised();
  // The absolute value lets both facings pass: an x scale of -0.8 keeps the flame lit, while 0.5
  // in mid-turn puts it out.
  const bool facing = std::abs(h.transform()->localScale().x) >= kMinFacingScale;
  if (h.CanDoStuff() && !shieldUp && !WeaponWheelIsOpen(h) &&
      HeroInput::GetAction(MimAction::Attack, &h) && facing) {
    ActivateFlame();
  } else {
    DeactivateFlame();
  }
}

bool Flamethrower::FlameIsOn() const {
  return Emitting(flameActive);
}

// Called every frame while Attack is held. The middle block runs only on the frame the flame
// lights; the last block runs each time, because a flame hanging on the hero does not follow the
// weapon's tilt by itself.
void Flamethrower::ActivateFlame() {
  if (Emitting(flameInactive)) flameInactive->emission().enabled = false;
  if (flameActive && !FlameIsOn()) {
    // Counts one attack per lighting, however long the flame then burns.
    if (hero && hero->stats) ++hero->stats->attacksPerformed;
    if (hero && flameActive->transform()->parent() != hero->transform()) {
      flameActive->transform()->SetParent(hero->transform(), true);
    }
    SetEmission(flameActive, true);
    if (Shown(coldEffect)) SetEmission(coldFlameParticles, true);
    if (trigger) trigger->Enlarge();
    PlayThrowingSound();
  }
  if (flameActive) {
    const engine::Vector3 at = transform()->TransformPoint(activeFlameOrigLocalPosition);
    flameActive->transform()->SetPosition(at);
    // The spray follows the nozzle's line, mirrored with the hero when he faces left.
    const engine::Vector3 ahead =
        transform()->TransformPoint(activeFlameOrigLocalPosition + engine::Vector3::right());
    const engine::Vector3 along = ahead - at;
    // A zero vector has no direction to look along, so the flame then keeps its last rotation.
    if (along.sqrMagnitude() > 0.0f) {
      flameActive->transform()->SetRotation(engine::Quaternion::LookRotation(along));
    }
  }
}

// Relights the pilot flame even if the full flame was already out, then stops there. That early
// return matters because Update calls this on every idle frame: Shrink restarts its timer on each
// call, so the zone would never finish closing.
void Flamethrower::DeactivateFlame() {
  if (flameInactive && !Emitting(flameInactive)) SetEmission(flameInactive, true);
  if (!FlameIsOn()) return;
  flameActive->emission().enabled = false;
  if (Shown(coldEffect) && coldFlameParticles) coldFlameParticles->emission().enabled = false;
  if (trigger) trigger->Shrink();
  // Ends the roar loop.
  CancelInvoke();
}

// Plays the roar once and schedules itself again after a random pause, which makes the loop. It
// ends through CancelInvoke in DeactivateFlame, or by returning here without a new Invoke when the
// weapon is inactive.
void Flamethrower::PlayThrowingSound() {
  if (!gameObject()->activeInHierarchy()) return;
  if (throwingSound) {
    throwingSound->SetPitch(engine::Random::Range(kRoarPitchMin, kRoarPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(throwingSound.get());
  }
  Invoke("PlayThrowingSound", engine::Random::Range(clipTimeMin, clipTimeMax));
}

void Flamethrower::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("flameIsOn", FlameIsOn());
  fields.Add("zoneScale", trigger ? trigger->ZoneScale() : 0.0f);
}

void FlamethrowerTrigger::Enlarge() {
  ssh = SmoothStepHelper::CreateWithDuration(kGrowSeconds);
  scaleStart = 0.0f;
  isEnlarging = true;
  SetEnabled(true);
  if (triggerCollider) {
    engine::Transform* t = triggerCollider->transform();
    engine::Vector3 scale = t->localScale();
    // Flattened before the collider is enabled, so the zone does not act for a moment at the
    // length it had before.
    scale.y = 0.0f;
    t->SetLocalScale(scale);
    triggerCollider->SetEnabled(true);
  }
}

void FlamethrowerTrigger::Shrink() {
  ssh = SmoothStepHelper::CreateWithDuration(kGrowSeconds);
  scaleStart = transform()->localScale().y;
  isEnlarging = false;
  // FixedUpdate switches this component off once the zone has closed, so each new change of size
  // has to wake it. The collider stays enabled while shrinking.
  SetEnabled(true);
}

float FlamethrowerTrigger::ZoneScale() const {
  return triggerCollider ? triggerCollider->transform()->localScale().y : 0.0f;
}

// Sets the zone's length and distance on each physics step, from the timer and the hero's
// movement. Without a hero or collider the zone stays as it is.
void FlamethrowerTrigger::FixedUpdate() {
  if (!hero || !triggerCollider) return;
  engine::Transform* zone = triggerCollider->transform();
  engine::Vector3 scale = zone->localScale();
  if (!ssh.IsDone()) {
    const float p = ssh.GetPercentage();
    // SmoothStep eases both ends: growing at p = 0.25 gives about 0.16, and at p = 0.5 gives 0.5.
    scale.y = isEnlarging ? engine::Mathf::SmoothStep(0.0f, 1.0f, p)
                          : engine::Mathf::SmoothStep(scaleStart, 0.0f, p);
  } else if (isEnlarging) {
    scale.y = 1.0f;
  } else {
    scale.y = 0.0f;
    zone->SetLocalScale(scale);
    triggerCollider->SetEnabled(false);
    // Fully closed: the component sleeps until Enlarge or Shrink enables it again.
    SetEnabled(false);
    return;
  }
  engine::Vector3 at = zone->localPosition();
  const engine::Vector3 v = hero->fakeVelocity;
  if (std::abs(v.x) + std::abs(v.y) > 0.0f) {
    // The length was set afresh above, so the factor does not pile up from step to step: a full
    // zone stays at 0.4 while the hero moves and is back at 1 when he stands.
    scale.y *= kMovingLengthFactor;
    at.x = kMovingReach;
  } else {
    at.x = kStandingReach;
  }
  zone->SetLocalScale(scale);
  zone->SetLocalPosition(at);
}

void FlamethrowerTrigger::DumpFields(engine::Fields& fields) const {
  fields.Add("isEnlarging", isEnlarging);
  fields.Add("zoneScale", ZoneScale());
}

void FlamethrowerTriggerCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only entering deals this damage. A monster that stays inside goes on burning through the
  // effect started by ApplyFireDot.
  ApplyFire(other);
}

void FlamethrowerTriggerCollider::ApplyFire(engine::Collider2D& other) {
  // Falls back on the weapon's hero when Init has not supplied one.
  if (!hero && flamethrower) hero = flamethrower->hero;
  Hero* h = hero.get();
  if (!h) return;
  int a = h->baseDamage;
  // Flat bonuses are added before GetAdjustedDamage and the boon doubles afterwards. Hero 5,
  // weapon 10 and gear 3 + 2 make a = 20; if the adjustment leaves that at 20, the boon makes b =
  // 40.
  if (flamethrower) a += flamethrower->baseDamage;
  const Passives& p = h->passives;
  a += p.gear_flamethrowerDamage + p.gear_baseDamage;
  int b = h->GetAdjustedDamage(a);
  const ShrineEffectsManager* boons = ShrineEffectsManager::Global.get();
  if (boons && boons->doubleDamageEffectIsActive) b *= 2;
  const bool isCrit = b == 2 * a;
  engine::GameObject* go = other.gameObject();
  const float now = engine::Time::time();

  if (go->CompareTag(tags::kMonster)) {
    Monster* monster = go->GetComponent<Monster>();
    if (!monster || !monster->CanTakeFireDamage()) return;
    monster->timeLastHitByFire = now;
    if (h->stats) h->stats->damageDealt += b;
    // Read before the damage is dealt, as the monster may be gone afterwards.
    const engine::Vector3 textAt = monster->floatingTextSpawnPoint
                                       ? monster->floatingTextSpawnPoint->transform()->position()
                                       : monster->transform()->position();
    const engine::Ref<Monster> watched = monster;
    monster->DealDamage(b, DamageImpactType::Ranged, gameObject(), isCrit, h);
    // A hit that destroys the monster ends here, so the icicles, healing, number and burn below
    // are for survivors.
    if (!watched) return;
    if (flamethrower && Weapon2::Shown(flamethrower->coldEffect)) watched->ActivateIcicles();
    h->passives.GiveHealthOnHit();
    FloatingText::CreateFloatingText(
        textAt, FloatingText::FormatDamageForText(b), engine::Color::white(),
        isCrit ? static_cast<int>(static_cast<float>(FloatingText::DamageDealtFontSize) *
                                  kCriticalFontScale)
               : FloatingText::DamageDealtFontSize,
        h);
    watched->ApplyFireDot(b, h);
    return;
  }

  if (go->CompareTag(tags::kBossBody)) {
    BossBody* body = go->GetComponent<BossBody>();
    if (!body || !body->onFire) return;
    Boss* boss = body->boss.get();
    if (boss && boss->CanTakeFireDamage()) {
      boss->timeLastHitByFire = now;
      if (h->stats) h->stats->damageDealt += b;
      body->DealDamageAndStuff(
          b, Weapon2::Midpoint(transform()->position(), go->transform()->position()), true, isCrit);
      h->passives.GiveHealthOnHit();
    }
    // Reached even when the boss takes no fire damage, so the body still catches fire. The
    // reference is tested again because the hit above may have changed it.
    if (body->onFire) {
      // Set before FlameOn so that the fire starts with this hit's damage.
      body->onFire->damage = b;
      body->onFire->FlameOn(h);
    }
  }
}

}  // namespace game
