/*
 * Sets the wall clock and the stored best room, then reads the sentences the scorekeeper puts into
 * its conversation. Both inputs must be in place before PrepareConversation runs.
 */
#include "game/progression/Scorekeeper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "game/story/Conversation.h"

namespace {

TEST(ScorekeeperTest, GreetsByTheHourAndRecallsTheBestRoomWhenOneIsStored) {
  const struct {
    int hour;
    int bestRoom;
    const char* greeting;
    // The hours sit on the edges of each greeting: 6 and 11 are morning, 12 and 17 afternoon, and
    // evening runs from 18 past midnight through 5.
    size_t lines;
  } cases[] = {{6, 0, "Good morning, sir.", 1},    {11, 12, "Good morning, sir.", 3},
               {12, 0, "Good afternoon, sir.", 1}, {17, 0, "Good afternoon, sir.", 1},
               {18, 0, "Good evening, sir.", 1},   {5, 0, "Good evening, sir.", 1}};
  for (const auto& c : cases) {
    engine::testing::Harness harness;
    // 2019-03-07 at the hour.
    harness.SetWallClock(1551916800 + c.hour * 3600);
    // A zero leaves the preference unset, so those cases expect the greeting alone; a stored 12
    // adds two lines.
    if (c.bestRoom) engine::PlayerPrefs::SetInt(game::Scorekeeper::kBestRoomPref, c.bestRoom);
    engine::GameObject* go = engine::GameObject::Create("Scorekeeper");
    auto* keeper = go->AddComponent<game::Scorekeeper>();
    keeper->conversation = go->AddComponent<game::Conversation>();
    keeper->PrepareConversation();
    const auto& lines = keeper->conversation->sentences;
    ASSERT_EQ(lines.size(), c.lines) << c.hour;
    EXPECT_EQ(lines[0].words, c.greeting) << c.hour;
    if (c.lines == 3) {
      EXPECT_EQ(lines[1].words, "On your best run, you reached Room 12.");
      EXPECT_EQ(lines[2].words, "I bet you can go even farther.  Keep trying!");
    }
  }
}

}  // namespace
