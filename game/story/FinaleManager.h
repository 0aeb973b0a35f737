#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class Hero;

// The finale room's wave of elite monsters, brought in one after another once the last scene
// ends. Each spawn takes a point and a template of its own.
class FinaleManager : public engine::Behaviour {
  ENGINE_COMPONENT(FinaleManager)

 public:
  static constexpr int kMonstersPerWave = 6;
  static constexpr float kFirstSpawn = 0.5f;
  static constexpr float kSpawnInterval = 0.2f;
  static constexpr int kMinSmoke = 35;
  static constexpr int kMaxSmoke = 45;
  static constexpr float kLeaperAngerDelay = 0.5f;

  engine::Ref<Hero> hero;
  // Cells, not world positions, in the order the waves use them.
  std::vector<engine::Vector2> monsterSpawnPoints;
  std::vector<engine::Vector2> unusedMonsterSpawnPoints;
  std::vector<engine::Ref<engine::GameObject>> monsterPrefabs;
  engine::Ref<engine::GameObject> monsterPrefab;
  engine::Ref<engine::AudioSource> eliteSpawnSound;

  const engine::MethodTable& Methods() const override;
  void SpawnNextWave();
  // Called by name.
  void SpawnAMonster();
};

}  // namespace game
