#include "game/dungeon/PieceSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;

// Every wake and sleep of the objects that carry one, in the order they happen.
std::vector<std::string> calls;

class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  void Awake() override { calls.push_back("Awake " + gameObject()->name()); }
  void OnEnable() override { calls.push_back("OnEnable " + gameObject()->name()); }
  void OnDisable() override { calls.push_back("OnDisable " + gameObject()->name()); }
};

// A room of four pieces of one component each, and one part below the second: a floor, a
// monster with its eyes, a lamp switched off on purpose, a trap.
class PieceSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    harness_.engine().scenes().Register("Empty", [] {});
    harness_.StartScene("Empty");
    // Off before anything wakes, as the game's room copies are.
    room_ = GameObject::Create("Room");
    room_->SetActive(false);
    room_->AddComponent<Recorder>();
    for (const char* name : {"Floor", "Monster", "Lamp", "Trap"}) {
      GameObject* piece = GameObject::Create(name, room_);
      piece->AddComponent<Recorder>();
      pieces_.push_back(piece);
    }
    GameObject::Create("Eyes", pieces_[1])->AddComponent<Recorder>();
    pieces_[2]->SetActive(false);
  }

  std::vector<bool> On() const {
    std::vector<bool> on;
    for (const GameObject* piece : pieces_) on.push_back(piece->activeInHierarchy());
    return on;
  }

  std::vector<bool> Switches() const {
    std::vector<bool> on;
    for (const GameObject* piece : pieces_) on.push_back(piece->activeSelf());
    return on;
  }

  engine::testing::Harness harness_;
  GameObject* room_ = nullptr;
  std::vector<GameObject*> pieces_;
};

TEST_F(PieceSwitchTest, SwitchedOnAShareAtATimeInTheOrderOfTheWholeTreeAtOnce) {
  game::PieceSwitch pieces;
  pieces.BeginOn(*room_);
  EXPECT_TRUE(room_->activeInHierarchy());
  EXPECT_EQ(On(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(calls, (std::vector<std::string>{"Awake Room", "OnEnable Room"}));

  // A share of one component is a piece a call, the monster going with its eyes.
  EXPECT_FALSE(pieces.Continue(1));
  EXPECT_EQ(On(), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(pieces.Continue(1));
  EXPECT_EQ(On(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(pieces.Continue(1));
  EXPECT_FALSE(pieces.busy());
  EXPECT_EQ(On(), (std::vector<bool>{true, true, false, true})) << "the lamp stays off";
  EXPECT_EQ(Switches(), (std::vector<bool>{true, true, false, true}));

  EXPECT_EQ(calls,
            (std::vector<std::string>{
                "Awake Room", "OnEnable Room", "Awake Floor", "OnEnable Floor", "Awake Monster",
                "OnEnable Monster", "Awake Eyes", "OnEnable Eyes", "Awake Trap", "OnEnable Trap"}));
}

TEST_F(PieceSwitchTest, SwitchedOffNewestFirstAndGivenBackTheirSwitches) {
  room_->SetActive(true);
  calls.clear();
  // The whole tree at once wakes the room first and then its pieces in child order; piece by
  // piece, they go the other way round.
  game::PieceSwitch pieces;
  pieces.BeginOff(*room_);
  EXPECT_FALSE(pieces.Continue(1));
  EXPECT_EQ(On(), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(pieces.Continue(1));
  EXPECT_EQ(On(), (std::vector<bool>{true, false, false, false}));
  EXPECT_TRUE(room_->activeInHierarchy()) << "the room goes off after its pieces";
  EXPECT_TRUE(pieces.Continue(1));
  EXPECT_FALSE(room_->activeSelf());
  EXPECT_EQ(On(), (std::vector<bool>{false, false, false, false}));
  // Switched on again at once, the room is as it was.
  EXPECT_EQ(Switches(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"OnDisable Trap", "OnDisable Monster", "OnDisable Eyes",
                                      "OnDisable Floor", "OnDisable Room"}));
}

TEST_F(PieceSwitchTest, APieceTheGameSwitchesOrDestroysMeanwhileIsLeftAsItIs) {
  room_->SetActive(true);
  game::PieceSwitch off;
  off.BeginOff(*room_);
  // The trap goes; then the game switches the floor off itself and destroys the monster.
  EXPECT_FALSE(off.Continue(1));
  pieces_[0]->SetActive(false);
  engine::Object::Destroy(pieces_[1]);
  pieces_.erase(pieces_.begin() + 1);
  EXPECT_TRUE(off.Continue(100));
  EXPECT_FALSE(room_->activeSelf());
  EXPECT_EQ(Switches(), (std::vector<bool>{false, false, true})) << "floor, lamp, trap";

  game::PieceSwitch on;
  on.BeginOn(*room_);
  EXPECT_TRUE(on.Continue(100));
  EXPECT_EQ(On(), (std::vector<bool>{false, false, true}));
}

TEST_F(PieceSwitchTest, NothingToDoForARoomAlreadyAsAsked) {
  game::PieceSwitch pieces;
  pieces.BeginOff(*room_);
  EXPECT_FALSE(pieces.busy());
  room_->SetActive(true);
  pieces.BeginOn(*room_);
  EXPECT_FALSE(pieces.busy());
  EXPECT_TRUE(pieces.Continue(1));
  EXPECT_EQ(Switches(), (std::vector<bool>{true, true, false, true}));
}

}  // namespace
