/*
 * Heals the whole living party when a hero touches the globe. Both trigger callbacks lead to
 * ProcessTrigger, which picks the heroes, marks the globe as used and calls Heal for each one who
 * is alive. The flag on the globe is what keeps a later contact from healing again. Heal draws the
 * amount, writes the log line, changes health and statistics, and leaves the visible effects to
 * Heart::ShowHealing.
 */
#include "game/progression/HealthGlobeTrigger.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/Heart.h"

namespace game {

void HealthGlobeTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

// Repeats the check while contact lasts, so a globe that found nobody alive on entry can still be
// used later without a new entry.
void HealthGlobeTrigger::OnTriggerStay2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void HealthGlobeTrigger::ProcessTrigger(engine::Collider2D& other) {
  if (!globe || globe->hasBeenPickedUp || !other.gameObject()->CompareTag(tags::kHero)) return;
  std::vector<engine::Ref<Hero>> heroes;
  if (GameInfo::global) {
    // With a GameInfo its list alone decides who is healed; the hero who touched the globe is used
    // only when there is none.
    heroes = GameInfo::global->heroes;
  } else if (Hero* toucher = other.gameObject()->GetComponent<Hero>()) {
    heroes.emplace_back(toucher);
  }
  for (const engine::Ref<Hero>& ref : heroes) {
    Hero* hero = ref.get();
    if (!hero || !hero->isAlive) continue;
    globe->hasBeenPickedUp = true;
    Heal(*hero);
  }
  // Nobody alive: the globe waits where it is.
  if (globe->hasBeenPickedUp) engine::Object::Destroy(globe->gameObject());
}

void HealthGlobeTrigger::Heal(Hero& hero) {
  // For a maximum of 12 the product lies between 3 and just under 4, so the hero recovers 3 or 4
  // points.
  const int n = engine::Mathf::RoundToInt(engine::Random::Range(kMinHealShare, kMaxHealShare) *
                                          static_cast<float>(hero.maxHealth));
  if (CombatLog* log = hero.ui ? hero.ui->combatLog.get() : nullptr) {
    std::string line =
        LanguageManager::GetString("Combat_YouPickedUpHealthGlobeAndRecoveredXHealth");
    line = ReplaceAll(std::move(line), "%COLOR_A%",
                      std::string("<color=") + HealthGlobe::fontColor + ">");
    line = ReplaceAll(std::move(line), "%COLOR_B%",
                      std::string("<color=") + Heart::healingFontColor + ">");
    line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
    line = ReplaceAll(std::move(line), "%NUMBER%", std::to_string(n));
    log->AddEntryWithTextures(line, log->healthGlobeTexture, {}, {});
  }
  // The whole amount counts as recovered, also the part above the maximum.
  hero.health += n;
  if (hero.stats) hero.stats->healthRecovered += n;
  // At 7 of 8 health with n = 3, health goes to 10 and back to 8, while healthRecovered still
  // grows by 3.
  hero.health = std::min(hero.health, hero.maxHealth);

  if (hero.healthGlobePickupSound && hero.ui && hero.ui->vm) {
    hero.ui->vm->PlaySoundEffect(hero.healthGlobePickupSound.get());
  }
  if (hero.healthGlobeHealingParticles) hero.healthGlobeHealingParticles->Emit(kHealingParticles);
  Heart::ShowHealing(hero, n, kHeartSparkles);
}

}  // namespace game
