/*
 * Brings in a wave of monsters at random spots, each spawn scheduled by name on its own delay.
 * SpawnNextWave refills the free spawn points and queues the calls; SpawnAMonster draws a point
 * and a template and takes both out of their lists. Templates are not refilled, so each list entry
 * serves once for the life of the manager.
 */
#include "game/story/FinaleManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"

namespace game {

const engine::MethodTable& FinaleManager::Methods() const {
  static const engine::MethodTable table{
      engine::Method("SpawnAMonster", &FinaleManager::SpawnAMonster)};
  return table;
}

void FinaleManager::SpawnNextWave() {
  unusedMonsterSpawnPoints = monsterSpawnPoints;
  for (int i = 0; i < kMonstersPerWave; ++i) {
    // The six spawns fall at 0.5, 0.7, 0.9, 1.1, 1.3 and 1.5 seconds.
    Invoke("SpawnAMonster", kFirstSpawn + kSpawnInterval * static_cast<float>(i));
  }
}

void FinaleManager::SpawnAMonster() {
  // Empty references go first, so the random pick below cannot land on one and the emptiness test
  // counts real templates.
  std::erase_if(monsterPrefabs, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  if (unusedMonsterSpawnPoints.empty() || monsterPrefabs.empty()) {
    engine::LogWarning("The finale has no spawn point or monster left for its wave.");
    return;
  }
  const int pointIndex =
      engine::Random::Range(0, static_cast<int>(unusedMonsterSpawnPoints.size()));
  const engine::Vector2 cell = unusedMonsterSpawnPoints[static_cast<size_t>(pointIndex)];
  unusedMonsterSpawnPoints.erase(unusedMonsterSpawnPoints.begin() + pointIndex);
  const int prefabIndex = engine::Random::Range(0, static_cast<int>(monsterPrefabs.size()));
  // Copied to the field before the erase, since the list entry is gone by the time Instantiate
  // needs it.
  monsterPrefab = monsterPrefabs[static_cast<size_t>(prefabIndex)];
  monsterPrefabs.erase(monsterPrefabs.begin() + prefabIndex);

  Hero* forHero = hero ? hero.get() : Hero::GetHero();
  LevelCreator* lc = forHero && forHero->levelCreator ? forHero->levelCreator.get()
                                                      : LevelCreator::GetLevelCreator();
  const float scale = lc ? lc->scale : 1.0f;
  // With a scale of 2, cell (3, 4) becomes position (6, 8).
  const engine::Vector3 at = {cell.x * scale, cell.y * scale, 0.0f};
  engine::GameObject* made =
      engine::Instantiate(monsterPrefab.get(), at, engine::Quaternion::identity());
  auto* monster = made->GetComponent<Monster>();
  if (monster) {
    // Set before InitMonster, so the flag is already true while the monster is being set up.
    monster->isForFinale = true;
    Monster::InitMonster(monster, forHero, true);
  } else if (lc) {
    lc->AddToCurrentLevel(made);
  }
  MyUI* ui = UIOf(forHero);
  if (engine::ParticleSystem* smoke = ui ? ui->monsterRespawnSmoke.get() : nullptr) {
    smoke->transform()->SetPosition(at);
    // The upper bound is exclusive; the added 1 lets 45 come up.
    smoke->Emit(engine::Random::Range(kMinSmoke, kMaxSmoke + 1));
  }
  if (eliteSpawnSound) eliteSpawnSound->Play();
  if (auto* leaper = made->GetComponent<Leaper>()) leaper->Invoke("BecomeAngry", kLeaperAngerDelay);
}

}  // namespace game
