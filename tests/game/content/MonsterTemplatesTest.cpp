/*
 * Checks the monster prefabs that the game's content registers. Both tests walk the same table of
 * paths and kinds: the first reads the loaded templates themselves, for their parts, layer, look
 * and hidden gibs, and the second instantiates them and checks that the references inside a copy
 * lead to that copy's own components. A harness with the content registered must exist before a
 * path can be loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/gore/GibContainer.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterIsWalking.h"
#include "game/monsters/Zaerie.h"

namespace {

engine::testing::HarnessOptions GameContent() {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  return options;
}

// Pairs a resource path with the kind its Monster component must report. The count of different
// looks expected in the first test has to match the number of rows here.
const std::pair<const char*, game::MonsterType> kKinds[] = {
    {"Prefabs/Monsters/Archer", game::MonsterType::Archer},
    {"Prefabs/Monsters/Conductor", game::MonsterType::Conductor},
    {"Prefabs/Monsters/FireMage", game::MonsterType::FireMage},
    {"Prefabs/Monsters/Leaper", game::MonsterType::Leaper},
    {"Prefabs/Monsters/Ogre", game::MonsterType::Ogre},
    {"Prefabs/Monsters/Zaerie", game::MonsterType::Zaerie},
    {"Prefabs/Monsters/FlailKnight", game::MonsterType::FlailKnight},
    {"Prefabs/Monsters/Feeler", game::MonsterType::Feeler},
    {"Prefabs/Monsters/Bloat", game::MonsterType::Bloat},
    {"Prefabs/Monsters/Shade", game::MonsterType::Shade},
};

TEST(MonsterTemplatesTest, EveryKindIsAHittableBodyWithItsOwnLookAndHiddenGibs) {
  engine::testing::Harness harness(GameContent());
  // Gathers one text key per kind. A set drops repeats, so two kinds with the same key leave it
  // one short.
  std::set<std::string> looks;
  for (const auto& [path, type] : kKinds) {
    SCOPED_TRACE(path);
    engine::GameObject* t = engine::Resources::Load(path);
    // Stops the test here, since the lines below go through this pointer. The other ASSERT checks
    // in the loop guard later uses in the same way.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tag(), "Monster");
    EXPECT_EQ(t->layer(), game::layers::kMonsters);
    auto* monster = t->GetComponent<game::Monster>();
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->monsterType, type);
    EXPECT_NE(t->GetComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_NE(t->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_NE(t->GetComponent<game::MonsterIsStunned>(), nullptr);
    EXPECT_TRUE(monster->eliteHealthBar);
    ASSERT_TRUE(monster->spriteRenderer);
    EXPECT_TRUE(monster->sprite_blood0 && monster->sprite_blood1 && monster->sprite_blood2 &&
                monster->sprite_blood3);
    const engine::Sprite& body = monster->spriteRenderer->sprite();
    // The key joins shape, red, green and width, so a new kind must differ from the others in at
    // least one of these four to count as a look of its own.
    looks.insert(engine::Sprite::ShapeName(body.shape) + std::to_string(body.fill.r) +
                 std::to_string(body.fill.g) + std::to_string(body.size.x));

    ASSERT_TRUE(monster->gibs);
    // Reads the gibs' own active flag, so it tells whether they were themselves switched off,
    // whatever the state of the monster above them.
    EXPECT_FALSE(monster->gibs->activeSelf()) << "gibs stay hidden until death";
    EXPECT_NE(monster->gibs->GetComponent<game::GibContainer>(), nullptr);
    engine::Transform* parts = monster->gibs->transform();
    // More than one part is required, which also keeps the loop below from passing over an empty
    // container.
    ASSERT_GT(parts->childCount(), 1);
    for (int i = 0; i < parts->childCount(); ++i) {
      EXPECT_NE(parts->GetChild(i)->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr);
      EXPECT_TRUE(parts->GetChild(i)->gameObject()->CompareTag(game::tags::kGib));
    }
  }
  EXPECT_EQ(looks.size(), 10u) << "every kind looks different";
}

// The templates hand the patrol and the facing state their parts, so a copy's Awake looks
// nothing up: each copy must point at its own parts, and at exactly the kind it is.
TEST(MonsterTemplatesTest, EveryKindsCopyHasItsSharedStatesWiredToItsOwnParts) {
  engine::testing::Harness harness(GameContent());
  for (const auto& [path, type] : kKinds) {
    SCOPED_TRACE(path);
    // Works on a copy, because a reference that still led to the template's component would look
    // valid on the template itself. Comparing with the copy's own GetComponent results exposes it.
    engine::GameObject* copy = engine::Instantiate(engine::Resources::Load(path));
    ASSERT_NE(copy, nullptr);
    auto* patrol = copy->GetComponent<game::MonsterIsPatrolling>();
    auto* facing = copy->GetComponent<game::MonsterAlwaysFacesHero>();
    ASSERT_NE(patrol, nullptr);
    ASSERT_NE(facing, nullptr);
    auto* monster = copy->GetComponent<game::Monster>();
    EXPECT_EQ(patrol->monster.get(), monster);
    EXPECT_EQ(patrol->isWalking.get(), copy->GetComponent<game::MonsterIsWalking>());
    // The equality above would also hold if both sides were null, so the walking state has to be
    // shown to exist as well.
    EXPECT_NE(patrol->isWalking.get(), nullptr);
    EXPECT_EQ(patrol->fireMage.get(), copy->GetComponent<game::FireMage>());
    // Holds in both directions: the fire mage must have this part and the other kinds must not.
    // For an Archer both sides are false, for a FireMage both are true.
    EXPECT_EQ(patrol->fireMage.get() != nullptr, type == game::MonsterType::FireMage);
    // For a kind without a Bloat component both sides are null and match.
    EXPECT_EQ(patrol->bloat.get(), copy->GetComponent<game::Bloat>());
    EXPECT_EQ(facing->monster.get(), monster);
    EXPECT_EQ(facing->zaerie.get(), copy->GetComponent<game::Zaerie>());
    EXPECT_EQ(facing->zaerie.get() != nullptr, type == game::MonsterType::Zaerie);
  }
}

}  // namespace
