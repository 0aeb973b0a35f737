#pragma once

#include <string>

#include "game/core/text/Language.h"

namespace game {

// One language as the language menu shows it.
class LanguageInfoClass {
 public:
  Language language = Language::Null;
  // The language's own name for itself ("Deutsch").
  std::string nativeString;
  // "Language_" + the language's name.
  std::string stringID;

  // The language named in the current language, then its own name: "French (Français)".
  std::string GetFancyDualString() const;
};

}  // namespace game
