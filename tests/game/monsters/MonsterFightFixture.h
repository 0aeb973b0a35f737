#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Resources.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Monster.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

// The home town with hero 1 standing still, and monsters of the game's own kinds spawned
// beside him on the town's floor, as the console's "spawn" does.
class MonsterFightTest : public GameSceneTest {
 protected:
  static constexpr int kShieldBlockKey = 275;
  static constexpr engine::Vector3 kTownSquare{-3.0f, -3.4f, 0.0f};
  static constexpr int kMonsterHealth = 30;
  static constexpr int kMonsterDamage = 4;
  // Plenty, so that no fight ends with a fallen hero.
  static constexpr int kHeroHealth = 400;
  // Chosen: a stream on which every kind finds and fights the hero in the tests' time.
  static constexpr uint32_t kFightSeed = 3;

  void SetUp() override {
    StartGameScene();
    lc_ = &BuildTheTown();
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    // Down on the town square, the widest stretch of floor in the town.
    hero_->transform()->SetPosition(kTownSquare);
    harness().StepSeconds(0.5f);
    for (MonsterStats* stats : {&lc_->archerStats, &lc_->ogreStats, &lc_->conductorStats,
                                &lc_->fireMageStats, &lc_->leaperStats, &lc_->zaerieStats,
                                &lc_->flailKnightStats, &lc_->feelerStats, &lc_->bloatStats}) {
      stats->SetStats(kMonsterHealth, kMonsterDamage);
    }
    hero_->maxHealth = kHeroHealth;
    hero_->health = kHeroHealth;
    // Every fight starts from the same random stream, however many draws the making of the
    // town and the hero's kit took.
    engine::Random::InitState(kFightSeed);
  }

  using MonsterStats = game::MonsterStats;

  game::Hero& hero() { return *hero_; }
  engine::Vector3 HeroAt() const { return hero_->transform()->position(); }
  float HeroFeet() const { return hero_->GetComponent<engine::BoxCollider2D>()->bounds().min().y; }

  bool SolidFloorAt(float x) const {
    const engine::Collider2D* c = engine::Physics2D::OverlapPoint({x, HeroFeet() - 0.5f}, 1);
    return c && c->CompareTag(game::tags::kBlock);
  }

  bool FlatAt(float x) const {
    return SolidFloorAt(x - 1.0f) && SolidFloorAt(x) && SolidFloorAt(x + 1.0f);
  }

  // The nearest spot at least `dx` from the hero on his floor with floor a unit either side;
  // the hero is turned to face it.
  float FloorSpotAhead(float dx) {
    for (float d = dx; d < dx + 12.0f; d += 0.5f) {
      for (const float sign : {1.0f, -1.0f}) {
        const float x = HeroAt().x + sign * d;
        if (!FlatAt(x)) continue;
        engine::Vector3 scale = hero_->transform()->localScale();
        scale.x = sign * std::abs(scale.x);
        hero_->transform()->SetLocalScale(scale);
        return x;
      }
    }
    ADD_FAILURE() << "no floor beside the hero";
    return HeroAt().x + dx;
  }

  game::Monster* Spawn(const std::string& kind, float dx = 4.0f) {
    engine::GameObject* prefab = engine::Resources::Load("Prefabs/Monsters/" + kind);
    EXPECT_NE(prefab, nullptr) << kind;
    if (!prefab) return nullptr;
    const engine::Vector3 at{FloorSpotAhead(dx), HeroAt().y + 0.3f, 0.0f};
    engine::GameObject* go = engine::Instantiate(prefab, at, engine::Quaternion::identity());
    auto* monster = go->GetComponent<game::Monster>();
    game::Monster::InitMonster(monster, hero_, false);
    return monster;
  }

  void HoldShield() { harness().KeyDown(kShieldBlockKey); }

  // Steps until the hero has lost health or the time is up; answers the seconds it took.
  float SecondsUntilHurt(float limit) {
    const int start = hero_->health;
    int frames = 0;
    while (hero_->health == start && static_cast<float>(frames) / 60.0f < limit) {
      harness().Step();
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }

  // Steps until `done` holds or the time is up; answers the seconds it took.
  template <class Done>
  float SecondsUntil(Done done, float limit) {
    int frames = 0;
    while (!done() && static_cast<float>(frames) / 60.0f < limit) {
      harness().Step();
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }

  // Live objects that carry a T, templates aside.
  template <class T>
  int CountLive() {
    return gametest::CountLive<T>(harness());
  }

  void EnemiesAttackTwiceAsFast() {
    game::Punishments& p = UI()->punisher->finalPunishments;
    p.areEnabled = true;
    p.enemiesAttackTwiceAsFast = true;
  }

  int LogLinesWith(const std::string& needle) const {
    int n = 0;
    for (const auto& event : UI()->combatLog->events) {
      if (event.description.find(needle) != std::string::npos) ++n;
    }
    return n;
  }

  game::LevelCreator* lc_ = nullptr;
  game::Hero* hero_ = nullptr;
};

}  // namespace gametest
