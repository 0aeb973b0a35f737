#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

// One key of the on-screen keyboard. Its object's name marks the special keys
// ("KeyboardKey Space", "KeyboardKey Done" ...); any other key types its caption.
class OnscreenKeyboardKey : public engine::Behaviour {
  ENGINE_COMPONENT(OnscreenKeyboardKey)

 public:
  engine::Ref<engine::ScreenText> text;
  // The key's face, coloured by whether it is highlighted.
  engine::Ref<engine::ScreenTexture> image;
  // None means a move that way does nothing.
  engine::Ref<OnscreenKeyboardKey> keyAbove;
  engine::Ref<OnscreenKeyboardKey> keyBelow;
  engine::Ref<OnscreenKeyboardKey> keyLeft;
  engine::Ref<OnscreenKeyboardKey> keyRight;

  void OnEnable() override;

 private:
  bool started_ = false;
};

}  // namespace game
