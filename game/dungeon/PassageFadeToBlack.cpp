/*
 * Takes the party out of one room and into the next in two steps. A touch on the trigger runs
 * ProcessTrigger, which checks that the exit may be used, then prepares either the container that
 * is already built or a fresh copy of a room template. It leaves what the second step needs on the
 * LevelCreator and schedules a call by name. After the fade time, SwitchLevel or LoadNewLevel
 * hands over to the sequencer, which reads its own fields. The sequencer's state is shared with
 * other exits and has to be Idle for a touch to count.
 */
#include "game/dungeon/PassageFadeToBlack.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Resources.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/IntermissionText.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorPassage.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// The black fade, then the sequencer's pause before it builds.
constexpr float kFadeThenCreate = BigBlackScreenOverlay::duration + LevelCreator::creationDelay;

// The collider may belong to the hero's own object or to a part below it, so the parents are
// searched second. The tag is tested on the touched object itself: an untagged part of a hero does
// not open the exit.
Hero* HeroOf(const engine::Collider2D& collider) {
  engine::GameObject* go = collider.gameObject();
  if (!go->CompareTag(tags::kHero)) return nullptr;
  if (Hero* hero = go->GetComponent<Hero>()) return hero;
  return go->GetComponentInParent<Hero>();
}

// The list is handed out by reference, so without a GameInfo it has to be a static empty one; a
// local vector would be gone by the time the caller reads it.
const std::vector<engine::Ref<Hero>>& AllHeroes() {
  static const std::vector<engine::Ref<Hero>> none;
  return GameInfo::global ? GameInfo::global->heroes : none;
}

engine::GameObject* RoomOf(LevelCreatorRoom* room) {
  return room ? room->gameObject() : nullptr;
}

// The template of each kind of room; none for the kinds that have no template.
engine::GameObject* TemplateFor(const PrefabMaster& prefabs, LevelCreatorRoomPrefab kind) {
  switch (kind) {
    case LevelCreatorRoomPrefab::Encampment:
      return prefabs.encampmentRoom();
    case LevelCreatorRoomPrefab::Forest:
      return prefabs.forestRoom();
    case LevelCreatorRoomPrefab::HydraLair:
      return prefabs.hydraLairRoom();
    case LevelCreatorRoomPrefab::CTF:
      return prefabs.ctfRoom();
    case LevelCreatorRoomPrefab::DidorLair:
      return prefabs.didorRoom();
    case LevelCreatorRoomPrefab::KidnappingRoom:
      return RoomOf(prefabs.kidnappingRoom());
    case LevelCreatorRoomPrefab::KidnappingBoss:
      return RoomOf(prefabs.kidnappingBossRoom());
    case LevelCreatorRoomPrefab::ScreenShotSaturday:
      return RoomOf(prefabs.screenShotSaturdayRoom());
    case LevelCreatorRoomPrefab::AttackOfTheZaeries:
      return RoomOf(prefabs.attackOfTheZaeriesRoom());
    case LevelCreatorRoomPrefab::TimeFlux:
      return RoomOf(prefabs.timeFluxRoom());
    case LevelCreatorRoomPrefab::Vials:
      return RoomOf(prefabs.vialsRoom());
    case LevelCreatorRoomPrefab::TreasureShop:
      // Loaded by path on request instead of being held by the PrefabMaster. A null result makes
      // MakeNextRoom fall back to a Forest room.
      return engine::Resources::TryLoad(templates::kTreasureShopRoom);
    case LevelCreatorRoomPrefab::Finale:
      return RoomOf(prefabs.finaleRoom());
  }
  return nullptr;
}

}  // namespace

// Invoke finds its target through these strings, so renaming a method means changing both the
// entry here and the text used in ProcessTrigger.
const engine::MethodTable& PassageFadeToBlack::Methods() const {
  static const engine::MethodTable table{
      engine::Method("ShowIntermission", &PassageFadeToBlack::ShowIntermission),
      engine::Method("LoadNewLevel", &PassageFadeToBlack::LoadNewLevel),
      engine::Method("SwitchLevel", &PassageFadeToBlack::SwitchLevel),
  };
  return table;
}

void PassageFadeToBlack::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

