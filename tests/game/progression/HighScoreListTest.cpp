/*
 * Covers the ranking of finished runs, the splitting of seconds into hours and minutes, the import
 * of old scores and the text form kept in the preferences. The ranking tests give each run a
 * number in coinsLeftover, which plays no part in the order, and then compare just those numbers.
 * The import and preferences tests create a Harness of their own, as they need a scene or the
 * stored preferences; the others call plain functions.
 */
#include "game/progression/HighScoreList.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/progression/HighScoreListBuilder.h"
#include "game/progression/HoursMinsSecs.h"

namespace {

using game::HighScore;
using game::HighScoreList;

// Rooms, seconds and events decide the rank; coins only tell the scores apart.
HighScore Score(int rooms, int seconds, int events, int tag) {
  HighScore s;
  s.roomsCleared = rooms;
  s.secondsPlayed = seconds;
  s.eventsCompleted = events;
  s.coinsLeftover = tag;
  return s;
}

// Reduces a ranked list to its tags, so that an order can be written as a short list of numbers.
std::vector<int> Tags(const HighScoreList& list) {
  std::vector<int> tags;
  for (const HighScore& s : list.highScores) tags.push_back(s.coinsLeftover);
  return tags;
}

TEST(HighScoreListRanking, RoomsThenFewerSecondsThenMoreEventsAndTiesKeepTheOlderRunAhead) {
  // The last score in each input is the new run, and rankOfNew is its place counted from 1. In the
  // full tie the new run comes second, so equal scores must not be swapped.
  const struct {
    const char* what;
    std::vector<HighScore> input;
    std::vector<int> order;
    int rankOfNew;
  } cases[] = {
      {"first run of a count", {Score(0, 30, 0, 1)}, {1}, 1},
      {"more rooms wins", {Score(3, 100, 0, 1), Score(4, 900, 0, 2)}, {2, 1}, 1},
      {"same rooms: fewer seconds", {Score(3, 100, 0, 1), Score(3, 90, 0, 2)}, {2, 1}, 1},
      {"same rooms and seconds: more events",
       {Score(3, 100, 1, 1), Score(3, 100, 2, 2)},
       {2, 1},
       1},
      {"full tie: the stored run stays ahead",
       {Score(3, 100, 1, 1), Score(3, 100, 1, 2)},
       {1, 2},
       2},
      {"a worse run lands last",
       {Score(5, 10, 0, 1), Score(2, 10, 0, 2), Score(0, 5, 0, 3)},
       {1, 2, 3},
       3},
  };
  for (const auto& c : cases) {
    int rank = 0;
    const HighScoreList ranked = HighScoreList::Ranked(c.input, 4, &rank);
    EXPECT_EQ(ranked.kittensSacrificed, 4) << c.what;
    EXPECT_EQ(Tags(ranked), c.order) << c.what;
    EXPECT_EQ(rank, c.rankOfNew) << c.what;
  }
}

TEST(HighScoreListRanking, AFullListDropsAWorseRunAndKeepsItsElevenScores) {
  std::vector<HighScore> stored;
  // Fills the list with runs of 20 rooms down to 10, tagged 0 to 10, already in ranking order.
  for (int i = 0; i < HighScoreList::kMaxScores; ++i) stored.push_back(Score(20 - i, 60, 0, i));
  std::vector<HighScore> input = stored;
  input.push_back(Score(1, 60, 0, 99));
  int rank = 0;
  const HighScoreList worse = HighScoreList::Ranked(input, 0, &rank);
  // The run with 1 room falls below the last stored one, which has 10. A rank of -1 says that it
  // was not kept.
  EXPECT_EQ(rank, -1);
  EXPECT_EQ(Tags(worse), Tags(HighScoreList::Ranked(stored, 0)));

  // 15 rooms equal those of the stored run with tag 5, but 1 second beats its 60. The new run
  // therefore takes rank 6, which is index 5, and everything from tag 5 on moves down one. Tag 10
  // drops off the end, which leaves tag 9 last.
  input.back() = Score(15, 1, 0, 99);
  const HighScoreList better = HighScoreList::Ranked(input, 0, &rank);
  ASSERT_EQ(better.highScores.size(), static_cast<size_t>(HighScoreList::kMaxScores));
  EXPECT_EQ(rank, 6);
  EXPECT_EQ(better.highScores[5].coinsLeftover, 99);
  EXPECT_EQ(better.highScores.back().coinsLeftover, 9);
}

TEST(HoursMinsSecs, SplitsWholeHoursMinutesAndTruncatedSeconds) {
  // 3725 seconds are 3600 + 2 * 60 + 5, so 1:02:05. The 59.9 shows that a fraction is cut off:
  // rounding it would give 60 seconds.
  const struct {
    float seconds;
    int h, m, s;
  } cases[] = {{0.0f, 0, 0, 0},    {59.9f, 0, 0, 59},    {3600.0f, 1, 0, 0},
               {3725.0f, 1, 2, 5}, {36000.0f, 10, 0, 0}, {86399.0f, 23, 59, 59}};
  for (const auto& c : cases) {
    const game::HoursMinsSecs split = game::HoursMinsSecs::CreateFromFloat(c.seconds);
    EXPECT_EQ(split.time, c.seconds);
    EXPECT_EQ(split.hours, c.h) << c.seconds;
    EXPECT_EQ(split.mins, c.m) << c.seconds;
    EXPECT_EQ(split.secs, c.s) << c.seconds;
  }
}

TEST(HighScoreListBuilderTest, AnImportBuildsTheListAndRefusesMisshapenScores) {
  engine::testing::Harness harness;
  harness.engine().scenes().Register("Import", [] {
    engine::GameObject::Create("SavedOldgenMessageHandler")
        ->AddComponent<game::HighScoreListBuilder>();
  });
  harness.StartScene("Import");
  // The builder is reached through Global, which is set by the time the scene has started.
  game::HighScoreListBuilder* builder = game::HighScoreListBuilder::Global.get();
  ASSERT_NE(builder, nullptr);

  builder->CreateNewHighScoreList();
  builder->SetKittensSacrificed(3);
  engine::nrbf::DateTime when;
  when.ticks = engine::nrbf::DateTime::kUnixEpochTicks;
  std::vector<game::HighScoreListBuilder::Member> members;
  // Each number is ten times its position, so a value tells which member it came from:
  // roomsCleared is the third and must be 30, weaponsObtained the seventh and must be 70. The date
  // comes last, as the eleventh member.
  for (int i = 1; i <= 10; ++i) members.emplace_back(i * 10);
  members.emplace_back(when);
  builder->AddHighScore(members);
  // Three members are too few for a score. The call leaves the list alone and logs nothing, so the
  // count below stays at 1.
  builder->AddHighScore({1, 2, 3});
  EXPECT_TRUE(harness.LogContains("Created new HighScoreList."));
  EXPECT_TRUE(harness.LogContains("Set high score list kittens sacrificed to 3"));
  EXPECT_EQ(harness.LogCount("Added high score."), 1u);

  ASSERT_TRUE(builder->highScoreList.has_value());
  EXPECT_EQ(builder->highScoreList->kittensSacrificed, 3);
  ASSERT_EQ(builder->highScoreList->highScores.size(), 1u);
  const HighScore& s = builder->highScoreList->highScores[0];
  EXPECT_EQ(s.enemiesSlain, 10);
  EXPECT_EQ(s.roomsCleared, 30);
  EXPECT_EQ(s.weaponsObtained, 70);
  EXPECT_EQ(s.ashcrondelVersion, 100);
  EXPECT_EQ(s.dateTime, when);
}

}  // namespace

