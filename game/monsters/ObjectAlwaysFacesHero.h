#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// Keeps its object turned towards a hero while enabled; also turns it once on request.
class ObjectAlwaysFacesHero : public engine::Behaviour {
  ENGINE_COMPONENT(ObjectAlwaysFacesHero)

 public:
  engine::Ref<Hero> hero;

  void Update() override;
  void FaceHero();
  void FaceAwayFromHero();

 private:
  void Face(bool towards);
};

}  // namespace game
