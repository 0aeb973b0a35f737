/*
 * Flies a reward soul to its hero in the physics step and pays out once on arrival. FixedUpdate
 * leaves the flight to HomeIn and, when that returns true, runs Reward, destroys the object and
 * lets go of the hero. Reward first plays the effects the kinds share, then branches on soulType
 * for the stat change, sound, floating text and log line.
 */
#include "game/progression/LevelUpStatueSoul.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"

namespace game {
namespace {

// Goes through the volume manager of the hero's UI when there is one; without it the source plays
// directly.
void Play(Hero& h, engine::AudioSource* source) {
  if (!source) return;
  if (h.ui && h.ui->vm) {
    h.ui->vm->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

bool InJapanese() {
  return LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Japanese;
}

}  // namespace

void LevelUpStatueSoul::FixedUpdate() {
  Hero* target = hero.get();
  if (!target || !HomeIn(*target)) return;
  Reward(*target);
  // Reward souls are made for one sequence and never pooled.
  engine::Object::Destroy(gameObject());
  // With the hero gone, a further FixedUpdate stops at its first check, so the reward cannot be
  // paid twice.
  hero = nullptr;
}

void LevelUpStatueSoul::Reward(Hero& h) {
  if (h.soulDustSound) {
    h.soulDustSound->SetPitch(engine::Random::Range(kMinDustPitch, kMaxDustPitch));
    Play(h, h.soulDustSound.get());
  }
  if (h.soulGradient) {
    // Off and on again gives a new activation to a gradient still active from the soul before.
    h.soulGradient->gameObject()->SetActive(false);
    h.soulGradient->gameObject()->SetActive(true);
  }
  MyUI* ui = h.ui.get();
  CombatLog* log = ui ? ui->combatLog.get() : nullptr;
  const engine::Vector3 textAt = h.floatingTextSpawnPoint
                                     ? h.floatingTextSpawnPoint->transform()->position()
                                     : h.transform()->position();
  // Another soulType, such as the default 0, ends here with only the dust sound and gradient
  // played.
  if (soulType != kRed && soulType != kGreen && soulType != kPurple) return;
  if (h.vibrator) h.vibrator->AddVibration(kRumbleIntensity, kRumbleSeconds);

  // A purple soul changes no stat in this branch; it announces passiveText, which has to be set
  // before arrival.
  if (soulType == kPurple) {
    if (h.soulDustPurple) h.soulDustPurple->Emit(kDustParticles);
    FloatingText::CreateFloatingText(textAt, passiveText, engine::Color::white(),
                                     FloatingText::HealthReceivedFontSize, &h);
    Play(h, h.maxHealthIncreaseSound.get());
    if (log) {
      std::string line = LanguageManager::GetString("Soul_YouGained_Colon") + " " + passiveText;
      // Without a LanguageManager the language counts as not Japanese, so the full stop is added.
      if (!InJapanese()) line += ".";
      log->AddEntryWithTextures(line, log->plusTexture, log->plusTexture, log->soulTexture);
    }
  } else if (soulType == kGreen) {
    if (h.soulDustGreen) h.soulDustGreen->Emit(kDustParticles);
    h.baseDamage += 1;
    if (ui) ui->EmitAttackPowerIncreasedSparkles();
    Play(h, h.maxHealthIncreaseSound.get());
    FloatingText::CreateFloatingText(textAt, "+1 " + LanguageManager::GetString("Vial_AttackPower"),
                                     engine::Color::white(), FloatingText::HealthReceivedFontSize,
                                     &h);
    if (log) {
      log->AddEntryWithTextures(LanguageManager::GetString("Soul_YouGainedPlus1BaseDamage"),
                                log->plusTexture, log->plusTexture, log->soulTexture);
    }
  } else {
    if (h.soulDustRed) h.soulDustRed->Emit(kDustParticles);
    h.maxHealth += 1;
    if (h.stats) h.stats->healthRecovered += 1;
    // A living hero is healed in full: 12 health of 20 becomes 21 of 21. A dead one gains the
    // maximum but keeps its health, so the soul does not revive it.
    if (h.isAlive) h.health = h.maxHealth;
    Play(h, h.maxHealthIncreaseSound.get());
    if (ui) ui->EmitMaxHealthIncreasedSparkles();
    FloatingText::CreateFloatingText(
        textAt, "+1 " + LanguageManager::GetString("MassiveGui_MaxHealth_Caps"),
        engine::Color::white(), FloatingText::HealthReceivedFontSize, &h);
    if (log) {
      log->AddEntryWithTextures(LanguageManager::GetString("Soul_YouGainedPlus1MaxHealth"),
                                log->heartTexture, log->plusTexture, log->soulTexture);
    }
  }
}

}  // namespace game
