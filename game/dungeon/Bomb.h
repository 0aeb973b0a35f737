#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/Layers.h"

namespace game {

// A fused bomb placed by a room's data. Other explosions set it off at once; its own blast
// hurts monsters and heroes nearby, throws loose bodies and sets off the bombs beside it a
// moment later.
class Bomb : public engine::Behaviour {
  ENGINE_COMPONENT(Bomb)

 public:
  static constexpr float kBlastRadius = 1.5f;
  static constexpr int kBlastLayerMask =
      layers::Mask({layers::kMonsters, layers::kLoot, layers::kAllowedGround, layers::kHeroes,
                    layers::kBombs, layers::kDebris});
  static constexpr int kBlastDamage = 10;
  // The neighbour of a bomb that blew up follows after this many seconds.
  static constexpr float kChainDelay = 0.1f;

  // The blast effect.
  engine::Ref<engine::GameObject> explosionPrefab;
  bool isExploding = false;
  // Bodies thrown together with a monster the blast hits.
  std::vector<engine::Ref<engine::GameObject>> gibsToHit;

  // Blows the bomb up now; its pending fuse is cancelled.
  void Explode();
  void ExplodeInAMoment();

  const engine::MethodTable& Methods() const override;
};

}  // namespace game
