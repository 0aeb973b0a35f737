#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorRoomType.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Archer;
class Decal;
class LevelCreatorPassage;

// A room definition: the template a room is built from, and, on the built room's container,
// the record of what was built.
class LevelCreatorRoom : public engine::Behaviour {
  ENGINE_COMPONENT(LevelCreatorRoom)

 public:
  // The room's objects were destroyed to keep the dungeon small; exits refuse to lead here.
  bool hasBeenEmptied = false;
  // Decals of this room currently on screen, oldest first.
  std::vector<engine::Ref<Decal>> decals;
  LevelCreatorRoomPrefab prefab = LevelCreatorRoomPrefab::Forest;
  // English; the room label localises it.
  std::string roomName;
  LevelCreatorRoomType roomType = LevelCreatorRoomType::DrunkenWalk;
  engine::Color subtitleTextColor = engine::Color::white();
  engine::Color subtitleBackgroundColor = engine::Color::black();
  // Placed by the room builder, dispatched by tag.
  std::vector<engine::Ref<engine::GameObject>> requiredObjects;
  // x above 0: the monster count follows the room number; y also sizes the floor.
  engine::Vector2 monstersToSpawn;
  bool spawnTraps = false;
  std::vector<engine::Vector2> floorVectors;
  std::vector<engine::Vector2> wallVectors;
  // Floor cells with no floor cell directly below: things stand on them.
  std::vector<engine::Vector2> spawnableVectors;
  bool hasBeenCreated = false;
  engine::Ref<engine::AudioSource> speechSource;
  std::vector<std::shared_ptr<const engine::AudioClip>> introSpeechClips;
  std::vector<engine::Ref<LevelCreatorPassage>> passages;
  bool hasAWaypoint = false;
  int floorNumber = 0;
  bool giveSmallKeyToRandomMonster = false;
  bool containsATreasureChest = false;
  std::vector<std::shared_ptr<const engine::AudioClip>> possibleMusicClips;
  // 0 until first asked, then 1 or 2.
  int maxFeelers = 0;
  int feelerCount = 0;
  bool allowShrines = false;
  // Archers whose arrows hit while they are off screen.
  std::vector<engine::Ref<Archer>> hiddenArchers;

  void Awake() override;
  void Start() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  // Lays out the floor cells by the room's layout method.
  void CreateFloorVectors();
  // Rebuilds the standing cells from the floor cells.
  void SetSpawnableVectors();
  void SetMaxFeelers();
  void AddArcherToHiddenArchersList(Archer* archer);
  // Souls in flight follow the party into the room.
  void RepositionActiveSouls();

 private:
  void CreateDrunkenWalkFloor();
  void AddShrines();
  void SaveGameIfNeeded();
  // The oldest visible decals fade once the room shows more than the player's limit.
  void LimitDecals();
};

}  // namespace game
