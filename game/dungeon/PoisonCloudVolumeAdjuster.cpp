/*
 * Moves an audio source's volume along a smooth-step curve, with Update enabled only while a fade
 * lasts.
 */
#include "game/dungeon/PoisonCloudVolumeAdjuster.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"

namespace game {

void PoisonCloudVolumeAdjuster::Awake() {
  FadeIn();
}

void PoisonCloudVolumeAdjuster::FadeIn() {
  fadingIn = true;
  ssh = SmoothStepHelper::CreateWithDuration(kFadeInSeconds);
  SetEnabled(true);
}

void PoisonCloudVolumeAdjuster::FadeOut() {
  fadingIn = false;
  ssh = SmoothStepHelper::CreateWithDuration(kFadeOutSeconds);
  SetEnabled(true);
}

void PoisonCloudVolumeAdjuster::Update() {
  const float t = ssh.GetPercentage();
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->SetVolume(fadingIn ? engine::Mathf::SmoothStep(0.0f, kFullVolume, t)
                               : engine::Mathf::SmoothStep(kFullVolume, 0.0f, t));
  }
  // Comes after the volume is written, so the last frame of a fade still takes effect.
  if (ssh.IsDone()) SetEnabled(false);
}

}  // namespace game
