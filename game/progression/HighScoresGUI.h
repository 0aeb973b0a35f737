#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The high-score panel.
class HighScoresGUI : public engine::Behaviour {
  ENGINE_COMPONENT(HighScoresGUI)

 public:
  engine::Ref<Hero> hero;
};

}  // namespace game
