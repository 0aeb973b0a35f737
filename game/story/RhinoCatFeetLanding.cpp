/*
 * Answers a foot trigger touching a block with a thud at a slightly varied pitch, a screen shake
 * and a rumble.
 */
#include "game/story/RhinoCatFeetLanding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/input/Vibrator.h"
#include "game/story/RhinoCatBoss.h"

namespace game {

void RhinoCatFeetLanding::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag(tags::kBlock)) return;
  if (engine::AudioSource* thud = landingSound.get()) {
    thud->SetPitch(engine::Random::Range(0.9f, 1.1f));
    VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), thud);
  }
  // The shake goes through the boss's current target only and is skipped while he has none.
  if (RhinoCatBoss* boss = rhinoCatBoss.get(); boss && boss->hero) boss->hero->ShakeScreen();
  if (const GameInfo* game = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : game->heroes) {
      // The rumble, by contrast, reaches each hero in the party who has a vibrator.
      if (each && each->vibrator) each->vibrator->AddVibration(kRumbleIntensity, kRumbleSeconds);
    }
  }
}

}  // namespace game
