#include "game/progression/Shrine.h"

#include "engine/core/GameObject.h"
#include "game/progression/ShrineStone.h"

namespace game {

// A shrine without stones has nothing to show.
void Shrine::InitWithRandomStone() {}

void Shrine::InitStone(ShrineStone* stone) {
  currentStone = stone;
  if (stone) stone->gameObject()->SetActive(true);
}

}  // namespace game
