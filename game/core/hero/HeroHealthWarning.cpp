/*
 * Each tick checks the hero, plays the sound, books the next tick and shows the overlay. The loop
 * begins when something calls the tick.
 */
#include "game/core/hero/HeroHealthWarning.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroBloodRadiusOverlay.h"
#include "game/hud/MyUI.h"

namespace game {

void HeroHealthWarning::Awake() {
  hero = gameObject()->GetComponent<Hero>();
}

const engine::MethodTable& HeroHealthWarning::Methods() const {
  static const engine::MethodTable table{engine::Method("Warn", &HeroHealthWarning::Warn)};
  return table;
}

void HeroHealthWarning::Warn() {
  Hero* h = hero.get();
  // Leaving without booking another tick ends the loop; a later call can start it again.
  if (!h || !h->HealthIsLow() || !h->isAlive) {
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
  if (h->healthWarningSound && VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(h->healthWarningSound.get());
  }
  // The name must match the entry in the method table, through which the call is found.
  Invoke("Warn", kRepeatSeconds);
  if (h->ui && h->ui->heroBloodRadiusOverlay) {
    engine::GameObject* overlay = h->ui->heroBloodRadiusOverlay->gameObject();
    if (!overlay->activeSelf()) overlay->SetActive(true);
  }
}

}  // namespace game
