#include "game/core/PrefabMaster.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace game {

PrefabMaster* PrefabMaster::GetPrefabMaster() {
  engine::GameObject* go = engine::GameObject::FindWithTag("PrefabMaster");
  return go ? go->GetComponent<PrefabMaster>() : nullptr;
}

engine::GameObject* PrefabMaster::versionChecker() const {
  return engine::Resources::Load("Prefabs/VersionChecker");
}

engine::GameObject* PrefabMaster::axe() const {
  return engine::Resources::Load("Prefabs/Weapons/Axe");
}
engine::GameObject* PrefabMaster::baseballGrenade() const {
  return engine::Resources::Load("Prefabs/Weapons/BaseballGrenade");
}
engine::GameObject* PrefabMaster::emeraldDagger() const {
  return engine::Resources::Load("Prefabs/Weapons/EmeraldDagger");
}
engine::GameObject* PrefabMaster::flamethrower() const {
  return engine::Resources::Load("Prefabs/Weapons/Flamethrower");
}
engine::GameObject* PrefabMaster::iceWand() const {
  return engine::Resources::Load("Prefabs/Weapons/IceWand");
}
engine::GameObject* PrefabMaster::katana() const {
  return engine::Resources::Load("Prefabs/Weapons/Katana");
}
engine::GameObject* PrefabMaster::mrBiggunsWeapon() const {
  return engine::Resources::Load("Prefabs/Weapons/MrBiggunsWeapon");
}
engine::GameObject* PrefabMaster::rocketLauncher() const {
  return engine::Resources::Load("Prefabs/Weapons/RocketLauncher");
}
engine::GameObject* PrefabMaster::spikedClub() const {
  return engine::Resources::Load("Prefabs/Weapons/SpikedClub");
}

engine::GameObject* PrefabMaster::defaultHair() const {
  return engine::Resources::Load("Prefabs/Equipment/DefaultHair");
}
engine::GameObject* PrefabMaster::defaultShield() const {
  return engine::Resources::Load("Prefabs/Equipment/DefaultShield");
}
engine::GameObject* PrefabMaster::treasureHunterOutfit() const {
  return engine::Resources::Load("Prefabs/Equipment/TreasureHunterOutfit");
}

engine::GameObject* PrefabMaster::healthPotion() const {
  return engine::Resources::Load("Prefabs/Consumables/HealthPotion");
}

}  // namespace game
