// The room builder's set pieces on the way to Didor: its arena and the elevator shaft above it.

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/Elevator.h"
#include "game/dungeon/ElevatorDoor.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/MyUI.h"
#include "game/progression/Punisher.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Didor.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Where the boss stands before it is moved onto a flight point.
constexpr float kDidorStartColumns = 5.0f;
// The backdrop and the lights hang over the arena's middle.
const Vector2 kArenaMiddle{5.5f, 0.5f};
constexpr float kDoorTurn = 270.0f;
// World units by which each door is shifted from its cell towards the shaft: rightwards for the
// top door in column 1, leftwards for the bottom door in column 5, as the shaft fills columns 2 to
// 4.
constexpr float kDoorInset = 1.222f;
// Rows 0 down to -19, so the shaft has one more row of floor below kShaftBottomRow.
constexpr int kShaftRows = 20;
// The car stops at the floor of the shaft's top row and of this row.
constexpr int kShaftBottomRow = -18;

// The arena, in the order its cells are laid: each band of rows spans some columns, and
// makes flight points over a narrower run of columns with extra points at its ends.
struct ArenaBand {
  int firstColumn;
  int lastColumn;
  std::vector<int> rows;
  // A first column of 0 with a last of -1 is an empty run: the band's columns all lie past its
  // end, so the band gets floor but no flight points.
  int firstFlightColumn;
  int lastFlightColumn;
  // The row that gets one more point beside each end of its flight run.
  int endPointsRow;
};

// Matches no row in kArena, so a band that carries it gets no extra end points.
constexpr int kNoRow = std::numeric_limits<int>::min();

// clang-format off
const ArenaBand kArena[] = {
    {4, 7, {5}, 0, -1, kNoRow},
    {2, 9, {3, 4}, 4, 7, 3},
    {1, 10, {-1, 0, 1, 2}, 2, 9, kNoRow},
    {2, 9, {-2, -3}, 4, 7, -2},
    {4, 7, {-4}, 0, -1, kNoRow},
};
// clang-format on

int PlayerCount(const Hero* hero) {
  // The hero's own game info is preferred; the global one stands in when a link to it is null, and
  // with neither the count is 1.
  const GameInfo* game =
      hero && hero->ui && hero->ui->gameInfo ? hero->ui->gameInfo.get() : GameInfo::global.get();
  return game ? static_cast<int>(game->heroes.size()) : 1;
}

bool NoChestsThisRun(const Hero* hero) {
  const Punishments* p = Punisher::RunPunishmentsOf(hero);
  return p && p->NoTreasureChests();
}

// The chests' columns by the number of players; more than four get none.
std::vector<float> ChestColumns(int players) {
  // The columns lie one apart and centred on 5.5, the arena's middle column; they stay within 4 to
  // 7, the floor of the bottom row where the chests go.
  switch (players) {
    case 1:
      return {5.5f};
    case 2:
      return {5.0f, 6.0f};
    case 3:
      return {4.5f, 5.5f, 6.5f};
    case 4:
      return {4.0f, 5.0f, 6.0f, 7.0f};
    default:
      return {};
  }
}

}  // namespace

