#include "game/progression/PixelKittenBasket.h"

#include "engine/core/GameObject.h"

namespace game {

void PixelKittenBasket::SacrificeAKitten() {}

void PixelKittenBasket::DestroyKittensFromResumingGame(int count) {
  for (; count > 0 && !kittens.empty(); --count) {
    if (engine::GameObject* kitten = kittens.front().get()) engine::Object::Destroy(kitten);
    kittens.erase(kittens.begin());
  }
}

}  // namespace game
