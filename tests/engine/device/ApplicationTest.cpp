/*
 * Drives the static Application calls against a live engine held by the test harness. The fixture
 * starts an empty scene and adds one component that counts its updates, records focus messages and
 * asks to quit on a chosen frame. Tests then step frames, call Application's setters or change the
 * engine's device state directly, and read the outcome back through Application or the component.
 */
#include "engine/device/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceServices.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

namespace {

using engine::Application;
using engine::GameObject;

class Quitter : public engine::Behaviour {
  ENGINE_COMPONENT(Quitter)

 public:
  int quitAt = 3;
  int updates = 0;
  int lateUpdates = 0;
  std::vector<bool> focusHeard;

  void Update() override {
    // The count goes up before the comparison, so with quitAt at 3 the request is made during the
    // third Update.
    if (++updates == quitAt) Application::Quit();
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnApplicationFocus(bool focused) override { focusHeard.push_back(focused); }
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
    quitter = GameObject::Create("Quitter")->AddComponent<Quitter>();
  }
  engine::testing::Harness h;
  Quitter* quitter = nullptr;
};

TEST_F(ApplicationTest, QuitFinishesTheFrameThenEndsTheLoop) {
  // Asks for far more frames than will run. The quit in the third Update still lets that frame
  // reach LateUpdate, so both counts end at 3, not 100.
  h.Step(100);
  EXPECT_EQ(engine::Time::frameCount(), 3);
  EXPECT_EQ(quitter->lateUpdates, 3);
  EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(ApplicationTest, ThisBuildIsALinuxPlayerUnlessATestSaysOtherwise) {
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(Application::isMobilePlatform());
  h.engine().device().application.platform = engine::RuntimePlatform::Android;
  EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, PersistentDataPathIsTheEnginesDataFolder) {
  EXPECT_EQ(Application::persistentDataPath(), h.dataDir());
}

TEST_F(ApplicationTest, EnvironmentSwitchesAreReadBackButLeaveTheProcessAlone) {
  Application::SetEnvironmentVariable("ASHCRONDEL_TEST_SWITCH", "yes");
  EXPECT_EQ(Application::GetEnvironmentVariable("ASHCRONDEL_TEST_SWITCH"), "yes");
  // A switch set through Application stays out of the real environment, while a variable set in
  // the process can still be read through Application.
  EXPECT_EQ(std::getenv("ASHCRONDEL_TEST_SWITCH"), nullptr);
  setenv("ASHCRONDEL_TEST_OTHER", "from-process", 1);
  EXPECT_EQ(Application::GetEnvironmentVariable("ASHCRONDEL_TEST_OTHER"), "from-process");
  unsetenv("ASHCRONDEL_TEST_OTHER");
  EXPECT_EQ(Application::GetEnvironmentVariable("ASHCRONDEL_TEST_OTHER"), "");
}

TEST_F(ApplicationTest, FocusChangesReachEveryBehaviourOnce) {
  EXPECT_TRUE(Application::isFocused());
  h.engine().device().NotifyFocus(false);
  // Losing focus twice is a single change, so the calls false, false, true are heard as false,
  // true.
  h.engine().device().NotifyFocus(false);
  EXPECT_FALSE(Application::isFocused());
  h.engine().device().NotifyFocus(true);
  EXPECT_EQ(quitter->focusHeard, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationTest, TargetFrameRateBelowOneMeansNone) {
  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  // Zero is not kept as a rate; it reads back as -1, the same as before any rate was set.
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(ApplicationTest, SystemLanguageIsReadOnceAtStartAndTestsMaySetIt) {
  h.engine().device().application.systemLanguage = engine::SystemLanguage::Portuguese;
  EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::Portuguese);
}

}  // namespace
