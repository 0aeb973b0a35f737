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

  // In "Prefabs/".
  engine::GameObject* heart() const;
  engine::GameObject* healthGlobe() const;
  engine::GameObject* zaerieExplosion() const;
  engine::GameObject* floatingText() const;
  engine::GameObject* soul() const;
  engine::GameObject* coin() const;
  engine::GameObject* invisibleCoinWall() const;
  engine::GameObject* newsParser() const;
  engine::GameObject* playerColumn() const;
  engine::GameObject* vsyncTerminal() const;
  engine::GameObject* shieldBlockSpark() const;
  engine::GameObject* treasureChest() const;
  engine::GameObject* monsterExclamation() const;
  engine::GameObject* hero() const;
  engine::GameObject* exclamationMark() const;
  engine::GameObject* creatureOnFire() const;
  engine::GameObject* humanCage() const;
  engine::GameObject* rhinoCatBoss() const;
  engine::GameObject* didorWaypoint() const;
  engine::GameObject* didorLairBackground() const;
  engine::GameObject* didorLairLights() const;
  engine::GameObject* elevatorButtonPanel() const;
  engine::GameObject* elevator() const;
  engine::GameObject* elevatorDoor() const;
  engine::GameObject* kidnappingCutsceneController() const;
  engine::GameObject* levelUpVial() const;
  engine::GameObject* levelUpStatue() const;
  engine::GameObject* didor() const;
  engine::GameObject* versionChecker() const;
  engine::GameObject* laxative() const;
  engine::GameObject* creatureHealthBarGuiTexture() const;
  engine::GameObject* smallKey() const;
  engine::GameObject* pixelKittenBasket() const;
  engine::GameObject* soulGroup() const;
  engine::GameObject* finaleManager() const;
  engine::GameObject* mrBigguns() const;
  engine::GameObject* rhinoCat() const;
  engine::GameObject* bloodSplatPrefab() const;
  engine::GameObject* scorchMarkPrefab() const;
  engine::GameObject* finaleCutsceneController() const;

  // People.
  engine::GameObject* challengeKeeper() const;
  engine::GameObject* guard() const;
  engine::GameObject* vuvozized() const;
  engine::GameObject* questGiver() const;
  engine::GameObject* catLady() const;
  engine::GameObject* punisher() const;
  engine::GameObject* wanderingMerchant() const;

  // Monsters.
  engine::GameObject* archer() const;
  engine::GameObject* conductor() const;
  engine::GameObject* fireMage() const;
  engine::GameObject* leaper() const;
  engine::GameObject* ogre() const;
  engine::GameObject* zaerie() const;
  engine::GameObject* flailKnight() const;
  engine::GameObject* feeler() const;
  engine::GameObject* bloat() const;
  engine::GameObject* shade() const;

  // Weapons.
  engine::GameObject* rocketLauncher() const;
  engine::GameObject* axe() const;
  engine::GameObject* katana() const;
  engine::GameObject* flamethrower() const;
  engine::GameObject* baseballGrenade() const;
  engine::GameObject* iceWand() const;
  engine::GameObject* emeraldDagger() const;
  engine::GameObject* mrBiggunsWeapon() const;
  engine::GameObject* flagBanner() const;
  engine::GameObject* spikedClub() const;

  // Equipment.
  engine::GameObject* defaultShield() const;
  engine::GameObject* defaultHair() const;
  engine::GameObject* treasureHunterOutfit() const;
  engine::GameObject* adventurerOutfit() const;
  engine::GameObject* velsorsArmour() const;
  engine::GameObject* velsorsHelm() const;
  engine::GameObject* velsorsShield() const;
  engine::GameObject* ghoulhideShield() const;
  engine::GameObject* mercenaryHelm() const;
  engine::GameObject* mercenarySuit() const;
  engine::GameObject* adventureHat() const;
  engine::GameObject* ghoulhideArmour() const;
  engine::GameObject* ghoulhideHelm() const;

  // Consumables.
  engine::GameObject* antiStunPotion() const;
  engine::GameObject* healthPotion() const;

  // Level pieces.
  engine::GameObject* waypoint() const;
  engine::GameObject* lockedBlock() const;
  engine::GameObject* encampmentElevatorPlatform() const;

  // Room definitions.
  engine::GameObject* encampmentRoom() const;
  engine::GameObject* forestRoom() const;
  engine::GameObject* hydraLairRoom() const;
  engine::GameObject* ctfRoom() const;
  engine::GameObject* didorRoom() const;

  // Components of their templates.
  CutsceneController* goGetLaxativeFromTownCC() const;
  HeroGotLaxativeCC* heroGotLaxativeCC() const;
  GiveLaxativeToBiggunsCC* giveLaxativeToBiggunsCC() const;
  LevelCreatorRoom* kidnappingRoom() const;
  LevelCreatorRoom* kidnappingBossRoom() const;
  LevelCreatorRoom* screenShotSaturdayRoom() const;
  LevelCreatorRoom* attackOfTheZaeriesRoom() const;
  LevelCreatorRoom* timeFluxRoom() const;
  LevelCreatorRoom* vialsRoom() const;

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
