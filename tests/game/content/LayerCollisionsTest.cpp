/*
 * Runs real physics steps with the game's content registered and checks which layers touch. The
 * fixture lays a floor, a drop test puts one box at rest and lets a second fall on it, and the
 * final height tells whether the two collided. A separate test lets three bodies fall through a
 * trigger and records who entered it. The last one compares the game's table of layer names with
 * what the engine finds by name. Boxes can be made once the fixture's harness exists, and nothing
 * moves until it is stepped.
 */
#include "game/content/LayerCollisions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Layers.h"

namespace {

namespace layers = game::layers;

// Counts what enters the trigger it sits on.
class TriggerWitness : public engine::Behaviour {
  ENGINE_COMPONENT(TriggerWitness)

 public:
  // Keeps the names in order of entry and keeps repeats, so comparing the whole list also checks
  // how often something entered.
  std::vector<std::string> entered;
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    entered.push_back(other.gameObject()->name());
  }
};

// The game's content, on a floor: a box dropped onto a resting box either lands on it or falls
// through to the floor, by the layers of the two.
class LayerCollisionsTest : public ::testing::Test {
 protected:
  // The harness is built in the initialiser list, before the body creates the floor in it. The
  // floor stays at the origin and has no rigidbody, so it holds still with its top at half its
  // height, 0.5.
  LayerCollisionsTest() : harness_(Options()) {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetLayer(layers::kDefault);
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({40.0f, 1.0f});
  }

  static engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }

  static engine::GameObject* Box(const char* name, int layer, engine::Vector2 at, bool moving) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    // The rigidbody is what makes a box fall. Without one it is a fixed collider that holds its
    // place, as the resting box and the trigger must.
    if (moving) go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    return go;
  }

  // Where a box on the falling layer comes to rest after dropping onto one on the resting layer.
  float RestingHeight(int falling, int resting) {
    // The resting box spans 0.5 to 1.5 in height, right on the floor. The dropped one starts with
    // its underside at 2.5, so it has 1 unit to fall onto the box or 2 units to the floor.
    Box("Below", resting, {0.0f, 1.0f}, false);
    engine::GameObject* dropped = Box("Dropped", falling, {0.0f, 3.0f}, true);
    harness_.StepSeconds(2.0f);
    return dropped->transform()->position().y;
  }

  engine::testing::Harness harness_;
};

struct DropCase {
  const char* what;
  int falling;
  int resting;
  bool landsOnIt;
};

// GoogleTest finds this by argument lookup and prints the case's words for the parameter instead
// of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.what;
}

class LayerDropTest : public LayerCollisionsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LayerDropTest, ABoxLandsOnAnotherOnlyWhereTheirLayersTouch) {
  const DropCase& c = GetParam();
  const float y = RestingHeight(c.falling, c.resting);
  // On the resting box its centre sits at 2; on the floor at 1 (the floor's top is at 0.5).
  if (c.landsOnIt) {
    EXPECT_NEAR(y, 2.0f, 0.1f) << c.what;
  } else {
    // The limit lies between the two resting heights, 1 and 2, so it tells them apart without
    // demanding an exact landing on the floor.
    EXPECT_LT(y, 1.6f) << c.what;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Layers, LayerDropTest, ::testing::Values(
    DropCase{"debris on a wall",        layers::kDebris,   layers::kDefault,  true},
    DropCase{"debris on debris",        layers::kDebris,   layers::kDebris,   true},
    DropCase{"debris past a hero",      layers::kDebris,   layers::kHeroes,   false},
    DropCase{"debris past a monster",   layers::kDebris,   layers::kMonsters, false},
    DropCase{"debris past loot",        layers::kDebris,   layers::kLoot,     false},
    DropCase{"loot past a monster",     layers::kLoot,     layers::kMonsters, false},
    DropCase{"loot on a wall",          layers::kLoot,     layers::kDefault,  true},
    DropCase{"loot on a hero",          layers::kLoot,     layers::kHeroes,   true},
    DropCase{"a monster on a hero",     layers::kMonsters, layers::kHeroes,   true},
    DropCase{"a hero on a monster",     layers::kHeroes,   layers::kMonsters, true}));
// clang-format on

TEST_F(LayerCollisionsTest, AnInteractiveTriggerIsEnteredByHeroesOnly) {
  engine::GameObject* trigger = Box("Trigger", layers::kInteractive, {0.0f, 1.5f}, false);
  auto* area = trigger->GetComponent<engine::BoxCollider2D>();
  // The area covers x from -2.5 to 2.5 and y from 1 to 2. The three boxes start with their
  // undersides at 2.5, so they begin outside it, and they stand 1.5 apart, which leaves 0.5
  // between neighbours so that they don't push each other.
  area->SetSize({5.0f, 1.0f});
  // Box() makes a solid collider, so it is turned into a trigger before the first step.
  area->SetIsTrigger(true);
  auto* witness = trigger->AddComponent<TriggerWitness>();
  Box("Hero", layers::kHeroes, {-1.5f, 3.0f}, true);
  Box("Coin", layers::kLoot, {0.0f, 3.0f}, true);
  Box("Monster", layers::kMonsters, {1.5f, 3.0f}, true);
  harness_.StepSeconds(1.0f);
  // The whole list must match: the hero exactly once, and neither the coin nor the monster.
  EXPECT_EQ(witness->entered, std::vector<std::string>{"Hero"});
}

TEST_F(LayerCollisionsTest, EveryLayerTheGameNamesIsFoundByItsName) {
  for (int layer = 0; layer < layers::kCount; ++layer) {
    const std::string_view name = layers::kNames[static_cast<size_t>(layer)];
    // A layer number without a name has nothing to look up.
    if (name.empty()) continue;
    EXPECT_EQ(engine::LayerMask::NameToLayer(name), layer) << name;
  }
  // Two names at once check that the bits are combined, not just that a single layer is found.
  EXPECT_EQ(engine::LayerMask::GetMask({"Monsters", "BossBodies"}),
            layers::Mask({layers::kMonsters, layers::kBossBodies}));
}

}  // namespace
