#include "game/progression/ChallengeManager.h"

#include "engine/core/GameObject.h"

namespace game {

ChallengeManager* ChallengeManager::Get() {
  engine::GameObject* go = engine::GameObject::FindWithTag("ChallengeManager");
  return go ? go->GetComponent<ChallengeManager>() : nullptr;
}

}  // namespace game
