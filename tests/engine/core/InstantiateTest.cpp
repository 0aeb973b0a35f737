/*
 * Checks that copying an object tree gives a live tree of its own, in which handles to parts of
 * the original lead to the matching parts of the copy and handles to anything else are kept. The
 * fixture registers a small template, and the tests load it, pass it to Instantiate and then look
 * at the handles held by Linker or Nester, or at the callback lines in the journal that Recorder
 * components share. The last test leaves copying aside and pins what a Ref answers once its target
 * is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using testsupport::Recorder;

namespace {

// A component that points into its own tree and out of it.
class Linker : public engine::Behaviour {
  ENGINE_COMPONENT(Linker)

 public:
  Ref<GameObject> childObject;
  Ref<Recorder> childRecorder;
  // Empty in the template; a test sets it on a live original before copying that.
  Ref<GameObject> outside;
  std::vector<Ref<GameObject>> many;
};

// A component whose copy makes a copy of another tree while its own tree is being copied.
class Nester : public engine::Behaviour {
  ENGINE_COMPONENT(Nester)

 public:
  Nester() = default;
  // Runs while the tree holding other is being copied. own is copied before the nested Instantiate
  // and ownAfterInner after it, so together they show whether the inner copy disturbs the outer
  // one's remapping.
  Nester(const Nester& other) : Behaviour(other), own(other.own) {
    inner = engine::Instantiate(engine::Resources::Load("Prefabs/Thing"));
    // A handle copied (not assigned) is remapped.
    ownAfterInner = Ref<GameObject>(other.own);
  }
  Ref<GameObject> own;
  Ref<GameObject> ownAfterInner;
  Ref<GameObject> inner;
};

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Clear();
    h.engine().scenes().Register("Empty", [] {});
    h.engine().resources().RegisterTemplate("Prefabs/Thing", [] {
      GameObject* root = GameObject::Create("Thing");
      GameObject* child = GameObject::Create("Child", root);
      // An offset from the root lets a test tell the child's world position from the root's: a
      // root at x = 5 puts the child at 6.
      child->transform()->SetLocalPosition({1, 0, 0});
      auto* rec = child->AddComponent<Recorder>();
      // Setting the label after AddComponent is early enough here, because the template does not
      // wake: the copy's first line already reads "template.Awake".
      rec->label = "template";
      auto* link = root->AddComponent<Linker>();
      link->childObject = child;
      link->childRecorder = rec;
      // The root is listed too, so that remapping is checked for the top of the tree as well as
      // for a part below it.
      link->many = {child, root};
      return root;
    });
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

TEST_F(InstantiateTest, TemplateCopyIsLiveNamedCloneAndAwakeBeforeReturn) {
  GameObject* tmpl = engine::Resources::Load("Prefabs/Thing");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(Recorder::Journal().empty()) << "templates never wake";

  GameObject* copy = engine::Instantiate(tmpl, {5, 2, 0}, Quaternion::identity());
  EXPECT_EQ(copy->name(), "Thing(Clone)");
  EXPECT_EQ(copy->transform()->Find("Child")->gameObject()->name(), "Child");
  // No frame is stepped before this, so both callbacks ran inside Instantiate.
  EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"template.Awake", "template.OnEnable"}));
  EXPECT_EQ(copy->transform()->position(), Vector3(5, 2, 0));
  EXPECT_EQ(copy->transform()->Find("Child")->position(), Vector3(6, 2, 0));
  EXPECT_EQ(GameObject::Find("/Thing(Clone)/Child"),
            copy->transform()->Find("Child")->gameObject());
}

TEST_F(InstantiateTest, ReferencesInsideTheCopiedTreePointAtTheCopies) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* original = engine::Instantiate(engine::Resources::Load("Prefabs/Thing"));
  original->GetComponent<Linker>()->outside = outside;

  GameObject* copy = engine::Instantiate(original);
  auto* link = copy->GetComponent<Linker>();
  GameObject* copiedChild = copy->transform()->Find("Child")->gameObject();
  EXPECT_EQ(link->childObject.get(), copiedChild);
  EXPECT_EQ(link->childRecorder.get(), copiedChild->GetComponent<Recorder>());
  EXPECT_EQ(link->outside.get(), outside) << "references out of the tree are kept";
  ASSERT_EQ(link->many.size(), 2u);
  EXPECT_EQ(link->many[0].get(), copiedChild);
  EXPECT_EQ(link->many[1].get(), copy);
  // The original still points at its own parts.
  EXPECT_EQ(original->GetComponent<Linker>()->childObject->transform()->parent()->gameObject(),
            original);
}

TEST_F(InstantiateTest, ACopyMadeDuringACopyRemapsOnlyItsOwnTree) {
  GameObject* original = GameObject::Create("Outer");
  GameObject* part = GameObject::Create("Part", original);
  original->AddComponent<Nester>()->own = part;

  GameObject* copy = engine::Instantiate(original);
  GameObject* copiedPart = copy->transform()->Find("Part")->gameObject();
  auto* nester = copy->GetComponent<Nester>();
  EXPECT_EQ(nester->own.get(), copiedPart);
  EXPECT_EQ(nester->ownAfterInner.get(), copiedPart) << "the outer copy's table is back";
  ASSERT_TRUE(nester->inner);
  GameObject* innerChild = nester->inner->transform()->Find("Child")->gameObject();
  // The inner copy remapped its own handles while the outer one was under way: this one leads to
  // the new Thing's child, not to the template's.
  EXPECT_EQ(nester->inner->GetComponent<Linker>()->childObject.get(), innerChild);
  EXPECT_EQ(original->GetComponent<Nester>()->own.get(), part);
  // Once the copy is made, a handle copied from the original is the original's again.
  Ref<GameObject> later = original->GetComponent<Nester>()->own;
  EXPECT_EQ(later.get(), part);
  GameObject* tmplChild =
      engine::Resources::Load("Prefabs/Thing")->transform()->GetChild(0)->gameObject();
  Ref<GameObject> fromTemplate =
      engine::Resources::Load("Prefabs/Thing")->GetComponent<Linker>()->childObject;
  EXPECT_EQ(fromTemplate.get(), tmplChild);
}

TEST_F(InstantiateTest, InactiveOriginalGivesADormantCopy) {
  GameObject* original = engine::Instantiate(engine::Resources::Load("Prefabs/Thing"));
  original->SetActive(false);
  // Drops the lines written while the original was made and switched off, leaving only what the
  // copy causes.
  Recorder::Clear();
  GameObject* copy = engine::Instantiate(original);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(Recorder::Journal().empty());
  copy->SetActive(true);
  EXPECT_EQ(Recorder::Journal().front(), "template.Awake");
}

TEST_F(InstantiateTest, UnderAParentKeepsTheLocalPose) {
  GameObject* room = GameObject::Create("Room");
  room->transform()->SetPosition({100, 0, 0});
  GameObject* copy =
      engine::Instantiate(engine::Resources::Load("Prefabs/Thing"), room->transform());
  EXPECT_EQ(copy->transform()->parent(), room->transform());
  // The template's root was never moved, so a kept local pose lands on the room at x = 100, where
  // a kept world pose would have stayed at 0.
  EXPECT_EQ(copy->transform()->position(), Vector3(100, 0, 0));
  EXPECT_EQ(copy->path(), "/Room/Thing(Clone)");
}

TEST_F(InstantiateTest, UnknownTemplatePathIsLoggedOnceAndAnswersNone) {
  EXPECT_EQ(engine::Resources::Load("Prefabs/Nope"), nullptr);
  EXPECT_EQ(engine::Resources::Load("Prefabs/Nope"), nullptr);
  // Two failed loads of one path leave a single log entry.
  EXPECT_EQ(h.LogCount("Prefabs/Nope"), 1u);
  EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
}

TEST_F(InstantiateTest, RefReadsNullOnceItsTargetIsDestroyed) {
  GameObject* go = GameObject::Create("A");
  auto* rec = go->AddComponent<Recorder>();
  Ref<GameObject> obj(go);
  Ref<Recorder> comp(rec);
  Ref<Recorder> copy = comp;
  GameObject::Destroy(go);
  // Destroy takes effect at the end of a frame, so the handles read null only after this step.
  h.Step();
  EXPECT_FALSE(obj);
  EXPECT_EQ(comp.get(), nullptr);
  EXPECT_EQ(copy, nullptr);
  // Their storage goes to the next objects of their sizes; the old handles stay empty.
  std::vector<Ref<Recorder>> next;
  for (int i = 0; i < 8; ++i) {
    next.emplace_back(GameObject::Create("B")->AddComponent<Recorder>());
  }
  // A handle that went by address alone could come back to life here, if a new object took the old
  // one's place.
  EXPECT_FALSE(obj);
  EXPECT_EQ(comp.get(), nullptr);
  for (const Ref<Recorder>& r : next) EXPECT_NE(r.get(), nullptr);
}

}  // namespace
