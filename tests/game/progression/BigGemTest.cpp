/*
 * Gives the level a palette of two sprites and spawns three gems, to check that the first two take
 * one each and the third keeps the sprite it was built with. The palette is a list on the shared
 * LevelCreator that the gems use up, so it has to be replaced before the gems get their first
 * frame.
 */
#include "game/progression/BigGem.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dungeon/LevelCreator.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class BigGemTest : public gametest::GameSceneTest {};

TEST_F(BigGemTest, NoTwoGemsShareAColourAndTheOneTooManyKeepsItsOwn) {
  StartGameScene();
  harness().Step(1);
  game::LevelCreator& lc = *game::LevelCreator::GetLevelCreator();
  lc.bigGemSpritesAvailable = {engine::Sprite::Ellipse({1, 1}, engine::Color::red()),
                               engine::Sprite::Ellipse({1, 1}, engine::Color::blue())};
  std::vector<engine::SpriteRenderer*> gems;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* go = engine::GameObject::Create("BigGem");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Ellipse({1, 1}, engine::Color::white()));
    go->AddComponent<game::BigGem>()->spriteRenderer = sprite;
    gems.push_back(sprite);
  }
  harness().Step(1);

  // Red has 0 in its blue channel and blue has 1, so finding both values proves that the gems
  // differ without fixing which one got which.
  std::set<float> blues;
  for (int i = 0; i < 2; ++i) blues.insert(gems[static_cast<size_t>(i)]->sprite().fill.b);
  EXPECT_EQ(blues, (std::set<float>{0.0f, 1.0f})) << "one red gem and one blue";
  EXPECT_TRUE(lc.bigGemSpritesAvailable.empty());
  EXPECT_EQ(gems[2]->sprite().fill, engine::Color::white());
  EXPECT_EQ(harness().LogCount("Ran out of Big Gem colours to use!"), 1u);
}

}  // namespace
