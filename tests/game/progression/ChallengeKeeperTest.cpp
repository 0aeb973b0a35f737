/*
 * Checks the greeting that a challenge keeper prepares and the challenges page he fills in for the
 * hero who talks to him. The fixture puts the keeper and his Conversation on one object, and each
 * test calls PrepareConversation directly. The results are then read from the conversation's
 * sentences or from the menu page reached through the UI.
 */
#include "game/progression/ChallengeKeeper.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/progression/ChallengeManager.h"
#include "game/story/Conversation.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class ChallengeKeeperTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    engine::GameObject* go = engine::GameObject::Create("Samuel");
    keeper_ = go->AddComponent<game::ChallengeKeeper>();
    keeper_->conversation = go->AddComponent<game::Conversation>();
  }

  game::ChallengeKeeper* keeper_ = nullptr;
};

TEST_F(ChallengeKeeperTest, HeGreetsByTheHourOfTheDeviceClock) {
  // 2024-03-01 00:00 on the pinned clock.
  constexpr int64_t kMidnight = 1709251200;
  struct Case {
    int hour;
    int minute;
    const char* greeting;
  };
  // Each pair straddles a change of greeting by one minute: 5:59 is still evening and 6:00 is
  // morning. Evening therefore runs across midnight.
  const Case cases[] = {
      {16, 59, "Good afternoon, sir."}, {17, 0, "Good evening, sir."},
      {5, 59, "Good evening, sir."},    {6, 0, "Good morning, sir."},
      {11, 59, "Good morning, sir."},   {12, 0, "Good afternoon, sir."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    harness().SetWallClock(kMidnight + c.hour * 3600 + c.minute * 60);
    keeper_->PrepareConversation(Hero1());
    const auto& lines = keeper_->conversation->sentences;
    // The size stays 3 on each pass of the loop, so preparing again replaces the old sentences and
    // does not add to them.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].words, c.greeting);
    EXPECT_EQ(lines[1].words, "Care to participate in a challenge?");
    EXPECT_EQ(lines[2].words, "Take your pick.  Best of luck!");
  }
}

TEST_F(ChallengeKeeperTest, TalkingToHimReadiesTheChallengesPageForThatHero) {
  game::ChallengeManager* manager = game::ChallengeManager::Get();
  // This is the one best set here, so the 9 has to show up twice: in the page total and in the
  // detail text of item 3. It is set before the call because the call writes those texts.
  manager->challenges[3].highestRoomReached = 9;
  keeper_->PrepareConversation(Hero1());
  EXPECT_EQ(keeper_->hero.get(), Hero1());
  game::MassiveGui* menu = UI()->massiveGui.get();
  EXPECT_EQ(menu->hero.get(), Hero1());
  game::MassiveGuiCategory& page = *menu->challengesCat;
  ASSERT_EQ(page.items.size(), 24u);
  EXPECT_NE(page.breadcrumbName.find("9 points total"), std::string::npos) << page.breadcrumbName;
  EXPECT_NE(page.items[3]->detailText.find("Highest room reached: 9"), std::string::npos)
      << page.items[3]->detailText;
  EXPECT_EQ(page.items[3]->textColor, manager->challenges[3].titleHexColor);
}

}  // namespace
