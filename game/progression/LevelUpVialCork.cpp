#include "game/progression/LevelUpVialCork.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Hero.h"
#include "game/core/VolumeManager.h"
#include "game/hud/MyUI.h"

namespace game {

void LevelUpVialCork::Init(Hero* newHero) {
  hero = newHero;
}

void LevelUpVialCork::OnCollisionEnter2D(const engine::Collision2D&) {
  auto* sound = GetComponent<engine::AudioSource>();
  if (!sound) return;
  VolumeManager* vm = hero && hero->ui && hero->ui->vm ? hero->ui->vm.get() : nullptr;
  if (vm) {
    vm->PlaySoundEffect(sound);
  } else {
    sound->Play();
  }
}

}  // namespace game
