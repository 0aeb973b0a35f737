#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Keeps an object turned toward another object (the town guard toward what he watches);
// removes itself once that object is gone.
class ObjectAlwaysFacesObject : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectAlwaysFacesObject)

 public:
  // Layer 0: only level geometry hides the target.
  static constexpr int kSightMask = 1;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool requireLineOfSight = false;
  engine::Ref<engine::GameObject> targetObject;

  // One immediate turn, no visibility or sight test.
  void FaceObject();
  void FaceAwayFromObject();

  void Update() override;

 private:
  bool CanFlip() const;
  void Turn(bool towards);
};

}  // namespace game
