/*
 * Runs a heal timer in the physics step. When the interval has passed, the step adds up the amount
 * from the passives and the shrine's boon, and hands it to the healing method if the hero may
 * receive it. That method changes the health and then gives the feedback: particles, glow,
 * floating text, combat log and sound.
 */
#include "game/core/hero/HeroHealthRegen.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Heart.h"
#include "game/progression/Punisher.h"
#include "game/progression/ShrineEffectsManager.h"

namespace game {
namespace {

constexpr int kHeartSparkles = 20;
// The regeneration number is a little smaller than other healing numbers.
constexpr int kFontSizeReduction = 2;

}  // namespace

void HeroHealthRegen::Start() {
  if (!hero) hero = gameObject()->GetComponent<Hero>();
  challengeManager = ChallengeManager::Get();
}

void HeroHealthRegen::FixedUpdate() {
  // Under this challenge the component switches itself off at its first physics step, and nothing
  // here switches it on again.
  if (challengeManager &&
      challengeManager->currentChallenge.type == ChallengeType::OneHundredHealthChallenge) {
    SetEnabled(false);
    return;
  }
  Hero* h = hero.get();
  if (!h || !h->ui || !h->ui->punisher) return;
  // Leaves before the timer is touched, so once the punishment ends a heal can come at the next
  // step.
  if (h->ui->punisher->finalPunishments.HealthRegenIsNulled()) return;
  const ShrineEffectsManager* shrines = ShrineEffectsManager::Global.get();
  const bool boon = shrines && shrines->healthRegenEffectIsActive;

  const float now = engine::Time::time();
  if (!h->isAlive || now < lastTick + (boon ? kBoonInterval : kInterval)) return;
  int amount = h->passives.healthRegen + h->passives.gear_healthRegen;
  // The boon adds a twentieth of maximum health, rounded up: 130 gives 6.5, so 7.
  if (boon) {
    amount +=
        static_cast<int>(std::ceil(static_cast<float>(h->maxHealth) * kBoonMaxHealthFraction));
  }
  // The boon also lifts the wait after a hit.
  if (amount > 0 && h->health < h->maxHealth && (boon || now - h->timeLastHit >= kSinceLastHit)) {
    Heal(*h, amount);
  }
  // The timer restarts even when nothing was healed. With ticks at 11, 12, 13 and 14 and a hit at
  // 10.5, the first heal without the boon comes at 14.
  lastTick = now;
}

// Expects a positive amount, which the caller has checked. Each piece of feedback is skipped if
// its object is absent, but the health still rises.
void HeroHealthRegen::Heal(Hero& h, int amount) {
  if (h.stats) h.stats->healthRecovered += amount;
  // The hero's own step keeps health within its maximum.
  h.health += amount;
  if (h.heartSparkles) h.heartSparkles->Emit(kHeartSparkles);
  if (h.heartGradient) {
    engine::GameObject* glow = h.heartGradient->gameObject();
    glow->SetActive(false);
    glow->SetActive(true);
  }
  if (h.floatingTextSpawnPoint) {
    FloatingText::CreateFloatingText(
        h.floatingTextSpawnPoint->transform()->position(),
        "+" + std::to_string(amount) + " " + LanguageManager::GetString("Passive_Health"),
        FloatingText::HeartColor, FloatingText::HealthReceivedFontSize - kFontSizeReduction, &h);
  }
  if (h.ui && h.ui->combatLog) {
    CombatLog& log = *h.ui->combatLog;
    // The translated line carries the placeholders, so each language decides where the number and
    // the coloured part go.
    std::string line = LanguageManager::GetString("HealthRegen_YouRegeneratedXHealth");
    line = ReplaceAll(std::move(line), "%COLOR_ON%",
                      std::string("<color=") + Heart::healingFontColor + ">");
    line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
    line = ReplaceAll(std::move(line), "%NUMBER%", std::to_string(amount));
    log.AddEntryWithTextures(line, log.heartTexture, {}, {});
  }
  if (h.healthRegenSound && VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(h.healthRegenSound.get());
  }
}

}  // namespace game
