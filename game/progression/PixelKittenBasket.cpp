/*
 * Fills the basket and takes kittens out of it. Init walks the place table in order, and
 * InstantiateKitten puts the first five into the bottom row and the rest into the top row. Both
 * ways of removing a kitten drain the top row before the bottom one, so an empty bottom row means
 * an empty basket.
 */
#include "game/progression/PixelKittenBasket.h"

#include <cstdlib>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/hero/Hero.h"
#include "game/progression/PixelKitten.h"

namespace game {
namespace {

struct KittenPlace {
  float x;
  float y;
  int order;
};

// Bottom row left to right, then the top row; later kittens draw further back.
constexpr KittenPlace kKittenPlaces[] = {
    {-1.540839f, 1.183421f, 10},  {-0.646143f, 1.297034f, 20}, {0.1491438f, 1.140819f, 30},
    {0.9018258f, 1.226034f, 40},  {1.455683f, 0.9988036f, 50}, {-1.271948f, 1.922952f, 60},
    {-0.1435757f, 1.873172f, 70}, {0.6529222f, 1.939553f, 80}, {1.432825f, 1.823387f, 90},
};

}  // namespace

void PixelKittenBasket::Init(Hero* newHero) {
  hero = newHero;
  for (const KittenPlace& place : kKittenPlaces) InstantiateKitten(place.x, place.y, place.order);
}

PixelKitten* PixelKittenBasket::InstantiateKitten(float x, float y, int order) {
  if (!kittenPrefab) return nullptr;
  engine::GameObject* go = engine::Instantiate(kittenPrefab.get(), transform());
  // Position first: the kitten's Init reads it for its seed and rest height.
  go->transform()->SetLocalPosition({x, y, 0.0f});
  auto* kitten = go->GetComponent<PixelKitten>();
  if (!kitten) return nullptr;
  kitten->DecreaseSortingOrders(std::abs(order));
  auto& row = bottomRowKittens.size() < kBottomRowSize ? bottomRowKittens : topRowKittens;
  row.emplace_back(kitten);
  kitten->Init(hero.get());
  return kitten;
}

void PixelKittenBasket::SacrificeAKitten() {
  auto& row = !topRowKittens.empty() ? topRowKittens : bottomRowKittens;
  if (row.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(row.size()));
  PixelKitten* kitten = row[static_cast<size_t>(index)].get();
  // Taken out of the row before its sacrifice plays, so another call can't pick the same kitten
  // while it still rises.
  row.erase(row.begin() + index);
  if (kitten) kitten->Sacrifice();
  if (bottomRowKittens.empty()) {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  }
}

// Takes from the front without a random draw: from a full basket, a count of 6 removes the four
// top kittens and the first two of the bottom row, leaving three.
void PixelKittenBasket::DestroyKittensFromResumingGame(int count) {
  for (; count > 0; --count) {
    auto& row = !topRowKittens.empty() ? topRowKittens : bottomRowKittens;
    if (row.empty()) return;
    if (PixelKitten* kitten = row.front().get()) engine::Object::Destroy(kitten->gameObject());
    row.erase(row.begin());
  }
}

void PixelKittenBasket::DumpFields(engine::Fields& fields) const {
  fields.Add("topRowKittens", static_cast<int>(topRowKittens.size()));
  fields.Add("bottomRowKittens", static_cast<int>(bottomRowKittens.size()));
}

}  // namespace game
