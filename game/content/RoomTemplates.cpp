#include "game/content/RoomTemplates.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/TimeScaleFluctuator.h"
#include "game/dungeon/HydraLairRoom.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/Waypoint.h"

namespace game {
namespace {

// Marks where the room builder lays out the home town's ground, people and furniture.

// Rooms whose monster count follows the room number; y is replaced at the start of each build.
constexpr engine::Vector2 kMonstersFollowRoomNumber{1.0f, 1.0f};
constexpr engine::Vector2 kNoMonsters{0.0f, 0.0f};

struct RoomLook {
  const char* path;
  const char* objectName;
  LevelCreatorRoomPrefab prefab;
  // English; empty names read "Room <number>".
  const char* roomName;
  // Chosen: one low drone per room kind, so a player hears that the room changed.
  float musicFrequency;
  engine::Color subtitleText;
  engine::Color subtitleBackground;
  // What the room holds besides its two exits and its chance of a chest, in placing order.
  std::vector<const char*> pieces = {};
};

// The generated rooms. The kinds whose set pieces need more than a floor walk (the hydra and
// Didor lairs, the flag room, the kidnapping, the vials) are laid out the same way; their set
// pieces are placed by tag when their templates list them.
// clang-format off
const RoomLook kRooms[] = {
    {templates::kForestRoom, "LevelCreatorRoom Forest", LevelCreatorRoomPrefab::Forest, "", 110.0f,
     engine::Color::white(), engine::Color(0.1f, 0.25f, 0.1f, 0.8f),
     {templates::kMerchantJailPlaceholder}},
    {templates::kHydraLairRoom, "LevelCreatorRoom HydraLair", LevelCreatorRoomPrefab::HydraLair,
     "Hydra Lair", 82.0f, engine::Color(0.8f, 1.0f, 0.7f, 1.0f),
     engine::Color(0.1f, 0.2f, 0.05f, 0.8f)},
    {templates::kCtfRoom, "LevelCreatorRoom CTF", LevelCreatorRoomPrefab::CTF, "Capture the Flag",
     130.0f, engine::Color(1.0f, 0.9f, 0.6f, 1.0f), engine::Color(0.3f, 0.2f, 0.05f, 0.8f),
     {templates::kFlagBanner, templates::kQuestGiverApparition}},
    {templates::kDidorRoom, "LevelCreatorRoom Didor", LevelCreatorRoomPrefab::DidorLair,
     "Didor's Hideout", 73.0f, engine::Color(1.0f, 0.7f, 0.7f, 1.0f),
     engine::Color(0.3f, 0.05f, 0.05f, 0.8f)},
    {templates::kKidnappingRoom, "LevelCreatorRoom Kidnapping",
     LevelCreatorRoomPrefab::KidnappingRoom, "The Kidnapping", 98.0f,
     engine::Color(0.9f, 0.8f, 1.0f, 1.0f), engine::Color(0.2f, 0.1f, 0.3f, 0.8f),
     {templates::kKidnappingScene}},
    {templates::kKidnappingBossRoom, "LevelCreatorRoom KidnappingBoss",
     LevelCreatorRoomPrefab::KidnappingBoss, "Save Ashcrondel", 92.0f,
     engine::Color(1.0f, 0.85f, 0.95f, 1.0f), engine::Color(0.3f, 0.1f, 0.2f, 0.8f),
     {templates::kKidnappingBossRoomPiece}},
    {templates::kScreenShotSaturdayRoom, "LevelCreatorRoom SSS",
     LevelCreatorRoomPrefab::ScreenShotSaturday, "Double Trouble", 146.0f,
     engine::Color(1.0f, 1.0f, 0.7f, 1.0f), engine::Color(0.3f, 0.3f, 0.05f, 0.8f),
     {templates::kQuestGiverApparition}},
    {templates::kAttackOfTheZaeriesRoom, "LevelCreatorRoom Zaeries",
     LevelCreatorRoomPrefab::AttackOfTheZaeries, "Attack of the Zaeries", 164.0f,
     engine::Color(0.7f, 0.9f, 1.0f, 1.0f), engine::Color(0.05f, 0.15f, 0.3f, 0.8f),
     {templates::kQuestGiverApparition}},
    {templates::kTimeFluxRoom, "LevelCreatorRoom TimeFlux", LevelCreatorRoomPrefab::TimeFlux,
     "Time Flux", 123.0f, engine::Color(0.8f, 1.0f, 1.0f, 1.0f),
     engine::Color(0.05f, 0.25f, 0.25f, 0.8f), {templates::kQuestGiverApparition}},
    {templates::kVialsRoom, "LevelCreatorRoom Vials", LevelCreatorRoomPrefab::Vials,
     "Mysterious Vials", 138.0f, engine::Color(1.0f, 0.8f, 1.0f, 1.0f),
     engine::Color(0.25f, 0.05f, 0.25f, 0.8f),
     {templates::kLevelUpVial, templates::kLevelUpVial, templates::kLevelUpVial,
      templates::kQuestGiverApparition}},
    // Chests stand along its right end, with no zaerie to spoil the haul.
    {templates::kTreasureShopRoom, "LevelCreatorRoom TreasureShop",
     LevelCreatorRoomPrefab::TreasureShop, "Treasure Shop", 174.0f,
     engine::Color(1.0f, 0.95f, 0.6f, 1.0f), engine::Color(0.3f, 0.25f, 0.0f, 0.8f),
     {templates::kTreasureShopPlaceholder, templates::kTreasureChest, templates::kTreasureChest}},
    // The lady and the old man at the top of the finale's stair, where the last wave comes.
    {templates::kFinaleRoom, "LevelCreatorRoom Finale", LevelCreatorRoomPrefab::Finale, "The Finale",
     65.0f, engine::Color(1.0f, 0.75f, 0.75f, 1.0f), engine::Color(0.25f, 0.0f, 0.05f, 0.8f),
     {templates::kFinaleRoomPiece}},
    // The way down to Didor: a plain room of the run with the shaft at its right end.
    {templates::kElevatorShaftRoom, "LevelCreatorRoom ElevatorShaft", LevelCreatorRoomPrefab::Forest,
     "", 104.0f, engine::Color::white(), engine::Color(0.15f, 0.15f, 0.2f, 0.8f)},
};
// clang-format on

engine::GameObject* BuildPassage(const char* name, LevelCreatorPassageSide side, bool leadsBack) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->SetTag(tags::kPassage);
  auto* passage = root->AddComponent<LevelCreatorPassage>();
  passage->side = side;
  passage->createSisterPassageFromPreviousRoom = leadsBack;
  return root;
}

// A room's music: a slow looping drone.
void AddMusic(engine::GameObject* root, LevelCreatorRoom& room, const std::string& name,
              float frequency) {
  auto* music = root->AddComponent<engine::AudioSource>();
  music->SetPlayOnAwake(false);
  music->SetLoop(true);
  constexpr float kDroneSeconds = 4.0f;
  constexpr float kDroneGain = 0.25f;
  room.possibleMusicClips.push_back(
      engine::AudioClip::Create(name + " Music", {.waveform = engine::AudioWaveform::Triangle,
                                                  .frequency = frequency,
                                                  .length = kDroneSeconds,
                                                  .attack = 0.5f,
                                                  .release = 0.5f,
                                                  .gain = kDroneGain}));
}

// The hydra lair: the water pit and its three hydras are laid out to the right of the generated
// floor, before the exits, so that the Right exit leaves from beyond the pit. It holds no
// monsters and no traps of its own (chosen: the hydras are the fight), and its chests are the
// boss-locked ones the pit brings.
void SetUpHydraLair(HydraLairRoom& lair) {
  lair.monstersToSpawn = kNoMonsters;
  lair.spawnTraps = false;
  // The lair plays its own music loop and fanfare.
  lair.possibleMusicClips.clear();
  lair.requiredObjects = {engine::Resources::Load(templates::kHydraLairPlaceholder),
                          engine::Resources::Load(templates::kPassageLeft),
                          engine::Resources::Load(templates::kPassageRight)};
  lair.grimeContainerPrefab = engine::Resources::Load(templates::kHydraGrimeContainer);
  lair.grimeOnBlocksPrefab = engine::Resources::Load(templates::kHydraGrimeOnBlocks);
  lair.managerPrefab = engine::Resources::Load(templates::kHydraManager);
  lair.splashCreatorPrefab = engine::Resources::Load(templates::kHydraSplashCreator);
  lair.waterBubblesPrefab = engine::Resources::Load(templates::kHydraWaterBubbles);
  lair.waterContainerPrefab = engine::Resources::Load(templates::kHydraWaterContainer);
  lair.waterSurfacePoppingPrefab = engine::Resources::Load(templates::kHydraWaterSurfacePopping);
  lair.fadeToBlackPrefab = engine::Resources::Load(templates::kHydraFadeToBlack);
  lair.waterGlowPrefab = engine::Resources::Load(templates::kHydraWaterGlow);
  lair.hydraPrefab = engine::Resources::Load(templates::kHydra);
  lair.waterDamageTriggerPrefab = engine::Resources::Load(templates::kHydraWaterDamageTrigger);
  lair.wallBlockPrefab = engine::Resources::Load(templates::kWall);
}

const char* SetPieceOf(const RoomLook& look) {
  if (look.prefab == LevelCreatorRoomPrefab::DidorLair) return templates::kDidorLairMarker;
  if (std::string(look.path) == templates::kElevatorShaftRoom) {
    return templates::kElevatorShaftMarker;
  }
  return nullptr;
}

engine::GameObject* BuildRoom(const RoomLook& look) {
  engine::GameObject* root = engine::GameObject::Create(look.objectName);
  HydraLairRoom* lair = look.prefab == LevelCreatorRoomPrefab::HydraLair
                            ? root->AddComponent<HydraLairRoom>()
                            : nullptr;
  LevelCreatorRoom* room = lair ? lair : root->AddComponent<LevelCreatorRoom>();
  room->prefab = look.prefab;
  room->roomName = look.roomName;
  room->roomType = LevelCreatorRoomType::DrunkenWalk;
  room->monstersToSpawn = kMonstersFollowRoomNumber;
  room->spawnTraps = true;
  room->allowShrines = true;
  room->subtitleTextColor = look.subtitleText;
  room->subtitleBackgroundColor = look.subtitleBackground;
  // A chest may stand in every generated room; its own rule decides whether it does.
  room->requiredObjects = {engine::Resources::Load(templates::kPassageLeft),
                           engine::Resources::Load(templates::kPassageRight),
                           engine::Resources::Load(templates::kTreasureChest)};
  for (const char* piece : look.pieces) {
    engine::GameObject* prefab = engine::Resources::Load(piece);
    // A set piece that lays out ground comes first, so the exits leave from its floor.
    const bool laysGround = piece == std::string_view(templates::kKidnappingScene) ||
                            piece == std::string_view(templates::kKidnappingBossRoomPiece) ||
                            piece == std::string_view(templates::kFinaleRoomPiece);
    if (laysGround) {
      room->requiredObjects.insert(room->requiredObjects.begin(), prefab);
    } else {
      room->requiredObjects.push_back(prefab);
    }
  }
  // The forest rooms carry a teleport pad, so a hero can go home and come back to the last
  // forest he stood in. And one hides a lit bomb somewhere on its floor (chosen): it goes off a
  // few seconds after the room shows, so a hero who finds it keeps his distance or lures
  // monsters to it.
  if (look.prefab == LevelCreatorRoomPrefab::Forest) {
    room->requiredObjects.push_back(engine::Resources::Load(templates::kWaypoint));
    room->requiredObjects.emplace_back(engine::Resources::Load(templates::kBomb));
  }
  AddMusic(root, *room, look.objectName, look.musicFrequency);
  if (lair) SetUpHydraLair(*lair);
  // The set pieces that fill a room's right end go before its Right exit, which then leaves
  // from them.
  // Chosen: Didor is the whole fight of its hideout.
  if (look.prefab == LevelCreatorRoomPrefab::DidorLair) room->monstersToSpawn = kNoMonsters;
  if (const char* setPiece = SetPieceOf(look)) {
    room->requiredObjects.insert(room->requiredObjects.begin() + 1,
                                 engine::Resources::Load(setPiece));
  }
  if (look.prefab == LevelCreatorRoomPrefab::TimeFlux) {
    root->AddComponent<TimeScaleFluctuator>()->music = root->GetComponent<engine::AudioSource>();
  }
  // Copies start switched off: the room wakes when the reveal shows it, after it is registered,
  // so its save rule looks at the room the party just left.
  root->SetActive(false);
  return root;
}

engine::GameObject* BuildWaypoint() {
  // A glowing disc on the floor of its cell with a swirl above it; sizes chosen to fill most of a
  // cell (3 units) and to catch a hero standing on it.
  constexpr float kFloorY = -1.5f;
  constexpr int kPadSortingOrder = 4;
  engine::GameObject* root = engine::GameObject::Create("Waypoint");
  root->SetTag(tags::kWaypoint);
  // On the layer where a hero looks for things to interact with.
  root->SetLayer(layers::kInteractive);
  auto* trigger = root->AddComponent<engine::BoxCollider2D>();
  trigger->SetIsTrigger(true);
  trigger->SetSize({2.4f, 1.5f});
  trigger->SetOffset({0.0f, kFloorY + 0.75f});

  engine::GameObject* disc = engine::GameObject::Create("Disc", root);
  disc->transform()->SetLocalPosition({0.0f, kFloorY + 0.15f, 0.0f});
  auto* discLook = disc->AddComponent<engine::SpriteRenderer>();
  discLook->SetSprite(engine::Sprite::Ellipse({2.4f, 0.4f}, engine::Color(0.35f, 0.85f, 1.0f, 0.9f))
                          .Named("WaypointDisc"));
  discLook->SetSortingOrder(kPadSortingOrder);

  engine::GameObject* pattern = engine::GameObject::Create("Pattern", root);
  pattern->transform()->SetLocalPosition({0.0f, kFloorY + 0.9f, 0.0f});
  auto* swirl = pattern->AddComponent<engine::SpriteRenderer>();
  swirl->SetSprite(engine::Sprite::Triangle({1.2f, 1.2f}, engine::Color(0.6f, 0.95f, 1.0f, 0.35f))
                       .Named("WaypointSwirl"));
  swirl->SetSortingOrder(kPadSortingOrder);

  auto sound = [root](const char* name, float from, float to) {
    auto* source = engine::GameObject::Create(name, root)->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(
        engine::AudioClip::Create(name, {.frequency = from, .endFrequency = to, .length = 0.6f}));
    return source;
  };
  auto* pad = root->AddComponent<Waypoint>();
  pad->pattern = pattern;
  pad->arrivalSound = sound("ArrivalSound", 330.0f, 990.0f);
  pad->departureSound = sound("DepartureSound", 990.0f, 330.0f);
  return root;
}

}  // namespace

