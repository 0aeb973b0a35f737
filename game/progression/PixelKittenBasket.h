#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;
class PixelKitten;

// The town's basket of nine kittens. A hero may sacrifice one at a time for ten maximum health
// for every hero; the count picks the run's high-score table, and a resumed run starts with
// that many kittens already gone.
class PixelKittenBasket : public engine::Behaviour {
  ENGINE_COMPONENT(PixelKittenBasket)

 public:
  // The bottom row takes the first five kittens made.
  static constexpr size_t kBottomRowSize = 5;

  std::vector<engine::Ref<PixelKitten>> topRowKittens;
  std::vector<engine::Ref<PixelKitten>> bottomRowKittens;
  engine::Ref<engine::GameObject> kittenPrefab;
  engine::Ref<Hero> hero;

  // Keeps the hero and makes the nine kittens in their places.
  void Init(Hero* newHero);
  // Starts a kitten's sacrifice, top row first; with the bottom row empty the basket closes.
  void SacrificeAKitten();
  // A resumed run's sacrificed kittens are gone from the start: takes that many out, top row
  // first, and stops quietly when none are left. No bonus: the heroes kept theirs.
  void DestroyKittensFromResumingGame(int count);
  PixelKitten* InstantiateKitten(float x, float y, int order);

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
