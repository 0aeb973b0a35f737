#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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

namespace {

// As it is destroyed, marks another object (destroyed in the same frame) as a corpse.
class MarksCorpse : public engine::Behaviour {
  ENGINE_COMPONENT(MarksCorpse)

 public:
  engine::Ref<GameObject> other;
  void OnDestroy() override {
    if (other) other->SetTag("Corpse");
  }
};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* go : objects) names.push_back(go->name());
  return names;
}

}  // namespace

// Objects die a few at a time and in piles, over many frames, as rooms are built and taken
// apart: the lists and lookups keep creation order and never answer with a dead one.
TEST_F(FindTest, LookupsKeepCreationOrderWhileObjectsComeAndGo) {
  constexpr int kObjects = 40;
  std::vector<GameObject*> made;
  for (int i = 0; i < kObjects; ++i) {
    GameObject* go = GameObject::Create("O" + std::to_string(i));
    go->SetTag(i % 2 == 0 ? "Even" : "Odd");
    made.push_back(go);
  }
  std::vector<std::string> even;
  std::vector<std::string> all;
  // Frame by frame: one object, then most of the rest but a few, then the last of the odd ones.
  const std::vector<std::vector<int>> deaths = {
      {3},
      {0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
       18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 35, 37},
      {39}};
  std::vector<bool> dead(kObjects, false);
  for (const std::vector<int>& frame : deaths) {
    for (int i : frame) {
      GameObject::Destroy(made[static_cast<size_t>(i)]);
      dead[static_cast<size_t>(i)] = true;
    }
    h.Step();
    even.clear();
    all.clear();
    for (int i = 0; i < kObjects; ++i) {
      if (dead[static_cast<size_t>(i)]) continue;
      all.push_back("O" + std::to_string(i));
      if (i % 2 == 0) even.push_back(all.back());
    }
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Even")), even);
    std::vector<std::string> listed;
    for (const auto& go : h.engine().world().objects()) {
      if (go->name().front() == 'O') listed.push_back(go->name());
    }
    EXPECT_EQ(listed, all);
  }
  // A survivor leaves its tag and comes back to it: it is found once, in its place.
  GameObject* back = made[34];
  back->SetTag("Odd");
  back->SetTag("Even");
  EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Even")), even);
  EXPECT_EQ(GameObject::FindWithTag("Even"), made[32]);
  EXPECT_EQ(GameObject::Find("/O38"), made[38]);
  GameObject::Destroy(back);
  h.Step();
  EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Even")),
            (std::vector<std::string>{"O32", "O36", "O38"}));
}

// Whole runs of a tag destroyed in a frame, survivors scattered between them, and the lists
// already closed up by an earlier frame: each tag's list keeps exactly its survivors, in order.
TEST_F(FindTest, TagListsKeepTheirSurvivorsWhateverRunsOfThemGo) {
  constexpr int kObjects = 90;
  struct Case {
    const char* name;
    // The tag of object i: runs of one tag, as a room's tiles come.
    int run;
    // Frame by frame, which die.
    std::vector<bool (*)(int)> frames;
  };
  const Case cases[] = {
      {"long runs, a few survivors", 10, {[](int i) { return i % 7 != 3; }}},
      {"runs of one, most go", 1, {[](int i) { return i % 5 != 0; }}},
      {"two frames over lists already closed up",
       6,
       {[](int i) { return i % 3 != 0; }, [](int i) { return i % 2 == 0; }}},
      {"everything but the last", 30, {[](int i) { return i != kObjects - 1; }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    const std::string tags[] = {"Wall", "Floor", "Spikes"};
    auto tagOf = [&](int i) { return tags[static_cast<size_t>(i / c.run % 3)]; };
    for (int i = 0; i < kObjects; ++i) {
      made.push_back(GameObject::Create("O" + std::to_string(i)));
      made.back()->SetTag(tagOf(i));
    }
    std::vector<bool> dead(kObjects, false);
    for (bool (*dies)(int) : c.frames) {
      for (int i = 0; i < kObjects; ++i) {
        if (dead[static_cast<size_t>(i)] || !dies(i)) continue;
        GameObject::Destroy(made[static_cast<size_t>(i)]);
        dead[static_cast<size_t>(i)] = true;
      }
      h.Step();
      for (const std::string& tag : tags) {
        std::vector<std::string> alive;
        for (int i = 0; i < kObjects; ++i) {
          if (!dead[static_cast<size_t>(i)] && tagOf(i) == tag) {
            alive.push_back("O" + std::to_string(i));
          }
        }
        EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag(tag)), alive) << tag;
      }
    }
    for (int i = 0; i < kObjects; ++i) {
      if (!dead[static_cast<size_t>(i)]) GameObject::Destroy(made[static_cast<size_t>(i)]);
    }
    h.Step();
  }
}

// An object given a new tag after its own end (by another's OnDestroy in the same frame) is
// gone from the new tag's list too.
TEST_F(FindTest, ATagTakenWhileDyingIsForgottenWithTheObject) {
  GameObject* monster = GameObject::Create("Monster");
  monster->SetTag("Monster");
  GameObject* killer = GameObject::Create("Killer");
  killer->AddComponent<MarksCorpse>()->other = monster;
  GameObject* corpse = GameObject::Create("Old corpse");
  corpse->SetTag("Corpse");
  h.Step();
  GameObject::Destroy(monster);
  GameObject::Destroy(killer);
  h.Step();
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Corpse"), (std::vector<GameObject*>{corpse}));
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Monster").empty());
}
