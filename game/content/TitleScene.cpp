#include "game/content/TitleScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/TextServices.h"
#include "game/core/TitleLogo.h"

namespace game {
namespace {

void BuildTitle() {
  // The title asks for text in its own creation step.
  AddTextServices();
  engine::GameObject::Create("TitleLogo")->AddComponent<TitleLogo>();
}

}  // namespace

void RegisterTitleScene(engine::Engine& engine) {
  engine.scenes().Register("Title", BuildTitle);
}

}  // namespace game
