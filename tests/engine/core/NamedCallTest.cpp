/*
 * Exercises calling component methods by name, both delayed through Invoke and immediate through
 * SendMessage. The fixture starts an empty scene with one Recorder on object "A"; each test queues
 * or sends calls, advances the harness by frames or seconds, then reads the static Recorder
 * journal. Because that journal is shared by all recorders, it is cleared again wherever a test
 * compares its full contents after setup work.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using testsupport::Recorder;

namespace {

// Notes where in the frame a ping lands relative to Update and LateUpdate.
class FrameProbe : public Recorder {
  ENGINE_COMPONENT(FrameProbe)

 public:
  // Overridden as empty so that fixed steps add nothing to a journal that is compared entry by
  // entry.
  void FixedUpdate() override {}
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

class NamedCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Clear();
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
    go = GameObject::Create("A");
    rec = go->AddComponent<Recorder>();
    // Adding the recorder can journal its own wake-up lines; this second clear gives the tests an
    // empty start.
    Recorder::Clear();
  }
  size_t Pings() const {
    // Matches the whole entry, so only pings from a recorder labelled "R" count.
    return std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "R.Ping");
  }
  engine::testing::Harness h;
  GameObject* go = nullptr;
  Recorder* rec = nullptr;
};

TEST_F(NamedCallTest, InvokeFiresAfterItsDelayOnGameTime) {
  rec->Invoke("Ping", 0.5f);
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  // Stops short of the 0.5 s delay; the next step brings the total to about 0.55 s, past it.
  h.StepSeconds(0.45f);
  EXPECT_EQ(Pings(), 0u);
  h.StepSeconds(0.1f);
  EXPECT_EQ(Pings(), 1u);
  EXPECT_FALSE(rec->IsInvoking("Ping"));
}

TEST_F(NamedCallTest, InvokeIsFrozenAtTimeScaleZero) {
  rec->Invoke("Ping", 0.1f);
  engine::Time::SetTimeScale(0.0f);
  h.StepSeconds(1.0f);
  EXPECT_EQ(Pings(), 0u);
  engine::Time::SetTimeScale(1.0f);
  // The full delay is still owed, since the second spent at scale 0 added no game time; 0.2 s
  // covers the 0.1 s.
  h.StepSeconds(0.2f);
  EXPECT_EQ(Pings(), 1u);
}

TEST_F(NamedCallTest, InvokeFiresOnDisabledBehaviourAndInactiveObject) {
  rec->Invoke("Ping", 0.1f);
  rec->SetEnabled(false);
  go->SetActive(false);
  h.StepSeconds(0.2f);
  EXPECT_EQ(Pings(), 1u);
}

TEST_F(NamedCallTest, CancelAndDestroyDropInvokes) {
  rec->Invoke("Ping", 0.1f);
  rec->Invoke("TakeInt", 0.1f);
  rec->CancelInvoke("Ping");
  EXPECT_FALSE(rec->IsInvoking("Ping"));
  EXPECT_TRUE(rec->IsInvoking());
  // Without a name, every pending call of this component goes, here the remaining TakeInt.
  rec->CancelInvoke();
  EXPECT_FALSE(rec->IsInvoking());
  rec->Invoke("Ping", 0.1f);
  GameObject::Destroy(go);
  h.StepSeconds(0.3f);
  EXPECT_EQ(Pings(), 0u);
}

TEST_F(NamedCallTest, RepeatingInvokeKeepsFiringUntilCancelled) {
  rec->InvokeRepeating("Ping", 0.1f, 0.25f);
  h.StepSeconds(0.11f);
  EXPECT_EQ(Pings(), 1u);
  // Calls fall due at 0.1, 0.35 and 0.6 s, so about 0.61 s in total gives three; the next would
  // come at 0.85 s.
  h.StepSeconds(0.5f);
  EXPECT_EQ(Pings(), 3u);
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  rec->CancelInvoke("Ping");
  h.StepSeconds(1.0f);
  EXPECT_EQ(Pings(), 3u);
}

TEST_F(NamedCallTest, ZeroDelayFiresAtTheNextDispatchBetweenUpdateAndLateUpdate) {
  auto* probe = GameObject::Create("P")->AddComponent<FrameProbe>();
  probe->label = "P";
  // Removes the fixture's recorder, whose own Update lines would otherwise mix into the expected
  // journal.
  GameObject::Destroy(go);
  h.Step();
  Recorder::Clear();
  probe->Invoke("Ping", 0.0f);
  // Even a zero delay does not call from inside Invoke; the ping waits for the next frame.
  EXPECT_TRUE(Recorder::Journal().empty());
  h.Step();
  EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"P.Update", "P.Ping", "P.LateUpdate"}));
}

TEST_F(NamedCallTest, UnknownMethodIsLoggedAndIgnored) {
  rec->Invoke("NoSuchMethod", 0.1f);
  // The name is checked when Invoke is called: the log entry is there before any frame has run,
  // and nothing is queued.
  EXPECT_TRUE(h.LogContains("NoSuchMethod"));
  EXPECT_FALSE(rec->IsInvoking());
}

TEST_F(NamedCallTest, SendMessageReachesEveryBehaviourWithTheArgument) {
  auto* second = go->AddComponent<Recorder>();
  second->label = "S";
  // A disabled behaviour still receives messages, in the order the components were added.
  second->SetEnabled(false);
  Recorder::Clear();
  go->SendMessage("TakeInt", 7);
  go->SendMessage("TakeString", std::string("hi"));
  go->SendMessage("TakeInt", 2.9f);  // numbers convert between int and float
  EXPECT_EQ(Recorder::Journal(),
            (std::vector<std::string>{"R.TakeInt 7", "S.TakeInt 7", "R.TakeString hi",
                                      "S.TakeString hi", "R.TakeInt 2", "S.TakeInt 2"}));
}

TEST_F(NamedCallTest, SendMessageWithoutReceiverIsAnErrorOnlyWhenRequired) {
  go->SendMessage("Nobody");
  // Must be checked before the second send, which logs the same name.
  EXPECT_FALSE(h.LogContains("Nobody"));
  go->SendMessage("Nobody", engine::SendMessageOptions::RequireReceiver);
  EXPECT_TRUE(h.LogContains("Nobody"));
}

TEST_F(NamedCallTest, SendMessageWithWrongArgumentKindIsLoggedNotCalled) {
  go->SendMessage("TakeInt", std::string("seven"));
  EXPECT_TRUE(Recorder::Journal().empty());
  EXPECT_TRUE(h.LogContains("TakeInt"));
}

}  // namespace
