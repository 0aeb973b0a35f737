/*
 * Lays out a room's floor, holds its decals to the player's limit, and records and saves progress
 * when the room starts. CreateFloorVectors picks a layout that fills floorVectors, derives
 * spawnableVectors from it and sets hasBeenCreated last. The random layout calls AddShrines first,
 * because each shrine put into requiredObjects enlarges the floor. The save made on Start judges
 * the second newest room in the level creator's list, not the newest. The hero at the head of
 * GameInfo's list supplies the decal limit, the console's shrine switch and the point that souls
 * move to.
 */
#include "game/dungeon/LevelCreatorRoom.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Resources.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/Decal.h"
#include "game/core/hero/Hero.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/CellSet.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Archer.h"
#include "game/progression/ShrineManager.h"
#include "game/progression/Soul.h"
#include "game/savedrun/GameSaver.h"

namespace game {
namespace {

// The walk's direction codes: up, right, down, left.
constexpr engine::Vector2 kWalkSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr engine::Vector2 kBelow{0, -1};
constexpr engine::Vector2 kAbove{0, 1};
// The chance of each shrine try, in draw order.
constexpr float kShrineChances[] = {0.3f, 0.075f};
// The home town's two anchor cells; its set piece lays the real ground.
constexpr engine::Vector2 kHomeTownCells[] = {{0, 0}, {-3, 0}};
constexpr int kPoisonTestWidth = 4;
constexpr int kPoisonTestHeight = 3;
constexpr float kTwoFeelersChance = 0.25f;
// Chosen: far more passes than any real walk needs.
constexpr int kMaxWalkPasses = 1000;

// The sequence a finished room of each kind completes, and whether leaving it saves the run.
struct SaveRule {
  const char* sequenceName;
  bool save;
};

// The two fields are independent: Forest saves without recording a sequence, and a null name means
// there is nothing to record. With no default case, compiler warnings can point at a kind that was
// added without a rule.
SaveRule SaveRuleFor(LevelCreatorRoomPrefab kind) {
  switch (kind) {
    case LevelCreatorRoomPrefab::Encampment:
      return {nullptr, false};
    case LevelCreatorRoomPrefab::Forest:
      return {nullptr, true};
    case LevelCreatorRoomPrefab::HydraLair:
      return {"HydraRoomSequence", true};
    case LevelCreatorRoomPrefab::CTF:
      return {"CTFRoomSequence", true};
    case LevelCreatorRoomPrefab::DidorLair:
      return {"DidorRoomSequence", true};
    case LevelCreatorRoomPrefab::KidnappingRoom:
      return {nullptr, false};
    case LevelCreatorRoomPrefab::KidnappingBoss:
      return {"KidnappingRoomSequence", true};
    case LevelCreatorRoomPrefab::ScreenShotSaturday:
      return {"SSSRoomSequence", true};
    case LevelCreatorRoomPrefab::AttackOfTheZaeries:
      return {"ZaerieRoomSequence", true};
    case LevelCreatorRoomPrefab::TimeFlux:
      return {"TimeFluxRoomSequence", true};
    case LevelCreatorRoomPrefab::Vials:
      return {"VialsRoomSequence", true};
    case LevelCreatorRoomPrefab::TreasureShop:
      return {"TreasureShopRoomSequence", true};
    // Recorded so that a resumed run does not offer the story's end a second time.
    case LevelCreatorRoomPrefab::Finale:
      return {"FinaleRoomSequence", true};
  }
  // Reached only by a value outside the enumerators, which then neither records nor saves.
  return {nullptr, false};
}

// Null means there is no GameInfo or no hero in its list, so callers check the result. Unlike the
// search in SaveGameIfNeeded, this does not ask whether the hero is alive.
Hero* FirstHero() {
  if (!GameInfo::global || GameInfo::global->heroes.empty()) return nullptr;
  return GameInfo::global->heroes.front().get();
}

}  // namespace

void LevelCreatorRoom::Awake() {
  if (possibleMusicClips.empty()) return;
  // The upper bound is exclusive, so three clips give 0, 1 or 2. An empty list has already
  // returned, which keeps the index valid and leaves the source's own clip in place.
  const int pick = engine::Random::Range(0, static_cast<int>(possibleMusicClips.size()));
  if (auto* music = GetComponent<engine::AudioSource>()) {
    music->SetClip(possibleMusicClips[static_cast<size_t>(pick)]);
  }
}

void LevelCreatorRoom::DumpFields(engine::Fields& fields) const {
  fields.Add("prefab", static_cast<int>(prefab));
  fields.Add("roomName", roomName);
  fields.Add("roomType", static_cast<int>(roomType));
  fields.Add("hasBeenCreated", hasBeenCreated);
  fields.Add("hasBeenEmptied", hasBeenEmptied);
  fields.Add("floorVectors", static_cast<int>(floorVectors.size()));
  fields.Add("spawnableVectors", static_cast<int>(spawnableVectors.size()));
  fields.Add("passages", static_cast<int>(passages.size()));
  fields.Add("monstersToSpawn", monstersToSpawn);
  fields.Add("decals", static_cast<int>(decals.size()));
}

void LevelCreatorRoom::Start() {
  SaveGameIfNeeded();
}

void LevelCreatorRoom::Update() {
  LimitDecals();
}

void LevelCreatorRoom::SaveGameIfNeeded() {
  Hero* living = nullptr;
  if (GameInfo::global) {
    for (const engine::Ref<Hero>& hero : GameInfo::global->heroes) {
      // The health and the flag must both agree; one hero who passes is enough to allow the save,
      // and that hero's level creator is the one consulted.
      if (hero && hero->health >= 1 && hero->isAlive) {
        living = hero.get();
        break;
      }
    }
  }
  if (!living) {
    engine::Log("Not saving game because no heroes are alive.");
    return;
  }
  const LevelCreator* levelCreator = living->levelCreator.get();
  // The first room has no room before it to judge. With A, B and C in the list, the size is 3 and
  // index 1 picks B.
  if (!levelCreator || levelCreator->roomsCreated.size() < 2) return;
  const LevelCreatorRoom* examined =
      levelCreator->roomsCreated[levelCreator->roomsCreated.size() - 2].get();
  if (!examined) return;
  const SaveRule rule = SaveRuleFor(examined->prefab);
  // The name goes in before SaveGame runs, so the save can include it. Repeated names are not
  // filtered here.
  if (rule.sequenceName && GameInfo::global) {
    GameInfo::global->roomSequencesCompleted.emplace_back(rule.sequenceName);
  }
  if (rule.save && GameSaver::global) GameSaver::global->SaveGame();
}

void LevelCreatorRoom::LimitDecals() {
  const Hero* hero = FirstHero();
  if (!hero || !hero->levelCreator) return;
  // A negative limit becomes 0 before the cast; cast directly it would turn into a huge size_t and
  // no decal would ever fade.
  const size_t limit = static_cast<size_t>(std::max(0, hero->levelCreator->decalLimit));
  // A decal destroyed with something else (a body part burnt away) no longer counts.
  std::erase_if(decals, [](const engine::Ref<Decal>& decal) { return !decal; });
  while (decals.size() > limit) {
    Decal* oldest = decals.front().get();
    // Dropped from the list before it fades, so the next frame neither counts it nor fades it
    // again. With a limit of 3 and five decals, the two oldest go in one call.
    decals.erase(decals.begin());
    oldest->FadeOut();
  }
}

// Each layout appends to floorVectors without clearing it, so cells already there would become
// part of the new floor.
void LevelCreatorRoom::CreateFloorVectors() {
  switch (roomType) {
    case LevelCreatorRoomType::DrunkenWalk:
      CreateDrunkenWalkFloor();
      break;
    case LevelCreatorRoomType::HomeTown:
      for (engine::Vector2 cell : kHomeTownCells) floorVectors.push_back(cell);
      SetSpawnableVectors();
      hasBeenCreated = true;
      break;
    case LevelCreatorRoomType::PoisonTest:
      // Twelve cells, x from 0 to 3 and y from 0 to 2. Only the four with y at 0 have nothing
      // below them and become standing cells.
      for (int x = 0; x < kPoisonTestWidth; ++x) {
        for (int y = 0; y < kPoisonTestHeight; ++y) {
          floorVectors.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
      }
      SetSpawnableVectors();
      hasBeenCreated = true;
      break;
  }
}

void LevelCreatorRoom::AddShrines() {
  if (!allowShrines || !ShrineManager::Global || !ShrineManager::Global->allowShrines) return;
  const Hero* hero = FirstHero();
  const bool forced =
      hero && hero->ui && hero->ui->devConsole && hero->ui->devConsole->forceShrines;
  for (float chance : kShrineChances) {
    // The draw is made even when the console forces the shrine, so the walk that follows sees
    // the same random numbers either way.
    const float draw = engine::Random::Range(0.0f, 1.0f);
    // Without the console, the first miss ends the tries, so a second shrine needs both draws to
    // succeed: 0.3 times 0.075, or about 2 rooms in 100.
    if (!forced && draw > chance) return;
    // A build without shrines says so once and keeps its rooms plain.
    static bool toldNoShrines = false;
    engine::GameObject* shrine = engine::Resources::TryLoad(templates::kShrine);
    if (!shrine) {
      if (!toldNoShrines) engine::Log("No shrine template in this build: rooms get no shrines.");
      toldNoShrines = true;
      continue;
    }
    requiredObjects.emplace_back(shrine);
  }
}

// Grows the floor from the origin in passes until there are enough standing cells for the
// monsters, the required objects and one more.
void LevelCreatorRoom::CreateDrunkenWalkFloor() {
  floorVectors.emplace_back(0.0f, 0.0f);
  CellSet floor(floorVectors);
  // Must come before the target is worked out, since each shrine adds one to it. With
  // monstersToSpawn.y at 5 and one required object, the target is 5 + 1 + 1 = 7.
  AddShrines();
  const int target = engine::Mathf::RoundToInt(monstersToSpawn.y +
                                               static_cast<float>(requiredObjects.size()) + 1.0f);
  engine::Vector2 resume;
  // A walk almost always spreads sideways within a few passes; the cap only stops a pathological
  // random stream from walking forever.
  int passes = 0;
  while (static_cast<int>(spawnableVectors.size()) < target) {
    if (++passes > kMaxWalkPasses) {
      engine::LogWarning("WARNING: the floor walk stopped short of " + std::to_string(target) +
                         " standing cells");
      break;
    }
    // Each pass starts at the last cell the walk added, so the floor stays connected. A pass adds
    // a full target's worth of cells even when only one more standing cell is needed.
    engine::Vector2 walker = resume;
    int added = 0;
    while (added < target) {
      walker += kWalkSteps[engine::Random::Range(0, 4)];
      // Stepping onto existing floor moves the walker but does not count, so it can cross old
      // ground until it finds a new cell.
      if (!floor.Add(walker)) continue;
      floorVectors.push_back(walker);
      // CTF rooms get a second cell of height along the path. This extra cell does not count
      // towards the pass, and the walk does not resume from it.
      if (prefab == LevelCreatorRoomPrefab::CTF && floor.Add(walker + kAbove)) {
        floorVectors.push_back(walker + kAbove);
      }
      ++added;
      resume = walker;
    }
    // Rebuilt from scratch after each pass because new floor can also take standing cells away:
    // (0, 0) stops being one once (0, -1) is added.
    SetSpawnableVectors();
  }
  hasBeenCreated = true;
}

void LevelCreatorRoom::SetSpawnableVectors() {
  spawnableVectors.clear();
  // A set built once keeps each look below a cell from searching the whole list. It is a snapshot,
  // so this must be called again whenever floorVectors changes.
  const CellSet floor(floorVectors);
  for (engine::Vector2 cell : floorVectors) {
    if (!floor.Contains(cell + kBelow)) spawnableVectors.push_back(cell);
  }
}

// Rolls once and keeps the answer: a nonzero value, whether rolled or set beforehand, is left
// alone. A draw of 0.25 or less gives 2, a higher one gives 1.
void LevelCreatorRoom::SetMaxFeelers() {
  if (maxFeelers != 0) return;
  maxFeelers = engine::Random::Range(0.0f, 1.0f) <= kTwoFeelersChance ? 2 : 1;
}

void LevelCreatorRoom::AddArcherToHiddenArchersList(Archer* archer) {
  if (!archer) return;
  // Adding the same archer again changes nothing, so callers need not keep track of who is listed.
  if (std::find(hiddenArchers.begin(), hiddenArchers.end(), archer) != hiddenArchers.end()) return;
  hiddenArchers.emplace_back(archer);
}

void LevelCreatorRoom::RepositionActiveSouls() {
  const Hero* hero = FirstHero();
  if (!hero || !hero->soulPassagePoint) return;
  const engine::Vector3 point = hero->soulPassagePoint->transform()->position();
  for (engine::GameObject* soul : engine::GameObject::FindGameObjectsWithTag(tags::kSoul)) {
    // The tag alone is not enough: a tagged object without a Soul component stays where it is. The
    // souls that are moved all land on the same point.
    if (soul->GetComponent<Soul>()) soul->transform()->SetPosition(point);
  }
}

}  // namespace game
