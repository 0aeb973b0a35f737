/*
 * Flies a spike at a hero by way of a carrot: the carrot moves toward the hero and the spike
 * toward the carrot, so the spike's path bends late. Init must run first, as it frees the carrot,
 * draws the speeds and sets the homing mode. The first shield or hero touched settles the spike's
 * fate, and both outcomes end in DestroySpike. OnDestroy then clears away the carrot.
 */
#include "game/story/RhinoCatSpikeProjectile.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"
#include "game/story/RhinoCatBoss.h"

namespace game {
namespace {

// Opens a rich text colour: "#e49600" gives "<color=#e49600>". The log templates close it with
// their own placeholder.
std::string ColorTag(const char* color) {
  return std::string("<color=") + color + ">";
}

CombatLog* CombatLogOf(const Hero* h) {
  return h && h->ui && h->ui->combatLog ? h->ui->combatLog.get() : nullptr;
}

}  // namespace

int RhinoCatSpikeProjectile::DamageFor(int bossBaseDamage) {
  // Rounds to a whole number but never below 1, so even a base damage of 0 hurts.
  return std::max(1, engine::Mathf::RoundToInt(static_cast<float>(bossBaseDamage) * kDamageFactor));
}

void RhinoCatSpikeProjectile::Init(int bossBaseDamage, Hero* newHero) {
  if (carrot) {
    // The carrot runs free of the spike, which chases it.
    engine::Transform* c = carrot->transform();
    // Moved beside the spike, because as its child the carrot would be carried along by every step
    // the spike takes.
    c->SetParent(transform()->parent());
    // Starting off to the side and raised by a random amount, the carrot gives each spike of a
    // volley its own curve.
    c->SetPosition(transform()->position() +
                   engine::Vector3(engine::Random::Range(-kCarrotSideways, kCarrotSideways),
                                   engine::Random::Range(kMinCarrotRise, kMaxCarrotRise), 0.0f));
  }
  damage = DamageFor(bossBaseDamage);
  hero = newHero;
  spikeSpeed = engine::Random::Range(kMinSpeed, kMaxSpeed);
  // Both start equally fast, and only the carrot gains speed, so it pulls ahead of the spike.
  carrotSpeed = spikeSpeed;
  carrotSpeedIncrease = engine::Random::Range(kMinSpeedIncrease, kMaxSpeedIncrease);
  rotationSpeed = engine::Random::Range(kMinRotationSpeed, kMaxRotationSpeed);
  mode = RhinoCatSpikeProjectileMode::DirectHoming;
}

void RhinoCatSpikeProjectile::Update() {
  if (mode != RhinoCatSpikeProjectileMode::DirectHoming) return;
  const float dt = engine::Time::deltaTime();
  if (carrot && hero) {
    engine::Transform* c = carrot->transform();
    // MoveTowards stops at its goal, so the carrot settles on the hero without overshooting.
    // Without a hero it stays put and the spike comes to rest on it.
    c->SetPosition(engine::Vector3::MoveTowards(c->position(), hero->transform()->position(),
                                                carrotSpeed * dt));
  }
  if (carrot) {
    // Uses the carrot's position from this same frame. At a speed of 5 and a frame of 0.02 seconds
    // the spike covers 0.1.
    transform()->SetPosition(engine::Vector3::MoveTowards(
        transform()->position(), carrot->transform()->position(), spikeSpeed * dt));
  }
  // Scaled by frame time, so the gain does not depend on frame rate: from 5 with an increase of 2,
  // it is 7 after one second.
  carrotSpeed += carrotSpeedIncrease * dt;
  if (sprite) {
    engine::Vector3 euler = sprite->transform()->localEulerAngles();
    euler.z += rotationSpeed * dt;
    // Only the sprite spins; the spike's own transform keeps its rotation.
    sprite->transform()->SetLocalEulerAngles(euler);
  }
}

void RhinoCatSpikeProjectile::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void RhinoCatSpikeProjectile::ProcessTrigger(engine::Collider2D& other) {
  // One spike may touch a shield and the hero behind it, or several colliders at once; only the
  // first that counts is acted on. Other objects leave the flag unset, so the spike flies through
  // them.
  if (hasHitSomething) return;
  engine::GameObject* go = other.gameObject();
  if (go->CompareTag(tags::kShield)) {
    hasHitSomething = true;
    HitShield();
    return;
  }
  if (!go->CompareTag(tags::kHero)) return;
  hasHitSomething = true;
  // Whichever hero it touched, the spike acts on the one it was aimed at.
  Hero* h = hero.get();
  if (!h) {
    DestroySpike();
    return;
  }
  const engine::Vector3 at = transform()->position();
  // A hero can also block without the shield's collider being touched; this leads to the same
  // result as a shield hit.
  if (h->CanBlockExplosion(at)) {
    HitShield();
    return;
  }
  // A hero who cannot be hurt just now still uses up the spike, but without damage, number or log
  // entry.
  if (h->CanTakeDamage()) {
    // The number and the log line show what DealDamage returned, which need not equal the damage
    // passed in.
    const int dealt = h->DealDamage(damage, ElementType::Physical);
    if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster()) prefabs->CreateBloodSplat(at);
    if (h->ui) h->ui->EmitBloodSplashAtPosition(at);
    const engine::Vector3 numberAt =
        h->floatingTextSpawnPoint ? h->floatingTextSpawnPoint->transform()->position() : at;
    FloatingText::CreateFloatingText(numberAt, FloatingText::FormatDamageForText(dealt),
                                     engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                     h);
    if (CombatLog* log = CombatLogOf(h)) {
      std::string line = LanguageManager::GetString("MrBigguns_PointySpikeThwackedYou");
      // The boss's colour is filled into the translated template, so each language can place the
      // coloured words where it needs them.
      line = ReplaceAll(std::move(line), "%COLOR_ON%", ColorTag(RhinoCatBoss::fontColor));
      line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
      line = ReplaceAll(std::move(line), "%NUMBER%", std::to_string(dealt));
      log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(line),
                                log->mrBiggunsTexture, {}, {});
    }
  }
  DestroySpike();
}

