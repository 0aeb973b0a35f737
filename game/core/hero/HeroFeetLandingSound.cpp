/*
 * Detects a landing by comparing the body's vertical speed with that of the frame before. The thud
 * is held back while the hero walks or the black overlay is up.
 */
#include "game/core/hero/HeroFeetLandingSound.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroIsWalking.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"

namespace game {

void HeroFeetLandingSound::Update() {
  Hero* h = hero ? hero.get() : gameObject()->GetComponent<Hero>();
  const engine::Rigidbody2D* body = h ? h->thisRigidbody2D.get() : nullptr;
  if (!body) return;
  const engine::Vector2 velocity = body->velocity();
  const bool walking = h->heroIsWalking && h->heroIsWalking->enabled();
  const MyUI* ui = h->ui.get();
  const bool black =
      ui && ui->bigBlackScreenOverlay && ui->bigBlackScreenOverlay->gameObject()->activeSelf();
  // A change from -5 to 0.02 sounds; from -1.5 to 0 it stays silent, as the fall was too slow.
  if (std::fabs(velocity.y) <= kRestTolerance && previousVelocity.y <= kFallSpeed && !walking &&
      !black && landingSound) {
    if (VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(landingSound.get());
    } else {
      landingSound->Play();
    }
  }
  // Stored after the test, so the next frame at rest no longer sees the fall.
  previousVelocity = velocity;
}

}  // namespace game
