#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/core/TemplatePaths.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

class ApplicationPauseHandler;

class CutsceneController;
class GiveLaxativeToBiggunsCC;
class Hero;
class HeroGotLaxativeCC;
class LevelCreator;
class LevelCreatorRoom;
class MassiveGui;

// The scene's registry of object templates: each property loads the template stored at its
// fixed resource path (on every read) and hands it to the caller, who instantiates it. It also
// makes the blood splats and scorch marks left on floors and walls. Its jobs sit in files of
// their own: the registry and the decals in PrefabMaster.cpp, the template accessors in
// PrefabMasterTemplates.cpp, the pause and inventory opener in PrefabMasterPause.cpp, the
// explosion resolver in PrefabMasterExplosions.cpp.
class PrefabMaster : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabMaster)

 public:
  // Set at creation.
  engine::Ref<LevelCreator> levelCreator;
  // The blood-splat pictures; one is chosen per splat.
  std::vector<engine::Sprite> bloodSplats;
  // Running sorting order for thrown body parts: each takes the value and raises it by 1.
  int32_t gibLayers = 0;
  // The hero who last used the menu; its sequencer places the decals.
  engine::Ref<Hero> actualHero;
  // Platform markers found by their tags at creation; absent markers stay null.
  engine::Ref<engine::GameObject> IS_AMAZON_FIRE_TV;
  engine::Ref<engine::GameObject> IS_ANDROID;
  engine::Ref<engine::GameObject> IS_IOS;
  // Raised when the system pauses the application or takes its focus away.
  engine::Ref<ApplicationPauseHandler> pauseHandler;

  // The registry on the object tagged "PrefabMaster".
  static PrefabMaster* GetPrefabMaster();

  void Awake() override;
  // Hands the menu to the player who pressed Pause, Back, Escape or Show inventory, and opens,
  // closes or steps it back.
  void Update() override;

  // One blood decal about the position, or none while blood is off.
  engine::GameObject* CreateBloodSplat(engine::Vector3 position);
  // Maybe one scorch decal at the position, fewer on weaker devices.
  void CreateScorchMark(engine::Vector3 position);

  // Every explosion hands its overlap result here: each object met is handled once, by its
  // layer (monsters hurt and knocked back, loot flung, heroes blocked or hurt and bounced,
  // bombs set off). Only the first totalNonAllocCollidersHit entries count; negative means all.
  // The list is taken by value so that an explosion set off from inside this call may reuse
  // the shared query buffer it came from.
  static void PushRigidbodiesFromExplosion(std::vector<engine::Collider2D*> colliders,
                                           engine::GameObject* explosionProducer, int damage,
                                           Hero* hero, bool damageIsCrit, bool explosionIsCold,
                                           bool explosionCausesFireDots,
                                           int totalNonAllocCollidersHit);

  // One accessor per OBJECT or COMPONENT row of the template list in TemplatePaths.h, named
  // there: each loads its template afresh (or its component) and answers none without it.
#define GAME_TEMPLATE_PATH(constant, path)
#define GAME_TEMPLATE_ACCESSOR(constant, accessor, path) engine::GameObject* accessor() const;
#define GAME_TEMPLATE_COMPONENT(constant, accessor, Type, path) Type* accessor() const;
  GAME_TEMPLATE_LIST(GAME_TEMPLATE_PATH, GAME_TEMPLATE_ACCESSOR, GAME_TEMPLATE_COMPONENT)
#undef GAME_TEMPLATE_COMPONENT
#undef GAME_TEMPLATE_ACCESSOR
#undef GAME_TEMPLATE_PATH

 private:
  // The frame's first hero with a menu press: Escape (the keyboard player's, or anyone's
  // without one), Pause or Back.
  struct MenuPress {
    Hero* hero = nullptr;
    bool escape = false;
    bool pause = false;
    bool back = false;
  };
  static MenuPress FindMenuPress();
  void OpenInventory(MassiveGui& menu, Hero& opener);
  // Parents a decal under the room the party is in.
  void AddToCurrentLevel(engine::GameObject* decal) const;
  // The template at the path. Some templates come with later parts of the game; asking for
  // one of those answers none, and says so once per path.
  engine::GameObject* Template(const char* path) const;

  mutable std::set<std::string> missingTemplatesTold_;
};

}  // namespace game
