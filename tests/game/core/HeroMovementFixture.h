#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

// The game scene with hero 1 on a long flat floor of its own, away from the built rooms.
class HeroOnFloorTest : public GameSceneTest {
 protected:
  static constexpr float kFloorThickness = 1.0f;

  // Far away from the first room, which is built and revealed first.
  static constexpr engine::Vector3 kTestGround{1000.0f, 100.0f, 0.0f};
  static constexpr float kRoomRevealSeconds = 1.5f;

  game::Hero& StartOnFloor() {
    StartGameScene();
    harness().StepSeconds(kRoomRevealSeconds);
    game::Hero* hero = Hero1();
    hero->gameObject()->transform()->SetPosition(kTestGround);
    const engine::Vector3 at = kTestGround;
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetTag(game::tags::kBlock);
    floor->SetLayer(game::layers::kDefault);
    floor->transform()->SetPosition({at.x, at.y - 0.9f - kFloorThickness * 0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({400.0f, kFloorThickness});
    // Let the hero settle on it.
    harness().Step(60);
    return *hero;
  }
};

}  // namespace gametest
