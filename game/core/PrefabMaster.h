#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

// The scene's registry of object templates: each property loads the template stored at its
// fixed resource path (on every read) and hands it to the caller, who instantiates it.
class PrefabMaster : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabMaster)

 public:
  // The registry on the object tagged "PrefabMaster".
  static PrefabMaster* GetPrefabMaster();

  engine::GameObject* versionChecker() const;

  engine::GameObject* axe() const;
  engine::GameObject* baseballGrenade() const;
  engine::GameObject* emeraldDagger() const;
  engine::GameObject* flamethrower() const;
  engine::GameObject* iceWand() const;
  engine::GameObject* katana() const;
  engine::GameObject* mrBiggunsWeapon() const;
  engine::GameObject* rocketLauncher() const;
  engine::GameObject* spikedClub() const;

  engine::GameObject* defaultHair() const;
  engine::GameObject* defaultShield() const;
  engine::GameObject* treasureHunterOutfit() const;

  engine::GameObject* healthPotion() const;
};

}  // namespace game
