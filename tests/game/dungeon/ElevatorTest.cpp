/*
 * Follows one round trip of the elevator in its shaft room. Pressing the interact key at the panel
 * closes the door behind the hero, attaches the hero to the car and, after a delay, moves the car
 * 54 units down, where the other door opens and the hero is released. The test checks the state
 * before, during and after the trip, then that the room's exit lies by the lower door, and finally
 * rides back up.
 */
#include "game/dungeon/Elevator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Resources.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/ElevatorButtonPanel.h"
#include "game/dungeon/ElevatorDoor.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kInteractKey = 'e';

class ElevatorTest : public gametest::GameSceneTest {
 protected:
  // The shaft room, reached as a run reaches it: the town, one room, then the shaft.
  game::Elevator& EnterTheShaft() {
    game::LevelCreator& lc = EnterRoom(game::templates::kElevatorShaftRoom);
    auto* car = lc.currentLevelContainer->GetComponentInChildren<game::Elevator>();
    EXPECT_NE(car, nullptr);
    return *car;
  }
};

TEST_F(ElevatorTest, ThePanelCarriesTheHero54UnitsDownBetweenTheDoorsToTheRoomsWayOn) {
  game::Elevator& car = EnterTheShaft();
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  game::ElevatorButtonPanel& panel = *car.buttonPanel;
  // Both doors are dereferenced throughout the test, so it stops here if either is missing.
  ASSERT_TRUE(car.topDoor && car.bottomDoor);
  EXPECT_TRUE(car.isUp);
  EXPECT_TRUE(car.topDoor->isOpen);
  EXPECT_FALSE(car.bottomDoor->isOpen);

  // The hero walks into the car and stands at the panel.
  game::Hero& hero = *Hero1();
  const engine::Vector3 carAt = car.transform()->position();
  // Puts the hero half a unit left of the panel and one below it; the second that follows lets him
  // settle before his height is recorded.
  hero.transform()->SetPosition(panel.transform()->position() + engine::Vector3(-0.5f, -1.0f, 0));
  harness().StepSeconds(1.0f);
  const float heroTop = hero.transform()->position().y;
  harness().TapKey(kInteractKey);
  // Half a second falls inside kStartDelay: the hero is attached and the door shut, but the car
  // has not moved.
  harness().StepSeconds(0.5f);
  EXPECT_TRUE(hero.transform()->IsChildOf(car.transform())) << "riding";
  EXPECT_FALSE(car.topDoor->isOpen) << "the door behind closes";
  EXPECT_FALSE(panel.panelCollider->enabled()) << "no second press during the trip";
  EXPECT_FLOAT_EQ(car.transform()->position().y, carAt.y) << "still waiting to start";

  // Takes off the 0.5 s already waited, then adds the trip and a 0.4 s margin for the arrival.
  harness().StepSeconds(game::ElevatorButtonPanel::kStartDelay - 0.5f +
                        game::ElevatorButtonPanel::kTripSeconds + 0.4f);
  EXPECT_NEAR(car.transform()->position().y, carAt.y - 54.0f, 1e-3f);
  EXPECT_FALSE(car.isUp);
  EXPECT_TRUE(car.bottomDoor->isOpen);
  EXPECT_FALSE(car.topDoor->isOpen);
  EXPECT_TRUE(panel.panelCollider->enabled());
  EXPECT_FALSE(hero.transform()->IsChildOf(car.transform())) << "let go at the bottom";
  EXPECT_NEAR(hero.transform()->position().y, heroTop - 54.0f, 1.0f);

  // The way on leaves from the bottom of the shaft, past the open door.
  engine::GameObject* exit = gametest::ExitOfCurrentRoom(lc, true);
  ASSERT_NE(exit, nullptr);
  // Accepts an exit between 1 and 7 units below the bottom door.
  EXPECT_NEAR(exit->transform()->position().y, car.bottomDoor->transform()->position().y - 4.0f,
              3.0f);
  EXPECT_GT(exit->transform()->position().x, car.bottomDoor->transform()->position().x);

  // And back up.
  harness().TapKey(kInteractKey);
  harness().StepSeconds(game::ElevatorButtonPanel::kStartDelay +
                        game::ElevatorButtonPanel::kTripSeconds + 0.4f);
  EXPECT_NEAR(car.transform()->position().y, carAt.y, 1e-3f);
  EXPECT_TRUE(car.isUp);
  EXPECT_TRUE(car.topDoor->isOpen);
  EXPECT_FALSE(car.bottomDoor->isOpen);
}

}  // namespace
