#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/story/Cutscene.h"
#include "game/story/CutsceneController.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

inline constexpr int kKeySpace = 32;
inline constexpr int kKeyD = 100;
inline constexpr int kKeyE = 101;

// One step of a scene as the player saw it: its number, its typed line and the frame it began.
struct SceneStep {
  int sequence;
  std::string subtitle;
  int frame;
};

// How the player goes through a scene: pressing only once a line is typed and the camera is
// still, or hammering the key every frame.
enum class Pressing { WhenReady, EveryFrame };

// The game scene, its town, and the story rooms reached the way the console reaches them.
class StorySceneTest : public GameSceneTest {
 protected:
  static game::DevConsole& Console() { return *UI()->devConsole; }
  static game::Cutscene& Screen() { return *UI()->cutscene; }

  // The town, then the rooms a set-room line queues: the town's exit leads to the room it was
  // built with, so the first queued room is the second one entered.
  game::LevelCreator& EnterStoryRoom(const char* setRoom) {
    StartGameScene();
    game::LevelCreator& lc = BuildTheTown();
    EXPECT_TRUE(Console().RunCommand(setRoom));
    // The console marks the run as cheated; the story's own rules (saves, achievements) are
    // what is tested here.
    if (Console().cheatLines) Console().cheatLines->SetActive(false);
    for (int change = 0; change < 2; ++change) EXPECT_TRUE(TakeExit(harness(), lc, true));
    return lc;
  }

  void PutHeroAt(engine::Vector3 at) {
    game::Hero* hero = Hero1();
    hero->transform()->SetPosition(at);
    if (hero->thisRigidbody2D) {
      hero->thisRigidbody2D->SetPosition({at.x, at.y});
      hero->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
    }
    harness().Step(1);
  }

  // Runs the scene to its end, answering presses as `pressing` says; records each step. A
  // scene may go with what it ends (the lady's farewell goes with her).
  std::vector<SceneStep> PlayThrough(game::CutsceneController& played, Pressing pressing,
                                     int maxFrames = 4000) {
    const engine::Ref<game::CutsceneController> scene(&played);
    std::vector<SceneStep> steps;
    const int start = engine::Time::frameCount();
    // A tap is a frame with the key down.
    while (engine::Time::frameCount() - start < maxFrames) {
      const bool running = scene && scene->isRunning;
      if (!running && !Hero1()->cutsceneController) break;
      if (running && (steps.empty() || steps.back().sequence != scene->sequence)) {
        steps.push_back(
            {scene->sequence, Screen().textToDisplay, engine::Time::frameCount() - start});
      }
      const bool ready =
          !Screen().isWritingDialogue && !Screen().isPlayingEvent && !Screen().enabled();
      if (pressing == Pressing::EveryFrame || ready) {
        harness().TapKey(kKeySpace);
      } else {
        harness().Step(1);
      }
    }
    return steps;
  }

  // Writes what the screen shows when ASHCRONDEL_TEST_SHOTS names a folder, for a person to
  // look at; tests never read it back.
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("ASHCRONDEL_TEST_SHOTS");
    if (folder) harness().engine().render().WriteScreenshot(std::string(folder) + "/" + name);
  }

  // The frames each step began at, for the record of the test run.
  void RecordFrames(const char* key, const std::vector<SceneStep>& steps) {
    std::string frames;
    for (const SceneStep& step : steps) frames += std::to_string(step.frame) + " ";
    RecordProperty(key, frames);
  }

  static std::string Text(const char* id) { return game::LanguageManager::GetString(id); }
  static std::string Lines(const char* a, const char* b) { return Text(a) + "  " + Text(b); }
};

}  // namespace gametest
