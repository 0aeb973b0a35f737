#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/hud/CombatLog.h"

namespace {

class CombatLogTest : public ::testing::Test {
 protected:
  CombatLogTest() {
    harness_.engine().scenes().Register(
        "Log", [] { engine::GameObject::Create("CombatLog")->AddComponent<game::CombatLog>(); });
    harness_.StartScene("Log");
    log_ = engine::GameObject::Find("/CombatLog")->GetComponent<game::CombatLog>();
  }
  engine::testing::Harness harness_;
  game::CombatLog* log_ = nullptr;
};

TEST_F(CombatLogTest, KeepsTheFiftyNewestLines) {
  for (int i = 1; i <= 51; ++i) log_->AddEntry("line " + std::to_string(i));
  ASSERT_EQ(log_->events.size(), 50u);
  EXPECT_EQ(log_->events.front().description, "line 2");
  EXPECT_EQ(log_->GetLastEntry(), "line 51");
}

TEST_F(CombatLogTest, ALockedLogTakesNothing) {
  log_->isLocked = true;
  EXPECT_EQ(log_->AddEntry("too late"), nullptr);
  EXPECT_EQ(log_->AddEntryWithTextures("too late", {}, {}, {}), nullptr);
  EXPECT_TRUE(log_->events.empty());
}

TEST_F(CombatLogTest, OnlyTheFirstIconIsKept) {
  engine::Sprite heart = engine::Sprite().Named("Heart");
  engine::Sprite plus = engine::Sprite().Named("Plus");
  game::CombatLogEvent* event = log_->AddEntryWithTextures("healed", heart, plus, heart);
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(event->texture1.has_value());
  EXPECT_EQ(event->texture1->name, "Heart");
  EXPECT_FALSE(event->texture2.has_value());
  EXPECT_FALSE(event->texture3.has_value());
}

TEST_F(CombatLogTest, LinesAreStampedWithTheTimeSinceTheSceneLoaded) {
  harness_.StepSeconds(2.0f);
  game::CombatLogEvent* event = log_->AddEntry("stamped");
  EXPECT_NEAR(event->time, 2.0f, 1e-3f);
}

}  // namespace
