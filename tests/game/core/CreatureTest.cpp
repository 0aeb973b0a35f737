/*
 * Checks how a creature times fire damage, shows and shatters its icicles, names itself for the
 * combat log and works out its health fraction. CreatureTest builds one creature with two hidden
 * icicles in a bare scene, and its tests set fields directly, step the harness clock and ask
 * again. CreatureInGameSceneTest needs the full game scene instead, because shattering reaches a
 * hero and a particle system of the interface; its tests start that scene before they add a
 * monster.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/core/Creature.h"
#include "game/hud/MyUI.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// A creature alone in a scene, on a clock of hundredths of a second.
class CreatureTest : public ::testing::Test {
 protected:
  CreatureTest() : harness_(Options()) {
    harness_.engine().scenes().Register("Creatures", [] {
      auto* creature = engine::GameObject::Create("Bat")->AddComponent<game::Creature>();
      creature->isAlive = true;
      for (const char* name : {"Icicle1", "Icicle2"}) {
        engine::GameObject* icicle = engine::GameObject::Create(name, creature->gameObject());
        creature->icicles.emplace_back(icicle->AddComponent<engine::SpriteRenderer>());
        // Hidden from the start, so that an icicle found active later can only have been shown by
        // ActivateIcicles.
        icicle->SetActive(false);
      }
    });
    harness_.StartScene("Creatures");
    creature_ = engine::GameObject::Find("/Bat")->GetComponent<game::Creature>();
  }

  static engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.frameLength = 0.01;
    return options;
  }

  engine::testing::Harness harness_;
  game::Creature* creature_ = nullptr;
};

TEST_F(CreatureTest, FireTicksAreSixTenthsOfASecondApart) {
  creature_->timeLastHitByFire = 0.0f;
  // 59 steps of 0.01 s make 0.59 s, just short of the 0.6 s gap; the single step after it reaches
  // 0.60 s.
  harness_.Step(59);
  EXPECT_FALSE(creature_->CanTakeFireDamage());
  harness_.Step(1);
  EXPECT_TRUE(creature_->CanTakeFireDamage());
}

TEST_F(CreatureTest, ADeadCreatureTakesNoFireDamage) {
  creature_->timeLastHitByFire = 0.0f;
  harness_.Step(100);
  creature_->isAlive = false;
  EXPECT_FALSE(creature_->CanTakeFireDamage());
}

TEST_F(CreatureTest, ChillingTwiceShowsTheIciclesOnceAndStaysChilled) {
  creature_->ActivateIcicles();
  creature_->ActivateIcicles();
  EXPECT_TRUE(creature_->iciclesAreActive);
  for (const auto& icicle : creature_->icicles) EXPECT_TRUE(icicle->gameObject()->activeSelf());
}

TEST_F(CreatureTest, OutsideRussianTheCombatLogNameIsTheObjectsName) {
  // The ID is set and reported as present, so it is the language alone that keeps it out of the
  // name.
  creature_->russianAccusativeStringID = "Character_Bat_RussianAccusative";
  EXPECT_EQ(creature_->LocalisedNameForCombatLog(), "Bat");
  EXPECT_TRUE(creature_->HasRussianAccuastiveStringID());
}

TEST_F(CreatureTest, HealthFractionNeverDividesByZero) {
  creature_->maxHealth = 0;
  // Health is not zero here: a plain float division of 5 by 0 would give infinity. Below, 10 of 40
  // must give 0.25, where a whole-number division would give 0.
  creature_->health = 5;
  EXPECT_EQ(creature_->HealthFraction(), 0.0f);
  creature_->maxHealth = 40;
  creature_->health = 10;
  EXPECT_FLOAT_EQ(creature_->HealthFraction(), 0.25f);
}

class CreatureInGameSceneTest : public gametest::GameSceneTest {
 protected:
  game::Creature* AddChillableMonster(int icicles) {
    engine::GameObject* go = engine::GameObject::Create("Monster");
    auto* creature = go->AddComponent<game::Creature>();
    for (int i = 0; i < icicles; ++i) {
      engine::GameObject* icicle = engine::GameObject::Create("Icicle", go);
      creature->icicles.emplace_back(icicle->AddComponent<engine::SpriteRenderer>());
    }
    return creature;
  }
  int Shards() const { return UI()->icicleShattering->particleCount(); }
};

TEST_F(CreatureInGameSceneTest, AChilledCreatureShattersFiveShardsPerIcicle) {
  StartGameScene();
  game::Creature* creature = AddChillableMonster(3);
  creature->ActivateIcicles();
  // Shattering follows the chill, as a creature never chilled throws no shards: 3 icicles at 5
  // shards each give 15.
  creature->ShatterIcicles();
  EXPECT_EQ(creature->hero.get(), Hero1());
  EXPECT_EQ(Shards(), 15);
}

TEST_F(CreatureInGameSceneTest, ACreatureNeverChilledLeavesNoShards) {
  StartGameScene();
  game::Creature* creature = AddChillableMonster(3);
  creature->ShatterIcicles();
  EXPECT_EQ(Shards(), 0);
}

}  // namespace
