#pragma once

#include <cstdint>

namespace game {

// A language of the game's texts. The enumerator's name is also its language file's name and
// the tail of its string ID ("Language_" + name); the values are stored in the settings file.
enum class Language : int32_t {
  Null = 0,
  English = 1,
  Spanish = 2,
  French = 3,
  PortugueseBrazil = 4,
  Japanese = 5,
  German = 6,
  Turkish = 7,
  Italian = 8,
  Dutch = 9,
  Danish = 10,
  Finnish = 11,
  Bulgarian = 12,
  Czech = 13,
  Greek = 14,
  Hungarian = 15,
  Korean = 16,
  Norwegian = 17,
  Polish = 18,
  Portuguese = 19,
  Russian = 20,
  Romanian = 21,
  Swedish = 22,
  ChineseSimplified = 23,
  ChineseTraditional = 24,
  Thai = 25,
  Ukrainian = 26,
  Slovenian = 27,
  Latin = 28,
};

}  // namespace game
