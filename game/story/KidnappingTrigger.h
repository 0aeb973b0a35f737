#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class CutsceneController;

// The circle around the lady in the kidnapping room: the first hero to walk into it starts
// the scene, and it switches itself off.
class KidnappingTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(KidnappingTrigger)

 public:
  engine::Ref<CutsceneController> cutsceneController;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
