#include "game/progression/Shrine.h"

namespace game {

// A shrine without stones has nothing to show.
void Shrine::InitWithRandomStone() {}

}  // namespace game
