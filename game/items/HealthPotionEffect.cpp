/*
 * Gives one drink's heal over time and runs the visuals that go with it. Init rolls the amount and
 * turns it into a queue of progress thresholds, then starts the HUD emitter, the hero's swirls and
 * their glow. Update takes thresholds off the front of the queue as the eased progress reaches
 * them. When the queue is empty it logs the total and destroys the effect's object.
 */
#include "game/items/HealthPotionEffect.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/HealthPotion.h"
#include "game/items/HealthPotionEffectGlow.h"
#include "game/items/HealthPotionSwirls.h"
#include "game/progression/Heart.h"

namespace game {
namespace {

// Where the HUD's heart sits, in screen pixels.
constexpr engine::Vector3 kHeartScreenPoint{28.0f, 27.0f, 0.0f};

}  // namespace

void HealthPotionEffect::Init() {
  if (!hero) return;
  const int maxHealth = hero->maxHealth;
  // The smallest heal is rounded up: with 50 maximum health, 0.33 of it is 16.5, so the roll
  // starts at 17.
  const int least = static_cast<int>(std::ceil(kMinHealShare * static_cast<float>(maxHealth)));
  healthPointsToGive = engine::Random::Range(least, maxHealth + 1);
  percentageSteps.clear();
  if (healthPointsToGive > 0) {
    fraction = 1.0f / static_cast<float>(healthPointsToGive);
    // For 4 points the fraction is 0.25 and the thresholds are 0.25, 0.5, 0.75 and 1, so the last
    // point falls at the end of the curve.
    for (int i = 1; i <= healthPointsToGive; ++i) {
      percentageSteps.push_back(fraction * static_cast<float>(i));
    }
  }
  MyUI* ui = UIOf(*hero);
  engine::ParticleSystem* emitter = ui ? ui->healthPotionEffectForGui.get() : nullptr;
  if (emitter && ui->aboveTheGuiCamera) {
    engine::Vector3 at = ui->aboveTheGuiCamera->ScreenToWorldPoint(kHeartScreenPoint);
    emitter->transform()->SetPosition(at);
    engine::Vector3 local = emitter->transform()->localPosition();
    // Placing the emitter in world space also sets its depth, so local z is put back to zero
    // afterwards.
    local.z = 0.0f;
    emitter->transform()->SetLocalPosition(local);
  }
  // One duration drives the heal, the glow and the moment the swirls stop, which keeps the three
  // in step.
  const float seconds = engine::Random::Range(kMinSeconds, kMaxSeconds);
  ssh = SmoothStepHelper::CreateWithDuration(seconds);
  SetEnabled(true);
  if (emitter) {
    emitter->emission().rateOverTime = static_cast<float>(maxEmissionRate);
    emitter->emission().enabled = true;
    emitter->Play();
    if (auto* sound = emitter->GetComponent<engine::AudioSource>();
        sound && VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(sound);
    }
  }
  if (HealthPotionSwirls* swirls = hero->healthPotionSwirls.get()) {
    swirls->EnableSwirls();
    if (swirls->glow) swirls->glow->InitWithDuration(seconds);
    // This must follow EnableSwirls, whose CancelInvoke would otherwise drop the call.
    swirls->Invoke("DisableSwirls", seconds);
  }
}

void HealthPotionEffect::Update() {
  // If the hero dies midway, the points left are lost and no log line is written.
  if (!hero || !hero->isAlive || hero->health <= 0) {
    engine::Object::Destroy(gameObject());
    return;
  }
  // The easing makes points come slowly at both ends: a quarter of the way through, progress is
  // about 0.156, so some 9 of 60 points are due.
  const float x = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  // After a slow frame several thresholds may be due at once. They wait in the queue for the next
  // frames, so the heal can outlast the curve but loses no point.
  if (!percentageSteps.empty() && x >= percentageSteps.front()) {
    percentageSteps.erase(percentageSteps.begin());
    hero->health += 1;
    if (hero->stats) hero->stats->healthRecovered += 1;
  }
  if (!percentageSteps.empty()) return;
  MyUI* ui = UIOf(*hero);
  if (ui && ui->healthPotionEffectForGui) ui->healthPotionEffectForGui->emission().enabled = false;
  WriteLogLine();
  engine::Object::Destroy(gameObject());
  SetEnabled(false);
}

// Needs a hero; Update has checked for one before it calls this.
void HealthPotionEffect::WriteLogLine() const {
  MyUI* ui = UIOf(*hero);
  CombatLog* log = ui ? ui->combatLog.get() : nullptr;
  if (!log) return;
  std::string line =
      LanguageManager::GetString("Combat_YouRecoveredXHealthFromDrinkingHealthPotion");
  line = ReplaceAll(line, "%COLOR_A%", std::string("<color=") + Heart::healingFontColor + ">");
  line = ReplaceAll(line, "%COLOR_B%", std::string("<color=") + HealthPotion::fontColor + ">");
  line = ReplaceAll(line, "%NUMBER%", std::to_string(healthPointsToGive));
  line = ReplaceAll(line, "%COLOR_OFF%", "</color>");
  log->AddEntryWithTextures(line, log->healthPotionTexture, engine::Sprite{}, engine::Sprite{});
}

void HealthPotionEffect::DumpFields(engine::Fields& fields) const {
  fields.Add("healthPointsToGive", healthPointsToGive);
  fields.Add("pointsLeft", static_cast<int>(percentageSteps.size()));
  fields.Add("progress", ssh.GetPercentage());
}

}  // namespace game
