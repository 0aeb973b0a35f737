#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class MyUI;

// The on-screen warning that names every hero whose health is low or who has fallen, over a
// glow sized to the number of lines.
class WarningMessage : public engine::Behaviour {
  ENGINE_COMPONENT(WarningMessage)

 public:
  engine::Ref<MyUI> ui;
  engine::Ref<engine::ScreenText> text;
  // A second copy drawn behind the text.
  engine::Ref<engine::ScreenText> shadow;
  engine::Ref<engine::ScreenTexture> glow;
  std::string currentString;
  engine::Color vextalGlowColor;

  void LateUpdate() override;

  void SetText(const std::string& value);
};

}  // namespace game
