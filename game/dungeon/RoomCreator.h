#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomStream.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/dungeon/CellSet.h"
#include "game/dungeon/LevelCreatorPassageSide.h"
#include "game/dungeon/PieceSwitch.h"

namespace game {

class CatLady;
class Didor;
class Door;
class Elevator;
class ElevatorDoor;
class GoGetLaxativeFromTownCC;
class Hero;
class Kidnapping;
class LevelCreator;
class LevelCreatorPassage;
class LevelCreatorRoom;
class LilWizard;
class Monster;
class OldMan1;
class PassageFadeToBlack;
class Pinwheel;
class PixelKittenBasket;
class TreasureChest;
class Waypoint;
class WaypointManager;

// Builds one room of the run on the sequencer's cell lists, a step at a time so the loading bar
// moves and no frame carries the whole build, then removes itself. A step that makes more than
// a frame's share of copies carries on where it stopped in the next frame. Everything it makes
// is parented to the new room's container.
//
// A room built hidden (every room but the home town, which is built in sight) is switched in
// shares behind the black screen: the room left goes off a share a frame before the ground is
// laid, and the finished room comes on a share a frame before it is shown, so that what the
// player sees first is the whole room.
//
// The build draws from a random stream of its own, seeded from the game's stream when the build
// starts: the room the seed gives does not depend on how many frames the build takes, nor on
// what else draws from the game's stream meanwhile.
class RoomCreator : public engine::Behaviour {
  ENGINE_COMPONENT(RoomCreator)

 public:
  // Offsets from a cell's world position: heroes and monsters stand a little into the cell,
  // chests, shrines, statues and baskets on its floor.
  static constexpr float kCreatureFootOffset = 0.25f;
  static constexpr float kStandOnCellOffset = 1.5f;

  engine::Ref<LevelCreator> lc;
  // The first hero; every set-up call receives it.
  engine::Ref<Hero> hero;
  // The step of the next per-frame call; -1 right after CreateRoom.
  int step = -1;
  int totalSteps = 10;
  bool spawnZaeries = true;
  // Rows and columns where no acid trap goes.
  std::vector<int> poisonlessRows;
  std::vector<int> poisonlessCols;
  // The HUD room-name label.
  engine::Ref<engine::GameObject> roomName;
  engine::Ref<engine::GameObject> levelContainer;
  // The number of the room being built, which sizes it.
  int newMonstersToSpawn = 0;
  bool attackOfTheZaeries = false;
  std::vector<engine::Vector2> extraFloorVectors;
  // The cell chosen for the current required object.
  engine::Vector2 spawnableVector;
  // Where the party is placed.
  engine::Vector2 heroVector;
  engine::Ref<engine::GameObject> lockedBlock;
  // The exit position made by the elevator shaft.
  engine::Vector2 elevatorPassageVector;
  bool hasElevatorPassageVector = false;
  engine::Ref<engine::GameObject> leaperGibs;
  engine::Ref<GoGetLaxativeFromTownCC> goGetLaxativeFromTownCC;
  // The boss of the Didor lair; the last step arms it.
  engine::Ref<Didor> didor;
  engine::Ref<engine::GameObject> ladyA;
  engine::Ref<engine::GameObject> mrBigguns;
  engine::Ref<engine::GameObject> humanCage;
  engine::Ref<Kidnapping> kidnapping;
  int shaftRow = 0;
  engine::Ref<Elevator> elevator;
  engine::Ref<ElevatorDoor> elevatorDoor;
  int col = 0;
  int row = 0;
  engine::Ref<engine::GameObject> didorLairBackground;
  engine::Ref<engine::GameObject> didorLairLights;
  engine::Ref<TreasureChest> treasureChest;
  // The home town's anchor cell.
  engine::Vector2 topMostFloorVector;
  engine::Ref<OldMan1> oldMan;
  engine::Ref<CatLady> catLady;
  engine::Ref<PixelKittenBasket> basket;
  engine::Ref<engine::GameObject> flag;
  engine::Ref<engine::GameObject> smallKey;
  engine::Ref<engine::GameObject> npc;
  engine::Ref<Door> doorComponent;
  // Counter of the Left passage corridor.
  int x = 0;
  // The last exit trigger made.
  engine::Ref<PassageFadeToBlack> pftb;
  engine::Ref<LevelCreatorPassage> requiredPassage;
  // The room a passage leads back to, and the side of its matching passage.
  engine::Ref<LevelCreatorRoom> previousRoom;
  LevelCreatorPassageSide previousSideRequired = LevelCreatorPassageSide::Left;
  engine::Ref<Waypoint> waypoint;
  engine::Ref<WaypointManager> waypointManager;
  engine::Ref<Pinwheel> pinwheel;
  // The last wall object and background tile made.
  engine::Ref<engine::GameObject> wall;
  engine::Ref<engine::GameObject> floorTile;
  int totalMonsters = 0;
  bool smallKeyHasBeenGivenToAMonster = false;
  int monstersToSpawn = 0;
  // The last monster template drawn.
  engine::Ref<engine::GameObject> monster;
  // A monster of this room must carry the jailed merchant's key.
  bool needToCreateKeyForJailedMerchant = false;

