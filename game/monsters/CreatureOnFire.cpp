/*
 * Burns a creature through a flame that flares up, holds, fades and destroys itself. FlameOn
 * starts the flare; when it ends Update arms a random timer for FlameOff, and when the fade ends
 * it schedules DestroyFlames. Update also sets the emission rate and calls BurnTick, which deals
 * damage at intervals while any flame shows.
 */
#include "game/monsters/CreatureOnFire.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Monster.h"

namespace game {

namespace {

// Russian past-tense verbs agree with gender, so that language has two lines.
std::string BurntLineID(const Creature& c) {
  const LanguageManager* lm = LanguageManager::Global.get();
  if (lm && lm->currentLanguage == Language::Russian) {
    return c.gender == Gender::Female ? "Russian_Combat_MonsterNameWasBurntForXDamage_Female"
                                      : "Russian_Combat_MonsterNameWasBurntForXDamage_Male";
  }
  return "Combat_MonsterNameWasBurntForXDamage";
}

}  // namespace

// Also relights a flame that is fading: CancelInvoke drops a pending fade or destroy. The first
// hero set stays the owner.
void CreatureOnFire::FlameOn(Hero* newHero) {
  if (!hero) hero = newHero;
  CancelInvoke();
  ssh = SmoothStepHelper::CreateWithDuration(kFlareUpSeconds);
  flamesOn = true;
  flameOffArmed_ = false;
  SetEnabled(true);
}

void CreatureOnFire::InvokeFlameOff() {
  CancelInvoke();
  Invoke("FlameOff", engine::Random::Range(kMinBurnSeconds, kMaxBurnSeconds));
}

void CreatureOnFire::FlameOff() {
  ssh = SmoothStepHelper::CreateWithDuration(kFadeOutSeconds);
  flamesOn = false;
  SetEnabled(true);
}

void CreatureOnFire::InvokeDestroy() {
  Invoke("DestroyFlames", kDestroyDelay);
}

// Clears the creature's link first, so that it does not go on pointing at a flame being destroyed.
void CreatureOnFire::DestroyFlames() {
  if (creature) {
    creature->onFire = nullptr;
    // So that a new flame burns at once.
    creature->timeLastHitByFire = -2.0f;
  }
  engine::Object::Destroy(gameObject());
}

void CreatureOnFire::Update() {
  const float from = flamesOn ? 0.0f : kMaxEmissionRate;
  const float to = flamesOn ? kMaxEmissionRate : 0.0f;
  const float rate = static_cast<float>(engine::Mathf::RoundToInt(
      engine::Mathf::SmoothStep(from, to, engine::Mathf::Clamp01(ssh.GetPercentage()))));
  if (ps) ps->emission().rateOverTime = rate;

  // The rate is rounded, so at 0.4 it is 0 and the damage stops with the visible flame.
  if (rate > 0.0f) BurnTick();

  if (engine::Time::time() >= ssh.endTime) {
    if (flamesOn) {
      // Update keeps running at full rate after the flare. Without this flag each frame would
      // cancel and restart the FlameOff timer, and the flame would never fade.
      if (!flameOffArmed_) {
        flameOffArmed_ = true;
        InvokeFlameOff();
      }
    } else {
      Invoke("DestroyFlames", kDestroyDelay);
      SetEnabled(false);
    }
  }
}

// Hurts living monsters only; another kind of creature fails the cast and just shows flames. The
// last-hit time is kept on the monster, so the interval is measured per monster and not per flame.
void CreatureOnFire::BurnTick() {
  auto* monster = dynamic_cast<Monster*>(creature.get());
  if (!monster || !monster->isAlive) return;
  const float now = engine::Time::time();
  if (now - monster->timeLastHitByFire < Creature::kFireDamageInterval) return;

  Hero* h = hero.get();
  if (h && h->ui && h->ui->combatLog) {
    CombatLog& log = *h->ui->combatLog;
    const std::string name =
        CombatLog::FormatStringWithColorTag(monster->name(), monster->GetEntityType());
    std::string line = LanguageManager::GetString(BurntLineID(*monster));
    line = ReplaceAll(ReplaceAll(line, "%MONSTER_NAME%", name), "%NUMBER%", std::to_string(damage));
    log.AddEntryWithTextures(line, log.creatureFlameTexture, {}, {});
  }
  if (h && h->stats) h->stats->damageDealt += damage;

  // The damage is dealt even without a hero; only the log entry, statistics and passives need one.
  monster->DealDamage(damage, DamageImpactType::Ranged, gameObject(), false, h);
  if (h) h->passives.GiveHealthOnHit();

  const engine::Vector3 at = monster->floatingTextSpawnPoint
                                 ? monster->floatingTextSpawnPoint->transform()->position()
                                 : monster->transform()->position();
  FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(damage),
                                   engine::Color::white(), FloatingText::DamageDealtFontSize, h);
  monster->timeLastHitByFire = now;
}

// Both delayed steps are found by these names, which must match the strings given to Invoke.
const engine::MethodTable& CreatureOnFire::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("FlameOff", &CreatureOnFire::FlameOff),
       engine::Method("DestroyFlames", &CreatureOnFire::DestroyFlames)});
  return t;
}

}  // namespace game
