#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// The gamepad diagram of the set-up corner: its button pictures pop out of the pad when the
// hero walks up to it and sink back in when the hero walks away.
class ControllerButtons : public engine::Behaviour {
  ENGINE_COMPONENT(ControllerButtons)

 public:
  // The hero must stand this close to the pad for its buttons to come out.
  static constexpr float kPopDistance = 1.0f;
  // Beyond this the change is not worth watching: it happens at once and silently.
  static constexpr float kViewDistance = 9.0f;
  static constexpr float kSeenSeconds = 0.35f;
  static constexpr float kUnseenSeconds = 0.01f;
  static constexpr float kEnlargePitch = 1.0f;
  static constexpr float kShrinkPitch = 0.9f;

  std::vector<engine::Ref<engine::SpriteRenderer>> buttons;
  std::vector<engine::Vector3> originalScales;
  std::vector<engine::Vector3> originalPositions;
  // The pad's body, where the buttons sink into.
  engine::Ref<engine::GameObject> controller;
  SmoothStepHelper ssh;
  bool enlarging = false;
  bool shrinking = false;
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
