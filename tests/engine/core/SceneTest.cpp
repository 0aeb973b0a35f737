/*
 * Checks how scenes are built, swapped and loaded in the background. Scenes are registered as a
 * name plus a builder function, and registration order gives the build index, so "First" is 0 and
 * "Second" is 1. A load request only takes effect when a frame is stepped, so tests look up
 * objects by path before and after the step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using engine::SceneManager;
using testsupport::Recorder;

namespace {

// A scene singleton published while its object lives.
class Registry : public engine::Behaviour {
  ENGINE_COMPONENT(Registry)

 public:
  // Shared by all Registry instances, and the last one to wake owns it. Being a Ref, it reads
  // false once that object is destroyed, with no clearing code here.
  static engine::Ref<Registry> Global;
  // Starts at -1, which is no valid build index, so a notification for scene 0 would still show.
  int loadedIndex = -1;
  void Awake() override { Global = this; }
  void OnLevelWasLoaded(int index) override { loadedIndex = index; }
};
engine::Ref<Registry> Registry::Global;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Clear();
    h.engine().scenes().Register(
        "First", [] { GameObject::Create("FirstThing")->AddComponent<Registry>(); });
    h.engine().scenes().Register("Second", [] { GameObject::Create("SecondThing"); });
    h.StartScene("First");
  }
  engine::testing::Harness h;
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrame) {
  SceneManager::LoadScene("Second");
  // The request alone changes nothing; the old scene's objects stay until the frame is stepped.
  EXPECT_NE(GameObject::Find("/FirstThing"), nullptr);
  h.Step();
  EXPECT_EQ(GameObject::Find("/FirstThing"), nullptr);
  EXPECT_NE(GameObject::Find("/SecondThing"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneTest, SingletonsReadAbsentOnceTheirObjectIsGone) {
  EXPECT_TRUE(Registry::Global);
  SceneManager::LoadScene(1);
  h.Step();
  EXPECT_FALSE(Registry::Global);
}

TEST_F(SceneTest, KeptObjectsSurviveAndHearTheLoadedIndex) {
  GameObject* kept = GameObject::Create("Kept");
  auto* reg = kept->AddComponent<Registry>();
  GameObject::Create("Child", kept);
  // Only the parent is marked; its child comes through the load with it.
  GameObject::DontDestroyOnLoad(kept);
  SceneManager::LoadScene("Second");
  h.Step();
  EXPECT_EQ(GameObject::Find("/Kept/Child")->parent(), kept);
  EXPECT_EQ(reg->loadedIndex, 1);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingHappens) {
  SceneManager::LoadScene("Nowhere");
  // Only indices 0 and 1 are registered, so both the name and the number are refused and the first
  // scene stays.
  SceneManager::LoadScene(7);
  h.Step();
  EXPECT_TRUE(h.LogContains("Nowhere"));
  EXPECT_TRUE(h.LogContains("invalid scene index 7"));
  EXPECT_NE(GameObject::Find("/FirstThing"), nullptr);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  auto op = SceneManager::LoadSceneAsync("Second");
  ASSERT_NE(op, nullptr);
  // Holds the finished load back; without this the scene would not wait at 0.9 for the checks
  // below.
  op->allowSceneActivation = false;
  h.Step(5);
  EXPECT_GT(op->progress, 0.0f);
  EXPECT_LT(op->progress, 0.9f);
  // Enough further frames to complete the loading; progress then rests at 0.9, with isDone false
  // and the old scene in place.
  h.Step(engine::SceneManager::kAsyncLoadFrames);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(GameObject::Find("/FirstThing"), nullptr);
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("/SecondThing"), nullptr);
}

}  // namespace

namespace {

// Inside a builder nothing wakes until the builder returns; then the objects wake in the order
// they were made, each component Awake then OnEnable, and an inactive object stays asleep.
TEST(SceneBuilderTest, ObjectsMadeByABuilderWakeTogetherWhenItReturns) {
  engine::testing::Harness h;
  Recorder::Clear();
  std::vector<std::string> seenWhileBuilding;
  h.engine().scenes().Register("Town", [&] {
    auto* gate = GameObject::Create("Gate")->AddComponent<Recorder>();
    // Labels are set after AddComponent, yet the Awake lines carry them, because waking is delayed
    // until the builder returns.
    gate->label = "Gate";
    GameObject* keeper = GameObject::Create("Keeper");
    auto* first = keeper->AddComponent<Recorder>();
    first->label = "Keeper1";
    auto* second = keeper->AddComponent<Recorder>();
    second->label = "Keeper2";
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>()->label = "Asleep";
    // Copied inside the builder, since the journal fills as soon as it returns.
    seenWhileBuilding = Recorder::Journal();
  });
  h.StartScene("Town");
  EXPECT_TRUE(seenWhileBuilding.empty());
  // Takes just the first six entries, two for each of the three awake recorders; later frame
  // callbacks may follow them.
  const std::vector<std::string> woke(Recorder::Journal().begin(), Recorder::Journal().begin() + 6);
  EXPECT_EQ(woke,
            (std::vector<std::string>{"Gate.Awake", "Gate.OnEnable", "Keeper1.Awake",
                                      "Keeper1.OnEnable", "Keeper2.Awake", "Keeper2.OnEnable"}));
  // rfind with position 0 is a starts-with test, so npos means the line is not from the sleeping
  // object.
  for (const std::string& line : Recorder::Journal()) EXPECT_EQ(line.rfind("Asleep", 0), line.npos);
}

}  // namespace
