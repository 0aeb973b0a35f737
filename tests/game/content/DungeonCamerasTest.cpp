#include <gtest/gtest.h>

#include <variant>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "tests/game/core/GameSceneFixture.h"

// The game scene's cameras between them draw a thing in the world once, whatever its depth:
// the camera above the GUI is for the HUD's own effects only.
namespace {

class DungeonCamerasTest : public gametest::GameSceneTest {
 protected:
  // Shapes of this fill in the frame just drawn.
  int DrawnShapesOf(engine::Color fill) {
    int n = 0;
    for (const engine::DrawItem& item : harness().engine().render().drawList().items) {
      const auto* shape = std::get_if<engine::DrawShape>(&item);
      if (shape && shape->fill.r == fill.r && shape->fill.g == fill.g && shape->fill.b == fill.b) {
        ++n;
      }
    }
    return n;
  }
};

TEST_F(DungeonCamerasTest, AThingBesideTheHeroIsDrawnOnceAtEveryDepth) {
  StartGameScene();
  BuildTheTown();
  harness().Step(240);
  game::Hero* hero = Hero1();
  ASSERT_NE(hero, nullptr);
  for (float z : {-2.0f, 0.0f, 0.5f, 2.0f, 50.0f}) {
    SCOPED_TRACE(z);
    // A colour nothing else in the town has (chosen).
    const engine::Color marker{0.123f, 0.456f, 0.789f, 1.0f};
    engine::GameObject* go = engine::GameObject::Create("Marker");
    engine::Vector3 at = hero->transform()->position();
    at.z = z;
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::Sprite::Rectangle({0.5f, 0.5f}, marker));
    harness().Step(1);
    EXPECT_EQ(DrawnShapesOf(marker), 1);
    engine::Object::Destroy(go);
    harness().Step(1);
  }
}

}  // namespace
