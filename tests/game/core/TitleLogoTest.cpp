#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"

namespace {

TEST(TitleLogoTest, TitleLoadsTheGameSceneAfterItsDelay) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  engine::testing::Harness h(options);
  h.engine().StartScene(0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Title");
  h.StepSeconds(1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Dungeon-Day14");
  EXPECT_EQ(engine::GameObject::Find("/TitleLogo"), nullptr);
}

}  // namespace
