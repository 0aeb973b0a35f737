/*
 * Builds a parent with a child in a test scene, runs two frames, then parses the JSON world dump
 * and checks the values set here against it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/scene/StateDump.h"
#include "engine/testing/Harness.h"

namespace {

class Shown : public engine::Behaviour {
  ENGINE_COMPONENT(Shown)

 public:
  int health = 80;
  void DumpFields(engine::Fields& f) const override { f.Add("health", health); }
};

TEST(StateDumpTest, ListsEveryObjectWithItsComponentsFields) {
  engine::testing::Harness h;
  h.engine().scenes().Register("S", [] {
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->SetTag("Hero");
    hero->SetLayer(13);
    hero->transform()->SetPosition({3, 4, 0});
    hero->AddComponent<Shown>();
    // Inactive on purpose: the dump must still list it, with active false, under its parent's
    // path.
    engine::GameObject::Create("Hat", hero)->SetActive(false);
  });
  h.StartScene("S");
  h.Step(2);
  nlohmann::json d = nlohmann::json::parse(engine::DumpWorldJson(h.engine()));
  EXPECT_EQ(d["frame"], 2);
  EXPECT_EQ(d["scene"], "S");
  // Fatal on mismatch, because the lines below index both entries.
  ASSERT_EQ(d["objects"].size(), 2u);
  const auto& hero = d["objects"][0];
  EXPECT_EQ(hero["path"], "/Hero");
  EXPECT_EQ(hero["tag"], "Hero");
  EXPECT_EQ(hero["layer"], 13);
  EXPECT_EQ(hero["position"][0], 3.0);
  // Index 1, although Shown is the only component added above: the object already holds one at
  // index 0.
  EXPECT_EQ(hero["components"][1]["type"], "Shown");
  EXPECT_EQ(hero["components"][1]["fields"]["health"], 80);
  EXPECT_EQ(d["objects"][1]["path"], "/Hero/Hat");
  EXPECT_EQ(d["objects"][1]["active"], false);
}

}  // namespace
