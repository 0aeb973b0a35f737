/*
 * Restores the container's x scale and plays its death sound at start, through the hero's volume
 * manager or else the global one.
 */
#include "game/core/gore/GibContainer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"

namespace game {

void GibContainer::Awake() {
  // Taken in Awake, so a flip made before Start, say from 1 to -1, is put back to 1 there.
  origXScale = transform()->localScale().x;
}

void GibContainer::Start() {
  if (!hero) {
    engine::Log("Getting hero");
    hero = Hero::GetHero();
  }
  engine::Vector3 scale = transform()->localScale();
  scale.x = origXScale;
  transform()->SetLocalScale(scale);
  auto* deathSound = GetComponent<engine::AudioSource>();
  VolumeManager* vm =
      hero && hero->ui && hero->ui->vm ? hero->ui->vm.get() : VolumeManager::Global.get();
  if (deathSound && vm) vm->PlaySoundEffect(deathSound);
}

}  // namespace game
