#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class Hero;
class RhinoCat;

// Ve Zavizaz's head bobs up and down while it is on screen. When the cat first comes into view
// while the hero carries the laxative for him, it readies the hand-over scene and lets the hero
// talk to him.
class RhinoCatHead : public engine::Behaviour {
  ENGINE_COMPONENT(RhinoCatHead)

 public:
  // Seconds per leg of the bob.
  float duration = 0.5f;
  // Local heights at the top and bottom of the bob.
  float yUp = 0.0f;
  float yDown = 0.0f;
  SmoothStepHelper ssh;
  bool isMovingUp = false;
  engine::Ref<RhinoCat> mrBigguns;
  engine::Ref<Hero> hero;

  void ChangeDirection();

  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  bool CatMayMove() const;
  void PrepareHandOverScene();
};

}  // namespace game
