#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

class Hero;

// A number or short word that pops out of the world and fades.
class FloatingText : public engine::Behaviour {
  ENGINE_COMPONENT(FloatingText)

 public:
  static constexpr engine::Color HeartColor{36.0f / 255.0f, 236.0f / 255.0f, 46.0f / 255.0f, 0.9f};
  static constexpr int HealthReceivedFontSize = 17;

  // The hero is only the way to the pools.
  static void CreateFloatingText(engine::Vector3 pos, const std::string& text, engine::Color color,
                                 int fontSize, Hero* hero);
};

}  // namespace game
