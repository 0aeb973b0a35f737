#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Hero;

// Keeps a character, boss or prop turned toward the nearest hero it can see, while it is on
// screen; also turns it once on request, in a conversation or a scene.
class ObjectAlwaysFacesHero : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectAlwaysFacesHero)

 public:
  // Layer 0: only level geometry hides a hero.
  static constexpr int kSightMask = 1;

  // None: the object counts as on screen.
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<Hero> hero;
  bool requireLineOfSight = false;
  bool ignoreStealth = false;

  void Start() override;
  void Update() override;
  // One immediate turn, with no visibility, stealth or sight test.
  void FaceHero();
  void FaceAwayFromHero();
  // Called by name.
  void EnableComponent();

  const engine::MethodTable& Methods() const override;

 private:
  bool CanFlip() const;
  void Face(bool towards);
};

}  // namespace game
