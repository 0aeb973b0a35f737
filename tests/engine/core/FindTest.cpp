#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/support/Recorder.h"

using engine::GameObject;
using testsupport::Recorder;

namespace {

class Special : public Recorder {
  ENGINE_COMPONENT(Special)
};

class FindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

TEST_F(FindTest, FindByPathFromRootOrBySuffix) {
  GameObject* hero = GameObject::Create("Hero");
  GameObject* arm = GameObject::Create("Arm", hero);
  GameObject::Create("Arm");  // another root with the same name
  EXPECT_EQ(GameObject::Find("/Hero"), hero);
  EXPECT_EQ(GameObject::Find("/Hero/Arm"), arm);
  EXPECT_EQ(GameObject::Find("Hero/Arm"), arm);
  EXPECT_EQ(GameObject::Find("/Arm")->parent(), nullptr);
  EXPECT_EQ(GameObject::Find("/Arm/Hero"), nullptr);
  hero->SetActive(false);
  EXPECT_EQ(GameObject::Find("/Hero"), nullptr) << "inactive objects are not found";
}

TEST_F(FindTest, FindByTagSeesActiveObjectsInCreationOrder) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* c = GameObject::Create("C");
  c->SetTag("Hero");
  a->SetTag("Hero");
  b->SetTag("Hero");
  EXPECT_EQ(GameObject::FindWithTag("Hero"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Hero"), (std::vector<GameObject*>{a, b, c}));
  a->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Hero"), b);
  b->SetTag("Untagged");
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Hero"), (std::vector<GameObject*>{c}));
  GameObject::Destroy(c);
  h.Step();
  EXPECT_EQ(GameObject::FindWithTag("Hero"), nullptr);
}

TEST_F(FindTest, GetComponentFollowsInheritanceChildrenAndParents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", root);
  GameObject* leaf = GameObject::Create("Leaf", mid);
  auto* special = leaf->AddComponent<Special>();
  auto* plain = root->AddComponent<Recorder>();

  EXPECT_EQ(leaf->GetComponent<Recorder>(), special) << "a derived class answers for its base";
  EXPECT_EQ(leaf->GetComponent<Special>(), special);
  EXPECT_EQ(root->GetComponent<Special>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Special>(), special);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), special);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), plain);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);

  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Special>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Special>(true), special);
}

TEST_F(FindTest, ReparentingKeepsWorldPoseUnlessAskedNotTo) {
  GameObject* parent = GameObject::Create("P");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("C");
  child->transform()->SetPosition({12, 4, 0});

  child->transform()->SetParent(parent->transform());
  EXPECT_EQ(child->transform()->position(), engine::Vector3(12, 4, 0));
  EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(1, 2, 0));

  GameObject* other = GameObject::Create("O");
  other->transform()->SetLocalPosition({1, 1, 0});
  other->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(other->transform()->position(), engine::Vector3(12, 2, 0));
}

TEST_F(FindTest, ParentingUnderOwnChildIsRefused) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a);
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(h.LogContains("own child"));
}

}  // namespace

// A destroyed object lives until the end of the frame, and so do the lookups that find it: a
// count of monsters made in the frame one dies still counts it.
TEST_F(FindTest, ADestroyedObjectIsFoundUntilTheEndOfTheFrame) {
  GameObject* monster = GameObject::Create("Monster");
  monster->SetTag("Monster");
  GameObject* arm = GameObject::Create("Arm", monster);
  auto* special = arm->AddComponent<Special>();
  GameObject* other = GameObject::Create("Other");
  auto* plain = other->AddComponent<Recorder>();

  GameObject::Destroy(monster);
  GameObject::Destroy(plain);
  EXPECT_EQ(GameObject::Find("/Monster/Arm"), arm);
  EXPECT_EQ(GameObject::FindWithTag("Monster"), monster);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Monster"), (std::vector<GameObject*>{monster}));
  EXPECT_EQ(monster->GetComponentInChildren<Special>(), special);
  EXPECT_EQ(other->GetComponent<Recorder>(), plain);
  EXPECT_EQ(other->GetComponents<Recorder>(), (std::vector<Recorder*>{plain}));
  EXPECT_EQ(monster->transform()->Find("Arm"), arm->transform());

  h.Step();
  EXPECT_EQ(GameObject::Find("/Monster/Arm"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Monster"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Monster").empty());
  EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
}
