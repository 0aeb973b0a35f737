#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

// A detail line of the menu and the object it belongs to, set up with the scene.
class MassiveGuiItemDetail : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiItemDetail)

 public:
  engine::Ref<engine::GameObject> go;
  engine::Ref<engine::ScreenText> text;
};

}  // namespace game
