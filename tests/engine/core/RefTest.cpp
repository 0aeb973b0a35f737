/*
 * Checks what happens when a Ref outlives its object: it tests false, and using it aborts with a
 * message. Each test takes handles first, destroys the target, steps a frame and only then
 * dereferences. EXPECT_DEATH runs the statement in a child process, so the test itself carries on
 * after the abort.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/support/Recorder.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testsupport::Recorder;

class RefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

// Using a handle whose object is gone stops at once with the handle's type and the object's
// name, instead of reading freed memory or crashing somewhere later.
TEST_F(RefTest, UsingADeadHandleStopsWithItsTypeAndTheObjectsName) {
  GameObject* go = GameObject::Create("Archer");
  const Ref<Recorder> recorder(go->AddComponent<Recorder>());
  const Ref<GameObject> object(go);
  GameObject::Destroy(go);
  h.Step();
  ASSERT_FALSE(recorder);
  EXPECT_DEATH(recorder->label = "x",
               "Ref<testsupport::Recorder> used after its object \"Archer\" was destroyed");
  EXPECT_DEATH((void)object->name(),
               "Ref<engine::GameObject> used after its object \"Archer\" was destroyed");
  // A handle that was never set has no object to name, so its message differs from that of a dead
  // one.
  const Ref<Recorder> never;
  EXPECT_DEATH((void)*never, "Ref<testsupport::Recorder> used while empty");
}

TEST_F(RefTest, ADestroyedComponentIsNamedAfterItsObject) {
  GameObject* go = GameObject::Create("Bloat");
  const Ref<Recorder> recorder(go->AddComponent<Recorder>());
  // Destroys the component alone; "Bloat" itself is still found afterwards, yet the message names
  // it as the owner.
  GameObject::Destroy(recorder.get());
  h.Step();
  ASSERT_NE(GameObject::Find("Bloat"), nullptr);
  EXPECT_DEATH(recorder->label = "x", "object \"Bloat\" was destroyed");
}

}  // namespace
