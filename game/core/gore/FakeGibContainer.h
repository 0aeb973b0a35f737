#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks where a monster died while blood is off, in place of its body parts.
class FakeGibContainer : public engine::Behaviour {
  ENGINE_COMPONENT(FakeGibContainer)
};

}  // namespace game
