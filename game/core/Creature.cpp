/*
 * Shared creature helpers for the log name, fire cooldown, health fraction and icicles, all
 * working on public fields that other code fills in.
 */
#include "game/core/Creature.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"

namespace game {

std::string Creature::LocalisedNameForCombatLog() const {
  const LanguageManager* lm = LanguageManager::Global.get();
  // Without a manager, in other languages or with an empty ID, the object's own name is used.
  if (lm && lm->currentLanguage == Language::Russian && !russianAccusativeStringID.empty()) {
    return LanguageManager::GetString(russianAccusativeStringID);
  }
  return name();
}

bool Creature::CanTakeFireDamage() const {
  // After a hit at 10.0 s, 10.5 s is refused and 10.7 s allowed. The stamp is only read here, not
  // updated.
  return isAlive && engine::Time::time() - timeLastHitByFire >= kFireDamageInterval;
}

float Creature::HealthFraction() const {
  if (maxHealth <= 0) return 0.0f;
  // The casts avoid integer division: 30 of 40 gives 0.75, not 0.
  return static_cast<float>(health) / static_cast<float>(maxHealth);
}

void Creature::ActivateIcicles() {
  for (const engine::Ref<engine::SpriteRenderer>& icicle : icicles) {
    if (icicle) icicle->gameObject()->SetActive(true);
  }
  iciclesAreActive = true;
}

void Creature::ShatterIcicles() {
  if (!iciclesAreActive) return;
  if (!hero) hero = Hero::GetHero();
  engine::ParticleSystem* shards = hero && hero->ui ? hero->ui->icicleShattering.get() : nullptr;
  if (!shards) return;
  for (const engine::Ref<engine::SpriteRenderer>& icicle : icicles) {
    if (!icicle) continue;
    // One shared particle system is moved to each icicle before it emits, so four icicles give 20
    // shards.
    shards->transform()->SetPosition(icicle->transform()->position());
    shards->Emit(kIcicleShatterParticles);
  }
}

}  // namespace game
