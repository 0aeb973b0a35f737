/*
 * Pins when a component's callbacks run, from Awake inside AddComponent through Start and the
 * per-frame hooks to OnDisable and OnDestroy, and when a change of active, enabled or destroyed
 * state takes effect. Recorder components write lines such as "R.Awake" to a shared journal; the
 * tests change some state, advance frames with h.Step and compare the journal or the counters that
 * components keep. The journal outlives a single test, so it is cleared in SetUp, and again within
 * a test where only later lines matter. The small behaviours further down keep their hooks in
 * different places of a class hierarchy to show that the passes still reach them.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using testsupport::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Clear();
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  // Gives the shared list itself, not a copy, so a test can clear it midway.
  std::vector<std::string>& journal() { return Recorder::Journal(); }
  engine::testing::Harness h;
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponent) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  EXPECT_EQ(journal(), (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectStaysDormantUntilActivated) {
  GameObject* go = GameObject::Create("A");
  // Switched off before the component is added, since AddComponent on an active object would run
  // Awake at once.
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  h.Step(3);
  EXPECT_TRUE(journal().empty());
  go->SetActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
  h.Step();
  EXPECT_EQ(journal().back(), "R.FirstUpdate");
  // The three dormant frames are not made up for: only the frame after activation counts.
  EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, StartRunsOnceAfterTheCreatorSetsUpBeforeFirstFixedUpdateAndUpdate) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  // Set after Awake has already run, so only a callback that waits for the next frame, as Start
  // does, can see 42.
  r->configured = 42;
  // A single frame of 1/60 s is shorter than a fixed step of 1/50 s and may hold none, so several
  // are run.
  h.Step(5);
  EXPECT_EQ(r->seenAtStart, 42);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "R.Start"), 1);
  auto start = std::find(journal().begin(), journal().end(), "R.Start");
  auto fixed = std::find(journal().begin(), journal().end(), "R.FirstFixedUpdate");
  auto update = std::find(journal().begin(), journal().end(), "R.FirstUpdate");
  EXPECT_LT(start, fixed);
  EXPECT_LT(start, update);
}

TEST_F(LifecycleTest, EnabledAndActiveChangesRunHooksAtOnce) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  auto* r = child->AddComponent<Recorder>();
  journal().clear();

  r->SetEnabled(false);
  EXPECT_EQ(journal(), (std::vector<std::string>{"R.OnDisable"}));
  r->SetEnabled(true);
  EXPECT_EQ(journal().back(), "R.OnEnable");

  journal().clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched by its parent, which is why switching the parent back on is
  // enough to enable the component again.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(journal(), (std::vector<std::string>{"R.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(journal().back(), "R.OnEnable");
}

TEST_F(LifecycleTest, PerFrameStepsRunOnlyWhileEnabledAndActive) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  h.Step(2);
  r->SetEnabled(false);
  h.Step(3);
  EXPECT_EQ(r->updates, 2);
  // Enabled again, but the object goes inactive before the next frame: both conditions must hold
  // for a hook to run, so the count stays at 2 until the object is back.
  r->SetEnabled(true);
  go->SetActive(false);
  h.Step(3);
  EXPECT_EQ(r->updates, 2);
  go->SetActive(true);
  h.Step(1);
  EXPECT_EQ(r->updates, 3);
  EXPECT_EQ(r->lateUpdates, 3);
}

// The order is a template argument because the world asks for it while registering the component;
// a field set after AddComponent, like label, would come too late.
template <int Order>
class Ordered : public Recorder {
  ENGINE_COMPONENT(Ordered)

 public:
  int ExecutionOrder() const override { return Order; }
};

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
  // Created as 10, 0, -5, 0 and expected to run as -5, 0, 0, 10, with the two equal orders kept as
  // they were created.
  GameObject::Create("late")->AddComponent<Ordered<10>>()->label = "late";
  GameObject::Create("mid1")->AddComponent<Ordered<0>>()->label = "mid1";
  GameObject::Create("first")->AddComponent<Ordered<-5>>()->label = "first";
  GameObject::Create("mid2")->AddComponent<Ordered<0>>()->label = "mid2";
  journal().clear();
  h.Step();
  std::vector<std::string> updates;
  for (const std::string& line : journal()) {
    if (line.find("FirstUpdate") != std::string::npos) updates.push_back(line);
  }
  EXPECT_EQ(updates, (std::vector<std::string>{"first.FirstUpdate", "mid1.FirstUpdate",
                                               "mid2.FirstUpdate", "late.FirstUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  parent->AddComponent<Recorder>()->label = "P";
  child->AddComponent<Recorder>()->label = "C";
  engine::Ref<GameObject> ref(parent);
  h.Step();
  journal().clear();

  GameObject::Destroy(parent);
  GameObject::Destroy(parent);  // twice is harmless
  EXPECT_TRUE(ref);             // still there until the frame ends
  EXPECT_TRUE(journal().empty());
  h.Step();
  EXPECT_FALSE(ref);
  // The child's component finishes both callbacks before the parent's begins, and the second
  // Destroy call adds no second set of lines.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("/P"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  GameObject* go = GameObject::Create("A");
  engine::Ref<GameObject> ref(go);
  GameObject::Destroy(go, 0.5f);
  // 0.4 s falls short of the 0.5 s delay and the next 0.2 s brings the total to 0.6 s; both
  // margins are several frames wide, so rounding to whole frames does not matter.
  h.StepSeconds(0.4f);
  EXPECT_TRUE(ref);
  h.StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentsCanBeAddedAndRemovedAtRunTime) {
  GameObject* go = GameObject::Create("A");
  h.Step();
  auto* r = go->AddComponent<Recorder>();
  engine::Ref<Recorder> ref(r);
  h.Step();
  EXPECT_EQ(r->updates, 1);
  // Destroying a component removes it alone: its object is still found afterwards.
  GameObject::Destroy(r);
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(GameObject::Find("/A"), nullptr);
}

TEST_F(LifecycleTest, SceneBuilderWakesObjectsAfterItSetsTheirFields) {
  // The label is set after AddComponent and still shows in the Awake line, so inside a builder
  // Awake is held back, unlike in a plain call on an active object.
  h.engine().scenes().Register("Built", [] {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    r->label = "configured";
  });
  h.engine().scenes().RequestLoad("Built");
  h.Step();
  EXPECT_EQ(journal().front(), "configured.Awake");
}

// Frame hooks wherever a class may keep them; the passes must find every one.
struct HookCounts {
  int fixed = 0;
  int updates = 0;
  int late = 0;
};

class OnlyLate : public engine::Behaviour {
  ENGINE_COMPONENT(OnlyLate)

 public:
  HookCounts counts;
  void LateUpdate() override { ++counts.late; }
};

// Naming these private overrides from outside the class would not compile, so a search for hooks
// cannot rely on that; a virtual call through Behaviour still reaches them.
class PrivateHooks : public engine::Behaviour {
  ENGINE_COMPONENT(PrivateHooks)

 public:
  HookCounts counts;

 private:
  void FixedUpdate() override { ++counts.fixed; }
  void Update() override { ++counts.updates; }
};

// A base without the declaration keeps the hooks its concrete classes inherit.
class HookBase : public engine::Behaviour {
 public:
  HookCounts counts;

 protected:
  void Update() override { ++counts.updates; }
  void LateUpdate() override { ++counts.late; }
};

// Declares no hook itself; both of its counts must come from the overrides in HookBase.
class InheritsHooks : public HookBase {
  ENGINE_COMPONENT(InheritsHooks)
};

// Forgot its own declaration: it answers for OnlyLate, but its Update must run all the same.
class UndeclaredSubclass : public OnlyLate {
 public:
  void Update() override { ++counts.updates; }
};

TEST_F(LifecycleTest, EveryFrameHookRunsWhereverItsClassKeepsIt) {
  GameObject* go = GameObject::Create("A");
  // These refer to counters inside the components, so they show the values after the frames have
  // run.
  HookCounts& onlyLate = go->AddComponent<OnlyLate>()->counts;
  HookCounts& privateHooks = go->AddComponent<PrivateHooks>()->counts;
  HookCounts& inherited = go->AddComponent<InheritsHooks>()->counts;
  HookCounts& undeclared = go->AddComponent<UndeclaredSubclass>()->counts;
  // Five frames of 1/60 s hold four fixed steps of 1/50 s.
  h.Step(5);
  struct Expected {
    const char* name;
    const HookCounts& counts;
    int fixed, updates, late;
  };
  for (const Expected& e :
       {Expected{"OnlyLate", onlyLate, 0, 0, 5}, Expected{"PrivateHooks", privateHooks, 4, 5, 0},
        Expected{"InheritsHooks", inherited, 0, 5, 5},
        Expected{"UndeclaredSubclass", undeclared, 0, 5, 5}}) {
    // Five frames last about 0.083 s, room for four steps of 0.02 s but not a fifth, hence the 4
    // for PrivateHooks, the only one here that overrides FixedUpdate.
    EXPECT_EQ(e.counts.fixed, e.fixed) << e.name;
    EXPECT_EQ(e.counts.updates, e.updates) << e.name;
    EXPECT_EQ(e.counts.late, e.late) << e.name;
  }
}

// Wakes first in its tree and, from its Awake, destroys an object of the same tree that has not
// woken yet and switches another tree on, in the middle of the walk that wakes its own.
class Meddler : public engine::Behaviour {
  ENGINE_COMPONENT(Meddler)

 public:
  engine::Ref<GameObject> victim;
  engine::Ref<GameObject> sleeper;

  // Both handles must be set before this wakes, as sleeper is dereferenced here. The other tree
  // wakes inside the SetActive call, before the walk over this one goes on.
  void Awake() override {
    Recorder::Journal().push_back("M.Awake");
    GameObject::Destroy(victim.get());
    sleeper->SetActive(true);
  }
};

TEST_F(LifecycleTest, ATreeSwitchedOnByACallbackMidWalkWakesWholeAndTheDestroyedNever) {
  GameObject* room = GameObject::Create("Room");
  // Keeps everything added below dormant until the meddler's handles and the labels are in place.
  room->SetActive(false);
  auto* meddler = GameObject::Create("First", room)->AddComponent<Meddler>();
  GameObject* doomed = GameObject::Create("Doomed", room);
  doomed->AddComponent<Recorder>()->label = "Doomed";
  GameObject* last = GameObject::Create("Last", room);
  last->AddComponent<Recorder>()->label = "Last";
  // A class with no frame hook between two that have them.
  last->AddComponent<OnlyLate>();
  Recorder* lastAfter = last->AddComponent<Recorder>();
  lastAfter->label = "LastAfter";
  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  GameObject::Create("Inside", other)->AddComponent<Recorder>()->label = "Inside";
  meddler->victim = doomed;
  meddler->sleeper = other;

  room->SetActive(true);
  // The walk wakes First, whose Awake wakes Inside; it then passes over Doomed and goes on to
  // Last. Each component gets Awake and OnEnable together before the next one wakes.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"M.Awake", "Inside.Awake", "Inside.OnEnable", "Last.Awake",
                                      "Last.OnEnable", "LastAfter.Awake", "LastAfter.OnEnable"}));
  journal().clear();
  h.Step();
  // Never woken, it goes without a word; the rest run their first frame.
  EXPECT_FALSE(meddler->victim);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Doomed.OnDestroy"), 0);
  for (const char* label : {"Inside", "Last", "LastAfter"}) {
    EXPECT_EQ(std::count(journal().begin(), journal().end(), std::string(label) + ".FirstUpdate"),
              1)
        << label;
  }
  // OnlyLate writes nothing to the journal, so its own counter is the evidence.
  EXPECT_EQ(last->GetComponent<OnlyLate>()->counts.late, 1);

  // Off and on again: every hook runs again where its class keeps it.
  room->SetActive(false);
  // Off and on with no frame between, so the next step must bring each count from 1 to 2, with
  // none lost or run twice.
  room->SetActive(true);
  h.Step();
  EXPECT_EQ(lastAfter->updates, 2);
  EXPECT_EQ(last->GetComponent<OnlyLate>()->counts.late, 2);
}

}  // namespace
