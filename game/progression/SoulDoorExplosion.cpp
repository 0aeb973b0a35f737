/*
 * Plays a two-ring burst once and then removes itself. Start sets the timer and plays the sound,
 * and Update passes the timer's progress to the ring animation shared with the level-up effect.
 */
#include "game/progression/SoulDoorExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/progression/SoulLevelUpExplosion.h"

namespace game {
namespace {

// The statue's rings stay a little smaller than a level-up's.
constexpr float kRingAEndScale = 1.0f;
constexpr float kRingBEndScale = 0.25f;

}  // namespace

// Nobody hands this effect a hero, so it looks one up itself to reach the volume manager.
void SoulDoorExplosion::Start() {
  ssh = SmoothStepHelper::CreateWithDuration(kDuration);
  Hero* hero = Hero::GetHero();
  auto* sound = GetComponent<engine::AudioSource>();
  if (sound && hero && hero->ui && hero->ui->vm) hero->ui->vm->PlaySoundEffect(sound);
}

void SoulDoorExplosion::Update() {
  SoulLevelUpExplosion::AnimateRings(circleA.get(), circleB.get(), ssh.GetPercentage(),
                                     kRingAEndScale, kRingBEndScale);
  // Tested after drawing, so the rings reach their end state before the object goes.
  if (ssh.IsDone()) engine::Object::Destroy(gameObject());
}

}  // namespace game
