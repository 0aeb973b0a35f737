#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/progression/ChallengeManager.h"

namespace gametest {

// Live objects that carry a T, templates aside.
template <class T>
int CountLive(engine::testing::Harness& harness) {
  int n = 0;
  for (const auto& go : harness.engine().world().objects()) {
    if (go->activeInHierarchy() && !go->IsDestroying() && !go->isTemplate() &&
        go->GetComponent<T>()) {
      ++n;
    }
  }
  return n;
}

// Steps the game scene until the home town is built and revealed (at most ten seconds).
inline game::LevelCreator& BuildTheTown(engine::testing::Harness& harness) {
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  for (int frame = 0;
       frame < 600 && (lc.roomsCreated.empty() || lc.GetComponent<game::RoomCreator>()); ++frame) {
    harness.Step(1);
  }
  return lc;
}

// The current room's exit trigger on the right (the way on) or on the left (the way back).
inline engine::GameObject* ExitOfCurrentRoom(const game::LevelCreator& lc, bool right) {
  for (engine::GameObject* candidate :
       engine::GameObject::FindGameObjectsWithTag(game::tags::kPassageFadeToBlack)) {
    if ((candidate->name() == "PassageFadeToBlack Right") == right &&
        candidate->activeInHierarchy() &&
        candidate->transform()->IsChildOf(lc.currentLevelContainer->transform())) {
      return candidate;
    }
  }
  return nullptr;
}

// The record the co-op set-up leaves behind, made in the newest harness and kept across the
// scene load; every list gets `entries` entries, all keyboard players named P1, P2 ...
inline game::GameInfo& KeepNewGameInfo(game::GameMode mode, int totalPlayers, int entries) {
  engine::GameObject* go = engine::GameObject::Create("NewGameInfo");
  auto* record = go->AddComponent<game::GameInfo>();
  record->gameMode = mode;
  record->totalPlayers = totalPlayers;
  for (int i = 0; i < entries; ++i) {
    record->playerNames.push_back("P" + std::to_string(i + 1));
    record->playerInputTypes.push_back(game::LocalCoopSetupInputType::Keyboard);
    record->playerJoystickKeycodes.push_back(
        std::make_shared<game::LocalCoopSetupJoystickKeycodes>());
  }
  engine::Object::DontDestroyOnLoad(go);
  return *record;
}

// Moves the party into an exit trigger, as the console's "skip room" does, and runs frames
// until the sequencer is idle again in another room.
inline bool TakeExit(engine::testing::Harness& harness, game::LevelCreator& lc, bool right) {
  engine::GameObject* exit = ExitOfCurrentRoom(lc, right);
  if (!exit) return false;
  const engine::GameObject* leaving = lc.currentLevelContainer.get();
  game::Hero* hero = game::Hero::GetHero();
  hero->transform()->SetPosition(exit->transform()->position() +
                                 engine::Vector3(right ? 1.5f : -1.5f, 0, 0));
  // The fade, the creation delay and a build of one step per frame, with room to spare.
  constexpr int kMaxFramesPerRoomChange = 900;
  for (int i = 0; i < kMaxFramesPerRoomChange; ++i) {
    harness.Step(1);
    if (lc.currentLevelContainer.get() != leaving && lc.state == game::LevelCreatorState::Idle &&
        !lc.GetComponent<game::RoomCreator>()) {
      return true;
    }
  }
  return false;
}

// The real game content on a headless engine. Objects that a previous scene would leave
// behind (a co-op record, the challenge manager) are made first, kept across the load, and
// the game scene is then built without running a frame.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() : harness_(Options()) {}
  explicit GameSceneTest(const engine::testing::HarnessOptions& options) : harness_(options) {}

  // A window of the given size.
  static engine::testing::HarnessOptions OptionsAt(int width, int height) {
    engine::testing::HarnessOptions options = Options();
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
  }

  static engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }

  engine::testing::Harness& harness() { return harness_; }

  void StartGameScene() { harness_.StartScene("Dungeon-Day14"); }
  game::LevelCreator& BuildTheTown() { return gametest::BuildTheTown(harness_); }

  // A hand-made room reached as a run reaches it: the town, one room, then that room.
  game::LevelCreator& EnterRoom(const char* roomTemplate) {
    StartGameScene();
    game::LevelCreator& lc = BuildTheTown();
    lc.upcomingRoomsToCreate.clear();
    engine::GameObject* room = engine::Resources::Load(roomTemplate);
    lc.upcomingRoomsToCreate.emplace_back(room->GetComponent<game::LevelCreatorRoom>());
    EXPECT_TRUE(TakeExit(harness_, lc, true));
    EXPECT_TRUE(TakeExit(harness_, lc, true));
    return lc;
  }

  // The manager the challenge mode keeps across scene loads.
  void KeepChallengeManager(game::ChallengeType type) {
    engine::GameObject* go = engine::GameObject::Create("ChallengeManager");
    go->SetTag(game::tags::kChallengeManager);
    go->AddComponent<game::ChallengeManager>()->currentChallenge.type = type;
    engine::Object::DontDestroyOnLoad(go);
  }

  // The record the co-op set-up leaves behind; every list gets `entries` entries.
  game::GameInfo& KeepNewGameInfo(game::GameMode mode, int totalPlayers, int entries) {
    return gametest::KeepNewGameInfo(mode, totalPlayers, entries);
  }

  static game::Hero* HeroAt(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<game::Hero>() : nullptr;
  }
  static game::Hero* Hero1() { return HeroAt("/Hero"); }
  static game::MyUI* UI() { return game::MyUI::GetUI(); }
  static game::GameInfo& SceneRecord() { return *UI()->gameInfo; }

 private:
  engine::testing::Harness harness_;
};

}  // namespace gametest
