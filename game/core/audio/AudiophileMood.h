#pragma once

namespace game {

// How the audiophile feels about the sound switches.
enum class AudiophileMood {
  Happy = 1,
  Sad = 2,
  Depressed = 3,
};

}  // namespace game