// The tests that can refuse the exit, the making of the room included, come before the first
// change to the sequencer, so a refused touch leaves its state as it was. A lone hero skips the
// party test.
void PassageFadeToBlack::ProcessTrigger(engine::Collider2D& other) {
  Hero* hero = HeroOf(other);
  if (!hero) return;
  LevelCreator* levelCreator = hero->levelCreator.get();
  // Idle works as a lock: once a touch has set CreatingLevel below, a second hero or another exit
  // of the same sequencer stops here instead of starting a second room.
  if (!levelCreator || levelCreator->state != LevelCreatorState::Idle) return;
  // The whole party leaves together; the last one to walk in takes everybody along.
  if (AllHeroes().size() >= 2 && !WholePartyIsInside(*hero->gameObject())) return;
  if (!passage) return;
  if (passage->nextRoom && passage->nextRoom->hasBeenEmptied) {
    engine::Log("This passage's room has been emptied and is inaccessible.");
    return;
  }

  const bool roomBehindIsBuilt = static_cast<bool>(passage->nextLevelContainer);
  engine::GameObject* newRoom = nullptr;
  if (!roomBehindIsBuilt) {
    // Made before anything changes: an exit that has nowhere to lead stays open for nothing
    // rather than leaving the party behind a black screen.
    newRoom = MakeNextRoom(*levelCreator);
    if (!newRoom) return;
  }

  levelCreator->state = LevelCreatorState::CreatingLevel;
  // The marker is used up here and takes the place of the overlay for this exit. The delays below
  // are the same with or without the overlay.
  if (engine::GameObject* marker = engine::GameObject::FindWithTag(tags::kQuickRestart)) {
    engine::Object::Destroy(marker);
  } else if (hero->ui && hero->ui->bigBlackScreenOverlay) {
    hero->ui->bigBlackScreenOverlay->ShowOverlay();
  }

  if (roomBehindIsBuilt) {
    levelCreator->containerToEnable = passage->nextLevelContainer.get();
    LevelCreatorPassage* arrival = passage->sisterPassage.get();
    levelCreator->passageHeroIsEntering = arrival;
    levelCreator->waypointHeroIsEntering = nullptr;
    // With no sister passage, or one that has no exit trigger, this is null, and the loop below
    // then clears the point the heroes carried over from an earlier room.
    engine::GameObject* souls =
        arrival && arrival->fadeToBlack ? arrival->fadeToBlack->soulPoint.get() : nullptr;
    for (const engine::Ref<Hero>& each : AllHeroes()) {
      if (each) each->soulPassagePoint = souls;
    }
    Invoke("SwitchLevel", kFadeThenCreate);
  } else {
    levelCreator->containerToEnable = nullptr;
    // MakeNextRoom refuses an original that has no LevelCreatorRoom, so its copy has one to hand
    // over here.
    levelCreator->roomToCreate = newRoom->GetComponent<LevelCreatorRoom>();

    // With 4 rooms created now and 10 cleared in the previous game the number is 14. If 14 is in
    // the list, it is erased and the enemies level up, so one entry cannot raise them twice.
    // Saturating keeps a huge carried-over count from wrapping to a negative number.
    const int roomNumber =
        engine::Mathf::SaturatingAdd(static_cast<int>(levelCreator->roomsCreated.size()),
                                     levelCreator->roomsClearedInPreviousGame);
    std::vector<int>& levelUps = levelCreator->roomNumbersToLevelUpEnemyStats;
    const auto due = std::find(levelUps.begin(), levelUps.end(), roomNumber);
    if (due != levelUps.end()) {
      levelUps.erase(due);
      levelCreator->LevelUpEnemyStats();
    }

    // The flag is tested whether or not a level-up was due just now, and cleared at once so that
    // the next exit does not repeat the message.
    if (levelCreator->needToSayThatEnemiesAreStronger) {
      levelCreator->needToSayThatEnemiesAreStronger = false;
      // The text comes 0.1 seconds after the fade, and the build is held back by 2.6 seconds
      // beyond its usual time. That leaves the text 2.5 seconds plus the creation delay before
      // building starts.
      Invoke("ShowIntermission", BigBlackScreenOverlay::duration + kIntermissionShowDelay);
      Invoke("LoadNewLevel", kFadeThenCreate + kIntermissionBuildDelay);
    } else {
      Invoke("LoadNewLevel", kFadeThenCreate);
    }
  }
  // Once per visit: the sequencer opens it again when the party comes back through it.
  SetColliderEnabled(false);
}

