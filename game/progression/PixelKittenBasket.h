#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The basket of pixel kittens a hero may sacrifice for a boon.
class PixelKittenBasket : public engine::Behaviour {
  ENGINE_COMPONENT(PixelKittenBasket)

 public:
  // The kittens still in the basket, top row first.
  std::vector<engine::Ref<engine::GameObject>> kittens;

  // Starts a kitten's sacrifice.
  void SacrificeAKitten();
  // A resumed run's sacrificed kittens are gone from the start: takes that many out, top row
  // first, and stops quietly when none are left.
  void DestroyKittensFromResumingGame(int count);
};

}  // namespace game
