#include "game/story/CutsceneController.h"

namespace game {

// The scenes themselves come with the story; until then there is no next sequence to start.
void CutsceneController::BeginNextSequence() {}

}  // namespace game
