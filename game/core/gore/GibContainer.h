#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The root of a slain monster's body parts; its direct children are the parts, each with a
// rigid body and a sprite. It plays the death sound when the body is thrown.
class GibContainer : public engine::Behaviour {
  ENGINE_COMPONENT(GibContainer)

 public:
  engine::Ref<Hero> hero;
  // The x scale at creation; the parts are mirrored, not the container.
  float origXScale = 1.0f;
  // Enlarged with an elite's head; may be none.
  engine::Ref<engine::GameObject> head;

  void Awake() override;
  void Start() override;
};

}  // namespace game
