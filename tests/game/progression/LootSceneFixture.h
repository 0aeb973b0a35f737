#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/PoolManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogEvent.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

// The real game scene with one or more heroes, held in place so that pickups and souls can be
// put right where a hero stands.
class LootSceneTest : public GameSceneTest {
 protected:
  static constexpr float kSettleSeconds = 1.0f;

  void StartWithHeroes(int heroes) {
    if (heroes > 1) KeepNewGameInfo(game::GameMode::LocalCoop, heroes, heroes);
    StartGameScene();
    // The home town is built behind the loading screen and the heroes are put into it.
    harness().StepSeconds(kSettleSeconds);
    for (game::Hero* hero : Heroes()) {
      // Held where they stand, so that what is put at a hero's feet stays there.
      if (auto* body = hero->GetComponent<engine::Rigidbody2D>()) {
        body->SetBodyType(engine::RigidbodyType2D::Static);
      }
    }
  }

  static std::vector<game::Hero*> Heroes() {
    std::vector<game::Hero*> all;
    for (const engine::Ref<game::Hero>& hero : SceneRecord().heroes) all.push_back(hero.get());
    return all;
  }
  static game::PoolManager& Pool() { return *game::PoolManager::Global; }
  static game::CombatLog& Log() { return *UI()->combatLog; }
  static engine::Collider2D& BodyOf(game::Hero* hero) {
    return *hero->GetComponent<engine::BoxCollider2D>();
  }
  static engine::Vector3 At(game::Hero* hero) { return hero->transform()->position(); }

  static std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    for (const game::CombatLogEvent& e : Log().events) lines.push_back(e.description);
    return lines;
  }
  static size_t CountLines(const std::string& line) {
    size_t n = 0;
    for (const std::string& each : LogLines()) n += each == line ? 1 : 0;
    return n;
  }
  static void Kill(game::Hero* hero) {
    hero->isAlive = false;
    hero->health = 0;
  }
};

}  // namespace gametest
