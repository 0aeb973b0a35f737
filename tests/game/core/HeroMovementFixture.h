#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Hero.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

// The game scene with a floor under hero 1: rooms are not built in these tests.
class HeroOnFloorTest : public GameSceneTest {
 protected:
  static constexpr float kFloorThickness = 1.0f;

  game::Hero& StartOnFloor() {
    StartGameScene();
    game::Hero* hero = Hero1();
    const engine::Vector3 at = hero->gameObject()->transform()->position();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetTag("Block");
    floor->SetLayer(0);
    floor->transform()->SetPosition({at.x, at.y - 0.9f - kFloorThickness * 0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({400.0f, kFloorThickness});
    // Let the hero settle on it.
    harness().Step(60);
    return *hero;
  }
};

}  // namespace gametest
