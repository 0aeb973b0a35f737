/*
 * Hands a requested time scale to the engine, doubled during the double-speed challenge, so a
 * request for 1 sets 2.
 */
#include "game/core/TimeScaleHelper.h"

#include "engine/time/Time.h"
#include "game/progression/ChallengeManager.h"

namespace game {

void TimeScaleHelper::SetTimeScale(float scale) {
  ChallengeManager* manager = ChallengeManager::Get();
  if (manager && manager->currentChallenge.type == ChallengeType::DoubleSpeedChallenge) {
    scale *= 2.0f;
  }
  engine::Time::SetTimeScale(scale);
}

}  // namespace game
