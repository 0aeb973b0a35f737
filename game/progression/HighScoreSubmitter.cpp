#include "game/progression/HighScoreSubmitter.h"

#include "engine/core/Object.h"

namespace game {

// This build never signs into the game centre, so there is nothing to send; the submitter
// only removes itself.
void HighScoreSubmitter::SubmitChallengeScoreToIosLeaderboard() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game
