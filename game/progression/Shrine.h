#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ShrineStone;

// A shrine that grants a timed boon once.
class Shrine : public engine::Behaviour {
  ENGINE_COMPONENT(Shrine)

 public:
  // One stone of each kind; the shrine shows one of them.
  engine::Ref<ShrineStone> healthRegenStone;
  engine::Ref<ShrineStone> doubleDamageStone;
  engine::Ref<ShrineStone> hasteStone;
  engine::Ref<ShrineStone> wealthStone;
  engine::Ref<ShrineStone> coldStone;
  engine::Ref<ShrineStone> fireStone;
  engine::Ref<ShrineStone> currentStone;

  // Gives the shrine one of its stones at random and shows it.
  void InitWithRandomStone();
  // Makes the stone the shrine's own and shows it.
  void InitStone(ShrineStone* stone);
};

}  // namespace game
