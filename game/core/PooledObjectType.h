#pragma once

namespace game {

// Which idle list of the pool manager a pooled instance returns to.
enum class PooledObjectType {
  Null = 0,
  Coin = 1,
  FloatingText = 2,
  HealthGlobe = 3,
  Soul = 4,
  ZaerieExplosion = 5,
  Heart = 6,
};

}  // namespace game
