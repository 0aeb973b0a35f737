#include "game/dungeon/LevelCreator.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/core/PrefabMaster.h"
#include "game/devtools/VersionChecker.h"

namespace game {

engine::Ref<LevelCreator> LevelCreator::Global;

LevelCreator* LevelCreator::GetLevelCreator() {
  engine::GameObject* go = engine::GameObject::FindWithTag("LevelCreator");
  return go ? go->GetComponent<LevelCreator>() : nullptr;
}

const engine::MethodTable& LevelCreator::Methods() const {
  static const engine::MethodTable table{
      engine::Method("CreateNewLevel", &LevelCreator::CreateNewLevel),
      engine::Method("SwitchLevel", &LevelCreator::SwitchLevel),
  };
  return table;
}

void LevelCreator::Awake() {
  Global = this;
  hero = Hero::GetHero();
  prefabMaster = PrefabMaster::GetPrefabMaster();
  FindOrCreateVersionChecker();
  Invoke("CreateNewLevel", creationDelay);
}

void LevelCreator::FindOrCreateVersionChecker() {
  engine::GameObject* go = engine::GameObject::FindWithTag("VersionChecker");
  if (!go && prefabMaster) go = engine::Instantiate(prefabMaster->versionChecker());
  if (!go) {
    engine::LogWarning("WARNING: LevelCreator found no VersionChecker and could not make one");
    return;
  }
  versionChecker = go->GetComponent<VersionChecker>();
  go->transform()->SetParent(transform());
}

void LevelCreator::CreateNewLevel() {}

void LevelCreator::SwitchLevel() {}

}  // namespace game