namespace {

TEST(HighScorePrefsText, RoundTripsThroughThePreferencesAndRefusesOtherShapes) {
  engine::testing::Harness harness;
  game::HighScore score;
  score.enemiesSlain = 12;
  score.soulsAcquired = 1234;
  score.roomsCleared = 7;
  score.secondsPlayed = 3725;
  score.kittensSacrificed = 2;
  score.eventsCompleted = 1;
  score.punishmentsActivated = 3;
  score.coinsLeftover = 99;
  score.ashcrondelVersion = 310;
  // 2019-03-07 12:34:56, local.
  score.dateTime.ticks = engine::nrbf::DateTime::kUnixEpochTicks +
                         1551962096LL * engine::nrbf::DateTime::kTicksPerSecond;
  score.dateTime.kind = engine::nrbf::DateTimeKind::Local;
  EXPECT_EQ(score.ToPrefsText(),
            "EnemiesSlain=12,SoulsAcquired=1234,RoomsCleared=7,SecondsPlayed=3725,"
            "KittensSacrificed=2,EventsCompleted=1,PunishmentsActivated=3,CoinsLeftover=99,"
            "AshcrondelVersion=310,DateTime=2019-03-07 12:34:56");

  // Only the rank is passed in; the kitten count in the key comes from the score itself, which has
  // 2.
  score.WriteToPrefs(4);
  EXPECT_EQ(game::HighScore::PrefsKey(4, 2), "HighScore_Rank4_KittensSacrificed2");
  const std::optional<HighScore> back = HighScore::GetFromPrefs(4, 2);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ToPrefsText(), score.ToPrefsText());
  EXPECT_EQ(back->dateTime, score.dateTime);
  // The same rank with another kitten count is a separate entry, and a missing entry gives no
  // value.
  EXPECT_FALSE(HighScore::GetFromPrefs(4, 3).has_value());

  // The shapes differ in what is wrong with them, such as a value that is not a number or fields
  // that are missing. The last has all its fields in order, so only its date, 30 February, can be
  // the reason for refusing it.
  for (const char* bad : {"", "EnemiesSlain=x", "EnemiesSlain=1,SoulsAcquired=2",
                          "EnemiesSlain=12,SoulsAcquired=1234,RoomsCleared=7,SecondsPlayed=3725,"
                          "KittensSacrificed=2,EventsCompleted=1,PunishmentsActivated=3,"
                          "CoinsLeftover=99,AshcrondelVersion=310,DateTime=2019-02-30 12:00:00"}) {
    EXPECT_FALSE(HighScore::FromPrefsText(bad).has_value()) << bad;
  }
}

}  // namespace
