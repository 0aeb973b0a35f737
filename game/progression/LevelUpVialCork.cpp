/*
 * Plays the object's own sound on each collision, through the volume manager of the hero's UI, or
 * with a null manager while no hero or UI is set.
 */
#include "game/progression/LevelUpVialCork.h"

#include "engine/audio/AudioSource.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"

namespace game {

void LevelUpVialCork::Init(Hero* newHero) {
  hero = newHero;
}

void LevelUpVialCork::OnCollisionEnter2D(const engine::Collision2D&) {
  VolumeManager::PlaySoundEffectThrough(hero && hero->ui ? hero->ui->vm.get() : nullptr,
                                        GetComponent<engine::AudioSource>());
}

}  // namespace game