void RhinoCatSpikeProjectile::HitShield() {
  Hero* h = hero.get();
  const engine::Vector3 at = transform()->position();
  // If the hero is gone there is no shield, count or log entry, but the floating text still
  // appears and the spike is still destroyed.
  if (h) {
    if (h->shield) {
      h->shield->HitShield(at);
      h->shield->Vibrate();
    }
    if (h->stats) ++h->stats->shieldBlocks;
  }
  FloatingText::CreateFloatingText(at, LanguageManager::GetString("Combat_Blocked"),
                                   engine::Color::white(), FloatingText::BlockedFontSize, h);
  if (CombatLog* log = CombatLogOf(h)) {
    std::string line = LanguageManager::GetString("MrBigguns_ShieldBlockedPointySpike");
    line = ReplaceAll(std::move(line), "%COLOR_A%", ColorTag(Shield::fontColor));
    line = ReplaceAll(std::move(line), "%COLOR_B%", ColorTag(RhinoCatBoss::fontColor));
    line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
    log->AddEntryWithTextures(line, log->shieldTexture, {}, {});
  }
  DestroySpike();
}

void RhinoCatSpikeProjectile::DestroySpike() {
  // Heard at every hit; a spike that goes with its room is gone with the party out of earshot.
  if (hitSoundClip && OneShotAudioPlayer::Global) {
    const VolumeManager* volume = VolumeManager::Global.get();
    // Follows the player's effects level, or full level when there is no volume manager, before
    // the clip's own factor.
    const float level = volume ? static_cast<float>(volume->sfxLevel) : 1.0f;
    // Played by the shared player, not from the spike, which is destroyed on the next line.
    OneShotAudioPlayer::Global->PlayAudioClip(hitSoundClip, level * kHitSoundVolume, hero.get());
  }
  engine::Object::Destroy(gameObject());
}

void RhinoCatSpikeProjectile::OnDestroy() {
  // The free-running carrot goes with its spike.
  if (carrot && !carrot->transform()->IsChildOf(transform())) engine::Object::Destroy(carrot.get());
}

void RhinoCatSpikeProjectile::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("mode", static_cast<int>(mode));
  fields.Add("carrotSpeed", carrotSpeed);
  fields.Add("hasHitSomething", hasHitSomething);
  // Written as an empty name when the hero is gone.
  fields.Add("target", hero ? hero->gameObject()->name() : std::string());
}

}  // namespace game
