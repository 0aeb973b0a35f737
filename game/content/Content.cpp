#include "game/content/Content.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/TitleLogo.h"

namespace game {
namespace {

void BuildTitle() {
  engine::GameObject* title = engine::GameObject::Create("TitleLogo");
  title->AddComponent<TitleLogo>();
}

void BuildDungeon() { engine::GameObject::Create("Game"); }

}  // namespace

void RegisterContent(engine::Engine& engine) {
  engine.scenes().Register("Title", BuildTitle);
  engine.scenes().Register("Dungeon-Day14", BuildDungeon);
}

}  // namespace game
