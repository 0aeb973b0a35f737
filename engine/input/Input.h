#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

// The running engine's input, with the names game code expects.
class Input {
 public:
  static bool GetKey(int code);
  static bool GetKeyDown(int code);
  static bool GetKeyUp(int code);
  static bool anyKey();
  static bool anyKeyDown();
  static std::string inputString();
  static void ResetInputAxes();
};

}  // namespace engine
