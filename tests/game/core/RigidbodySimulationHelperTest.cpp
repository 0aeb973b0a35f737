/*
 * Checks when the helper takes a body out of the physics simulation and when it puts it back.
 * Debris() builds a visible body at the origin and steps once; a test then moves the camera or the
 * body and steps again, so that the helper can react. Off screen, a sleeping body must drop out
 * while a moving one stays simulated.
 */
#include "game/core/RigidbodySimulationHelper.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "tests/game/core/SceneComponentsFixture.h"

namespace {

class RigidbodySimulationHelperTest : public gametest::SceneComponentsTest {
 protected:
  engine::Rigidbody2D* Debris() {
    engine::SpriteRenderer* sprite =
        rendertest::MakeSprite("Debris", {0, 0, 0}, engine::Color::red());
    auto* body = sprite->gameObject()->AddComponent<engine::Rigidbody2D>();
    // Without gravity the body stays where it is put and moves just by the velocity a test gives
    // it.
    body->SetGravityScale(0.0f);
    sprite->gameObject()->AddComponent<engine::BoxCollider2D>();
    sprite->gameObject()->AddComponent<game::RigidbodySimulationHelper>()->theRigidbody = body;
    h.Step();
    return body;
  }
};

TEST_F(RigidbodySimulationHelperTest, ARestingBodyOffScreenLeavesThePhysicsUntilItIsSeen) {
  engine::Rigidbody2D* body = Debris();
  body->Sleep();
  // The view moves away from the body, which lies where it is.
  engine::Transform* camera = engine::GameObject::FindWithTag(game::tags::kMainCamera)->transform();
  // With a view 17.8 units wide centred on x = 40, the left edge is at about 31, far from the body
  // at the origin.
  camera->SetPosition(kOffScreen + engine::Vector3(0.0f, 0.0f, -10.0f));
  h.Step();
  EXPECT_FALSE(body->simulated());

  camera->SetPosition({0.0f, 0.0f, -10.0f});
  h.Step();
  EXPECT_TRUE(body->simulated());
}

TEST_F(RigidbodySimulationHelperTest, ABodyStillMovingOffScreenKeepsMoving) {
  engine::Rigidbody2D* body = Debris();
  body->transform()->SetPosition(kOffScreen);
  body->SetVelocity({3.0f, 0.0f});
  h.Step();
  EXPECT_TRUE(body->simulated());
}

}  // namespace
