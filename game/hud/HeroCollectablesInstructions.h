#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class Hero;

// The highlight of a new quest objective: its box flashes blue and settles to black while the
// text goes from black to white. Enabled only while the highlight runs.
class HeroCollectablesInstructions : public engine::Behaviour {
  ENGINE_COMPONENT(HeroCollectablesInstructions)

 public:
  static constexpr float kHighlightSeconds = 0.75f;

  engine::Color blue;
  engine::Color black;
  engine::Ref<engine::ScreenTexture> background;
  SmoothStepHelper ssh;
  engine::Ref<Hero> hero;

  void Awake() override;
  void Update() override;

  void ChangeBackgroundFromBlueToBlack();
};

}  // namespace game
