#include "game/content/Content.h"

#include "engine/core/Engine.h"
#include "game/content/DevtoolsTemplates.h"
#include "game/content/DungeonScene.h"
#include "game/content/HeroTemplates.h"
#include "game/content/HudTemplates.h"
#include "game/content/ItemTemplates.h"
#include "game/content/ServiceTemplates.h"
#include "game/content/TitleScene.h"

namespace game {

void RegisterContent(engine::Engine& engine) {
  // Scenes in build order: the title comes first.
  RegisterTitleScene(engine);
  RegisterDungeonScene(engine);

  RegisterHeroTemplates(engine);
  RegisterItemTemplates(engine);
  RegisterHudTemplates(engine);
  RegisterDevtoolsTemplates(engine);
  RegisterServiceTemplates(engine);
}

}  // namespace game
