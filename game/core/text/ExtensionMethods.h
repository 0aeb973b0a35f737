#pragma once

#include <string>

#include "game/core/text/Gender.h"

namespace game {

// Text helpers that several subsystems apply to the lines they build.
class ExtensionMethods {
 public:
  // German weapon lines say "your" with the weapon name's gender: "%GERMAN_YOUR%" becomes
  // "Deine" for a feminine name and "Dein" for a masculine one, and only while the game speaks
  // German; otherwise the builder is left as it is.
  static void ReplaceGermanYourForWeapon(std::string& builder, Gender germanGender);
};

}  // namespace game
