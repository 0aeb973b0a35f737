/*
 * Exercises how the frame-rate target and the on-screen counter follow stored preferences and the
 * platform marker. Make builds the manager with its counter, and a test puts preferences and
 * marker objects in place before calling it, because the target is settled while the manager
 * starts. Later changes go through SetTargetFps and ToggleFpsCounter. The parameterised fixture at
 * the end reuses the same set-up with other frame lengths to check the displayed text and its
 * colour.
 */
#include "game/devtools/FpsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "game/core/Tags.h"
#include "game/devtools/FpsCounter.h"

namespace {

using game::FpsCounter;
using game::FpsManager;

class FpsManagerTest : public ::testing::Test {
 protected:
  // The frame length goes in through the constructor because the harness is built in the
  // initialiser list, before a test body could change it.
  explicit FpsManagerTest(double frameLength = 1.0 / 60.0) : harness_(Options(frameLength)) {}
  static engine::testing::HarnessOptions Options(double frameLength) {
    engine::testing::HarnessOptions options;
    options.frameLength = frameLength;
    return options;
  }

  static void Marker(const char* tag) { engine::GameObject::Create(tag)->SetTag(tag); }

  // The manager as the scene makes it, with its counter.
  FpsManager& Make() {
    engine::GameObject* go = engine::GameObject::Create("FpsManager");
    // The object stays inactive until the counter and the manager's reference to it are filled in,
    // so nothing that waits for activation runs on a half-wired manager.
    go->SetActive(false);
    engine::GameObject* counterObject = engine::GameObject::Create("FpsCounter", go);
    counter_ = counterObject->AddComponent<FpsCounter>();
    counter_->text = counterObject->AddComponent<engine::ScreenText>();
    counter_->redColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    counter_->greenColor = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    auto* manager = go->AddComponent<FpsManager>();
    manager->fpsCounter = counter_;
    go->SetActive(true);
    return *manager;
  }

  engine::testing::Harness harness_;
  // Null until Make has run; the counter belongs to the scene object, not to the fixture.
  FpsCounter* counter_ = nullptr;
};

TEST_F(FpsManagerTest, AFirstStartOnTheDesktopLeavesTheRateToThePlatformAndStoresThat) {
  Make();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TargetFPS"), -1);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TargetFPS"));
  EXPECT_EQ(engine::Application::targetFrameRate(), -1);
  EXPECT_FALSE(FpsManager::CounterIsEnabled());
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1) << "vertical sync is the terminal's";
}

TEST_F(FpsManagerTest, AFirstStartOnAndroidAimsAtSixtyWithoutVerticalSync) {
  Marker(game::tags::kIsAndroid);
  Make();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TargetFPS"), 60);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_FALSE(FpsManager::CounterIsEnabled());
}

TEST_F(FpsManagerTest, AStoredTargetIsAppliedOnEveryPlatform) {
  Marker(game::tags::kIsIos);
  // Stored before Make, so the manager finds 30 at start and applies it in place of a platform
  // default.
  engine::PlayerPrefs::SetInt("TargetFPS", 30);
  Make();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  FpsManager::SetTargetFps(60);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TargetFPS"), 60);
  EXPECT_TRUE(harness_.LogContains("Target framerate set to 60."));
}

TEST_F(FpsManagerTest, TheStoredSwitchShowsTheCounterAndTogglingTwiceKeepsIt) {
  engine::PlayerPrefs::SetInt("ShowFPS", 1);
  FpsManager& manager = Make();
  EXPECT_TRUE(FpsManager::CounterIsEnabled());
  manager.ToggleFpsCounter();
  EXPECT_FALSE(FpsManager::CounterIsEnabled());
  manager.ToggleFpsCounter();
  EXPECT_TRUE(FpsManager::CounterIsEnabled());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowFPS"), 1) << "toggling writes nothing";
  manager.fpsCounter = nullptr;
  manager.ToggleFpsCounter();
  EXPECT_FALSE(FpsManager::CounterIsEnabled()) << "no counter, nothing shown";
}

struct CounterCase {
  double frameLength;
  const char* text;
  float green;
};

class FpsCounterTest : public FpsManagerTest, public ::testing::WithParamInterface<CounterCase> {
 protected:
  FpsCounterTest() : FpsManagerTest(GetParam().frameLength) {}
};

TEST_P(FpsCounterTest, ShowsTheLastFramesRateInItsColour) {
  FpsManager& manager = Make();
  manager.ToggleFpsCounter();
  harness_.StepSeconds(0.6f);
  EXPECT_EQ(counter_->text->text(), GetParam().text);
  // Green and red are complementary here: 30 FPS expects 0.5 of each, while 60 and 75 both expect
  // full green and no red, so the blend stops at 60.
  EXPECT_NEAR(counter_->text->color().g, GetParam().green, 0.01f);
  EXPECT_NEAR(counter_->text->color().r, 1.0f - GetParam().green, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, FpsCounterTest,
                         ::testing::Values(CounterCase{1.0 / 30.0, "30 FPS", 0.5f},
                                           CounterCase{1.0 / 75.0, "75 FPS", 1.0f},
                                           CounterCase{1.0 / 60.0, "60 FPS", 1.0f}));

}  // namespace
