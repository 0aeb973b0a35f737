#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

// A fixed label of the controls screen, in the current language.
class EditControls_Label : public engine::Behaviour {
  ENGINE_COMPONENT(EditControls_Label)

 public:
  engine::Ref<engine::ScreenText> thisGuiText;
  std::string stringID;

  void OnEnable() override;
};

}  // namespace game