  // Resets the builder and arms the step machine; the next frame starts the build.
  void CreateRoom();
  void Update() override;

  void PlaceHeroesOnHeroVector();
  // Parents the pad, takes the builder's cell and links the pad into the run's pair.
  void InitWaypoint(Waypoint* pad, engine::Vector2 spawnVector);
  // An elite guards a chest on its cell that opens when it dies.
  void CreateEliteChestForMonster(Monster* monsterComponent, engine::Vector2 cell);
  // Shows the running challenge's title under the room label.
  static void UpdateChallengeInfo(Hero* hero);

  void DumpFields(engine::Fields& fields) const override;

 private:
  // The steps that make copies return false when the frame's share ran out before they were
  // done; they carry on from resumeAt_ in the next frame.
  // Step 0 first switches the room left off, and the last step the new room on, a share a
  // frame; both return false while shares are left, and for the frame after the last share.
  bool SwitchOffRoomLeft();
  bool SwitchOnNewRoom();
  void CreateGround();
  void SetStandingCells();
  void PlaceParty();
  void PlaceRequiredObjects(std::vector<int>& rightPassageRows);
  void PlaceRequiredObject(engine::GameObject* prefab, std::vector<int>& rightPassageRows);
  void PlaceTreasureChest(engine::GameObject* prefab);
  void PlaceHomeTown();
  void PlaceHydraLair();
  // The lady, the terminal, Vuvozized and the cat by the town's anchor cell; the guard below.
  void PlaceTownPeople(engine::Vector2 a);
  void PlaceGuard(engine::Vector2 a);
  void PlaceKidnappingScene();
  void PlaceKidnappingBossRoom();
  void PlaceFinaleRoom();
  void PlaceStoryObject(engine::GameObject* prefab, engine::Vector3 atCell);
  void PlacePassage(engine::GameObject* prefab, std::vector<int>& rightPassageRows);
  void PlaceJailedMerchant(const std::vector<int>& rightPassageRows);
  void PlaceMonsterByTag(engine::GameObject* prefab);
  // Didor's arena with its flight points, chests, backdrop and lights; and the elevator shaft,
  // whose bottom becomes the start of the Right exit.
  void PlaceDidorLair();
  void PlaceElevatorShaft();
  void CreateWallCells();
  bool CreateWallObjects();
  // Bridges the seams between the last wall made and its neighbouring walls.
  void SwitchOnWallSeams(engine::Vector2 w);
  bool CreateFloorTiles();
  bool SpawnMonsters();
  bool CreateShadowEdges();
  bool SpawnTrapsAndZaeries();
  // One wall's traps, and a zaerie on a floor cell.
  void PlaceWallTraps(engine::Vector2 w);
  Monster* SpawnZaerie(engine::Vector2 f);
  void FinishRoom();

  // Whether the frame's share of copies is used up; and taking a copy of `prefab` off it.
  bool FrameIsFull() const { return componentsLeft_ <= 0; }
  void Charge(const engine::GameObject* prefab);
  // A copy of the template at a world position, parented to the room being built.
  // The wizard's gamepad set-up corner, either side of him.
  void PlaceControllerCorner(LilWizard* wizard, engine::Vector3 feet);
  engine::GameObject* PlaceCopy(const engine::GameObject* prefab, engine::Vector3 position);
  // The same for walls, tiles and shadows, which do nothing until the room is shown: made
  // straight inside the hidden room, they wake with it instead of waking, joining the physics
  // and the draw lists, and leaving them again at once.
  engine::GameObject* PlaceScenery(const engine::GameObject* prefab, engine::Vector3 position);
  engine::Vector3 CellPosition(engine::Vector2 cell) const;
  void RemoveStandingCell(engine::Vector2 cell);
  bool IsFloor(engine::Vector2 cell) const;
  bool IsWall(engine::Vector2 cell) const;
  // Whether an exit's floor runs along the row.
  bool IsExitRow(int cellRow) const;

  // Look-ups over the floor and wall lists, filled once step 4 has made them final.
  CellSet floorCells_;
  CellSet wallCells_;
  bool cellsIndexed_ = false;

  // The build's own stream, seeded by CreateRoom.
  engine::RandomStream random_;
  // The frame's share of copies still to make, and the components of each template copied.
  int componentsLeft_ = 0;
  std::unordered_map<const engine::GameObject*, int> componentsOf_;
  // Where the step under way goes on: the index into the list it walks, and whether it has
  // set itself up.
  size_t resumeAt_ = 0;
  bool stepStarted_ = false;
  int pinwheelsInARow_ = 0;
  // The room being switched on or off in shares.
  PieceSwitch pieces_;
  // The zaerie room's swarm, one of which carries the key.
  std::vector<engine::Ref<Monster>> swarm_;
};

}  // namespace game
