#include "game/content/LayerCollisions.h"

#include <cstddef>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Layers.h"

namespace game {
namespace {

constexpr int kAllLayers = ~0;

// One layer and the layers it never touches, the reason above each row. Every pair not listed
// collides.
// Queries are not bound by this table: an explosion or a swing still finds what its mask names.
struct LayerRule {
  int layer;
  int neverTouches;
};

// clang-format off
constexpr LayerRule kLayerRules[] = {
    // Gibs, a slain flail knight's ball and chain and the like fall onto walls and floors and pile
    // up, but never trip a hero or a monster, nor push loot about; and a hero waiting out a room
    // change on this layer touches nothing of the rooms.
    {layers::kDebris, kAllLayers & ~layers::Mask({layers::kDefault, layers::kDebris})},
    // A hero stands in an interactive trigger to be offered something; a coin rolling through
    // a chest's trigger or a monster walking past a statue has nothing to be told.
    {layers::kInteractive, kAllLayers & ~layers::Mask(layers::kHeroes)},
    // Loot bursts out of a slain monster and must fly free of it and of the monsters still
    // standing, to land where the heroes can pick it up.
    {layers::kLoot, layers::Mask(layers::kMonsters)},
    // A dropped flag falls to the floor and lies there; heroes walk into it to pick it up,
    // and nothing else of the room bumps it about.
    {layers::kDroppedFlag, kAllLayers & ~layers::Mask(layers::kDefault)},
    // A boss's parts are struck by the heroes' rockets and flames; heroes, monsters and loot
    // pass through them, so that no one stands on a hydra's neck. Swings find them by query.
    {layers::kBossBodies, kAllLayers & ~layers::Mask(layers::kHeroMissiles)},
    // A boss's glob bursts on the room, the heroes, their shields and the monsters, and never on
    // the boss that spat it nor on the loot and debris about the room.
    {layers::kBossMissiles, kAllLayers & ~layers::Mask({layers::kDefault, layers::kHeroes,
                                                        layers::kShields, layers::kMonsters})},
};
// clang-format on

}  // namespace

void RegisterLayerCollisions(engine::Engine& /*engine*/) {
  // Called while the engine being set up is the current one, which the layer calls reach.
  for (int layer = 0; layer < layers::kCount; ++layer) {
    engine::LayerMask::SetLayerName(layer, std::string(layers::kNames[static_cast<size_t>(layer)]));
  }
  for (const LayerRule& rule : kLayerRules) {
    for (int other = 0; other < layers::kCount; ++other) {
      if (rule.neverTouches & layers::Mask(other)) {
        engine::Physics2D::IgnoreLayerCollision(rule.layer, other, true);
      }
    }
  }
}

}  // namespace game
