#include "game/content/Content.h"

#include "engine/Engine.h"
#include "game/content/DevtoolsTemplates.h"
#include "game/content/DungeonScene.h"
#include "game/content/DungeonTemplates.h"
#include "game/content/HeroTemplates.h"
#include "game/content/HudTemplates.h"
#include "game/content/ItemTemplates.h"
#include "game/content/LootTemplates.h"
#include "game/content/MonsterTemplates.h"
#include "game/content/PassageTemplates.h"
#include "game/content/PunisherTemplates.h"
#include "game/content/RoomTemplates.h"
#include "game/content/ServiceTemplates.h"
#include "game/content/TitleScene.h"
#include "game/content/TownTemplates.h"
#include "game/content/WeaponTemplates.h"

namespace game {

void RegisterContent(engine::Engine& engine) {
  // Scenes in build order: the title comes first.
  RegisterTitleScene(engine);
  RegisterDungeonScene(engine);

  RegisterHeroTemplates(engine);
  RegisterItemTemplates(engine);
  // After the item templates: the axe's own template replaces the plain one there.
  RegisterWeaponTemplates(engine);
  RegisterHudTemplates(engine);
  RegisterMonsterTemplates(engine);
  RegisterDevtoolsTemplates(engine);
  RegisterServiceTemplates(engine);
  // After the service templates: the full pickups replace their plain stand-ins.
  RegisterLootTemplates(engine);
  RegisterPassageTemplates(engine);
  RegisterPunisherTemplates(engine);
  RegisterRoomTemplates(engine);
  RegisterDungeonTemplates(engine);
  RegisterTownTemplates(engine);
}

}  // namespace game
