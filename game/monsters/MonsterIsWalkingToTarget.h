#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class CutsceneController;
class Monster;

// A monster's scripted walk to a point in a cutscene: straight ahead, no walls, no chill.
class MonsterIsWalkingToTarget : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterIsWalkingToTarget)

 public:
  // How close counts as there (world units).
  static constexpr float kArrivalMargin = 0.1f;

  engine::Vector3 startSpot;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Monster> monster;
  engine::Ref<CutsceneController> cutsceneController;

  void Awake() override;
  void Update() override;
};

}  // namespace game