// The boss is made first because the arena loop hands it its flight points; chests, backdrop and
// lights follow, and the boss is moved onto a point once the list is filled. Without the boss's
// template or component the method stops before any floor is laid.
void RoomCreator::PlaceDidorLair() {
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  engine::GameObject* didorPrefab = prefabs ? prefabs->didor() : nullptr;
  if (!didorPrefab) return;
  const int players = PlayerCount(hero.get());
  engine::GameObject* boss =
      PlaceCopy(didorPrefab, CellPosition(spawnableVector + Vector2(kDidorStartColumns, 0.0f)));
  didor = boss->GetComponent<Didor>();
  if (!didor) return;
  didor->hero = hero;
  didor->baseDamage = lc->didorStats.damage;
  didor->maxHealth = lc->didorStats.health * players;
  didor->health = didor->maxHealth;
  didor->isAlive = true;

  const Vector2 a = lc->GetRightMostSpawnableVector();
  spawnableVector = a;
  // As in the hydra's lair, no zaerie hides in the boss's arena (chosen).
  spawnZaeries = false;
  // Floor is laid for the band's whole width, flight points for the narrower run. In row 3 the
  // floor spans columns 2 to 9, columns 4 to 7 get a point each, and the end columns 4 and 7 add
  // one more at 3 and 8; row 4 gets just 4 to 7.
  for (const ArenaBand& band : kArena) {
    for (col = band.firstColumn; col <= band.lastColumn; ++col) {
      for (int r : band.rows) {
        row = r;
        const Vector2 cell = a + Vector2(static_cast<float>(col), static_cast<float>(row));
        lc->floorVectors.push_back(cell);
        if (col < band.firstFlightColumn || col > band.lastFlightColumn) continue;
        didor->CreateWaypointAtPosition(CellPosition(cell));
        if (row != band.endPointsRow) continue;
        if (col == band.firstFlightColumn) {
          didor->CreateWaypointAtPosition(
              CellPosition(a + Vector2(static_cast<float>(band.firstFlightColumn - 1),
                                       static_cast<float>(row))));
        } else if (col == band.lastFlightColumn) {
          didor->CreateWaypointAtPosition(CellPosition(
              a + Vector2(static_cast<float>(band.lastFlightColumn + 1), static_cast<float>(row))));
        }
      }
    }
  }

  // prefabs is not null here, since without it there would have been no boss template.
  engine::GameObject* chestPrefab = prefabs->treasureChest();
  if (!NoChestsThisRun(hero.get()) && chestPrefab) {
    for (float column : ChestColumns(players)) {
      engine::GameObject* copy =
          PlaceCopy(chestPrefab, CellPosition(a + Vector2(column, -4.0f)) -
                                     Vector3(0.0f, kStandOnCellOffset, 0.0f));
      auto* chest = copy->GetComponent<TreasureChest>();
      if (!chest) continue;
      chest->lockedByBoss = true;
      didor->treasureChests.emplace_back(chest);
      chest->Init(hero.get());
    }
  }

  const Vector3 middle = CellPosition(a + kArenaMiddle);
  if (engine::GameObject* backdrop = prefabs->didorLairBackground()) {
    didorLairBackground = PlaceCopy(backdrop, middle);
    didorLairBackground->transform()->SetEulerAngles(
        {0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
  }
  if (engine::GameObject* lights = prefabs->didorLairLights()) {
    didorLairLights = PlaceCopy(lights, middle);
  }

  // Until now the boss stood where it was first copied. With flight points in its list it jumps to
  // a random one and asks for a target; with none it stays put.
  if (!didor->waypoints.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(didor->waypoints.size()));
    if (const engine::GameObject* point = didor->waypoints[static_cast<size_t>(pick)].get()) {
      didor->transform()->SetPosition(point->transform()->position());
    }
    didor->SetNewTargetPosition();
  }
  RemoveStandingCell(a);
}

// Lays the floor of a three-column shaft, then its car and two doors, and records the exit cell by
// the bottom door. A missing car or door template leaves out just that piece, and the floor and
// exit are still made.
void RoomCreator::PlaceElevatorShaft() {
  PrefabMaster* prefabs =
      lc->prefabMaster ? lc->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (!prefabs) return;
  const Vector2 a = lc->GetRightMostSpawnableVector();
  spawnableVector = a;
  for (const Vector2 offset :
       {Vector2(2.0f, 1.0f), Vector2(3.0f, 1.0f), Vector2(4.0f, 1.0f), Vector2(1.0f, 0.0f)}) {
    lc->floorVectors.push_back(a + offset);
  }
  for (shaftRow = 0; shaftRow > -kShaftRows; --shaftRow) {
    for (int column = 2; column <= 4; ++column) {
      lc->floorVectors.push_back(a +
                                 Vector2(static_cast<float>(column), static_cast<float>(shaftRow)));
    }
  }

  if (engine::GameObject* carPrefab = prefabs->elevator()) {
    engine::GameObject* car =
        PlaceCopy(carPrefab, CellPosition(a + Vector2(3.0f, -1.0f)) + Vector3(0.0f, 1.0f, 0.0f));
    elevator = car->GetComponent<Elevator>();
  }
  engine::GameObject* doorPrefab = prefabs->elevatorDoor();
  // Returns null when the template or its component is missing. A call that makes a copy
  // overwrites elevatorDoor, which therefore ends up on the bottom door.
  auto placeDoor = [&](Vector2 cell, float dx, bool open) -> ElevatorDoor* {
    if (!doorPrefab) return nullptr;
    engine::GameObject* copy = PlaceCopy(doorPrefab, CellPosition(cell) + Vector3(dx, 0.0f, 0.0f));
    copy->transform()->SetEulerAngles({0.0f, 0.0f, kDoorTurn});
    elevatorDoor = copy->GetComponent<ElevatorDoor>();
    if (!elevatorDoor) return nullptr;
    if (open) {
      elevatorDoor->InitOpen();
    } else {
      elevatorDoor->InitClosed();
    }
    return elevatorDoor.get();
  };
  ElevatorDoor* top = placeDoor(a + Vector2(1.0f, 0.0f), kDoorInset, true);
  ElevatorDoor* bottom =
      placeDoor(a + Vector2(5.0f, static_cast<float>(kShaftBottomRow)), -kDoorInset, false);
  if (elevator) {
    elevator->topDoor = top;
    elevator->bottomDoor = bottom;
  }

  // Column 5 is just right of the shaft, in the bottom door's row; the cell becomes floor too, so
  // the exit joins the shaft.
  elevatorPassageVector = a + Vector2(5.0f, static_cast<float>(kShaftBottomRow));
  lc->floorVectors.push_back(elevatorPassageVector);
  hasElevatorPassageVector = true;
  RemoveStandingCell(a);
}

}  // namespace game
