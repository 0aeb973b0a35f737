/*
 * Runs a three-state loop that scales the stone: wait at the small size, grow, shrink, wait again.
 * Start enters the loop, and Update draws the current state and calls the next SetStateTo method
 * once the timer is done. State and timer change together in those methods, so setting one without
 * the other would play a phase with the wrong length.
 */
#include "game/progression/ShrineStoneHeart.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/VolumeManager.h"

namespace game {

void ShrineStoneHeart::Start() {
  SetStateToWaiting();
}

void ShrineStoneHeart::SetStateToWaiting() {
  heartStoneState = HeartStoneState::Waiting;
  sshHeartStone = SmoothStepHelper::CreateWithDuration(waitDuration);
  transform()->SetLocalScale(smallScale);
}

// The sound belongs to this transition, so each cycle beats once, as the growth begins.
void ShrineStoneHeart::SetStateToExpanding() {
  heartStoneState = HeartStoneState::Expanding;
  sshHeartStone = SmoothStepHelper::CreateWithDuration(pulseDuration);
  if (SpriteIsVisible()) VolumeManager::PlaySoundEffectThrough(nullptr, beatSound.get());
}

void ShrineStoneHeart::SetStateToShrinking() {
  heartStoneState = HeartStoneState::Shrinking;
  sshHeartStone = SmoothStepHelper::CreateWithDuration(pulseDuration);
}

bool ShrineStoneHeart::SpriteIsVisible() const {
  return spriteRenderer && spriteRenderer->isVisible();
}

// A phase that ran out while the stone was hidden ends in the first visible Update, and the next
// one then starts with a fresh timer.
void ShrineStoneHeart::Update() {
  if (!SpriteIsVisible()) return;
  const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, sshHeartStone.GetPercentage());
  switch (heartStoneState) {
    case HeartStoneState::Waiting:
      if (sshHeartStone.IsDone()) SetStateToExpanding();
      break;
    case HeartStoneState::Expanding:
      transform()->SetLocalScale(engine::Vector3::Lerp(smallScale, normalScale, p));
      if (sshHeartStone.IsDone()) SetStateToShrinking();
      break;
    case HeartStoneState::Shrinking:
      transform()->SetLocalScale(engine::Vector3::Lerp(normalScale, smallScale, p));
      if (sshHeartStone.IsDone()) SetStateToWaiting();
      break;
    case HeartStoneState::Null:
      break;
  }
}

void ShrineStoneHeart::DumpFields(engine::Fields& fields) const {
  ShrineStone::DumpFields(fields);
  fields.Add("heartStoneState", static_cast<int>(heartStoneState));
}

}  // namespace game
