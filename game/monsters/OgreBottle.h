#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The bottle an ogre throws.
class OgreBottle : public engine::Behaviour {
  ENGINE_COMPONENT(OgreBottle)
};

}  // namespace game
