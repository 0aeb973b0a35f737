#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/dungeon/CellSet.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/monsters/MonsterStats.h"

namespace game {

class BossBody;
class Hero;
class LevelCreatorPassage;
class LevelCreatorRoom;
class LevelCreatorRoomSequence;
class Monster;
class Pinwheel;
class PrefabMaster;
class VersionChecker;
class Waypoint;

// The run's room sequencer: owns the chain of rooms, the monster and trap pools and the enemy
// stats, and builds the next room when the party leaves through an exit.
class LevelCreator : public engine::Behaviour {
  ENGINE_COMPONENT(LevelCreator)

 public:
  // Seconds between the end of a black fade and the start of a room build.
  static constexpr float creationDelay = 0.3f;
  // Components a room-build frame may copy from templates (chosen: deep in the run a frame's
  // share of walls, tiles or monsters costs well under a millisecond); a frame's last copy may
  // go over it.
  static constexpr int kBuildComponentsPerFrame = 600;
  // Components a frame may switch on or off while a room is switched in shares behind the black
  // screen (chosen: deep in the run a share costs about a millisecond, its first physics step
  // and draw included); a frame's last piece may go over it.
  static constexpr int kSwitchComponentsPerFrame = 1000;

  static engine::Ref<LevelCreator> Global;

  // Decals a room keeps visible before the oldest fade out.
  int decalLimit = 0;
  // Rooms cleared in the saved run this game resumes; 0 for a fresh run.
  int roomsClearedInPreviousGame = 0;
  int buildNumber = 0;
  int numberOfTimesEnemiesHaveLevelledUp = 0;
  // The room builder's share of copies a frame; a seed gives the same rooms whatever it is.
  int buildComponentsPerFrame = kBuildComponentsPerFrame;
  // The share of a room switched on or off a frame; the room is the same whatever it is.
  int switchComponentsPerFrame = kSwitchComponentsPerFrame;
  engine::Ref<engine::GameObject> wallPrefab;
  engine::Ref<engine::GameObject> backgroundRoomTilePrefab;
  engine::Ref<engine::GameObject> doorPrefab;
  engine::Ref<engine::GameObject> fadeToBlackPrefab;
  engine::Ref<engine::GameObject> fadeToBlackCornerPrefab;
  engine::Ref<engine::GameObject> levelModifierPrefab;
  // The key handed to monsters.
  engine::Ref<engine::GameObject> smallKeyPrefab;
  engine::Ref<engine::GameObject> lockedBlockPrefab;
  engine::Ref<engine::GameObject> rockSkirtingPrefab;
  // Floor and wall cells of the room being built.
  std::vector<engine::Vector2> floorVectors;
  std::vector<engine::Vector2> wallVectors;
  // The monster pool; an entry without a Monster component is a pinwheel.
  std::vector<engine::Ref<engine::GameObject>> monsterPrefabs;
  // World units per cell; the room builder sets it at the start of every build.
  float scale = 3.0f;
  // Root of the room the party is in; carries its LevelCreatorRoom and music source.
  engine::Ref<engine::GameObject> currentLevelContainer;
  LevelCreatorState state = LevelCreatorState::Idle;
  // Traps placed on wall faces.
  std::vector<engine::Ref<engine::GameObject>> blockTrapPrefabs;
  // The room being built: the home town for the first build, then the exit's instance.
  engine::Ref<LevelCreatorRoom> roomToCreate;
  // Cells of the room being built on which things may stand.
  std::vector<engine::Vector2> spawnableVectors;
  std::vector<engine::Vector2> passageFloorVectors;
  std::vector<engine::Vector2> passageWallVectors;
  // The exit trigger.
  engine::Ref<engine::GameObject> passageFadeToBlackPrefab;
  engine::Vector2 rightMostPassageFloorVector;
  engine::Vector2 leftMostPassageFloorVector;
  // Cells whose tiles the room builder leaves undrawn.
  std::vector<engine::Vector2> vectorsWithHiddenSprites;
  // The built room to show at the next SwitchLevel.
  engine::Ref<engine::GameObject> containerToEnable;
  // Every room built in this scene, in build order; the home town is index 0.
  std::vector<engine::Ref<LevelCreatorRoom>> roomsCreated;
  // Passage of the next room the party arrives through; null when arriving by pad.
  engine::Ref<LevelCreatorPassage> passageHeroIsEntering;
  // Pad the party arrives on; null when arriving by passage.
  engine::Ref<Waypoint> waypointHeroIsEntering;
  // The first hero.
  engine::Ref<Hero> hero;
  engine::Ref<engine::GameObject> zaeriePrefab;
  // Columns and rows of the room being built that already hold a pinwheel.
  std::vector<int> pinwheelXs;
  std::vector<int> pinwheelYs;
  engine::Ref<engine::GameObject> oldMan1Prefab;
  engine::Ref<engine::GameObject> levelUpVialPrefab;
  engine::Sprite lockedDoorDesaturatedSprite;
  engine::Ref<PrefabMaster> prefabMaster;
  float chanceToSpawnWaypoint = 0.0f;
  MonsterStats archerStats;
  MonsterStats conductorStats;
  MonsterStats fireMageStats;
  MonsterStats ogreStats;
  MonsterStats zaerieStats;
  MonsterStats leaperStats;
  MonsterStats flailKnightStats;
  MonsterStats feelerStats;
  MonsterStats bloatStats;
  MonsterStats hydraStats;
  MonsterStats didorStats;
  MonsterStats biggunsStats;
  MonsterStats poisonTrapStats;
  MonsterStats spikeTrapStats;
  MonsterStats pinwheelStats;
  // The next exit shows the intermission line.
  bool needToSayThatEnemiesAreStronger = false;
  // Found or made at creation; kept as a child of this object.
  engine::Ref<VersionChecker> versionChecker;
  // The room queue: definitions (templates) still to be built, front first.
  std::vector<engine::Ref<LevelCreatorRoom>> upcomingRoomsToCreate;
  // Hand-made sequences not used yet in this run; one leaves the pool when it is queued.
  std::vector<engine::Ref<LevelCreatorRoomSequence>> roomSequences;
  // The story's last room, kept out of the pool until the lady is home from her cage; null
  // once offered.
  engine::Ref<LevelCreatorRoomSequence> finaleRoomSequence;
  std::vector<std::string> weaponTagsThatTreasureChestsHaveSpawned;
  std::vector<engine::Sprite> bigGemSpritesAvailable;
  std::vector<engine::Ref<BossBody>> bossBodies;
  // Room numbers at which the enemy stats rise.
  std::vector<int> roomNumbersToLevelUpEnemyStats;

