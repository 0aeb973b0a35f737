/*
 * Tests the combat log from its stored lines to its rows on screen. A bare log covers storage,
 * locking, merging and time stamps, plain tests cover the static text helpers, and the game scene
 * covers the columns and icons. New lines go to the back of events and the oldest leave from the
 * front, while on screen the rows are counted from the newest line upwards. AddEntry returns the
 * stored event so that the caller can fill in details for a later merge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/testing/Harness.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogIconGroup.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// The log stands alone here, without the rows and icons of the game scene, so these tests look at
// its data and not at its display.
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
  // Both ways of adding return null when the log is locked, so a caller that wants to fill in the
  // event has to check the pointer first.
  EXPECT_EQ(log_->AddEntry("too late"), nullptr);
  EXPECT_EQ(log_->AddEntryWithTextures("too late", {}, {}, {}), nullptr);
  EXPECT_TRUE(log_->events.empty());
}

TEST_F(CombatLogTest, OnlyTheFirstIconIsKept) {
  engine::Sprite heart = engine::Sprite().Named("Heart");
  engine::Sprite plus = engine::Sprite().Named("Plus");
  // Three icons are passed in, but the second and third must come back empty.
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

namespace {

using game::CombatLog;
using game::EntityType;

TEST_F(CombatLogTest, AnEmptyLogHasNoLastLine) {
  EXPECT_FALSE(log_->GetLastEntry().has_value());
  EXPECT_EQ(log_->GetLastEvent(), nullptr);
  // Editing an empty log must neither fail nor create a line.
  log_->EditLastEntry("nothing to edit");
  EXPECT_TRUE(log_->events.empty());
}

TEST_F(CombatLogTest, AMergedLineReplacesTheNewestAndIsStampedAgain) {
  log_->AddEntry("older");
  game::CombatLogEvent* hit = log_->AddEntry("Axe hits Ogre for 3");
  hit->weaponName = "Axe";
  hit->victimName = "Ogre";
  hit->damageDealt = 3;
  harness_.StepSeconds(1.0f);
  game::CombatLogEvent* last = log_->GetLastEvent();
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(last->weaponName, "Axe");
  // Changing the damage leaves the text as it was, so the caller adds 3 + 4 = 7 and passes the
  // whole new line to EditLastEntry. That replaces the description and renews the time without
  // adding an event.
  last->damageDealt += 4;
  log_->EditLastEntry("Axe hits Ogre for " + std::to_string(last->damageDealt));
  ASSERT_EQ(log_->events.size(), 2u);
  EXPECT_EQ(log_->GetLastEntry(), "Axe hits Ogre for 7");
  EXPECT_EQ(log_->events.front().description, "older");
  EXPECT_NEAR(log_->events.back().time, 1.0f, 1e-3f);
}

TEST(CombatLogFormatTest, TimesAreHoursMinutesAndSecondsOfTwoDigitsAtLeast) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // Fractions are cut off, not rounded: 59.9 shows as 59. 3725.4 is 3600 + 2 * 60 + 5, so
  // 01:02:05, and 360000 shows that the hours may grow to three digits.
  const Case cases[] = {
      {0.0f, "00:00:00"},     {59.9f, "00:00:59"},      {3725.4f, "01:02:05"},
      {36000.0f, "10:00:00"}, {360000.0f, "100:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(CombatLog::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST(CombatLogFormatTest, ColourTagsFollowTheEntityType) {
  struct Case {
    EntityType type;
    const char* color;
  };
  // White is the fallback: Null, SpikeTrap and the two values cast from raw numbers all receive
  // it, so an unexpected type still gives a well-formed tag.
  const Case cases[] = {
      {EntityType::Null, "#ffffff"},
      {EntityType::Hydra, "#849862"},
      {EntityType::MrBigguns, "#e49600"},
      {EntityType::Feeler, "#6f0050"},
      {EntityType::Zaerie, "#9198aa"},
      {EntityType::HealthGlobe, "#f83636"},
      {EntityType::Grenades, "#9f998e"},
      {EntityType::LadyAshcrondel, "#e8a3e5"},
      {EntityType::Vuvozized, "#ab5d93"},
      {EntityType::SpikeTrap, "#ffffff"},
      {static_cast<EntityType>(26), "#ffffff"},
      {static_cast<EntityType>(-1), "#ffffff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(CombatLog::GetHexColorFromEntityType(c.type), c.color);
    EXPECT_EQ(CombatLog::FormatStringWithColorTag("Bob", c.type),
              std::string("<color=") + c.color + ">Bob</color>");
  }
  EXPECT_EQ(CombatLog::WrapTextWithDamageReceivedColor("-4"), "<color=#d80000>-4</color>");
}

TEST_F(CombatLogTest, IconsByEntityTypeFaceLeftWhereTheyHaveALeftLook) {
  // The Archer gets two sprites and the Ogre one. Asking for the Ogre's left look must therefore
  // return his ordinary sprite and not an empty result.
  log_->archerTexture = engine::Sprite().Named("Archer");
  log_->archerTextureLeft = engine::Sprite().Named("ArcherLeft");
  log_->ogreTexture = engine::Sprite().Named("Ogre");
  EXPECT_EQ(log_->GetTextureFromEntityType(EntityType::Archer, 0)->name, "Archer");
  EXPECT_EQ(log_->GetTextureFromEntityType(EntityType::Archer, CombatLog::TextureType_Left)->name,
            "ArcherLeft");
  EXPECT_EQ(log_->GetTextureFromEntityType(EntityType::Ogre, CombatLog::TextureType_Left)->name,
            "Ogre");
  // Types without an icon give an empty optional, which callers must check before using the
  // sprite.
  EXPECT_FALSE(log_->GetTextureFromEntityType(EntityType::Axe, 0).has_value());
  EXPECT_FALSE(log_->GetTextureFromEntityType(EntityType::Null, 0).has_value());
}

}  // namespace

namespace {

// The log as the game scene builds it: its columns, icons and rows.
class CombatLogSceneTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step();
    log_ = UI()->combatLog.get();
    ASSERT_NE(log_, nullptr);
    // There is one icon group for each of the 50 lines the log can hold; Icon relies on this when
    // it indexes by row.
    ASSERT_EQ(log_->iconGroups.size(), 50u);
  }
  static size_t Lines(const std::string& column) {
    return static_cast<size_t>(std::count(column.begin(), column.end(), '\n'));
  }
  // Row 0 is the lowest row and belongs to the newest line, so a line's row number grows as newer
  // lines arrive.
  engine::ScreenTexture* Icon(size_t row) const { return log_->iconGroups[row]->icon1.get(); }
  game::CombatLog* log_ = nullptr;
};

TEST_F(CombatLogSceneTest, TheNewestLineIsInTheLowestRowWithItsIcon) {
  log_->ShowCombatLog();
  // This line starts in row 0 and is pushed to row 1 by the next one. Its icon has to move up with
  // it, and row 0 must have none.
  log_->AddEntryWithTextures("with icon", log_->heartTexture, {}, {});
  log_->AddEntry("without icon");
  EXPECT_FALSE(Icon(0)->gameObject()->activeSelf());
  EXPECT_TRUE(Icon(1)->gameObject()->activeSelf());
  EXPECT_EQ(Icon(1)->look().name, "Heart");
  const std::string& lines = log_->thisGuiText->text();
  // The column text ends with the newest line and has no newline after it.
  EXPECT_EQ(lines.substr(lines.size() - std::string("without icon").size()), "without icon");
  EXPECT_EQ(Lines(log_->times->text()), log_->events.size());
  // Rows sit one line height apart from the bottom.
  EXPECT_FLOAT_EQ(Icon(0)->pixelInset().y, 17.0f);
  // The height is (row + 1) * 17, so row 49 lies at 50 * 17 = 850.
  EXPECT_FLOAT_EQ(Icon(49)->pixelInset().y, 850.0f);
}

TEST_F(CombatLogSceneTest, TheShownLogNeverHoldsMoreThanFiftyLines) {
  log_->ShowCombatLog();
  for (int i = 1; i <= 60; ++i) log_->AddEntry("line " + std::to_string(i));
  EXPECT_EQ(log_->events.size(), 50u);
  // Although the last line has no newline after it, 50 lines come with 50 newlines, so counting
  // them counts the lines.
  EXPECT_EQ(Lines(log_->thisGuiText->text()), 50u);
  EXPECT_EQ(log_->thisGuiText->text().find("line 10\n"), std::string::npos);
  EXPECT_NE(log_->thisGuiText->text().find("line 11\n"), std::string::npos);
}

TEST_F(CombatLogSceneTest, ARestoredRunContinuesItsTimes) {
  // Time from the saved run is added to the stamps, so a line written now is stamped at 3600 or
  // more.
  Hero1()->timeElapsedFromPreviousSavedGame = 3600.0f;
  const float now = log_->AddEntry("later")->time;
  EXPECT_GE(now, 3600.0f);
  harness().StepSeconds(1.0f);
  log_->EditLastEntry("later, merged");
  // A merged line gets its new stamp with the same offset, one second after the first and not back
  // near zero.
  EXPECT_NEAR(log_->events.back().time, now + 1.0f, 1e-2f);
}

TEST_F(CombatLogSceneTest, HidingTakesTheLogOffScreen) {
  log_->ShowCombatLog();
  EXPECT_TRUE(log_->gameObject()->activeSelf());
  log_->HideCombatLog();
  EXPECT_FALSE(log_->gameObject()->activeSelf());
}

}  // namespace
