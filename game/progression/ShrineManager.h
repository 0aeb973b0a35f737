#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// The scene's switch for shrines in generated rooms.
class ShrineManager : public engine::Behaviour {
  ENGINE_COMPONENT(ShrineManager)

 public:
  static engine::Ref<ShrineManager> Global;

  bool allowShrines = true;

  void Awake() override;
};

}  // namespace game
