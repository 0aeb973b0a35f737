/*
 * Builds one dungeon room as a step machine spread over many frames. CreateRoom resets the state
 * and seeds a private random stream; Update runs at most one step a frame, and long steps return
 * false when the frame's component budget is used up and go on from resumeAt_ in the next. The
 * cell lists live in the LevelCreator and are shared by the steps, so their order matters: floor,
 * party, required objects that may add floor, and only then walls, tiles, monsters, shadows and
 * traps. FinishRoom registers the room, frees the party and destroys this component.
 */
#include "game/dungeon/RoomCreator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/GameInfo.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/core/title/LoadingBar.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/Door.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/HydraLairRoom.h"
#include "game/dungeon/InvisibleCoinWall.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/PassageFadeToBlack.h"
#include "game/dungeon/Pinwheel.h"
#include "game/dungeon/PoisonTrap.h"
#include "game/dungeon/RoomNumber.h"
#include "game/dungeon/Spikes.h"
#include "game/dungeon/WallBlock.h"
#include "game/dungeon/Waypoint.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/input/ControllerButtons.h"
#include "game/input/ControllerSetup.h"
#include "game/items/FlagBanner.h"
#include "game/monsters/Monster.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/Coin.h"
#include "game/progression/Merchant.h"
#include "game/progression/MerchantType.h"
#include "game/progression/PixelKittenBasket.h"
#include "game/progression/Punisher.h"
#include "game/progression/Shrine.h"
#include "game/progression/TreasureChest.h"
#include "game/story/CatLady.h"
#include "game/story/Conversation.h"
#include "game/story/Didor.h"
#include "game/story/ExclamationMark.h"
#include "game/story/FinaleCC.h"
#include "game/story/FinaleManager.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/Guard.h"
#include "game/story/Hydra.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraManager.h"
#include "game/story/HydraWaterDamageTrigger.h"
#include "game/story/Kidnapping.h"
#include "game/story/KidnappingTrigger.h"
#include "game/story/LilWizard.h"
#include "game/story/NPC.h"
#include "game/story/OldMan1.h"
#include "game/story/QuestGiver.h"
#include "game/story/QuestGiverApparition.h"
#include "game/story/RhinoCat.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// World units per cell.
constexpr float kCellScale = 3.0f;

// Step 0: the zaerie room grows three cells upwards and gets a few free-standing blocks.
constexpr int kZaerieRoomExtraRows = 3;
// An upper bound and not a count: a try that hits a cell without floor on all eight sides places
// nothing.
constexpr int kZaerieRoomBlockTries = 10;
constexpr std::array<Vector2, 8> kEightNeighbours = {Vector2{-1, 1}, Vector2{0, 1}, Vector2{1, 1},
                                                     Vector2{-1, 0}, Vector2{1, 0}, Vector2{-1, -1},
                                                     Vector2{0, -1}, Vector2{1, -1}};

// Step 4 walks a floor cell's neighbours clockwise from the top.
constexpr std::array<Vector2, 8> kWallNeighbourOrder = {
    Vector2{0, 1},  Vector2{1, 1},   Vector2{1, 0},  Vector2{1, -1},
    Vector2{0, -1}, Vector2{-1, -1}, Vector2{-1, 0}, Vector2{-1, 1}};

// Required objects.
constexpr float kDoorDrop = 0.1121213f;
constexpr float kSmallKeyDrop = 1.114462f;
constexpr float kScreenShotSaturdaySpread = 0.75f;
constexpr float kChestChance = 0.666f;
constexpr int kFirstRoomWithForcedChest = 3;
constexpr int kFirstRoomWithChest = 2;
// LevelCreator's waypoint chance is set to this whenever InitWaypoint registers a pad.
constexpr float kChanceToSpawnWaypoint = 0.33f;
constexpr float kStatueSoulFraction = 0.5f;

// Exits: the corridor is three cells long and its trigger sits on the middle one.
constexpr int kPassageLength = 3;
constexpr int kHydraLairExitRaise = 2;

// The hydra lair's set piece.
constexpr float kHydraCeilingXScale = 5.25f;
constexpr float kHydraPoolXScale = 12.0f;
constexpr float kHydraGrimeInset = 0.75f;
constexpr float kHydraHeadSpotShift = 2.0f;
constexpr float kHydraHealthShare = 0.666f;
constexpr float kRightExitRotation = 270.0f;
constexpr float kLeftExitRotation = 90.0f;

// The home town's soul door sits raised in its doorway.
constexpr float kSoulDoorRaise = 2.66f;
// The town's guard and gamepad wizard, cells from the town's anchor (chosen).
constexpr engine::Vector2 kGuardCell{5.0f, 0.0f};
constexpr engine::Vector2 kWizardCell{1.0f, 5.0f};
// His two pad diagrams hang either side of him at head height, clear of the kitten lady's talk
// (units from his feet, chosen).
constexpr engine::Vector3 kXboxPadFromWizard{-1.2f, 1.3f, 0.0f};
constexpr engine::Vector3 kShapesPadFromWizard{1.3f, 1.3f, 0.0f};
constexpr float kTownKeyDrop = 1.1225f;
// The kidnapping scene: the lady looks back the way the party came; the cat sits beside her.
constexpr float kLadyFacesLeftBy = 10.0f;
constexpr float kCatBesideLady = 1.5f;
// The caged lady's room: the cage hangs from the ceiling, the lady stands on its floor.
constexpr float kCageDrop = 0.16137f;
constexpr float kLadyInCageDrop = -0.22f;

// The jailed merchant.
constexpr int kJailFirstRoom = 2;
constexpr int kJailCoins = 100;
constexpr int kJailPassageClearance = 3;

// Traps on wall faces.
constexpr float kSpikeOffset = 1.5f;
constexpr float kPoisonOffset = 1.312637f;
constexpr float kZaerieRoomZaerieChance = 0.3f;

// Shadow edges sit on the wall cell's border with the floor.
constexpr float kShadowOffset = 2.0f;

// The challenge label and the room label under it, in pixels.
constexpr float kChallengeLabelPlatePadding = 20.0f;
constexpr float kChallengeLabelOffsetY = -19.0f;
constexpr float kChallengeLabelPlateY = -10.0f;
constexpr float kRoomLabelOffsetY = -52.0f;
constexpr float kRoomLabelPlateY = -43.0f;
// The label reports completion when the highest room reached is above this, so from 20 on.
constexpr int kChallengeCompleteRoom = 19;

constexpr float kLoadingBarHideDelay = 0.1f;

