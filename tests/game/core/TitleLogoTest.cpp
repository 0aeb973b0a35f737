#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/LanguageManager.h"

namespace {

TEST(TitleLogoTest, TitleHoldsTheTextServicesAndLoadsTheGameSceneAtOnce) {
  engine::testing::HarnessOptions options;
  options.content = game::RegisterContent;
  engine::testing::Harness h(options);
  h.engine().StartScene(0);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Title");
  EXPECT_NE(engine::GameObject::Find("/SettingsManager"), nullptr);
  EXPECT_NE(game::LanguageManager::Global.get(), nullptr);
  h.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Dungeon-Day14");
  EXPECT_EQ(engine::GameObject::Find("/TitleLogo"), nullptr);
  EXPECT_NE(engine::GameObject::Find("/Hero"), nullptr);
}

}  // namespace