// The entering hero counts as inside without a test, and empty entries are skipped. Each other
// hero has to overlap the trigger's bounds or stand in the corridor beyond it; the first who does
// neither keeps the exit shut. A missing box, on the exit or on a hero, also counts as not inside.
bool PassageFadeToBlack::WholePartyIsInside(const engine::GameObject& enteringHero) const {
  const auto* exit = GetComponent<engine::BoxCollider2D>();
  if (!exit) return false;
  const engine::Bounds area = exit->bounds();
  for (const engine::Ref<Hero>& each : AllHeroes()) {
    if (!each || each->gameObject() == &enteringHero) continue;
    const auto* body = each->GetComponent<engine::BoxCollider2D>();
    if (!body) return false;
    if (!body->bounds().Intersects(area) && !IsPastTheTrigger(*each->gameObject())) return false;
  }
  return true;
}

// A party walks on through the trigger to the corridor's dead end, so the heroes in front have
// left the trigger by the time the last one walks in; they still stand in the exit.
bool PassageFadeToBlack::IsPastTheTrigger(const engine::GameObject& hero) const {
  const auto* exit = GetComponent<engine::BoxCollider2D>();
  if (!exit) return false;
  // The trigger's local up points out of the room; its size is across by along.
  const engine::Vector3 at = transform()->InverseTransformPoint(hero.transform()->position());
  const engine::Vector2 size = exit->size();
  const engine::Vector2 centre = exit->offset();
  const float along = at.y - centre.y;
  // For a trigger of size 4 by 2 with no offset, a hero passes up to 2 to either side and from 0
  // to 3 along: 1 to the trigger's edge, then one trigger length of 2 beyond it. Starting at 0
  // leaves out the half toward the room, where the overlap test decides.
  return std::abs(at.x - centre.x) <= 0.5f * size.x && along >= 0.0f &&
         along <= (0.5f + kCorridorCellsPastTheTrigger) * size.y;
}

engine::GameObject* PassageFadeToBlack::MakeNextRoom(LevelCreator& levelCreator) const {
  const PrefabMaster* prefabs =
      levelCreator.prefabMaster ? levelCreator.prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (!prefabs) {
    engine::LogError("ERROR: No PrefabMaster to make the next room from");
    return nullptr;
  }
  const LevelCreatorRoom* next = passage->nextRoom.get();
  // A passage with no next room planned leads to a Forest room.
  const LevelCreatorRoomPrefab kind = next ? next->prefab : LevelCreatorRoomPrefab::Forest;
  engine::GameObject* original = TemplateFor(*prefabs, kind);
  // A sequence's own plain room (the elevator shaft on the way to Didor) is of the Forest kind
  // but is built from its own template.
  if (kind == LevelCreatorRoomPrefab::Forest && next && next->gameObject()->isTemplate()) {
    original = next->gameObject();
  }
  if (!original) {
    // Kinds without a room of their own lead into a plain Forest room.
    engine::LogWarning("WARNING: No room template for room kind " +
                       std::to_string(static_cast<int>(kind)) + "; building a Forest room");
    original = prefabs->forestRoom();
  }
  // Tested after all the choices above, because ProcessTrigger relies on the component whichever
  // template was picked. Returning null keeps the party where it is.
  if (!original || !original->GetComponent<LevelCreatorRoom>()) {
    engine::LogError("ERROR: No Forest room template to build the next room from");
    return nullptr;
  }
  return engine::Instantiate(original, levelCreator.transform());
}

void PassageFadeToBlack::ShowIntermission() {
  Hero* first = Hero::GetHero();
  if (!first || !first->ui || !first->ui->intermissionText) return;
  first->ui->intermissionText->ShowText(
      LanguageManager::GetString("Intermission_YourEnemiesGrowStronger"));
}

// Invoke passes no arguments, so the first hero is looked up again once the delay is over. If that
// hero or its sequencer is gone by then, nothing is built.
void PassageFadeToBlack::LoadNewLevel() {
  Hero* first = Hero::GetHero();
  if (first && first->levelCreator) first->levelCreator->CreateNewLevel();
}

void PassageFadeToBlack::SwitchLevel() {
  Hero* first = Hero::GetHero();
  if (first && first->levelCreator) first->levelCreator->SwitchLevel();
}

// The trigger opens even when the room behind has been emptied; ProcessTrigger turns the party
// away in that case, and the block shows why.
void PassageFadeToBlack::OnEnable() {
  SetColliderEnabled(true);
  if (passage && passage->nextRoom && passage->nextRoom->hasBeenEmptied && lockedBlockCantGoBack) {
    lockedBlockCantGoBack->SetActive(true);
  }
}

void PassageFadeToBlack::SetColliderEnabled(bool on) {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void PassageFadeToBlack::DumpFields(engine::Fields& fields) const {
  auto* box = GetComponent<engine::BoxCollider2D>();
  fields.Add("open", box && box->enabled());
}

}  // namespace game
