#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenText;
}

namespace game {

// A loading note that appears a little after the loading indicator and fades in.
class LoadingTextAndroid : public engine::Behaviour {
  ENGINE_COMPONENT(LoadingTextAndroid)

 public:
  engine::Ref<engine::ScreenText> text;
  SmoothStepHelper ssh;
  engine::Color origColor;
  // Seconds of the fade (chosen in the scene); the note waits a quarter of it first.
  float duration = 1.0f;
  bool showing = false;

  void OnEnable() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;

  void ShowText();

 private:
  bool remembered_ = false;
};

}  // namespace game
