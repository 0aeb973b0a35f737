/*
 * Tests the large title that names the room the hero is in. Each test makes a room current in the
 * level creator and then calls Show, which takes the title and subtitle from that room and its
 * place in roomsCreated. The later tests let time pass to follow the title through fading in,
 * holding and hiding, and then check that a shrine pop-up cuts this short only where the two
 * overlap on screen.
 */
#include "game/dungeon/BigRoomText.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/MyUI.h"
#include "game/hud/ShrinePopUp.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class BigRoomTextTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    lc_ = &BuildTheTown();
    title_ = UI()->bigRoomText.get();
    ASSERT_NE(title_, nullptr);
  }

  // A registered room with the given name becomes current and the title shows it.
  void ShowRoom(const char* name) {
    auto* room = engine::GameObject::Create("Room")->AddComponent<game::LevelCreatorRoom>();
    room->roomName = name;
    // The position in this list yields the number shown: the town is at the front, so the first
    // room appended is Room 1 and the third is Room 3. The room must be listed and current before
    // Show is called.
    lc_->roomsCreated.emplace_back(room);
    lc_->currentLevelContainer = room->gameObject();
    title_->Show();
  }

  game::LevelCreator* lc_ = nullptr;
  game::BigRoomText* title_ = nullptr;
};

TEST_F(BigRoomTextTest, TheHomeTownShowsItsNameAndNoSubtitle) {
  // The front entry is the town itself, which shows its own name instead of a number.
  lc_->currentLevelContainer = lc_->roomsCreated.front()->gameObject();
  title_->Show();
  EXPECT_TRUE(title_->gameObject()->activeSelf());
  EXPECT_EQ(title_->roomText->text(), game::LanguageManager::GetString("Room_Home"));
  EXPECT_FALSE(title_->subtitle->gameObject()->activeSelf());
}

TEST_F(BigRoomTextTest, TheFirstRoomIsWelcomedAndNamedRoomsShowTheirName) {
  ShowRoom("");
  EXPECT_EQ(title_->roomText->text(), "Room 1");
  EXPECT_TRUE(title_->subtitle->gameObject()->activeSelf());
  EXPECT_EQ(title_->subtitle->text(), game::LanguageManager::GetString("Room_WelcomeToTheDungeon"));

  ShowRoom("");
  EXPECT_FALSE(title_->subtitle->gameObject()->activeSelf()) << "room 2 has no subtitle";

  // A named room keeps its number as the title; the localised name goes into the subtitle.
  ShowRoom("Time Flux");
  EXPECT_EQ(title_->roomText->text(), "Room 3");
  EXPECT_TRUE(title_->subtitle->gameObject()->activeSelf());
  EXPECT_EQ(title_->subtitle->text(),
            game::LanguageManager::GetLocalisedRoomNameFromEnglishRoomName("Time Flux"));
}

TEST_F(BigRoomTextTest, FadesInHoldsAndGoesAway) {
  ShowRoom("");
  // The extra 0.1 s carries the clock just past the fade-in, when the alpha should have reached
  // that of roomTextColor.
  harness().StepSeconds(game::BigRoomText::kShowSeconds + 0.1f);
  EXPECT_FLOAT_EQ(title_->roomText->color().a, title_->roomTextColor.a);
  harness().StepSeconds(game::BigRoomText::kHoldSeconds + game::BigRoomText::kHideSeconds + 0.3f);
  EXPECT_FALSE(title_->gameObject()->activeSelf());
}

// A shrine's pop-up that comes up where the title stands takes its place at once, with no
// fading title drawn over it; one elsewhere on the screen leaves the title be.
TEST_F(BigRoomTextTest, AShrinePopUpOverTheTitleTakesItsPlaceAtOnce) {
  ShowRoom("");
  harness().StepSeconds(game::BigRoomText::kShowSeconds + 0.1f);
  game::ShrinePopUp& popUp = *UI()->shrinePopUp;
  popUp.shrine = nullptr;
  auto showAt = [&](engine::Vector3 place) {
    popUp.transform()->SetPosition(place);
    popUp.SetText("Stone", engine::Color::white(), 0, "A boon.", nullptr, nullptr);
    harness().Step();
  };
  // Only x and y vary between the two placements; the pop-up keeps its own depth.
  showAt({0.05f, 0.1f, popUp.transform()->position().z});
  EXPECT_TRUE(title_->gameObject()->activeSelf()) << "a pop-up at the bottom left";
  const engine::Vector3 title = title_->transform()->position();
  showAt({title.x, title.y, popUp.transform()->position().z});
  EXPECT_FALSE(title_->gameObject()->activeSelf()) << "a pop-up over the title";
  // Runs through the time the title would still have held and faded, to show that nothing left of
  // its sequence brings it back.
  harness().StepSeconds(game::BigRoomText::kHoldSeconds + game::BigRoomText::kHideSeconds);
  EXPECT_FALSE(title_->gameObject()->activeSelf()) << "and it stays gone";
}

}  // namespace