  // The sequencer on the object tagged "LevelCreator", or none.
  static LevelCreator* GetLevelCreator();

  void Awake() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // The LevelCreatorRoom of the current container, or none.
  LevelCreatorRoom* CurrentRoom() const;
  int GetCurrentRoomNumber() const;
  // Parents the object under the current room, so it is hidden, shown and destroyed with it.
  void AddToCurrentLevel(engine::GameObject* object);

  // Called by name.
  void CreateNewLevel();
  // Starts taking the party into the built room behind the exit or pad used: the room left is
  // switched off and the other on in shares (LevelSwitcher), then FinishSwitchLevel shows it.
  void SwitchLevel();
  void LoadNewLevel();
  void RevealRoom();
  void RevealRoomInAMoment();

  void SetUpcomingRoomsFromRandomSequence();
  // Puts the finale's sequence into the pool, at most once a run: the lady's farewell calls it,
  // and so does a resumed run whose kidnapping is behind it.
  void OfferFinaleRoomSequence();
  // The room builder's last step.
  void FinishCreatingRoomAndReveal();
  // The switch's steps: the room entered becomes the current one once the room left is off;
  // once it is whole, the party is placed in it and it is shown.
  void EnterSwitchedLevel();
  void FinishSwitchLevel();
  // While rooms are switched in shares the heroes wait held still, on the layer that touches
  // nothing of the rooms; letting go puts them back on their own layer (the reveal lets their
  // bodies move again).
  void HoldParty();
  void LetGoOfParty();
  void EmptyAnOldRoomIfNeeded();
  void UpdateRoomNameGUI();
  void PositionHeroOnPassage();
  void PositionHeroOnWaypoint();
  void ApplyHomeTownManagerSettings();
  void PlayIntroSpeechClips();

  // A monster template from the pool the scene and the challenge allow, or none.
  engine::GameObject* GetRandomMonsterPrefab();
  void LevelUpEnemyStats();
  int AssignRandomDamage(bool forTrap);
  int AssignRandomHealth(bool forBoss);
  void InitialisePinwheel(Pinwheel* pinwheel);

  // Queries and support operations for the room builder.
  engine::Vector2 GetTopMostFloorVector() const;
  engine::Vector2 GetLeftMostSpawnableVector() const;
  engine::Vector2 GetRightMostSpawnableVector() const;
  void AddWallVectorIfNeeded(engine::Vector2 floorVector, engine::Vector2 offset);
  // The same, asking `cells` (which mirror the four lists and are kept up to date) instead of
  // walking the lists.
  void AddWallVectorIfNeeded(engine::Vector2 floorVector, engine::Vector2 offset,
                             WallLayoutCells& cells);
  bool TrapShouldBeCreated() const;
  bool WeShouldSpawnAZaerie() const;
  // A random wall-face trap template, or none when the pool is empty.
  engine::GameObject* GetRandomBlockTrap() const;
  void GiveSmallKeyToMonster(Monster* monster);

 private:
  void FindOrCreateVersionChecker();
  void SetFirstRunPreferences();
  // The room label: the localised name, with the room number after the home town.
  std::string RoomLabel() const;
  // Places the party on a cell; a facing of 0 keeps the first hero's facing.
  void PositionParty(engine::Vector2 cell, float facing);
  // The first hero's progress: soul groups held plus soul groups turned in.
  int ProgressLevel() const;
  void SubmitRoomMilestones();
  void RestartQuickly(engine::GameObject* marker);
};

}  // namespace game
