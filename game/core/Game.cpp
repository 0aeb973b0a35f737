#include "game/core/Game.h"

#include "engine/core/GameObject.h"
#include "game/dungeon/LevelCreator.h"

namespace game {

engine::Ref<Game> Game::Global;

Game::Game() : nonAllocColliders(kNonAllocColliderSlots, nullptr) {}

engine::GameObject* Game::CurrentRoom() {
  LevelCreator* levelCreator = LevelCreator::Global.get();
  return levelCreator ? levelCreator->currentLevelContainer.get() : nullptr;
}

void Game::Awake() {
  // A reloaded scene brings its own copy; the one already live stays.
  if (Global && Global.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  Global = this;
}

}  // namespace game
