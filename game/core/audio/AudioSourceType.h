#pragma once

namespace game {

// Which level scales an ambient room sound.
enum class AudioSourceType {
  Music = 1,
  Sfx = 2,
};

}  // namespace game
