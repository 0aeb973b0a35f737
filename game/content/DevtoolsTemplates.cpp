#include "game/content/DevtoolsTemplates.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/TemplatePaths.h"
#include "game/devtools/VersionChecker.h"

namespace game {
namespace {

// This build's version (chosen).
constexpr int kThisVersion = 340;
constexpr const char* kSubPoint = "";

engine::GameObject* BuildVersionChecker() {
  engine::GameObject* go = engine::GameObject::Create("VersionChecker");
  go->SetTag("VersionChecker");
  auto* checker = go->AddComponent<VersionChecker>();
  checker->thisVersion = kThisVersion;
  checker->subPoint = kSubPoint;
  return go;
}

}  // namespace

void RegisterDevtoolsTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kVersionChecker, BuildVersionChecker);
}

}  // namespace game
