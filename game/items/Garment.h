#pragma once

#include <string>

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
  // The kind's name of a hat or outfit, set on its template; the saved run finds the template
  // again by it.
  std::string textID;
  // Flashes the piece when its wearer is hit.
  engine::Ref<SpriteHitFlasher> spriteHitFlasher;

  // Puts the piece on the hero, in place of the one of its kind worn before; a hat or an
  // outfit also joins the pieces the hero owns.
  void Equip(Hero* newHero);
};

}  // namespace game
