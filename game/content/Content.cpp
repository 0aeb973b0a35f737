#include "game/content/Content.h"

#include "engine/Engine.h"
#include "engine/render/SortingLayers.h"
#include "game/content/ChestTemplates.h"
#include "game/content/ControllerCornerTemplates.h"
#include "game/content/DevtoolsTemplates.h"
#include "game/content/DidorTemplates.h"
#include "game/content/DungeonScene.h"
#include "game/content/DungeonTemplates.h"
#include "game/content/ElevatorTemplates.h"
#include "game/content/HeroTemplates.h"
#include "game/content/HudTemplates.h"
#include "game/content/HydraTemplates.h"
#include "game/content/ItemTemplates.h"
#include "game/content/KittenAndVialTemplates.h"
#include "game/content/LayerCollisions.h"
#include "game/content/LocalCoopSetupScene.h"
#include "game/content/LootTemplates.h"
#include "game/content/MonsterTemplates.h"
#include "game/content/OldManTemplates.h"
#include "game/content/PassageTemplates.h"
#include "game/content/PeopleTemplates.h"
#include "game/content/PunisherTemplates.h"
#include "game/content/RhinoCatBossTemplates.h"
#include "game/content/RoomTemplates.h"
#include "game/content/ServiceTemplates.h"
#include "game/content/ShrineTemplates.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TitleScene.h"
#include "game/content/TownTemplates.h"
#include "game/content/TrapTemplates.h"
#include "game/content/WeaponTemplates.h"
#include "game/core/saves/PreferenceRanges.h"

namespace game {

void RegisterContent(engine::Engine& engine) {
  // Before anything reads the preferences the engine has loaded.
  ConstrainStoredPreferences();
  RegisterLayerCollisions(engine);
  // Back to front. Wall smears lie over the walls they stain; half of the body parts fall in
  // front of everything else (chosen: gore reads best on top). What a hero wears and holds
  // lies over what walks the path; a dropped flag lies with the ground objects.
  engine::SortingLayers::Set({"Default", "Ground", "PathDwellers0", "PathDwellers1",
                              "GroundObjects1", "GroundObjects2", "GroundObjects3",
                              "GroundObjects4"});

  // Scenes in build order: the title comes first.
  RegisterTitleScene(engine);
  RegisterDungeonScene(engine);
  RegisterLocalCoopSetupScene(engine);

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
  RegisterStoryTemplates(engine);
  RegisterPunisherTemplates(engine);
  RegisterHydraTemplates(engine);
  RegisterRoomTemplates(engine);
  RegisterDungeonTemplates(engine);
  RegisterTrapTemplates(engine);
  RegisterTownTemplates(engine);
  RegisterShrineTemplates(engine);
  RegisterKittenAndVialTemplates(engine);
  RegisterOldManTemplates(engine);
  RegisterPeopleTemplates(engine);
  RegisterControllerCornerTemplates(engine);
  RegisterChestTemplates(engine);
  RegisterDidorTemplates(engine);
  RegisterRhinoCatBossTemplates(engine);
  RegisterElevatorTemplates(engine);
}

}  // namespace game
