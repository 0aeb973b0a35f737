#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

// A trigger area in a room that fixes the view: while a hero stands in it, the camera rig
// parks on the positioner's target at the hero's height.
class CameraPositioner : public engine::Behaviour {
  ENGINE_COMPONENT(CameraPositioner)

 public:
  engine::Ref<engine::BoxCollider2D> box;
  // The fixed point the view parks on.
  engine::Ref<engine::GameObject> target;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
