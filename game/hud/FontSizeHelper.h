#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The menu's text size: a base size in pixels and a whole-number scale that the player can
// step up for big screens seen from afar.
class FontSizeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(FontSizeHelper)

 public:
  static inline int defaultFontSize = 16;
  static inline int fontScale = 1;
};

}  // namespace game
