#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

// Bobs a sprite container slowly up and down: the fire mage's float, also a story apparition's.
class FireMageIsFloating : public engine::Behaviour {
  ENGINE_COMPONENT(FireMageIsFloating)

 public:
  static constexpr float kMinFloatSeconds = 0.8f;
  static constexpr float kMaxFloatSeconds = 1.2f;

  bool floatingUp = false;
  SmoothStepHelper ssh;
  engine::Ref<engine::GameObject> spriteContainer;
  float yDown = 0.12f;
  float yUp = 0.27f;
  // Seconds per half-bob.
  float floatDuration = 1.0f;
  // Keeps the template's floatDuration.
  bool isForQuestGiverApparition = false;

  void FloatUp();
  void FloatDown();

  void Awake() override;
  void Update() override;
};

}  // namespace game
