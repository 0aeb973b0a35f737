/*
 * Asks the global pool for a coin every second, the first one a second after Start; a tick that
 * finds no pool manager simply does nothing.
 */
#include "game/progression/DevCoinSpawner.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "game/core/PoolManager.h"

namespace game {

void DevCoinSpawner::Start() {
  InvokeRepeating("SpawnCoin", kInterval, kInterval);
}

void DevCoinSpawner::SpawnCoin() {
  if (PoolManager::Global) PoolManager::Global->PutCoinAtPosition(transform()->position(), 1);
}

const engine::MethodTable& DevCoinSpawner::Methods() const {
  static const engine::MethodTable table{engine::Method("SpawnCoin", &DevCoinSpawner::SpawnCoin)};
  return table;
}

}  // namespace game
