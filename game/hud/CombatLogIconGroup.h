#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenTexture;
}

namespace game {

// One row of combat-log icons; only the first is ever shown.
class CombatLogIconGroup : public engine::Behaviour {
  ENGINE_COMPONENT(CombatLogIconGroup)

 public:
  engine::Ref<engine::ScreenTexture> icon1;
  engine::Ref<engine::ScreenTexture> icon2;
  engine::Ref<engine::ScreenTexture> icon3;
};

}  // namespace game
