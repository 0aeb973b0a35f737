/*
 * Loads the dungeon scene as soon as Start runs, and lists LoadGameScene in the method table under
 * its name.
 */
#include "game/core/TitleLogo.h"

#include "engine/scene/SceneManager.h"

namespace game {

void TitleLogo::Start() {
  LoadGameScene();
}

const engine::MethodTable& TitleLogo::Methods() const {
  static const engine::MethodTable table{
      engine::Method("LoadGameScene", &TitleLogo::LoadGameScene)};
  return table;
}

void TitleLogo::LoadGameScene() {
  engine::SceneManager::LoadScene("Dungeon-Day14");
}

}  // namespace game
