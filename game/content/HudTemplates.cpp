#include "game/content/HudTemplates.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/PlayerColumn.h"

namespace game {
namespace {

engine::GameObject* BuildPlayerColumn() {
  engine::GameObject* go = engine::GameObject::Create("PlayerColumn");
  go->AddComponent<PlayerColumn>();
  return go;
}

}  // namespace

void RegisterHudTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kPlayerColumn, BuildPlayerColumn);
}

}  // namespace game
