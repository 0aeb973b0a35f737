#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Monster;
class ObjectIsFlipping;
class Zaerie;

// Keeps a monster turned toward its hero; switched on and off by the kinds and the stun, and
// off when a zaerie falls dead.
class MonsterAlwaysFacesHero : public engine::Behaviour {
  ENGINE_COMPONENT(MonsterAlwaysFacesHero)

 public:
  engine::Ref<Monster> monster;
  // Set only on zaeries, which never turn toward a stealthed hero.
  engine::Ref<Zaerie> zaerie;

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  engine::Ref<ObjectIsFlipping> flip_;
};

}  // namespace game
