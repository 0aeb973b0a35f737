#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The basket of pixel kittens a hero may sacrifice for a boon.
class PixelKittenBasket : public engine::Behaviour {
  ENGINE_COMPONENT(PixelKittenBasket)

 public:
  // Starts a kitten's sacrifice.
  void SacrificeAKitten();
};

}  // namespace game
