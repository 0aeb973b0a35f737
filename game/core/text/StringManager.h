#pragma once

#include <string>

namespace game {

// Texts shared by several screens.
class StringManager {
 public:
  // The word for a challenge, in the current language.
  static std::string Challenge();
};

}  // namespace game
