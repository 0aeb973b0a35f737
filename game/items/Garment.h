#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;
class SpriteHitFlasher;

// A worn sprite piece of the hero's look: outfit, pants, hair or hat.
class Garment : public engine::Behaviour {
  ENGINE_COMPONENT(Garment)

 public:
  // The wearer.
  engine::Ref<Hero> hero;
  // Flashes the piece when its wearer is hit.
  engine::Ref<SpriteHitFlasher> spriteHitFlasher;

  // Puts the piece on the hero, in place of the one of its kind worn before.
  void Equip(Hero* newHero);
};

}  // namespace game