// A linear search, meant for the steps in which the cell lists still change; the later steps ask a
// CellSet instead.
bool Contains(const std::vector<Vector2>& cells, Vector2 cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool ContainsInt(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Takes out a single occurrence, so a cell listed twice is still floor after one call;
// PlaceHomeTown counts on this. A cell that is not in the list is ignored.
void RemoveFirst(std::vector<Vector2>& cells, Vector2 cell) {
  auto it = std::find(cells.begin(), cells.end(), cell);
  if (it != cells.end()) cells.erase(it);
}

// The cast drops any fraction, so a row is meaningful only for cells with whole numbers.
int Row(Vector2 cell) {
  return static_cast<int>(cell.y);
}
int Column(Vector2 cell) {
  return static_cast<int>(cell.x);
}

// The floor cell with the greatest (or smallest) x; the first in list order wins ties.
Vector2 OutermostFloorCell(const std::vector<Vector2>& floor, bool rightMost) {
  Vector2 best;
  bool found = false;
  for (const Vector2& cell : floor) {
    if (!found || (rightMost ? cell.x > best.x : cell.x < best.x)) {
      best = cell;
      found = true;
    }
  }
  // With an empty floor this is still the vector as it was declared, so callers need at least one
  // floor cell for a useful answer.
  return best;
}

void SetZRotation(engine::GameObject* go, float degrees) {
  Vector3 euler = go->transform()->eulerAngles();
  euler.z = degrees;
  go->transform()->SetEulerAngles(euler);
}

// Mirrors relative to the present scale, so a second call on the same object undoes the first.
// Where the final direction must be certain, the code sets the x scale outright instead.
void NegateXScale(engine::Transform* transform) {
  Vector3 scale = transform->localScale();
  scale.x = -scale.x;
  transform->SetLocalScale(scale);
}

// None stands for a missing manager as well as for no running challenge, so callers can compare
// the result without a null check.
ChallengeType CurrentChallengeType() {
  ChallengeManager* manager = ChallengeManager::Get();
  return manager ? manager->currentChallenge.type : ChallengeType::None;
}

// Points into the punisher's own data, so the result must not be kept beyond the punisher's life.
// It is null if a link on the way is missing, which the callers read as no punishments.
const Punishments* RunPunishments(const Hero* hero) {
  if (!hero || !hero->ui || !hero->ui->punisher) return nullptr;
  return &hero->ui->punisher->finalPunishments;
}

bool NoTreasureChests(const Hero* hero) {
  const Punishments* p = RunPunishments(hero);
  return p && p->NoTreasureChests();
}

// Zero stands for no override, whether the console is missing or its number is unset.
int ConsoleMonstersToSpawn(const Hero* hero) {
  if (!hero || !hero->ui || !hero->ui->devConsole) return 0;
  return hero->ui->devConsole->monstersToSpawn;
}

// The object's first template tag, for pool entries that may be missing.
std::string NameOf(const engine::GameObject* go) {
  return go ? go->name() : std::string("null");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The step machine.

void RoomCreator::CreateRoom() {
  // The links are looked up only while lc is empty. If lc has been set beforehand, hero and
  // roomName are used just as they are.
  if (!lc) {
    hero = Hero::GetHero();
    LevelCreator* found = hero && hero->levelCreator ? hero->levelCreator.get() : nullptr;
    lc = found ? found : LevelCreator::GetLevelCreator();
    if (hero && hero->ui) roomName = hero->ui->roomName;
  }
  // The camera would chase the party through a half-built room.
  if (hero && hero->ui && hero->ui->cameraContainer) hero->ui->cameraContainer->SetEnabled(false);

  // Starts on for each build. Steps 0 and 3 switch it off for rooms that must have no scattered
  // zaeries, and step 9 switches it off if the prefab enabler forbids them.
  spawnZaeries = true;
  poisonlessRows.clear();
  poisonlessCols.clear();
  newMonstersToSpawn = 0;
  attackOfTheZaeries = false;
  needToCreateKeyForJailedMerchant = false;
  ladyA = nullptr;
  mrBigguns = nullptr;
  didor = nullptr;
  elevatorPassageVector = Vector2::zero();
  hasElevatorPassageVector = false;
  step = -1;
  totalSteps = 10;
  floorCells_.Clear();
  wallCells_.Clear();
  // Until step 4 has filled the two sets, IsFloor and IsWall must search the live lists, which
  // steps 0 and 3 still change.
  cellsIndexed_ = false;
  resumeAt_ = 0;
  stepStarted_ = false;
  swarm_.clear();
  // Seeded once per build. Update swaps this stream in for the length of a frame, so draws made by
  // other code between the frames do not alter the room.
  random_.Seed(engine::Random::NextSeed());
  SetEnabled(true);
}

void RoomCreator::Update() {
  if (!lc) return;
  // The rows of Right exits placed in this frame; the jailed merchant keeps clear of them.
  std::vector<int> rightPassageRows;
  if (hero && hero->ui && hero->ui->loadingBar) hero->ui->loadingBar->SetBarSize();

  // Everything the step does draws from the build's stream, down to the Awake and OnEnable of
  // the copies it makes.
  const engine::RandomStreamSwap draws(random_);
  // A room built in sight (the home town, as the game starts) is built a step a frame: what
  // stands in it falls until its walls are there.
  const bool hidden = levelContainer && !levelContainer->activeInHierarchy();
  // Charge takes the component count of each new copy off this budget. The huge value for a room
  // in sight lets a step run to its end within one frame.
  componentsLeft_ = hidden ? lc->buildComponentsPerFrame : std::numeric_limits<int>::max();
  bool done = true;
  switch (step) {
    case -1:
      // The frame after CreateRoom only arms the build.
      step = 0;
      return;
    case 0:
      // Returns before the step counter moves and before stepStarted_ is cleared, so the next
      // frame calls SwitchOffRoomLeft again and it carries on.
      if (!SwitchOffRoomLeft()) return;
      CreateGround();
      break;
    case 1:
      SetStandingCells();
      break;
    case 2:
      PlaceParty();
      break;
    case 3:
      // This step cannot pause, so a list local to the frame is enough to hand the exit rows on. A
      // jailed merchant can keep clear only of exits that come before him in the required objects.
      PlaceRequiredObjects(rightPassageRows);
      break;
    case 4:
      CreateWallCells();
      break;
    case 5:
      done = CreateWallObjects();
      break;
    case 6:
      done = CreateFloorTiles();
      break;
    case 7:
      done = SpawnMonsters();
      break;
    case 8:
      done = CreateShadowEdges();
      break;
    case 9:
      done = SpawnTrapsAndZaeries();
      break;
    case 10:
      // FinishRoom ends by destroying this component, so the step counter is not advanced
      // afterwards.
      if (!SwitchOnNewRoom()) return;
      FinishRoom();
      return;
    default:
      return;
  }
  // An unfinished step keeps its number, resumeAt_ and stepStarted_, and so picks up in the next
  // frame where it stopped.
  if (!done) return;
  ++step;
  // Both belong to one step; left uncleared, the next step would skip the start of its list and
  // its one-time setup.
  resumeAt_ = 0;
  stepStarted_ = false;
}

// ---------------------------------------------------------------------------------------------
// Switching rooms in shares: the room left at the start of step 0, the new room in step 10.
//
// The shares are switched inside the build's frames, so the Awake and OnEnable of the new
// room's pieces draw from the build's stream, in the order and with the numbers they drew when
// the room was switched on at once: a seed gives the same rooms, whatever the share.

bool RoomCreator::SwitchOffRoomLeft() {
  // The first call decides whether the old room has to be switched off in shares at all. A result
  // of true lets CreateGround run in this same frame, false asks for another call in the next one.
  if (!stepStarted_) {
    stepStarted_ = true;
    engine::GameObject* left = lc->currentLevelContainer.get();
    // A room built in sight switches the room left off at once, with the ground.
    const LevelCreatorRoom* next = lc->roomToCreate.get();
    const bool hidden = next && !next->gameObject()->activeInHierarchy();
    // Nothing is shared out when there is no old room or it is already off. CreateGround switches
    // off whatever is left in one go.
    if (!hidden || !left || !left->activeInHierarchy()) return true;
    // Paired with LetGoOfParty below, which is reached once the last piece is off.
    lc->HoldParty();
    pieces_.BeginOff(*left);
  }
  if (pieces_.busy()) {
    pieces_.Continue(lc->switchComponentsPerFrame);
    // Also returned after the last share, so the ground is begun one frame later and does not add
    // its cost to this one.
    return false;
  }
  lc->LetGoOfParty();
  return true;
}

// The counterpart of SwitchOffRoomLeft. It holds the party too, but the release waits for
// FinishRoom, after the heroes have been put in their final place.
bool RoomCreator::SwitchOnNewRoom() {
  if (!stepStarted_) {
    stepStarted_ = true;
    // A room built in sight is active already and needs no switching, so the build goes straight
    // on to FinishRoom.
    if (!levelContainer || levelContainer->activeSelf()) return true;
    // The room's record saves the run when it starts, which must wait until FinishRoom has
    // registered the room; it wakes now and starts in the frame after the reveal, as before.
    if (auto* room = levelContainer->GetComponent<LevelCreatorRoom>()) room->SetEnabled(false);
    lc->HoldParty();
    pieces_.BeginOn(*levelContainer);
  }
  if (pieces_.busy()) {
    pieces_.Continue(lc->switchComponentsPerFrame);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Steps 0 to 2: the ground and the party.

void RoomCreator::CreateGround() {
  lc->state = LevelCreatorState::CreatingLevel;
  lc->vectorsWithHiddenSprites.clear();
  // Has to come before currentLevelContainer is pointed at the new room below; after that this
  // link no longer leads to the old one.
  if (lc->currentLevelContainer) lc->currentLevelContainer->SetActive(false);

  // These lists are shared through the LevelCreator and still hold the previous room's cells. The
  // steps only append to them, so leftovers would end up in the new room.
  lc->floorVectors = {};
  lc->wallVectors = {};
  lc->spawnableVectors.clear();
  lc->pinwheelXs.clear();
  lc->pinwheelYs.clear();
  lc->passageFloorVectors.clear();
  lc->passageWallVectors.clear();

  LevelCreatorRoom* room = lc->roomToCreate.get();
  if (room) {
    levelContainer = room->gameObject();
    // The container hangs under this object during the build, and PlaceCopy and PlaceScenery hang
    // their copies under the container in turn.
    levelContainer->transform()->SetParent(transform());
  }
  lc->currentLevelContainer = levelContainer;
  LevelCreatorRoom* containerRoom =
      levelContainer ? levelContainer->GetComponent<LevelCreatorRoom>() : nullptr;
  attackOfTheZaeries =
      containerRoom && containerRoom->prefab == LevelCreatorRoomPrefab::AttackOfTheZaeries;
  lc->scale = kCellScale;

  if (room) {
    // The room's own number says only whether it has monsters. The amount is replaced by the count
    // of rooms behind the party, or by the console's number if that is at least 1; a count of 0
    // makes SpawnMonsters skip the room.
    if (room->monstersToSpawn.x > 0.0f) {
      newMonstersToSpawn =
          static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame;
      const int console = ConsoleMonstersToSpawn(hero.get());
      const int n = console >= 1 ? console : newMonstersToSpawn;
      room->monstersToSpawn = Vector2(static_cast<float>(n), static_cast<float>(n));
    }
    room->CreateFloorVectors();
    lc->floorVectors.insert(lc->floorVectors.end(), room->floorVectors.begin(),
                            room->floorVectors.end());
    lc->UpdateRoomNameGUI();
  }

  // The punisher's lines change once the party has left the town for the first time.
  if (lc->roomsCreated.size() == 1 && hero && hero->ui && hero->ui->punisher) {
    hero->ui->punisher->UpdateConversation();
  }

  if (attackOfTheZaeries) {
    spawnZaeries = false;
    // Collected in a second list, because appending to floorVectors while walking it would
    // invalidate the loop. A floor cell (4, 0) contributes (4, 1), (4, 2) and (4, 3).
    extraFloorVectors.clear();
    for (const Vector2& cell : lc->floorVectors) {
      for (int up = 1; up <= kZaerieRoomExtraRows; ++up) {
        extraFloorVectors.push_back(cell + Vector2(0.0f, static_cast<float>(up)));
      }
    }
    for (const Vector2& cell : extraFloorVectors) {
      // Raised copies of neighbouring rows overlap heavily. Dropping those already present keeps
      // the extra cells single, so that RemoveFirst below really opens a gap when it takes one
      // out.
      if (!Contains(lc->floorVectors, cell)) lc->floorVectors.push_back(cell);
    }
    for (int i = 0; i < kZaerieRoomBlockTries && !lc->floorVectors.empty(); ++i) {
      const int index = engine::Random::Range(0, static_cast<int>(lc->floorVectors.size()));
      const Vector2 cell = lc->floorVectors[static_cast<size_t>(index)];
      const bool enclosed =
          std::all_of(kEightNeighbours.begin(), kEightNeighbours.end(),
                      [&](Vector2 o) { return Contains(lc->floorVectors, cell + o); });
      // Requiring floor on all eight sides keeps a new gap from touching the room's outline or an
      // earlier gap, even at a corner, so no passage is closed off.
      if (enclosed) RemoveFirst(lc->floorVectors, cell);
    }
  }
}

void RoomCreator::SetStandingCells() {
  // A cell is standing ground when the cell below it is not floor: with floor at (2, 0) and (2,
  // 1), only (2, 0) qualifies. Floor added in step 3 is not seen here, so a set piece that wants
  // things to stand on it must add standing cells itself, as PlaceHomeTown does.
  const CellSet floor(lc->floorVectors);
  for (const Vector2& cell : lc->floorVectors) {
    if (!floor.Contains(cell + Vector2::down())) lc->spawnableVectors.push_back(cell);
  }
}

void RoomCreator::PlaceParty() {
  // Without a room to create, heroVector keeps the value it had before.
  if (lc->roomToCreate) heroVector = lc->GetLeftMostSpawnableVector();
  PlaceHeroesOnHeroVector();
  // Keeps required objects and monsters, which draw from the same list in steps 3 and 7, off the
  // party's cell.
  RemoveStandingCell(heroVector);
  // Step 3 sets this again if it places the way back to the previous room; FinishRoom then moves
  // the party there.
  lc->passageHeroIsEntering = nullptr;
}

void RoomCreator::PlaceHeroesOnHeroVector() {
  if (!hero || !hero->ui || !hero->ui->gameInfo) return;
  const Vector3 at = CellPosition(heroVector) - Vector3(0.0f, kCreatureFootOffset, 0.0f);
  Hero* first = nullptr;
  for (const engine::Ref<Hero>& h : hero->ui->gameInfo->heroes) {
    if (!h) continue;
    if (!first) first = h.get();
    if (engine::Rigidbody2D* body = h->thisRigidbody2D.get()) {
      // A kinematic body ignores gravity, so the heroes hang still while there is no ground under
      // them. The speed is cleared as well, since a kinematic body would keep moving with it.
      // FinishRoom turns the physics back on.
      body->SetIsKinematic(true);
      body->SetVelocity(Vector2::zero());
    }
    h->transform()->SetPosition(at);
  }
  // CreateRoom has disabled the camera container, so it does not follow by itself and is put on
  // the first hero by hand.
  if (first && hero->ui->cameraContainer) {
    hero->ui->cameraContainer->transform()->SetPosition(first->transform()->position());
  }
}

// ---------------------------------------------------------------------------------------------
// Step 3: required objects, dispatched by tag.

void RoomCreator::PlaceRequiredObjects(std::vector<int>& rightPassageRows) {
  LevelCreatorRoom* room = lc->roomToCreate.get();
  if (!room) return;
  // Set pieces may add to the list while it is walked, so it is walked by index.
  for (size_t i = 0; i < room->requiredObjects.size(); ++i) {
    engine::GameObject* prefab = room->requiredObjects[i].get();
    if (!prefab) {
      engine::LogWarning("Can't spawn " + NameOf(prefab));
      continue;
    }
    PlaceRequiredObject(prefab, rightPassageRows);
  }
}

void RoomCreator::PlaceRequiredObject(engine::GameObject* prefab,
                                      std::vector<int>& rightPassageRows) {
  const std::string& tag = prefab->tag();
  const bool haveCell = !lc->spawnableVectors.empty();
  if (!haveCell) engine::LogWarning("Can't spawn " + prefab->name());
  if (haveCell) {
    // Drawn before the tag is looked at, so an object uses up a number even if it ignores the
    // cell. Moving the draw into the branches would change the rooms a given seed produces.
    const int index = engine::Random::Range(0, static_cast<int>(lc->spawnableVectors.size()));
    spawnableVector = lc->spawnableVectors[static_cast<size_t>(index)];
  }

  // Tags that do not stand on the drawn cell.
  if (tag == tags::kPinwheel) {
    engine::GameObject* copy = engine::Instantiate(prefab, prefab->transform()->position(),
                                                   prefab->transform()->rotation());
    pinwheel = copy->GetComponent<Pinwheel>();
    lc->InitialisePinwheel(pinwheel.get());
    return;
  }
  if (tag == tags::kPassage) {
    // Exits start from the outermost floor cell of the moment, so a passage listed after a set
    // piece opens at the end of that piece's floor.
    PlacePassage(prefab, rightPassageRows);
    return;
  }
  if (tag == tags::kMerchantJailPlaceholder) {
    PlaceJailedMerchant(rightPassageRows);
    return;
  }
  if (tag == tags::kTreasureShopPlaceholder) {
    // Makes no object: it notes the right-most standing cell and keeps scattered zaeries out of
    // the room.
    spawnableVector = lc->GetRightMostSpawnableVector();
    spawnZaeries = false;
    return;
  }
  if (tag == tags::kVialsArea) {
    PlaceHomeTown();
    return;
  }
  if (tag == tags::kHydraLair) {
    PlaceHydraLair();
    return;
  }
  if (tag == tags::kDidorLair) {
    PlaceDidorLair();
    return;
  }
  if (tag == tags::kElevatorShaft) {
    PlaceElevatorShaft();
    return;
  }
  if (tag == tags::kKidnappingScene) {
    PlaceKidnappingScene();
    return;
  }
  if (tag == tags::kKidnappingBossRoom) {
    PlaceKidnappingBossRoom();
    return;
  }
  if (tag == tags::kFinaleRoom) {
    PlaceFinaleRoom();
    return;
  }

  // Every other tag needs a standing cell; with none left the object is left out.
  if (!haveCell) return;
  const Vector3 atCell = CellPosition(spawnableVector);
  const Vector3 onCell = atCell - Vector3(0.0f, kStandOnCellOffset, 0.0f);

  if (tag == tags::kShrine) {
    engine::GameObject* copy = PlaceCopy(prefab, onCell);
    RemoveStandingCell(spawnableVector);
    if (Shrine* shrine = copy->GetComponent<Shrine>()) shrine->InitWithRandomStone();
  } else if (tag == tags::kTreasureChest) {
    PlaceTreasureChest(prefab);
  } else if (tag == tags::kFlagBanner || tag == tags::kNPC || tag == tags::kDoor ||
             tag == tags::kWaypoint) {
    PlaceStoryObject(prefab, atCell);
  } else if (tag == tags::kSmallKey) {
    engine::GameObject* copy = PlaceCopy(prefab, atCell + Vector3(0.0f, -kSmallKeyDrop, 0.0f));
    smallKey = copy;
    // Keeps the key upright when it lands or is pushed; the z rotation is zeroed below to match.
    if (auto* body = copy->GetComponent<engine::Rigidbody2D>()) body->SetFreezeRotation(true);
    SetZRotation(copy, 0.0f);
    if (auto* audio = copy->GetComponent<engine::AudioSource>()) audio->SetVolume(0.0f);
    RemoveStandingCell(spawnableVector);
  } else if (tag == tags::kLevelUpStatue) {
    // The statue is placed if at least one hero in the party has a soul group or holds half of
    // maxSouls, for example 50 of 100. Otherwise the drawn cell stays free for something else.
    bool someoneCanLevel = false;
    if (hero && hero->ui && hero->ui->gameInfo) {
      for (const engine::Ref<Hero>& h : hero->ui->gameInfo->heroes) {
        if (h && (!h->soulGroups.empty() || static_cast<float>(h->maxSouls) * kStatueSoulFraction <=
                                                static_cast<float>(h->souls))) {
          someoneCanLevel = true;
        }
      }
    }
    if (someoneCanLevel) {
      PlaceCopy(prefab, onCell);
      RemoveStandingCell(spawnableVector);
    }
  } else {
    // A tag not handled above is taken for a monster's. The copy is placed and takes its cell even
    // if it turns out to have no Monster component.
    PlaceMonsterByTag(prefab);
  }
}

void RoomCreator::PlaceStoryObject(engine::GameObject* prefab, Vector3 atCell) {
  const std::string& tag = prefab->tag();
  if (tag == tags::kFlagBanner) {
    flag = PlaceCopy(prefab, atCell);
    if (FlagBanner* banner = flag->GetComponent<FlagBanner>()) banner->Init(hero.get());
    RemoveStandingCell(spawnableVector);
  } else if (tag == tags::kNPC) {
    npc = PlaceCopy(prefab, atCell);
    // Comes before the components are looked up, so it applies to whatever kind of NPC the
    // template holds.
    NegateXScale(npc->transform());
    RemoveStandingCell(spawnableVector);
    HomeTownManager* town = hero && hero->ui ? hero->ui->homeTownManager.get() : nullptr;
    LevelCreatorRoom* room = lc->roomToCreate.get();
    // The town's own lady and cat are the ones the story shows and hides.
    if (town && room && room->prefab == LevelCreatorRoomPrefab::Encampment) {
      if (QuestGiver* lady = npc->GetComponent<QuestGiver>()) {
        town->ladyA = lady;
      } else if (RhinoCat* cat = npc->GetComponent<RhinoCat>()) {
        town->mrBigguns = cat;
      }
    }
    if (QuestGiverApparition* ghost = npc->GetComponent<QuestGiverApparition>()) {
      // The ghost stays if hearts from slain enemies are allowed and the hundred health challenge
      // is not running. Otherwise the fresh copy is destroyed, and its standing cell remains used
      // up.
      const Punishments* punishments = RunPunishments(hero.get());
      const bool noHearts = punishments && punishments->NoHeartsFromSlainEnemies();
      if (!noHearts && CurrentChallengeType() != ChallengeType::OneHundredHealthChallenge) {
        ghost->Init(hero.get());
      } else {
        engine::Object::Destroy(npc.get());
      }
    }
  } else if (tag == tags::kDoor) {
    engine::GameObject* copy = PlaceCopy(prefab, atCell);
    doorComponent = copy->GetComponent<Door>();
    copy->transform()->Translate(Vector3(0.0f, -kDoorDrop, 0.0f));
    RemoveStandingCell(spawnableVector);
  } else if (tag == tags::kWaypoint) {
    // The first room after the town of a fresh run gets no pad: the town's own pad is enough.
    if (lc->roomsCreated.size() == 1 && lc->roomsClearedInPreviousGame == 0) return;
    engine::GameObject* copy = PlaceCopy(prefab, atCell);
    waypoint = copy->GetComponent<Waypoint>();
    // InitWaypoint takes the standing cell off the list itself, which the other branches do here.
    InitWaypoint(waypoint.get(), spawnableVector);
  }
}

void RoomCreator::PlaceMonsterByTag(engine::GameObject* prefab) {
  const Vector3 atCell = CellPosition(spawnableVector);
  engine::GameObject* copy = PlaceCopy(prefab, atCell);
  if (Monster* first = copy->GetComponent<Monster>()) {
    Monster::InitMonster(first, hero.get(), true);
    // Does nothing for an ordinary monster, so no check is needed here.
    CreateEliteChestForMonster(first, spawnableVector);
    LevelCreatorRoom* room = lc->roomToCreate.get();
    if (room && room->prefab == LevelCreatorRoomPrefab::ScreenShotSaturday) {
      // Two copies share one cell, 0.75 units to either side of its middle, so they stand 1.5
      // apart in a cell 3 units wide.
      copy->transform()->Translate(Vector3(-kScreenShotSaturdaySpread, 0.0f, 0.0f));
      engine::GameObject* twin =
          engine::Instantiate(prefab, atCell, engine::Quaternion::identity());
      if (Monster* second = twin->GetComponent<Monster>()) {
        Monster::InitMonster(second, hero.get(), false);
      }
      twin->transform()->Translate(Vector3(kScreenShotSaturdaySpread, 0.0f, 0.0f));
    }
    // InitMonster parents to the current room, which is the container being built.
    copy->transform()->SetParent(levelContainer ? levelContainer->transform() : nullptr);
  }
  RemoveStandingCell(spawnableVector);
}

void RoomCreator::PlaceTreasureChest(engine::GameObject* prefab) {
  if (NoTreasureChests(hero.get())) return;
  const int n = static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame;
  // The room under way joins roomsCreated only in FinishRoom, so the last entry is the room the
  // party comes from. It is null when no room has been finished yet.
  const LevelCreatorRoom* previous =
      lc->roomsCreated.empty() ? nullptr : lc->roomsCreated.back().get();
  // With a count of 3 or more and no chest in the previous room, the chest is certain. With a
  // count of 2, or after a room that had a chest, a draw up to 0.666 decides, so 0.5 places one
  // and 0.7 does not. Below 2 there is none.
  bool place = false;
  if (n >= kFirstRoomWithForcedChest && previous && !previous->containsATreasureChest) {
    place = true;
  } else if (n >= kFirstRoomWithChest) {
    place = engine::Random::Range(0.0f, 1.0f) <= kChestChance;
  }
  if (!place) return;

  engine::GameObject* copy =
      PlaceCopy(prefab, CellPosition(spawnableVector) - Vector3(0.0f, kStandOnCellOffset, 0.0f));
  treasureChest = copy->GetComponent<TreasureChest>();
  if (treasureChest) {
    treasureChest->Init(hero.get());
    // A chest faces the open floor beside it.
    const bool floorLeft = IsFloor(spawnableVector + Vector2::left());
    const bool floorRight = IsFloor(spawnableVector + Vector2::right());
    // Turned only when the left is closed and the right is open; with both sides alike the
    // template's direction stays. Just the sprites are mirrored, not the whole chest.
    if (!floorLeft && floorRight && treasureChest->sprites) {
      NegateXScale(treasureChest->sprites->transform());
    }
  }
  RemoveStandingCell(spawnableVector);
}

void RoomCreator::InitWaypoint(Waypoint* pad, Vector2 spawnVector) {
  if (!pad) return;
  pad->transform()->SetParent(lc->currentLevelContainer ? lc->currentLevelContainer->transform()
                                                        : nullptr);
  RemoveStandingCell(spawnableVector);
  waypointManager = hero && hero->ui ? hero->ui->waypointManager.get() : nullptr;
  // A waypointA that is already registered is not replaced, and its room stays with it.
  if (waypointManager && !waypointManager->waypointA) {
    waypointManager->waypointA = pad;
    waypointManager->roomA = lc->roomToCreate;
  }
  // Kept in cells and not in world units, like the other spawn vectors.
  pad->heroSpawnVector = spawnVector;
  if (LevelCreatorRoom* current = lc->CurrentRoom()) current->hasAWaypoint = true;
  lc->chanceToSpawnWaypoint = kChanceToSpawnWaypoint;
}

void RoomCreator::CreateEliteChestForMonster(Monster* monsterComponent, Vector2 cell) {
  // Returns quietly for a missing or ordinary monster, or when chests are ruled out by a
  // punishment, so callers can pass in each monster they make.
  if (!monsterComponent || !monsterComponent->isElite || NoTreasureChests(hero.get())) return;
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  // The LevelCreator's own prefab master comes first and the global lookup is the fallback. Both
  // may be missing, which is why the template is tested again below.
  engine::GameObject* chestPrefab = prefabs ? prefabs->treasureChest() : nullptr;
  if (!chestPrefab) return;
  engine::GameObject* copy =
      PlaceCopy(chestPrefab, CellPosition(cell) - Vector3(0.0f, kStandOnCellOffset, 0.0f));
  TreasureChest* chest = copy->GetComponent<TreasureChest>();
  if (!chest) return;
  // Set before Init, as with the boss locks, so the chest is already marked as locked when it is
  // initialised.
  chest->lockedByElite = true;
  monsterComponent->eliteChest = chest;
  chest->Init(hero.get());
}

// ---------------------------------------------------------------------------------------------
// The home town: its ground, doors and furniture around the top-most floor cell.

// The water pit with its three hydras, to the right of the generated floor: a ledge of four
// columns where the party stands beside the boss-locked chests, then the pit, one row deeper,
// whose bottom row is the acid pool.
void RoomCreator::PlaceHydraLair() {
  // Offsets in this method count from this anchor, so the whole lair shifts with the right end of
  // the generated floor.
  const Vector2 a = lc->GetRightMostSpawnableVector();
  spawnableVector = a;
  spawnZaeries = false;
  HydraLairRoom* lair =
      lc->roomToCreate ? lc->roomToCreate->GetComponent<HydraLairRoom>() : nullptr;
  // Turns an offset in cells into world units; the vectors added to its results are in world units
  // already.
  auto at = [&](Vector2 o) { return CellPosition(a + o); };
  // Both ranges include their ends: columns 1 to 4 and rows 0 to 2 give 4 times 3, twelve cells.
  // Cells already in the list are not checked for.
  auto addFloor = [&](int fromColumn, int toColumn, int fromRow, int toRow) {
    for (int cellColumn = fromColumn; cellColumn <= toColumn; ++cellColumn) {
      for (int cellRow = fromRow; cellRow <= toRow; ++cellRow) {
        lc->floorVectors.push_back(
            a + Vector2(static_cast<float>(cellColumn), static_cast<float>(cellRow)));
      }
    }
  };
  // The ledge, then the pit one row deeper.
  addFloor(1, 4, 0, 2);
  addFloor(5, 8, -1, 2);
  lc->pinwheelXs.push_back(Column(a) + 3);
  lc->pinwheelXs.push_back(Column(a) + 4);

  // The party size sets both the number of chests and the hydras' health, so it falls back to the
  // global game record and then to one player.
  const GameInfo* game =
      hero && hero->ui && hero->ui->gameInfo ? hero->ui->gameInfo.get() : GameInfo::global.get();
  const int players = game ? static_cast<int>(game->heroes.size()) : 1;
  std::vector<engine::Ref<TreasureChest>> chests;
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (!NoTreasureChests(hero.get()) && prefabs && prefabs->treasureChest()) {
    for (int i = 0; i < players; ++i) {
      // Chests are lined up leftwards from column 3: three players get columns 3, 2 and 1.
      engine::GameObject* copy =
          PlaceCopy(prefabs->treasureChest(), at(Vector2(static_cast<float>(3 - i), 0.0f)) -
                                                  Vector3(0.0f, kStandOnCellOffset, 0.0f));
      if (auto* chest = copy->GetComponent<TreasureChest>()) {
        chest->lockedByBoss = true;
        chest->Init(hero.get());
        // Collected here because the hydras, which hold references to the chests, are made further
        // down.
        chests.emplace_back(chest);
      }
    }
  }
  if (!lair) {
    engine::LogWarning("The room " +
                       NameOf(lc->roomToCreate ? lc->roomToCreate->gameObject() : nullptr) +
                       " has no hydra lair pieces; the pit is left empty.");
    RemoveStandingCell(a);
    return;
  }

  // Gives null for a template the lair does not have. The uses below test for that or pass it to
  // setXScale, which ignores null, so a lair with gaps in its pieces is still built.
  auto place = [&](const engine::Ref<engine::GameObject>& prefab, Vector3 position,
                   float zRotation) -> engine::GameObject* {
    if (!prefab) return nullptr;
    engine::GameObject* copy = PlaceCopy(prefab.get(), position);
    if (zRotation != 0.0f) SetZRotation(copy, zRotation);
    return copy;
  };
  auto setXScale = [](engine::GameObject* go, float xScale) {
    if (!go) return;
    Vector3 scale = go->transform()->localScale();
    scale.x = xScale;
    go->transform()->SetLocalScale(scale);
  };
  if (engine::GameObject* ceiling = place(lair->wallBlockPrefab, at({5, 3}), 0.0f)) {
    ceiling->SetName("HydraCeilingBlock");
    // One block on row 3, just above the pit's top row, is stretched sideways to stand for
    // several. Its sprite would be stretched as well, so it is hidden below.
    setXScale(ceiling, kHydraCeilingXScale);
    if (auto* look = ceiling->GetComponent<engine::SpriteRenderer>()) look->SetEnabled(false);
  }
  place(lair->grimeContainerPrefab, at({4, -1}), 0.0f);
  place(lair->grimeOnBlocksPrefab, at({4, -1}) + Vector3(kHydraGrimeInset, 0.0f, 0.0f), 270.0f);
  place(lair->grimeOnBlocksPrefab, at({9, -1}) - Vector3(kHydraGrimeInset, 0.0f, 0.0f), 90.0f);
  // The pit's columns 5 to 8 centre on 6.5, which is column 6 plus half a cell, or 1.5 units.
  // Other pieces that belong to the whole pit use the same shift.
  setXScale(place(lair->grimeOnBlocksPrefab, at({6, -2}) + Vector3(1.5f, 0.75f, 0.0f), 0.0f),
            kHydraPoolXScale);
  place(lair->splashCreatorPrefab, at({4, 0}), 0.0f);
  place(lair->waterBubblesPrefab, at({4, 0}) + Vector3(7.018991f, -4.224271f, 0.0f), 0.0f);
  place(lair->waterContainerPrefab, at({4, 0}), 0.0f);
  place(lair->waterSurfacePoppingPrefab, at({6, 0}) + Vector3(1.5f, -1.5f, 0.0f), 0.0f);
  place(lair->fadeToBlackPrefab, at({5, -1}), -270.0f);
  place(lair->fadeToBlackPrefab, at({8, -1}), 270.0f);
  setXScale(place(lair->fadeToBlackPrefab, at({6, -1}) + Vector3(1.5f, 0.0f, 0.0f), 180.0f),
            kHydraPoolXScale);
  if (engine::GameObject* pool =
          place(lair->waterDamageTriggerPrefab, at({6, -1}) + Vector3(1.5f, 0.0f, 0.0f), -180.0f)) {
    if (auto* trigger = pool->GetComponent<HydraWaterDamageTrigger>()) {
      trigger->damage = lc->hydraStats.damage;
    }
  }
  place(lair->waterGlowPrefab, at({6, 0}) + Vector3(1.5f, -1.432495f, 0.0f), 0.0f);
  engine::GameObject* managerObject = place(lair->managerPrefab, at({4, 0}), 0.0f);
  HydraManager* manager = managerObject ? managerObject->GetComponent<HydraManager>() : nullptr;

  struct HydraPlace {
    Vector2 cell;
    Vector3 plus;
    float headSpotRaise;
  };
  // From the anchor the three stand at x 18 - 0.87 = 17.13, 18 + 1.5 = 19.5 and 21 + 0.8 = 21.8
  // units. The first head spot is lowered by 2 units and the last raised by 2, so the heads do not
  // share one height.
  const HydraPlace places[] = {{{6, -2}, {-0.87f, 0.8f, 0.0f}, -kHydraHeadSpotShift},
                               {{6, -2}, {1.5f, 0.8f, 0.0f}, 0.0f},
                               {{7, -2}, {0.8f, 0.8f, 0.0f}, kHydraHeadSpotShift}};
  // The share is taken per hydra and cut to a whole number: base health 300 with two players gives
  // 300 * 2 * 0.666 = 399.6, so 399 for each of the three.
  const int health = static_cast<int>(static_cast<float>(lc->hydraStats.health) *
                                      static_cast<float>(players) * kHydraHealthShare);
  // Drops whatever the manager's template lists, so that it ends up with just the hydras made
  // below.
  if (manager) manager->hydras.clear();
  for (int n = 1; n <= 3; ++n) {
    const HydraPlace& p = places[n - 1];
    engine::GameObject* copy = place(lair->hydraPrefab, at(p.cell) + p.plus, 0.0f);
    Hydra* hydra = copy ? copy->GetComponent<Hydra>() : nullptr;
    if (!hydra) continue;
    hydra->hero = hero;
    hydra->number = n;
    if (hydra->head) {
      hydra->head->hydra = hydra;
      if (hydra->head->headSpot && p.headSpotRaise != 0.0f) {
        engine::Transform* spot = hydra->head->headSpot->transform();
        // Added to the template's own local position, so the spot's sideways place is kept.
        spot->SetLocalPosition(spot->localPosition() + Vector3(0.0f, p.headSpotRaise, 0.0f));
      }
    }
    hydra->baseDamage = lc->hydraStats.damage;
    hydra->maxHealth = health;
    hydra->health = health;
    hydra->isAlive = true;
    // A hydra gets the whole list of boss chests and not a share of it.
    for (const engine::Ref<TreasureChest>& chest : chests) hydra->treasureChests.push_back(chest);
    if (manager) manager->hydras.emplace_back(hydra);
  }
  // Has to follow the loop, so the manager is initialised with its hydras already entered.
  if (manager) manager->Init(hero.get());
  RemoveStandingCell(a);
}

void RoomCreator::PlaceHomeTown() {
  const Vector2 a = lc->GetTopMostFloorVector();
  topMostFloorVector = a;
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  auto addFloor = [&](std::initializer_list<Vector2> offsets) {
    for (Vector2 o : offsets) lc->floorVectors.push_back(a + o);
  };
  auto onCell = [&](Vector2 o) {
    return CellPosition(a + o) - Vector3(0.0f, kStandOnCellOffset, 0.0f);
  };

  // The town is carved piece by piece as it is furnished. This first part is a shaft three cells
  // up from the anchor and a corridor leading right from its top on row 3.
  addFloor({{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}});
  if (engine::GameObject* prefab = lc->oldMan1Prefab.get()) {
    engine::GameObject* copy = PlaceCopy(prefab, CellPosition(a + Vector2(2.0f, 2.5f)));
    oldMan = copy->GetComponent<OldMan1>();
    if (oldMan) oldMan->Init(hero.get());
    Vector3 scale = copy->transform()->localScale();
    scale.x = -1.0f;
    copy->transform()->SetLocalScale(scale);
  }
  // The old man's soul door opens without a key, so it takes none.
  if (engine::GameObject* prefab = lc->lockedBlockPrefab.get()) {
    lockedBlock = PlaceCopy(prefab, CellPosition(a + Vector2(3, 3)));
    lockedBlock->SetName("Soul Door");
    if (engine::Transform* trigger = lockedBlock->transform()->Find("InteractionTrigger")) {
      if (auto* box = trigger->gameObject()->GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(false);
      }
    }
    if (auto* renderer = lockedBlock->GetComponent<engine::SpriteRenderer>()) {
      renderer->SetSprite(lc->lockedDoorDesaturatedSprite);
    }
    lockedBlock->transform()->Translate(Vector3(0.0f, kSoulDoorRaise, 0.0f));
    // The old man opens and closes his soul door.
    if (oldMan) oldMan->door = lockedBlock->GetComponentInChildren<LockedBlockTrigger>(true);
  }
  addFloor({{4, 3}});
  if (engine::GameObject* statue = prefabs ? prefabs->levelUpStatue() : nullptr) {
    PlaceCopy(statue, onCell({4, 3}));
  }
  addFloor({{-1, 3}, {-2, 3}});
  if (engine::GameObject* keeper = prefabs ? prefabs->challengeKeeper() : nullptr) {
    PlaceCopy(keeper, onCell({-2, 3}));
  }
  // The audiophile stands beside the challenge keeper.
  if (engine::GameObject* audiophile = engine::Resources::TryLoad(templates::kAudiophile)) {
    PlaceCopy(audiophile, onCell({-1, 3}));
  }
  // Continues the shaft to row 5, where a second corridor runs right above the first one.
  addFloor({{0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}});
  if (engine::GameObject* catLadyPrefab = prefabs ? prefabs->catLady() : nullptr) {
    engine::GameObject* copy = PlaceCopy(catLadyPrefab, CellPosition(a + Vector2(2, 5)));
    catLady = copy->GetComponent<CatLady>();
    if (catLady) catLady->hero = hero;
  }
  if (engine::GameObject* basketPrefab = prefabs ? prefabs->pixelKittenBasket() : nullptr) {
    engine::GameObject* copy = PlaceCopy(basketPrefab, onCell({3, 5}));
    basket = copy->GetComponent<PixelKittenBasket>();
    if (basket) basket->Init(hero.get());
    // Possible only after both exist, which is why the basket is made second. Without the lady it
    // still gets its own Init.
    if (catLady) catLady->basket = basket;
  }

  // Covers columns -3 to 3 and rows -1 to 1, 21 cells around the anchor, of which some are taken
  // out again below.
  for (int bx = -3; bx <= 3; ++bx) {
    for (int by = -1; by <= 1; ++by) {
      lc->floorVectors.push_back(a + Vector2(static_cast<float>(bx), static_cast<float>(by)));
    }
  }
  // The block repeats the anchor cell, so it is taken out twice.
  for (Vector2 o : {Vector2(-3, -1), Vector2(3, -1), Vector2(-1, 0), Vector2(0, 0), Vector2(0, 0),
                    Vector2(1, 0)}) {
    // Removing (-1, 0), (0, 0) and (1, 0) leaves a ledge in the middle of the room. Row 1 above it
    // carries the waypoint and the key, and row -1 runs below it.
    RemoveFirst(lc->floorVectors, a + o);
  }
  // Added by hand, because step 1 gathered the standing cells before this floor existed.
  for (Vector2 o : {Vector2(2, 0), Vector2(3, 0), Vector2(4, 0)}) {
    lc->spawnableVectors.push_back(a + o);
  }
  addFloor({{4, 0}});

  if (engine::GameObject* padPrefab = prefabs ? prefabs->waypoint() : nullptr) {
    engine::GameObject* copy = PlaceCopy(padPrefab, CellPosition(a + Vector2(0, 1)));
    waypoint = copy->GetComponent<Waypoint>();
    InitWaypoint(waypoint.get(), a + Vector2(0, 1));
  }
  PlaceTownPeople(a);
  // The punisher makes room for the terminal beside him.
  const float punisherX = engine::GameObject::FindWithTag(tags::kIsDesktop) ? 1.0f : 0.0f;
  if (engine::GameObject* punisherPrefab = prefabs ? prefabs->punisher() : nullptr) {
    engine::GameObject* copy =
        PlaceCopy(punisherPrefab, CellPosition(a + Vector2(punisherX, -1.5f)));
    if (Punisher* punisher = copy->GetComponent<Punisher>()) {
      // From here on RunPunishments reads the run's punishments through this link, so it must
      // point at the new copy.
      if (hero && hero->ui) hero->ui->punisher = punisher;
      punisher->Init(hero.get());
    }
  }
  if (engine::GameObject* merchantPrefab = prefabs ? prefabs->wanderingMerchant() : nullptr) {
    engine::GameObject* copy = PlaceCopy(merchantPrefab, CellPosition(a + Vector2(2.0f, -1.5f)));
    Vector3 scale = copy->transform()->localScale();
    scale.x = -1.0f;
    copy->transform()->SetLocalScale(scale);
    if (Merchant* merchant = copy->GetComponent<Merchant>()) {
      merchant->InitWithType(MerchantType::Home, hero.get());
      if (hero) hero->homeTownMerchant = merchant;
    }
  }
  // The town's exit is locked behind the key in the town; without a key to find, a lock would
  // shut the party in.
  engine::GameObject* keyPrefab = prefabs ? prefabs->smallKey() : nullptr;
  engine::GameObject* lockPrefab = prefabs ? prefabs->lockedBlock() : nullptr;
  if (keyPrefab && lockPrefab) {
    smallKey =
        PlaceCopy(keyPrefab, CellPosition(a + Vector2(-1, 1)) - Vector3(0.0f, kTownKeyDrop, 0.0f));
    if (auto* body = smallKey->GetComponent<engine::Rigidbody2D>()) body->SetFreezeRotation(true);
    SetZRotation(smallKey.get(), 0.0f);
    if (auto* audio = smallKey->GetComponent<engine::AudioSource>()) audio->SetVolume(0.0f);
    // Takes over the member that pointed at the soul door until now; the old man already holds his
    // own link to that door.
    lockedBlock = PlaceCopy(lockPrefab, CellPosition(a + Vector2(4, 0)));
  } else {
    engine::LogWarning("The home town has no key to find; its exit is left unlocked.");
  }
  // The way out passes (4, 0), where the lock stands, to (5, 0), where PlaceGuard puts the guard.
  addFloor({{4, 0}, {5, 0}});
  PlaceGuard(a);
  // The queue of rooms is set up along with the town. A right-hand passage placed afterwards takes
  // its next room from the front of it.
  lc->SetUpcomingRoomsFromRandomSequence();
}

// Holds the part of the town that varies: marker objects found by tag in the scene decide about
// some of the furniture, and the current challenge decides about the cat.
void RoomCreator::PlaceTownPeople(Vector2 a) {
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (!prefabs) return;
  HomeTownManager* town = hero && hero->ui ? hero->ui->homeTownManager.get() : nullptr;
  if (engine::GameObject* ladyPrefab = prefabs->questGiver()) {
    engine::GameObject* copy = PlaceCopy(ladyPrefab, CellPosition(a + Vector2(1.0f, 0.5f)));
    ladyA = copy;
    if (QuestGiver* lady = copy->GetComponent<QuestGiver>()) {
      lady->Init(hero.get());
      if (town) town->ladyA = lady;
    }
    Vector3 scale = copy->transform()->localScale();
    scale.x = 1.0f;
    copy->transform()->SetLocalScale(scale);
  }
  if (engine::GameObject::FindWithTag(tags::kIsDesktop)) {
    if (engine::GameObject* terminal = prefabs->vsyncTerminal()) {
      PlaceCopy(terminal, CellPosition(a + Vector2(0, -1)));
    }
  }
  if (engine::GameObject::FindWithTag(tags::kShowVuvozized) &&
      !engine::GameObject::FindWithTag(tags::kIsSteam)) {
    if (engine::GameObject* vuvozized = prefabs->vuvozized()) {
      PlaceCopy(vuvozized, CellPosition(a + Vector2(-1, -1)));
    }
  }
  // During the shield challenge no cat is made, and the links to him are left as they were.
  if (CurrentChallengeType() != ChallengeType::ShieldChallenge) {
    if (engine::GameObject* catPrefab = prefabs->rhinoCat()) {
      engine::GameObject* copy = PlaceCopy(catPrefab, CellPosition(a + Vector2(-2, -1)));
      mrBigguns = copy;
      NegateXScale(copy->transform());
      if (RhinoCat* cat = copy->GetComponent<RhinoCat>()) {
        if (town) town->mrBigguns = cat;
        cat->Init(hero.get());
      }
    }
  }
}

// Places the gamepad wizard and his pad diagrams too, so with no guard template none of them
// appear.
void RoomCreator::PlaceGuard(Vector2 a) {
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  engine::GameObject* guardPrefab = prefabs ? prefabs->guard() : nullptr;
  if (!guardPrefab) return;
  // He keeps watch by the town's exit, where the party passes him on the way out; the town's
  // ground reaches no further.
  engine::GameObject* copy = PlaceCopy(
      guardPrefab, CellPosition(a + kGuardCell) - Vector3(0.0f, kStandOnCellOffset, 0.0f));
  // With blood off he stares at a spot beside him instead of a pile of remains.
  if (Guard* guard = copy->GetComponent<Guard>()) guard->CreateFakeObjectToLookAt();
  // The gamepad wizard waits up beside the kitten lady.
  if (engine::GameObject* wizard = engine::Resources::TryLoad(templates::kLilWizard)) {
    engine::GameObject* made =
        PlaceCopy(wizard, CellPosition(a + kWizardCell) - Vector3(0.0f, kStandOnCellOffset, 0.0f));
    LilWizard* lilWizard = made->GetComponent<LilWizard>();
    if (lilWizard) lilWizard->hero = hero;
    // The height is read back from the copy, so the diagrams' offsets start from his feet, already
    // lowered onto the ground.
    PlaceControllerCorner(lilWizard, made->transform()->position());
  }
}

void RoomCreator::PlaceControllerCorner(LilWizard* wizard, Vector3 feet) {
  const struct {
    const char* path;
    Vector3 offset;
  } pads[] = {{templates::kXboxButtonsController, kXboxPadFromWizard},
              {templates::kPS3ButtonsController, kShapesPadFromWizard}};
  for (const auto& pad : pads) {
    engine::GameObject* prefab = engine::Resources::TryLoad(pad.path);
    // The diagrams do not depend on each other: if one template cannot be loaded, the other is
    // still hung up.
    if (!prefab) continue;
    engine::GameObject* made = PlaceCopy(prefab, feet + pad.offset);
    if (auto* setup = made->GetComponent<ControllerSetup>()) setup->lilWizard = wizard;
    // The first hero's walk past makes the buttons pop.
    if (auto* diagram = made->GetComponent<ControllerButtons>()) diagram->Init(hero.get());
  }
}

// ---------------------------------------------------------------------------------------------
// The story's rooms: the kidnapping, the caged lady and the finale.

namespace {

// Both ranges include their ends, so 4 to 5 by 2 to 4 adds six cells. Cells already in the list
// are added again.
void AppendBlock(std::vector<Vector2>& cells, Vector2 a, int x0, int x1, int y0, int y1) {
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      cells.push_back(a + Vector2(static_cast<float>(x), static_cast<float>(y)));
    }
  }
}

// Five splats: one at the point, two just below it, two scattered around it; each is nothing
// while blood is off.
void PlaceBloodSplats(PrefabMaster* prefabs, Vector3 p) {
  if (!prefabs) return;
  prefabs->CreateBloodSplat(p);
  // The offsets here and in the next loop are drawn whatever the blood setting, eight numbers in
  // all.
  for (int i = 0; i < 2; ++i) {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-2.0f, 0.0f);
    prefabs->CreateBloodSplat(p + Vector3(x, y, 0.0f));
  }
  for (int i = 0; i < 2; ++i) {
    const float x = engine::Random::Range(-3.0f, 3.0f);
    const float y = engine::Random::Range(-3.0f, 3.0f);
    prefabs->CreateBloodSplat(p + Vector3(x, y, 0.0f));
  }
}

// Disables one component and leaves the object itself active. A null object, or one without such a
// component, is passed over.
template <typename T>
void SwitchOff(engine::GameObject* go) {
  if (!go) return;
  if (auto* component = go->GetComponent<T>()) component->SetEnabled(false);
}

// Disables the collider on the conversation's object; the conversation component itself stays
// enabled.
void SwitchOffTalk(Conversation* talk) {
  if (talk) SwitchOff<engine::Collider2D>(talk->gameObject());
}

}  // namespace

// Extends the ground by three cells to the right of the last standing cell and puts the lady, the
// cat and the cutscene there. The cutscene comes last because it is linked to the other two.
void RoomCreator::PlaceKidnappingScene() {
  const Vector2 a = lc->GetRightMostSpawnableVector();
  spawnableVector = a;
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  for (Vector2 o : {Vector2(1, 0), Vector2(2, 0), Vector2(3, 0)}) lc->floorVectors.push_back(a + o);
  QuestGiver* lady = nullptr;
  if (engine::GameObject* ladyPrefab = prefabs ? prefabs->questGiver() : nullptr) {
    engine::GameObject* copy = PlaceCopy(ladyPrefab, CellPosition(a + Vector2(2, 0)));
    ladyA = copy;
    // She faces back the way the party came.
    if (auto* flipping = copy->GetComponent<ObjectIsFlipping>()) {
      flipping->FlipTowardsX(copy->transform()->position().x - kLadyFacesLeftBy);
    } else {
      Vector3 scale = copy->transform()->localScale();
      // Built from the absolute value, so the result is negative whatever sign the template's
      // scale has.
      scale.x = -std::abs(scale.x);
      copy->transform()->SetLocalScale(scale);
    }
    lady = copy->GetComponent<QuestGiver>();
    if (lady) lady->Init(hero.get());
  }
  RhinoCat* cat = nullptr;
  if (engine::GameObject* catPrefab = prefabs ? prefabs->rhinoCat() : nullptr) {
    // Cell 1 lies 3 units from the anchor and the extra 1.5 brings the cat to 4.5, halfway between
    // that cell and the lady's at 6.
    engine::GameObject* copy =
        PlaceCopy(catPrefab, CellPosition(a + Vector2(1, 0)) + Vector3(kCatBesideLady, 0.0f, 0.0f));
    mrBigguns = copy;
    cat = copy->GetComponent<RhinoCat>();
    if (cat) cat->Init(hero.get());
  }
  if (engine::GameObject* scenePrefab =
          prefabs ? prefabs->kidnappingCutsceneController() : nullptr) {
    engine::GameObject* copy = PlaceCopy(scenePrefab, CellPosition(a));
    kidnapping = copy->GetComponent<Kidnapping>();
    if (kidnapping) {
      if (kidnapping->trigger && ladyA) {
        // Hung on the lady at her own origin, the trigger moves with her.
        kidnapping->trigger->transform()->SetParent(ladyA->transform(), false);
        kidnapping->trigger->transform()->SetLocalPosition(Vector3::zero());
      }
      kidnapping->ladyA = ladyA ? ladyA->GetComponent<NPC>() : nullptr;
      kidnapping->mrBigguns = cat;
    }
  }
  if (HomeTownManager* town = hero && hero->ui ? hero->ui->homeTownManager.get() : nullptr) {
    // The pair now stands in this room, so the town is told to stop showing its own lady and cat.
    town->showLadyA = false;
    town->showMrBigguns = false;
  }
  RemoveStandingCell(a);
}

// Carves a corridor, a shaft and an upper hall to the right of the anchor and furnishes the hall.
// The order follows the links: the cage comes before the lady who is put into it, and the cast
// comes before the cutscene that refers to them.
void RoomCreator::PlaceKidnappingBossRoom() {
  const Vector2 a = lc->GetRightMostSpawnableVector();
  spawnableVector = a;
  spawnZaeries = false;
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  // The corridor has columns 1 to 7 and rows 0 to 1, the shaft columns 4 to 5 and rows 2 to 4, and
  // the hall columns 4 to 13 and rows 5 to 11. That makes 14 + 6 + 70 = 90 cells.
  AppendBlock(lc->floorVectors, a, 1, 7, 0, 1);
  AppendBlock(lc->floorVectors, a, 4, 5, 2, 4);
  AppendBlock(lc->floorVectors, a, 4, 13, 5, 11);
  for (Vector2 o : {Vector2(6, 7), Vector2(7, 7), Vector2(10, 7), Vector2(11, 7)}) {
    // Leaves two ledges in the hall, columns 6 to 7 and 10 to 11 on row 7. The cat is placed above
    // the right one, and the lady's landing position is above the left one.
    RemoveFirst(lc->floorVectors, a + o);
  }
  const int ax = static_cast<int>(a.x);
  const int ay = static_cast<int>(a.y);
  // Row 8 is where the cat stands and the lady lands, and the columns are those of the two ledges.
  // PlaceWallTraps puts no acid trap on a side face in this row or on an under face in these
  // columns.
  poisonlessRows.push_back(ay + 8);
  for (int dx : {6, 7, 10, 11}) poisonlessCols.push_back(ax + dx);
  for (int dx : {6, 7, 8, 9, 10, 11}) lc->pinwheelXs.push_back(ax + dx);
  lc->pinwheelYs.push_back(ay + 8);

  if (engine::GameObject* cagePrefab = prefabs ? prefabs->humanCage() : nullptr) {
    // The hall's columns 4 to 13 centre on 8.5, so the cage hangs in the middle, between the two
    // ledges.
    humanCage = PlaceCopy(cagePrefab,
                          CellPosition(a + Vector2(8.5f, 11.5f)) - Vector3(0.0f, kCageDrop, 0.0f));
  }
  RhinoCat* cat = nullptr;
  engine::GameObject* mark = nullptr;
  if (engine::GameObject* catPrefab = prefabs ? prefabs->rhinoCat() : nullptr) {
    engine::GameObject* copy = PlaceCopy(catPrefab, CellPosition(a + Vector2(10.75f, 8.0f)));
    mrBigguns = copy;
    NegateXScale(copy->transform());
    // Switched off so that the direction set by the mirroring above stays as it is.
    SwitchOff<ObjectAlwaysFacesHero>(copy);
    cat = copy->GetComponent<RhinoCat>();
    if (cat) {
      SwitchOffTalk(cat->conversation.get());
      cat->Init(hero.get());
    }
    if (engine::GameObject* markPrefab = prefabs->exclamationMark()) {
      mark = engine::Instantiate(markPrefab, copy->transform()->position(),
                                 engine::Quaternion::identity(), copy->transform());
      auto* exclamation = mark->GetComponent<ExclamationMark>();
      if (engine::Transform* point = copy->transform()->Find("TalkingPoint")) {
        if (exclamation)
          exclamation->talkingPoint = point->gameObject()->GetComponent<TalkingPoint>();
      }
      // Switching off and on again makes the mark's OnEnable run once more, this time with its
      // talking point set.
      mark->SetActive(false);
      mark->SetActive(true);
    }
  }
  if (engine::GameObject* leaperPrefab = prefabs ? prefabs->leaper() : nullptr) {
    const Monster* leaper = leaperPrefab->GetComponent<Monster>();
    if (leaper && leaper->gibs) {
      leaperGibs = PlaceCopy(leaper->gibs.get(), CellPosition(a + Vector2(10.0f, 7.8f)));
      if (auto* gibs = leaperGibs->GetComponent<GibContainer>()) {
        gibs->hero = hero;
        // Destroys the GibContainer component alone; the object with the remains stays as scenery.
        engine::Object::Destroy(gibs);
      }
      // A missing settings manager counts as blood off. The object is made either way, so the
      // cutscene's link to it below is filled.
      leaperGibs->SetActive(SettingsManager::Global &&
                            SettingsManager::Global->savedSettings.allowBlood);
      PlaceBloodSplats(prefabs, leaperGibs->transform()->position());
    }
  }
  QuestGiver* lady = nullptr;
  if (engine::GameObject* ladyPrefab = prefabs ? prefabs->questGiver() : nullptr) {
    engine::GameObject* copy = PlaceCopy(ladyPrefab, CellPosition(a));
    ladyA = copy;
    lady = copy->GetComponent<QuestGiver>();
    if (lady) lady->Init(hero.get());
    // With no body she neither falls nor gets pushed, so she keeps her place in the cage she is
    // hung into below.
    if (auto* body = copy->GetComponent<engine::Rigidbody2D>()) engine::Object::Destroy(body);
    SwitchOff<engine::BoxCollider2D>(copy);
    if (auto* facing = copy->GetComponent<ObjectAlwaysFacesHero>())
      facing->requireLineOfSight = false;
    engine::Transform* inCage = humanCage ? humanCage->transform()->Find("TheCage") : nullptr;
    // Without a cage to go into, she stays at the anchor cell where she was made.
    if (inCage) {
      copy->transform()->SetParent(inCage, false);
      copy->transform()->SetLocalPosition({0.0f, kLadyInCageDrop, 0.0f});
      copy->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    if (lady) {
      // Her conversation keeps its object and links and loses only its collider, as the cat's did
      // above.
      SwitchOffTalk(lady->conversation.get());
      lady->cageEscapeLandingPosition = CellPosition(a + Vector2(6.5f, 8.0f));
    }
  }
  if (engine::GameObject* scenePrefab =
          engine::Resources::TryLoad(templates::kGoGetLaxativeFromTownCC)) {
    engine::GameObject* copy = PlaceCopy(scenePrefab, CellPosition(a));
    goGetLaxativeFromTownCC = copy->GetComponent<GoGetLaxativeFromTownCC>();
    if (GoGetLaxativeFromTownCC* scene = goGetLaxativeFromTownCC.get()) {
      scene->ladyA = lady;
      scene->mrBigguns = cat;
      scene->humanCage = humanCage;
      scene->leaperGibs = leaperGibs;
      scene->exclamationMark = mark ? mark->GetComponent<ExclamationMark>() : nullptr;
      if (scene->trigger) {
        scene->trigger->transform()->SetPosition(CellPosition(a + Vector2(10.5f, 7.5f)));
      }
    }
  }
  if (!NoTreasureChests(hero.get())) {
    engine::GameObject* chestPrefab = prefabs ? prefabs->treasureChest() : nullptr;
    const int players = GameInfo::global ? static_cast<int>(GameInfo::global->heroes.size()) : 1;
    for (int i = 0; chestPrefab && i < players; ++i) {
      // Chests run leftwards from column 12 on the hall's bottom row, so two players get columns
      // 12 and 11.
      engine::GameObject* copy =
          PlaceCopy(chestPrefab, CellPosition(a + Vector2(static_cast<float>(12 - i), 5.0f)) -
                                     Vector3(0.0f, kStandOnCellOffset, 0.0f));
      if (auto* chest = copy->GetComponent<TreasureChest>()) {
        chest->lockedByBoss = true;
        chest->Init(hero.get());
      }
    }
  }
  RemoveStandingCell(a);
}

// Leads a corridor of three cells into a hall of columns 4 to 10 and rows 0 to 9. A lock stands at
// the corridor's last cell, column 3, so the party cannot simply walk in.
void RoomCreator::PlaceFinaleRoom() {
  const Vector2 a = lc->GetRightMostSpawnableVector();
  spawnableVector = a;
  spawnZaeries = false;
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  for (Vector2 o : {Vector2(1, 0), Vector2(2, 0), Vector2(3, 0)}) lc->floorVectors.push_back(a + o);
  AppendBlock(lc->floorVectors, a, 4, 10, 0, 9);
  for (Vector2 o : {Vector2(6, 7), Vector2(7, 7), Vector2(8, 7), Vector2(5, 5), Vector2(9, 5),
                    Vector2(5, 3), Vector2(9, 3), Vector2(5, 1), Vector2(9, 1)}) {
    // The three cells on row 7 become the platform the lady and the old man stand above on row 8.
    // The other six become pairs of ledges on rows 5, 3 and 1, each one row below a pair of
    // monster spawn points.
    RemoveFirst(lc->floorVectors, a + o);
  }
  if (engine::GameObject* managerPrefab = prefabs ? prefabs->finaleManager() : nullptr) {
    engine::GameObject* copy = PlaceCopy(managerPrefab, CellPosition(a));
    if (auto* manager = copy->GetComponent<FinaleManager>()) {
      manager->hero = hero;
      for (Vector2 o : {Vector2(5, 6), Vector2(9, 6), Vector2(5, 4), Vector2(9, 4), Vector2(5, 2),
                        Vector2(9, 2)}) {
        // Entered as cells and not as world positions, so whoever spawns monsters there has to
        // scale them.
        manager->monsterSpawnPoints.push_back(a + o);
      }
    }
  }
  if (engine::GameObject* lockPrefab = prefabs ? prefabs->lockedBlock() : nullptr) {
    PlaceCopy(lockPrefab, CellPosition(a + Vector2(3, 0)));
  }
  const int ax = static_cast<int>(a.x);
  const int ay = static_cast<int>(a.y);
  poisonlessRows.push_back(ay + 10);
  // Column 3 holds the lock and columns 6 to 8 the platform; acid traps on under faces are kept
  // out of these columns.
  for (int dx : {3, 6, 7, 8}) poisonlessCols.push_back(ax + dx);
  for (int dx : {0, 1, 2, 3, 6, 7, 8}) lc->pinwheelXs.push_back(ax + dx);
  lc->pinwheelYs.push_back(ay);
  lc->pinwheelYs.push_back(ay + 10);
  FinaleCC* finale = nullptr;
  if (engine::GameObject* scenePrefab = prefabs ? prefabs->finaleCutsceneController() : nullptr) {
    finale = PlaceCopy(scenePrefab, CellPosition(a))->GetComponent<FinaleCC>();
  }
  QuestGiver* lady = nullptr;
  if (engine::GameObject* ladyPrefab = prefabs ? prefabs->questGiver() : nullptr) {
    engine::GameObject* copy = PlaceCopy(ladyPrefab, CellPosition(a + Vector2(7, 8)));
    lady = copy->GetComponent<QuestGiver>();
    if (lady) {
      // The everyday talk goes off and the finale trigger goes on before Init further down, so she
      // is initialised already set up for this scene.
      if (lady->conversation) lady->conversation->gameObject()->SetActive(false);
      if (lady->finaleTrigger) lady->finaleTrigger->SetActive(true);
    }
    SwitchOff<ObjectAlwaysFacesHero>(copy);
    Vector3 scale = copy->transform()->localScale();
    scale.x = -1.0f;
    copy->transform()->SetLocalScale(scale);
    if (lady) lady->Init(hero.get());
  }
  if (engine::GameObject* manPrefab = lc->oldMan1Prefab.get()) {
    // He has no body to fall with: he is stood on the floor of his cell, beside her.
    engine::GameObject* copy = PlaceCopy(
        manPrefab, CellPosition(a + Vector2(6, 8)) - Vector3(0.0f, kStandOnCellOffset, 0.0f));
    OldMan1* man = copy->GetComponent<OldMan1>();
    if (man && man->conversation) man->conversation->gameObject()->SetActive(false);
    if (finale) finale->oldMan = man;
    SwitchOff<ObjectAlwaysFacesHero>(copy);
    if (man) man->Init(hero.get());
    if (finale) finale->ladyA = lady;
  }
}

// ---------------------------------------------------------------------------------------------
// Exits and the jailed merchant.

void RoomCreator::PlacePassage(engine::GameObject* prefab, std::vector<int>& rightPassageRows) {
  // The passage object keeps its template's position. Where the exit really lies is recorded in it
  // further down, through heroSpawnVector and fadeToBlack.
  engine::GameObject* copy =
      engine::Instantiate(prefab, prefab->transform()->position(), prefab->transform()->rotation());
  requiredPassage = copy->GetComponent<LevelCreatorPassage>();
  copy->transform()->SetParent(levelContainer ? levelContainer->transform() : nullptr);
  LevelCreatorPassage* passage = requiredPassage.get();
  if (!passage) {
    engine::LogWarning("Can't spawn " + prefab->name());
    return;
  }
  LevelCreatorRoom* room = lc->roomToCreate.get();
  // Listed in its room so that the next room can find it when it looks for the sister of its own
  // way back.
  if (room) room->passages.emplace_back(passage);

  if (passage->createSisterPassageFromPreviousRoom) {
    // This is the way back, so it leads to the room finished last and is paired with the passage
    // on that room's opposite side.
    previousRoom = lc->roomsCreated.empty() ? nullptr : lc->roomsCreated.back().get();
    passage->nextRoom = previousRoom;
    previousSideRequired = passage->side == LevelCreatorPassageSide::Left
                               ? LevelCreatorPassageSide::Right
                               : LevelCreatorPassageSide::Left;
    if (previousRoom) {
      for (const engine::Ref<LevelCreatorPassage>& sister : previousRoom->passages) {
        // A left-hand entrance here needs a right-hand exit there. The first one found is taken
        // and the search stops.
        if (!sister || sister->side != previousSideRequired) continue;
        passage->sisterPassage = sister;
        passage->nextLevelContainer = previousRoom->gameObject();
        // Linked in both directions, so that either passage can tell where its other end is.
        sister->sisterPassage = passage;
        sister->nextLevelContainer = levelContainer;
        break;
      }
    }
    lc->passageHeroIsEntering = passage;
  }

  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  engine::GameObject* coinWallPrefab = prefabs ? prefabs->invisibleCoinWall() : nullptr;
  engine::GameObject* exitPrefab = lc->passageFadeToBlackPrefab.get();

  if (passage->side == LevelCreatorPassageSide::Right) {
    Vector2 e = OutermostFloorCell(lc->floorVectors, true);
    if (room && room->prefab == LevelCreatorRoomPrefab::HydraLair) {
      // With the lair's pit as the right end of the floor, the first outermost cell in the list is
      // the pit's bottom one, (8, -1) from the anchor. Raising it by 2 opens the exit at (8, 1),
      // clear of the pool.
      e += Vector2(0.0f, static_cast<float>(kHydraLairExitRaise));
    }
    // A start fixed beforehand wins over both the outermost cell and the lair's raise.
    if (hasElevatorPassageVector) e = elevatorPassageVector;
    lc->passageFloorVectors.push_back(e);
    lc->pinwheelYs.push_back(Row(e));
    // From an outermost cell (9, 2) the corridor takes (10, 2), (11, 2) and (12, 2). The dark
    // trigger sits at (11, 2), and the party enters at (10, 2).
    for (int i = 1; i <= kPassageLength; ++i) {
      const Vector2 cell = e + Vector2(static_cast<float>(i), 0.0f);
      lc->floorVectors.push_back(cell);
      // Listing the cells as passage floor as well keeps acid traps on side faces and the jailed
      // merchant away from this row.
      lc->passageFloorVectors.push_back(cell);
    }
    lc->rightMostPassageFloorVector = e + Vector2(static_cast<float>(kPassageLength), 0.0f);

    // The queue is refilled only when it has run dry. The entry used is taken off, so the next
    // exit gets the one after it.
    if (lc->upcomingRoomsToCreate.empty()) lc->SetUpcomingRoomsFromRandomSequence();
    if (!lc->upcomingRoomsToCreate.empty()) {
      passage->nextRoom = lc->upcomingRoomsToCreate.front();
      lc->upcomingRoomsToCreate.erase(lc->upcomingRoomsToCreate.begin());
    } else {
      engine::LogWarning("No room left in the queue for the exit of " +
                         NameOf(levelContainer.get()));
    }

    if (exitPrefab) {
      engine::GameObject* exit = PlaceCopy(exitPrefab, CellPosition(e + Vector2(2.0f, 0.0f)));
      pftb = exit->GetComponent<PassageFadeToBlack>();
      exit->SetName("PassageFadeToBlack Right");
      SetZRotation(exit, kRightExitRotation);
      if (pftb) pftb->passage = passage;
    }
    const Vector2 outer = lc->rightMostPassageFloorVector;
    // These three cells close the corridor's far end: for an end at (12, 2) they are (13, 3), (13,
    // 2) and (13, 1). CreateWallObjects still builds their walls but hides the sprites.
    for (Vector2 o : {Vector2(1, 1), Vector2(1, 0), Vector2(1, -1)}) {
      lc->vectorsWithHiddenSprites.push_back(outer + o);
    }
    passage->heroSpawnVector = e + Vector2::right();
    passage->fadeToBlack = pftb;
    if (passage->startLocked && lc->lockedBlockPrefab) {
      // Stands on the corridor's first cell, so it shuts the exit before the party can reach the
      // dark trigger.
      lockedBlock = PlaceCopy(lc->lockedBlockPrefab.get(), CellPosition(e + Vector2::right()));
    }
    if (coinWallPrefab) {
      engine::GameObject* coinWall = PlaceCopy(coinWallPrefab, CellPosition(e + Vector2::right()));
      if (auto* wallComponent = coinWall->GetComponent<InvisibleCoinWall>()) {
        wallComponent->sideOfRoom = "right";
      }
    }
    rightPassageRows.push_back(Row(e));
  } else if (passage->side == LevelCreatorPassageSide::Left) {
    // Mirrors the right-hand branch, except that a left exit takes no room from the queue and gets
    // no lock.
    const Vector2 w = OutermostFloorCell(lc->floorVectors, false);
    lc->passageFloorVectors.push_back(w);
    // Counts in the member x and not in a local variable, so its former value is lost here.
    for (x = 1; x <= kPassageLength; ++x) {
      const Vector2 cell = w - Vector2(static_cast<float>(x), 0.0f);
      lc->floorVectors.push_back(cell);
      lc->passageFloorVectors.push_back(cell);
    }
    lc->leftMostPassageFloorVector = w - Vector2(static_cast<float>(kPassageLength), 0.0f);
    lc->pinwheelYs.push_back(Row(lc->leftMostPassageFloorVector));

    if (exitPrefab) {
      engine::GameObject* exit = PlaceCopy(exitPrefab, CellPosition(w - Vector2(2.0f, 0.0f)));
      pftb = exit->GetComponent<PassageFadeToBlack>();
      SetZRotation(exit, kLeftExitRotation);
      if (pftb) {
        if (hero && hero->ui && hero->ui->gameInfo) {
          for (const engine::Ref<Hero>& h : hero->ui->gameInfo->heroes) {
            // Each hero in the party is given this exit's soul point, replacing the one from an
            // earlier room.
            if (h) h->soulPassagePoint = pftb->soulPoint;
          }
        }
        pftb->passage = passage;
      }
    }
    const Vector2 outer = lc->leftMostPassageFloorVector;
    for (Vector2 o : {Vector2(-1, 1), Vector2(-1, 0), Vector2(-1, -1)}) {
      lc->vectorsWithHiddenSprites.push_back(outer + o);
    }
    passage->heroSpawnVector = w - Vector2(1.0f, 0.0f);
    passage->fadeToBlack = pftb;
    if (coinWallPrefab) {
      engine::GameObject* coinWall =
          PlaceCopy(coinWallPrefab, CellPosition(w - Vector2(1.0f, 0.0f)));
      if (auto* wallComponent = coinWall->GetComponent<InvisibleCoinWall>()) {
        wallComponent->sideOfRoom = "left";
      }
      NegateXScale(coinWall->transform());
    }
  }
}

void RoomCreator::PlaceJailedMerchant(const std::vector<int>& rightPassageRows) {
  const int n = static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame;
  const Punishments* punishments = RunPunishments(hero.get());
  // The jail needs a count of at least 2 rooms, a hero with 100 coins or more, and no punishment
  // that bans merchants.
  if (n < kJailFirstRoom || !hero || hero->coins < kJailCoins ||
      (punishments && punishments->NoMerchants())) {
    return;
  }
  // Refers to the live list, so it is read only before the niche's cells are appended below.
  const std::vector<Vector2>& floor = lc->floorVectors;
  std::vector<Vector2> candidates;
  for (const Vector2& c : floor) {
    if (IsFloor(c + Vector2(1, 0))) continue;
    bool clear = true;
    // The niche takes the two cells to the right of c, and the other five surround them. If one of
    // the seven were floor, the niche would break open into another part of the room.
    for (Vector2 o : {Vector2(1, 0), Vector2(1, 1), Vector2(1, -1), Vector2(2, 0), Vector2(2, 1),
                      Vector2(2, -1), Vector2(3, 0)}) {
      if (IsFloor(c + o)) clear = false;
    }
    if (!clear || ContainsInt(rightPassageRows, Row(c))) continue;
    const bool awayFromPassages =
        std::all_of(lc->passageFloorVectors.begin(), lc->passageFloorVectors.end(), [&](Vector2 p) {
          // Asks for more than three rows between c and a passage cell: with c on row 5, passages
          // on rows 9 and 1 are far enough away, those on rows 8 and 2 are not.
          return p.y > c.y + kJailPassageClearance || p.y < c.y - kJailPassageClearance;
        });
    if (awayFromPassages) candidates.push_back(c);
  }
  // Leaves needToCreateKeyForJailedMerchant false, so no key is handed out for a door that does
  // not exist.
  if (candidates.empty()) return;
  const Vector2 c = candidates[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(candidates.size())))];

  for (Vector2 o : {Vector2(1, 0), Vector2(2, 0)}) {
    lc->floorVectors.push_back(c + o);
    lc->passageFloorVectors.push_back(c + o);
  }
  for (Vector2 o : {Vector2(1, 1), Vector2(1, -1), Vector2(2, 1), Vector2(2, -1), Vector2(3, 0)}) {
    // Step 9 skips the wall cells in this list, which keeps traps out of the niche.
    lc->passageWallVectors.push_back(c + o);
  }
  if (lc->lockedBlockPrefab) {
    lockedBlock = PlaceCopy(lc->lockedBlockPrefab.get(), CellPosition(c + Vector2(1, 0)));
    lockedBlock->SetName("JailedMerchantDoor");
  }
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (engine::GameObject* merchantPrefab = prefabs ? prefabs->wanderingMerchant() : nullptr) {
    engine::GameObject* copy = PlaceCopy(merchantPrefab, CellPosition(c + Vector2(2, 0)));
    NegateXScale(copy->transform());
    if (Merchant* merchant = copy->GetComponent<Merchant>()) {
      merchant->InitWithType(MerchantType::Jail, hero.get());
    }
  }
  // The merchant is behind a locked door, so SpawnMonsters has to give a monster the key. This
  // flag is the only link between the two steps.
  needToCreateKeyForJailedMerchant = true;
  lc->pinwheelYs.push_back(Row(c));
}

// ---------------------------------------------------------------------------------------------
// Steps 4 to 6 and 8: walls, tiles and shadows.

void RoomCreator::CreateWallCells() {
  // Walls are appended while the floor is walked; the floor itself does not change here.
  WallLayoutCells cells(lc->floorVectors, lc->wallVectors, lc->passageFloorVectors,
                        lc->passageWallVectors);
  // Each floor cell asks for walls at its eight neighbours, so a gap in the floor gets its wall in
  // the same way as the outline. The order of cells and offsets sets the order of wallVectors,
  // which later steps draw random numbers along.
  for (const Vector2& cell : lc->floorVectors) {
    for (const Vector2& offset : kWallNeighbourOrder) {
      lc->AddWallVectorIfNeeded(cell, offset, cells);
    }
  }
  // Floor and walls are final from here on.
  floorCells_ = std::move(cells.floor);
  wallCells_ = std::move(cells.walls);
  // From now on IsFloor and IsWall answer from the sets, so a cell pushed onto the lists after
  // this step would go unnoticed by them.
  cellsIndexed_ = true;
}

bool RoomCreator::CreateWallObjects() {
  engine::GameObject* prefab = lc->wallPrefab.get();
  if (!prefab) {
    engine::LogWarning("Can't spawn walls: the sequencer has no wall template.");
    // Counts as done, because false would bring the build back to this step in each following
    // frame.
    return true;
  }
  const CellSet hiddenSprites(lc->vectorsWithHiddenSprites);
  for (; resumeAt_ < lc->wallVectors.size(); ++resumeAt_) {
    // Tested before a cell is built and not after it, so on a pause resumeAt_ names the first cell
    // still to be done.
    if (FrameIsFull()) return false;
    const Vector2 w = lc->wallVectors[resumeAt_];
    wall = PlaceScenery(prefab, CellPosition(w));
    if (hiddenSprites.Contains(w)) {
      if (auto* renderer = wall->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetEnabled(false);
      }
    }
    // Works on the member wall, so it has to come right after the copy for this cell was made.
    SwitchOnWallSeams(w);
  }
  return true;
}

void RoomCreator::SwitchOnWallSeams(Vector2 w) {
  WallBlock* block = wall ? wall->GetComponent<WallBlock>() : nullptr;
  if (!block) return;
  // Entries 1 to 4: up, right, down, left; the others keep the template's state.
  const std::array<Vector2, 4> sides = {Vector2(0, 1), Vector2(1, 0), Vector2(0, -1),
                                        Vector2(-1, 0)};
  for (size_t side = 0; side < sides.size(); ++side) {
    // Entry 0 is left out, so the first side, up, belongs to entry 1 and the last, left, to entry
    // 4. A list too short for a side is accepted.
    const size_t entry = side + 1;
    if (entry >= block->boxColliders.size() || !block->boxColliders[entry]) continue;
    if (IsWall(w + sides[side])) block->boxColliders[entry]->SetEnabled(true);
  }
}

bool RoomCreator::CreateFloorTiles() {
  engine::GameObject* prefab = lc->backgroundRoomTilePrefab.get();
  // The tiles are optional: without a template the step simply counts as done.
  if (!prefab) return true;
  for (; resumeAt_ < lc->floorVectors.size(); ++resumeAt_) {
    if (FrameIsFull()) return false;
    floorTile = PlaceScenery(prefab, CellPosition(lc->floorVectors[resumeAt_]));
  }
  return true;
}

bool RoomCreator::CreateShadowEdges() {
  engine::GameObject* strip = lc->fadeToBlackPrefab.get();
  engine::GameObject* corner = lc->fadeToBlackCornerPrefab.get();
  struct Shadow {
    bool isCorner;
    Vector2 dir;
    float rotation;
  };
  // Clockwise from the top face; a corner needs open cells on both of its sides.
  const std::array<Shadow, 8> shadows = {{{false, {0, 1}, 180.0f},
                                          {true, {1, 1}, 270.0f},
                                          {false, {1, 0}, 90.0f},
                                          {true, {1, -1}, 180.0f},
                                          {false, {0, -1}, 0.0f},
                                          {true, {-1, -1}, 90.0f},
                                          {false, {-1, 0}, 270.0f},
                                          {true, {-1, 1}, 0.0f}}};
  for (; resumeAt_ < lc->wallVectors.size(); ++resumeAt_) {
    if (FrameIsFull()) return false;
    const Vector2 w = lc->wallVectors[resumeAt_];
    for (const Shadow& s : shadows) {
      const Vector2 target = w + s.dir;
      // A shadow falls only on open floor, so faces toward another wall or toward the outside get
      // none.
      bool holds = !IsWall(target) && IsFloor(target);
      if (s.isCorner) {
        // For a wall at (4, 4) and direction (1, 1), the floor cell is (5, 5), and (5, 4) and (4,
        // 5) must both be free of walls. A wall on either side would continue the edge, leaving no
        // corner there.
        holds = holds && !IsWall(w + Vector2(s.dir.x, 0.0f)) && !IsWall(w + Vector2(0.0f, s.dir.y));
      }
      engine::GameObject* prefab = s.isCorner ? corner : strip;
      if (!holds || !prefab) continue;
      const Vector3 at =
          CellPosition(w) + Vector3(s.dir.x * kShadowOffset, s.dir.y * kShadowOffset, 0.0f);
      engine::GameObject* copy = PlaceScenery(prefab, at);
      SetZRotation(copy, s.rotation);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Steps 7 and 9: monsters, traps and zaeries.

bool RoomCreator::SpawnMonsters() {
  LevelCreatorRoom* room = lc->roomToCreate.get();
  // The zaerie room is left out here; its monsters are the swarm made in step 9.
  if (!room || room->monstersToSpawn == Vector2::zero() || attackOfTheZaeries) return true;
  // Done once for the step and not once per frame. The counters are members so that they outlast a
  // pause.
  if (!stepStarted_) {
    stepStarted_ = true;
    totalMonsters = 0;
    smallKeyHasBeenGivenToAMonster = false;
    pinwheelsInARow_ = 0;
    const int console = ConsoleMonstersToSpawn(hero.get());
    if (console > 0) {
      // The console's number is taken as it is, without the doubling applied below.
      monstersToSpawn = console;
    } else {
      // With 4 rooms created and 3 cleared before, this gives 7 monsters, or 14 under the double
      // enemies punishment.
      monstersToSpawn = static_cast<int>(lc->roomsCreated.size()) + lc->roomsClearedInPreviousGame;
      const Punishments* punishments = RunPunishments(hero.get());
      if (punishments && punishments->RoomsContainDoubleEnemies()) monstersToSpawn *= 2;
    }
  }

  // A pool that only gives pinwheels never fills the count, since pinwheels neither count nor
  // take a cell; a long run of pinwheels in a row ends the loop so the build always finishes.
  constexpr int kMaxPinwheelsInARow = 8;  // chosen: a mixed pool almost never draws this many
  // Also ends when no standing cell is left, so a small room may get fewer monsters than asked
  // for.
  while (totalMonsters < monstersToSpawn && !lc->spawnableVectors.empty()) {
    if (FrameIsFull()) return false;
    if (pinwheelsInARow_ >= kMaxPinwheelsInARow) {
      engine::LogWarning("The monster pool gave no monster to place; the room keeps " +
                         std::to_string(totalMonsters) + " monsters.");
      break;
    }
    monster = lc->GetRandomMonsterPrefab();
    engine::GameObject* prefab = monster.get();
    if (!prefab) break;
    if (prefab->CompareTag(tags::kPinwheel)) {
      // The copy is made without PlaceCopy, to keep the template's position and rotation, so its
      // cost has to be charged here.
      Charge(prefab);
      engine::GameObject* copy = engine::Instantiate(prefab, prefab->transform()->position(),
                                                     prefab->transform()->rotation());
      pinwheel = copy->GetComponent<Pinwheel>();
      lc->InitialisePinwheel(pinwheel.get());
      ++pinwheelsInARow_;
      continue;
    }
    // Only an unbroken run of pinwheels ends the loop, so another template starts the count
    // afresh.
    pinwheelsInARow_ = 0;
    const int index = engine::Random::Range(0, static_cast<int>(lc->spawnableVectors.size()));
    const Vector2 c = lc->spawnableVectors[static_cast<size_t>(index)];
    engine::GameObject* copy =
        PlaceCopy(prefab, CellPosition(c) - Vector3(0.0f, kCreatureFootOffset, 0.0f));
    Monster* spawned = copy->GetComponent<Monster>();
    if (spawned) {
      Monster::InitMonster(spawned, hero.get(), true);
      // Hung back under the container after InitMonster, for the reason given in
      // PlaceMonsterByTag.
      copy->transform()->SetParent(levelContainer ? levelContainer->transform() : nullptr);
      CreateEliteChestForMonster(spawned, c);
    }
    RemoveFirst(lc->spawnableVectors, c);
    // Counted, and its cell removed, even if the copy has no Monster component, so the loop always
    // gets nearer to its end.
    ++totalMonsters;
    // Shifts the monster by up to half a unit to either side. An elite's chest has been placed by
    // now and stays in the middle of the cell.
    copy->transform()->Translate(Vector3(engine::Random::Range(-0.5f, 0.5f), 0.0f, 0.0f));

    if (!spawned) continue;
    // With both keys due, the first monster carries the room's key and the second the merchant's,
    // since one monster is given one key at most.
    if (!smallKeyHasBeenGivenToAMonster && room->giveSmallKeyToRandomMonster) {
      lc->GiveSmallKeyToMonster(spawned);
      smallKeyHasBeenGivenToAMonster = true;
    } else if (needToCreateKeyForJailedMerchant) {
      lc->GiveSmallKeyToMonster(spawned);
      needToCreateKeyForJailedMerchant = false;
    }
  }
  return true;
}

bool RoomCreator::SpawnTrapsAndZaeries() {
  LevelCreatorRoom* room = lc->roomToCreate.get();
  if (!room || !room->spawnTraps) return true;
  if (!stepStarted_) {
    stepStarted_ = true;
    PrefabEnabler* enabler = PrefabEnabler::Get();
    // The enabler can only take zaeries away; a room that has ruled them out already stays without
    // them.
    if (enabler && !enabler->allowZaeries) spawnZaeries = false;
  }

  // The wall faces first, then the zaeries over the floor, then the zaerie room's swarm.
  const size_t walls = lc->wallVectors.size();
  // resumeAt_ runs through three walks in a row. With 40 walls and 30 floor cells, 0 to 39 are the
  // wall faces, 40 to 69 the scattered zaeries and 70 to 99 the swarm.
  const size_t floors = lc->floorVectors.size();
  if (resumeAt_ < walls) {
    const CellSet passageWalls(lc->passageWallVectors);
    for (; resumeAt_ < walls; ++resumeAt_) {
      if (FrameIsFull()) return false;
      const Vector2 w = lc->wallVectors[resumeAt_];
      // Cells listed as passage walls, such as those around the jailed merchant, are passed over
      // and get no traps.
      if (!passageWalls.Contains(w)) PlaceWallTraps(w);
    }
  }
  engine::GameObject* zaerie = lc->zaeriePrefab.get();
  if (!zaerie) return true;
  if (spawnZaeries) {
    for (; resumeAt_ < walls + floors; ++resumeAt_) {
      if (FrameIsFull()) return false;
      const Vector2 f = lc->floorVectors[resumeAt_ - walls];
      // Leaves out the cells right above a wall, so zaeries do not start on the ground.
      if (IsWall(f + Vector2::down())) continue;
      if (lc->WeShouldSpawnAZaerie()) SpawnZaerie(f);
    }
  }
  if (!attackOfTheZaeries) return true;
  // spawnZaeries is off in this room, so the second walk is skipped and the counter would still
  // stand at walls. Taking the maximum jumps over that range, and after a pause it leaves a later
  // position as it is.
  resumeAt_ = std::max(resumeAt_, walls + floors);
  for (; resumeAt_ < walls + 2 * floors; ++resumeAt_) {
    if (FrameIsFull()) return false;
    const Vector2 f = lc->floorVectors[resumeAt_ - walls - floors];
    if (IsWall(f + Vector2::down())) continue;
    if (engine::Random::Range(0.0f, 1.0f) <= kZaerieRoomZaerieChance) {
      // The swarm is kept in a member, because the walk may take several frames before the key can
      // be given out.
      if (Monster* m = SpawnZaerie(f)) swarm_.emplace_back(m);
    }
  }
  if (swarm_.empty()) {
    engine::LogWarning("No zaerie to carry the room's key.");
  } else {
    // Waits until the whole floor has been walked, so zaeries made late can be drawn for the key
    // as well.
    lc->GiveSmallKeyToMonster(
        swarm_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(swarm_.size())))]
            .get());
  }
  return true;
}

// The caller must have checked that zaeriePrefab is set. The result is null if the template has no
// Monster component, though the copy then still hangs in the room.
Monster* RoomCreator::SpawnZaerie(Vector2 f) {
  engine::GameObject* copy = PlaceCopy(lc->zaeriePrefab.get(), CellPosition(f));
  Monster* m = copy->GetComponent<Monster>();
  if (m) {
    Monster::InitMonster(m, hero.get(), true);
    copy->transform()->SetParent(levelContainer ? levelContainer->transform() : nullptr);
  }
  return m;
}

// Tries the under, left and right faces of one wall cell. A face gets a trap only if the cell in
// front of it is floor; top faces get spikes in the zaerie room alone, at the end of the method.
void RoomCreator::PlaceWallTraps(Vector2 w) {
  const ChallengeType challenge = CurrentChallengeType();
  const auto spikeDamage = lc->spikeTrapStats.damage;
  const auto poisonDamage = lc->poisonTrapStats.damage;
  auto entry = [&](size_t i) -> engine::GameObject* {
    // An index beyond the list gives null, which counts as no trap. The order of the list matters:
    // entry 0 serves the zaerie room and the spike challenge, entry 2 the acid trap challenge.
    return i < lc->blockTrapPrefabs.size() ? lc->blockTrapPrefabs[i].get() : nullptr;
  };

  enum class Face { Bottom, Left, Right };
  struct FaceRule {
    Face face;
    Vector2 dir;
  };
  const std::array<FaceRule, 3> faces = {
      {{Face::Bottom, {0, -1}}, {Face::Left, {-1, 0}}, {Face::Right, {1, 0}}}};

  for (const FaceRule& rule : faces) {
    // Asked for a closed face too, before the floor test. Moving it below that test would change
    // how often it is called and could change the rooms a seed gives.
    const bool trapDrawn = lc->TrapShouldBeCreated();
    if (!IsFloor(w + rule.dir)) continue;
    engine::GameObject* prefab = nullptr;
    if (attackOfTheZaeries) {
      // In the zaerie room each open face takes entry 0, whatever was drawn.
      prefab = entry(0);
    } else if (trapDrawn) {
      if (challenge == ChallengeType::AcidTrapChallenge) {
        prefab = entry(2);
      } else if (challenge == ChallengeType::SpikeChallenge) {
        prefab = entry(0);
      } else {
        prefab = lc->GetRandomBlockTrap();
      }
    }
    if (!prefab) continue;

    const Vector3 base = CellPosition(w);
    if (prefab->CompareTag(tags::kSpikes)) {
      engine::GameObject* trap = PlaceCopy(
          prefab, base + Vector3(rule.dir.x * kSpikeOffset, rule.dir.y * kSpikeOffset, 0.0f));
      Spikes* spikes = trap->GetComponent<Spikes>();
      // The angles count from spikes that point up at 0 degrees: 180 makes them hang down, 90
      // points them left and 270 right.
      switch (rule.face) {
        case Face::Bottom:
          SetZRotation(trap, 180.0f);
          NegateXScale(trap->transform());
          break;
        case Face::Left:
          SetZRotation(trap, 90.0f);
          NegateXScale(trap->transform());
          if (spikes) spikes->facingWest = true;
          break;
        case Face::Right:
          SetZRotation(trap, 270.0f);
          if (spikes) spikes->facingEast = true;
          break;
      }
      if (spikes) spikes->damage = spikeDamage;
    } else if (prefab->CompareTag(tags::kPoisonTrap)) {
      if (rule.face == Face::Bottom && ContainsInt(poisonlessCols, Column(w))) continue;
      // Side faces are ruled out by row, because such a trap sends its cloud along the row and
      // would fill an exit. Under faces breathe downwards and are ruled out by column above.
      if (rule.face != Face::Bottom && (IsExitRow(Row(w)) || ContainsInt(poisonlessRows, Row(w)))) {
        continue;
      }
      engine::GameObject* trap = PlaceCopy(
          prefab, base + Vector3(rule.dir.x * kPoisonOffset, rule.dir.y * kPoisonOffset, 0.0f));
      // The trap faces down at 0 degrees, so an under face needs no turn, 270 makes it face left
      // and 90 right.
      if (rule.face == Face::Left) SetZRotation(trap, 270.0f);
      if (rule.face == Face::Right) SetZRotation(trap, 90.0f);
      if (PoisonTrap* poison = trap->GetComponent<PoisonTrap>()) {
        poison->damage = poisonDamage;
        // Comes last, because Init destroys the trap's object when acid traps are not allowed.
        poison->Init(hero.get());
      }
    }
  }
  // In the zaerie room the floors of the air pockets bristle too.
  if (attackOfTheZaeries && IsFloor(w + Vector2::up()) && entry(0)) {
    engine::GameObject* trap =
        PlaceCopy(entry(0), CellPosition(w) + Vector3(0.0f, kSpikeOffset, 0.0f));
    // Spikes on top of a wall point up, which is the template's direction at 0 degrees.
    SetZRotation(trap, 0.0f);
    if (Spikes* spikes = trap->GetComponent<Spikes>()) spikes->damage = spikeDamage;
  }
}

// ---------------------------------------------------------------------------------------------
// Step 10: finishing the room.

void RoomCreator::FinishRoom() {
  if (levelContainer) {
    if (LevelCreatorRoom* room = levelContainer->GetComponent<LevelCreatorRoom>()) {
      // From here on the room is included in roomsCreated.size(), which the room number worked out
      // below relies on.
      lc->roomsCreated.emplace_back(room);
      // Undoes the switch-off in SwitchOnNewRoom, now that the room is registered.
      room->SetEnabled(true);
    }
    levelContainer->transform()->SetParent(transform());
  }
  lc->EmptyAnOldRoomIfNeeded();
  if (didor) didor->Init(hero.get());
  // Set when the way back to the previous room was placed in step 3; otherwise the party stays on
  // the cell from step 2.
  if (lc->passageHeroIsEntering) lc->PositionHeroOnPassage();
  lc->UpdateRoomNameGUI();

  // The name is read from the label on screen, so this has to follow UpdateRoomNameGUI. It stays
  // empty if there is no label.
  std::string name;
  if (roomName) {
    if (auto* label = roomName->GetComponent<engine::ScreenText>()) name = label->text();
  }
  if (name != "Home" && hero && hero->ui && hero->ui->combatLog) {
    CombatLog* log = hero->ui->combatLog.get();
    log->AddEntry("");
    log->AddEntryWithTextures(
        ReplaceAll(LanguageManager::GetString("Room_YouEnteredRoomName"), "%ROOM_NAME%", name),
        log->wallTexture, log->heroTexture, log->wallTexture);
  }
  engine::Log("Entered " + name + ".");

  if (hero && hero->ui && hero->ui->gameInfo) {
    for (const engine::Ref<Hero>& h : hero->ui->gameInfo->heroes) {
      // Ends the suspension begun in PlaceHeroesOnHeroVector. By now the walls exist, so the
      // heroes have something to land on.
      if (h && h->thisRigidbody2D) h->thisRigidbody2D->SetIsKinematic(false);
    }
  }
  lc->LetGoOfParty();
  if (hero && hero->ui) {
    if (hero->ui->loadingBar) hero->ui->loadingBar->Invoke("Hide", kLoadingBarHideDelay);
    // Re-enabled after the party is in place, so the camera picks up from the final position.
    if (hero->ui->cameraContainer) hero->ui->cameraContainer->SetEnabled(true);
  }

  ChallengeManager* challenges = ChallengeManager::Get();
  if (challenges && challenges->currentChallenge.type != ChallengeType::None) {
    // Counts from zero: the first room of a fresh run gives 0 + 1 - 1 = 0, and 5 rooms created
    // after 3 cleared before give 7.
    const int r = lc->roomsClearedInPreviousGame + static_cast<int>(lc->roomsCreated.size()) - 1;
    challenges->RecordRoomReached(r, hero.get());
  }
  // Writes the plain title, so it has to run before the completed text is set below, which would
  // otherwise be overwritten.
  UpdateChallengeInfo(hero.get());
  if (challenges && challenges->currentChallenge.highestRoomReached > kChallengeCompleteRoom &&
      hero && hero->ui && hero->ui->challengeInfo) {
    RoomNumber* label = hero->ui->challengeInfo.get();
    if (auto* text = label->GetComponent<engine::ScreenText>()) {
      text->SetText(challenges->currentChallenge.title + ": <color=" + Coin::fontColor + ">" +
                    LanguageManager::GetString("Room_Complete") + "</color>");
      if (engine::ScreenTexture* plate = label->GetBackground()) {
        engine::Rect inset = plate->pixelInset();
        // Measured after the new text is set, since the plate has to fit it. A text 180 pixels
        // wide gives -(180 + 20) = -200.
        inset.width = -(text->GetScreenRect().width + kChallengeLabelPlatePadding);
        plate->SetPixelInset(inset);
      }
    }
  }

  TimeScaleHelper::SetTimeScale(1.0f);
  lc->FinishCreatingRoomAndReveal();
  // Clears the loading bar's link first, so it is not left pointing at this component once that is
  // destroyed.
  if (hero && hero->ui && hero->ui->loadingBar) hero->ui->loadingBar->roomCreator = nullptr;
  engine::Object::Destroy(this);
}

// Without a running challenge neither label is touched. With one, the challenge title is shown at
// height -19 and the room label is moved to -52 to stand under it, each with its plate.
void RoomCreator::UpdateChallengeInfo(Hero* hero) {
  ChallengeManager* challenges = ChallengeManager::Get();
  if (!challenges || challenges->currentChallenge.type == ChallengeType::None) return;
  ChallengeManager::CreateChallengeModeIsActiveObjectIfNotExists();
  if (!hero || !hero->ui) return;

  if (RoomNumber* label = hero->ui->challengeInfo.get()) {
    if (auto* text = label->GetComponent<engine::ScreenText>()) {
      text->SetText(challenges->currentChallenge.title);
      engine::ScreenTexture* plate = label->GetBackground();
      if (plate) {
        engine::Rect inset = plate->pixelInset();
        // The plate grows leftwards from its anchor, under the whole text.
        inset.width = -(text->GetScreenRect().width + kChallengeLabelPlatePadding);
        inset.y = kChallengeLabelPlateY;
        plate->SetPixelInset(inset);
      }
      // The x offset is read back and kept, so only the height changes.
      text->SetPixelOffset({text->pixelOffset().x, kChallengeLabelOffsetY});
    }
    // Shown after its text and plate have been set, so it does not appear with old contents.
    if (!label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
  }
  if (engine::GameObject* roomLabel = hero->ui->roomName.get()) {
    if (auto* text = roomLabel->GetComponent<engine::ScreenText>()) {
      text->SetPixelOffset({text->pixelOffset().x, kRoomLabelOffsetY});
    }
    if (auto* number = roomLabel->GetComponent<RoomNumber>()) {
      if (engine::ScreenTexture* plate = number->GetBackground()) {
        engine::Rect inset = plate->pixelInset();
        // Only the height moves; the plate's width is left as it is, since the room's name does
        // not change here.
        inset.y = kRoomLabelPlateY;
        plate->SetPixelInset(inset);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Helpers.

void RoomCreator::Charge(const engine::GameObject* prefab) {
  // A template's components are counted on its first use and remembered by its pointer, so later
  // copies cost just a lookup. The charge is taken without asking whether it fits: with 10 left, a
  // copy of 25 components leaves -15.
  auto [it, isNew] = componentsOf_.try_emplace(prefab, 0);
  if (isNew) it->second = static_cast<int>(engine::SizeOfTree(*prefab).components);
  componentsLeft_ -= it->second;
}

// The copy is made on its own and hung under the container afterwards, so it is not yet a child of
// a hidden room while it is being made. The prefab must not be null.
engine::GameObject* RoomCreator::PlaceCopy(const engine::GameObject* prefab, Vector3 position) {
  Charge(prefab);
  engine::GameObject* copy = engine::Instantiate(prefab, position, engine::Quaternion::identity());
  copy->transform()->SetParent(levelContainer ? levelContainer->transform() : nullptr);
  return copy;
}

// Used for walls, tiles and shadows. Unlike PlaceCopy it makes the copy directly under the
// container, which saves hanging it there in a second step.
engine::GameObject* RoomCreator::PlaceScenery(const engine::GameObject* prefab, Vector3 position) {
  if (!levelContainer) return PlaceCopy(prefab, position);
  Charge(prefab);
  return engine::Instantiate(prefab, position, engine::Quaternion::identity(),
                             levelContainer->transform());
}

// Cell (4, -1) at scale 3 lies at (12, -3). Fractions work too, and callers use them to put things
// between cells: row 2.5 lies at height 7.5.
Vector3 RoomCreator::CellPosition(Vector2 cell) const {
  const float s = lc ? lc->scale : kCellScale;
  return Vector3(cell.x * s, cell.y * s, 0.0f);
}

// Does nothing if the cell is not in the list, so a caller need not know whether it was taken
// already.
void RoomCreator::RemoveStandingCell(Vector2 cell) {
  RemoveFirst(lc->spawnableVectors, cell);
}

// The list search serves the steps that still add floor; from the end of step 4 the set answers
// without walking the list.
bool RoomCreator::IsFloor(Vector2 cell) const {
  return cellsIndexed_ ? floorCells_.Contains(cell) : Contains(lc->floorVectors, cell);
}

// Rules out the whole row and not just the cells near the exit. The jailed merchant's niche counts
// as well, since its cells are listed as passage floor.
bool RoomCreator::IsExitRow(int cellRow) const {
  return std::any_of(lc->passageFloorVectors.begin(), lc->passageFloorVectors.end(),
                     [cellRow](Vector2 p) { return Row(p) == cellRow; });
}

bool RoomCreator::IsWall(Vector2 cell) const {
  return cellsIndexed_ ? wallCells_.Contains(cell) : Contains(lc->wallVectors, cell);
}

void RoomCreator::DumpFields(engine::Fields& fields) const {
  fields.Add("step", step);
  fields.Add("totalSteps", totalSteps);
  // How far the step under way has gone through the list it walks.
  fields.Add("resumeAt", static_cast<int>(resumeAt_));
  // Pieces of the room left or of the new room still to be switched.
  fields.Add("piecesLeft", static_cast<int>(pieces_.piecesLeft()));
  fields.Add("totalMonsters", totalMonsters);
  fields.Add("heroVector", heroVector);
}

}  // namespace game
