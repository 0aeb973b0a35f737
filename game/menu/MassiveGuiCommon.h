#pragma once

// What the files of the pause menu share.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/text/LanguageManager.h"

namespace game::massive_gui {

inline constexpr const char* kWhiteHex = "#ffffff";

// A screen layer this short gets the compact frame and loses the traits and statistics rows.
// It is the layer's height, not the window's: the forms ask whether the full form has room in
// the pixels it is laid out in, and the scaled layer keeps 720 of them on short windows too.
inline constexpr int kSmallScreenHeight = 480;

inline std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

inline void Play(const engine::Ref<engine::AudioSource>& sound) {
  if (sound && VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound.get());
}

}  // namespace game::massive_gui