engine::GameObject* BuildHomeTownRoom() {
  engine::GameObject* root = engine::GameObject::Create("LevelCreatorRoom Encampment");
  auto* room = root->AddComponent<LevelCreatorRoom>();
  room->prefab = LevelCreatorRoomPrefab::Encampment;
  room->roomName = "Home";
  room->roomType = LevelCreatorRoomType::HomeTown;
  room->monstersToSpawn = kNoMonsters;
  room->spawnTraps = false;
  room->allowShrines = false;
  // The town's ground comes first, so its exit leaves from the town's right-most floor.
  room->requiredObjects = {engine::Resources::Load(templates::kVialsArea),
                           engine::Resources::Load(templates::kPassageRight)};
  AddMusic(root, *room, "Encampment", 196.0f);
  return root;
}

void RegisterRoomTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kPassageRight, [] {
    return BuildPassage("LevelCreatorPassage Right", LevelCreatorPassageSide::Right, false);
  });
  resources.RegisterTemplate(templates::kPassageLeft, [] {
    return BuildPassage("LevelCreatorPassage Left", LevelCreatorPassageSide::Left, true);
  });
  resources.RegisterTemplate(templates::kWaypoint, BuildWaypoint);
  // Markers whose tag tells the room builder which set piece to lay out.
  const std::pair<const char*, const char*> markers[] = {
      {templates::kVialsArea, "VialsArea"},
      {templates::kKidnappingScene, "KidnappingScene"},
      {templates::kKidnappingBossRoomPiece, "KidnappingBossRoom"},
      {templates::kFinaleRoomPiece, "FinaleRoom"},
      {templates::kMerchantJailPlaceholder, "MerchantJailPlaceholder"},
      {templates::kTreasureShopPlaceholder, "TreasureShopPlaceholder"},
      {templates::kDidorLairMarker, "DidorLair"},
      {templates::kElevatorShaftMarker, "ElevatorShaft"},
  };
  for (const auto& [path, tag] : markers) {
    resources.RegisterTemplate(path, [tag] {
      engine::GameObject* marker = engine::GameObject::Create(tag);
      marker->SetTag(tag);
      return marker;
    });
  }
  for (const RoomLook& look : kRooms) {
    resources.RegisterTemplate(look.path, [&look] { return BuildRoom(look); });
  }
  resources.RegisterTemplate(templates::kEncampmentRoom, BuildHomeTownRoom);
}

}  // namespace game
