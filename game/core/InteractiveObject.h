#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Something a hero can interact with; its prompt shows at the text point.
class InteractiveObject : public engine::Behaviour {
  ENGINE_COMPONENT(InteractiveObject)

 public:
  engine::Ref<engine::GameObject> interactiveTextPoint;
};

}  // namespace game
