#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// The in-world terminal that switches vertical sync, with a status light: green while on.
class VsyncTerminal : public engine::Behaviour {
  ENGINE_COMPONENT(VsyncTerminal)

 public:
  // The title screen's terminal is for show: it never touches the setting.
  bool isForTitleScreen = false;
  engine::Ref<engine::SpriteRenderer> dot;
  engine::Color greenColor;
  engine::Color redColor;
  engine::Ref<engine::AudioSource> enableSound;
  engine::Ref<engine::AudioSource> disableSound;
  engine::Ref<Hero> hero;

  // Applies "EnableVsync" (1 on, anything else off; absent: on, and stored).
  void Start() override;
  void SetDotColor();
  // Flips vertical sync, says so, and stores "EnableVsync" (1 on, 0 off).
  void ToggleVsync();
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
