/*
 * Checks how a kept co-op record turns into seated players when the game scene starts. A test
 * makes the record, adjusts its lists, starts the scene and runs a frame, and then compares the
 * scene's own record, heroes, HUDs and labels with it. The order matters, because the scene is set
 * up from the record as it stands at that time. Malformed records run through one parameterised
 * test, and the last test calls the seat count directly without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenText.h"
#include "game/core/GameInfo.h"
#include "game/core/GameModeInitialiser.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroMultiplayerGlow.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudManager.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::GameMode;
using game::LocalCoopSetupInputType;

class GameModeInitialiserTest : public gametest::GameSceneTest {
 protected:
  // A disabled listener counts as not listening, so a hero may carry the component and still give
  // false.
  static bool ListensForAudio(const game::Hero& hero) {
    auto* listener = hero.gameObject()->GetComponent<engine::AudioListener>();
    return listener && listener->enabled();
  }
};

TEST_F(GameModeInitialiserTest, WithoutAKeptRecordTheSceneHeroPlaysAlone) {
  StartGameScene();
  harness().Step();
  EXPECT_EQ(SceneRecord().gameMode, GameMode::Singleplayer);
  EXPECT_EQ(SceneRecord().heroes.size(), 1u);
  EXPECT_TRUE(UI()->singleplayerHUD->activeSelf());
}

TEST_F(GameModeInitialiserTest, ASingleplayerRecordOnlySetsTheMode) {
  // Three entries per list are supplied on purpose: one hero and no names afterwards show that the
  // lists go unused in this mode.
  KeepNewGameInfo(GameMode::Singleplayer, 3, 3);
  StartGameScene();
  harness().Step();
  EXPECT_EQ(SceneRecord().gameMode, GameMode::Singleplayer);
  EXPECT_EQ(SceneRecord().heroes.size(), 1u);
  EXPECT_TRUE(SceneRecord().playerNames.empty());
  EXPECT_TRUE(UI()->singleplayerHUD->activeSelf());
}

TEST_F(GameModeInitialiserTest, ThreePlayerRecordMakesHeroesTwoAndThreeBesideHeroOne) {
  // The reference stays usable after the scene starts because the object is kept across the load,
  // which lets the scene's lists be compared with it below.
  game::GameInfo& record = KeepNewGameInfo(GameMode::LocalCoop, 3, 3);
  // Mixed types replace the all-keyboard default, so a lost or reordered entry would show.
  record.playerInputTypes = {LocalCoopSetupInputType::Keyboard, LocalCoopSetupInputType::Xbox,
                             LocalCoopSetupInputType::Keyboard};
  StartGameScene();
  harness().Step();

  game::GameInfo& scene = SceneRecord();
  EXPECT_EQ(scene.gameMode, GameMode::LocalCoop);
  ASSERT_EQ(scene.heroes.size(), 3u);
  game::Hero* hero1 = Hero1();
  EXPECT_EQ(scene.heroes[0].get(), hero1);
  EXPECT_EQ(scene.playerNames, (std::vector<std::string>{"P1", "P2", "P3"}));
  EXPECT_EQ(scene.playerInputTypes, record.playerInputTypes);
  // The gamepad records are shared, not copied.
  EXPECT_EQ(scene.playerJoystickKeycodes, record.playerJoystickKeycodes);

  // Heroes stand one unit apart to the right of hero 1, at x1, x1 + 1 and x1 + 2.
  const float x1 = hero1->transform()->position().x;
  for (int i = 0; i < 3; ++i) {
    game::Hero* hero = scene.heroes[static_cast<size_t>(i)].get();
    SCOPED_TRACE("player " + std::to_string(i + 1));
    EXPECT_EQ(hero->player.number, i + 1);
    EXPECT_EQ(hero->player.displayName, "P" + std::to_string(i + 1));
    // Each hero must refer to itself; a reference to hero 1 would fail here for players 2 and 3.
    EXPECT_EQ(hero->thisHero.get(), hero);
    EXPECT_FLOAT_EQ(hero->transform()->position().x, x1 + static_cast<float>(i));
    EXPECT_TRUE(hero->multiplayerGlow->gameObject()->activeSelf());
    // Only hero 1 may listen, so that the scene has a single active listener among the heroes.
    EXPECT_EQ(ListensForAudio(*hero), i == 0);
    ASSERT_NE(hero->PlayerHud(), nullptr);
    EXPECT_EQ(hero->PlayerHud()->hero.get(), hero);
    EXPECT_EQ(hero->PlayerHud()->gameObject()->name(), "Player" + std::to_string(i + 1) + "HUD");
    const game::PlayerIndicator& label = *UI()->playerIndicators[static_cast<size_t>(i)];
    // Hero and label must point at each other, and the label's index is the player number minus
    // one.
    EXPECT_EQ(label.hero.get(), hero);
    EXPECT_EQ(hero->playerIndicator.get(), &label);
    EXPECT_EQ(label.text->text(), "P" + std::to_string(i + 1) + "\n<size=14>▼</size>");
    EXPECT_EQ(label.textShadow->text(), label.text->text());
    EXPECT_EQ(hero->PlayerName(), "P" + std::to_string(i + 1));
  }
  EXPECT_EQ(scene.heroes[1]->gameObject()->name(), "Hero2");
  EXPECT_EQ(scene.heroes[2]->gameObject()->name(), "Hero3");
  EXPECT_EQ(HeroAt("/Hero3"), scene.heroes[2].get());

  EXPECT_FALSE(UI()->singleplayerHUD->activeSelf());
  EXPECT_TRUE(UI()->playerHudManager->gameObject()->activeSelf());
  EXPECT_EQ(UI()->playerColumnManager->columns.size(), 3u);
  EXPECT_EQ(UI()->playerColumnManager->hero.get(), hero1);
  // The kept record outlives its use, which a reload into the same co-op game depends on.
  EXPECT_NE(engine::GameObject::Find("/NewGameInfo"), nullptr);
}

TEST_F(GameModeInitialiserTest, KeptRecordStartsTheSameCoopGameAfterAReload) {
  KeepNewGameInfo(GameMode::LocalCoop, 2, 2);
  StartGameScene();
  harness().Step();
  // No record is made for this second start, so the two players can only come from the one kept
  // earlier.
  StartGameScene();
  harness().Step();
  EXPECT_EQ(SceneRecord().heroes.size(), 2u);
  EXPECT_EQ(SceneRecord().playerNames, (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(GameModeInitialiserTest, CanUseKeyboardFollowsEachPlayersInputType) {
  game::GameInfo& record = KeepNewGameInfo(GameMode::LocalCoop, 3, 3);
  record.playerInputTypes = {LocalCoopSetupInputType::Xbox, LocalCoopSetupInputType::Keyboard,
                             LocalCoopSetupInputType::PlayStation};
  StartGameScene();
  harness().Step();
  const auto& heroes = SceneRecord().heroes;
  ASSERT_EQ(heroes.size(), 3u);
  EXPECT_FALSE(heroes[0]->CanUseKeyboard());
  EXPECT_TRUE(heroes[1]->CanUseKeyboard());
  EXPECT_FALSE(heroes[2]->CanUseKeyboard());
  EXPECT_EQ(heroes[2]->GetPlayerInputType(), LocalCoopSetupInputType::PlayStation);
}

// One row gives the claimed player count, the length each list is cut to and the expected result.
// The seats are the smallest of the claimed count, the three list lengths and four: 4 players with
// 4 names, 3 input types and 4 pads seat 3, while 6 of everything seats 4.
struct MalformedRecord {
  const char* what;
  int totalPlayers;
  int names;
  int inputTypes;
  int keycodes;
  // Players seated; hero 1 is there either way.
  size_t seated;
  // Text that the log must contain after the scene has started.
  const char* warning;
};

class MalformedCoopRecordTest : public GameModeInitialiserTest,
                                public ::testing::WithParamInterface<MalformedRecord> {};

TEST_P(MalformedCoopRecordTest, SeatsOnlyThePlayersTheRecordHoldsAndSaysSo) {
  const MalformedRecord& c = GetParam();
  // Six entries match the longest list in the cases, so the resizes below only ever cut and never
  // add blank entries.
  game::GameInfo& record = KeepNewGameInfo(GameMode::LocalCoop, c.totalPlayers, 6);
  record.playerNames.resize(static_cast<size_t>(c.names));
  record.playerInputTypes.resize(static_cast<size_t>(c.inputTypes));
  record.playerJoystickKeycodes.resize(static_cast<size_t>(c.keycodes));
  StartGameScene();
  harness().Step();

  // With no seat filled the scene's hero still plays, hence at least one hero, while the names
  // stay empty and the mode falls back to Singleplayer.
  EXPECT_EQ(SceneRecord().heroes.size(), std::max<size_t>(c.seated, 1));
  EXPECT_EQ(SceneRecord().playerNames.size(), c.seated);
  EXPECT_EQ(SceneRecord().gameMode, c.seated > 0 ? GameMode::LocalCoop : GameMode::Singleplayer);
  EXPECT_TRUE(harness().LogContains(c.warning)) << c.warning;
}

// The first field becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedCoopRecordTest,
    ::testing::Values(
        MalformedRecord{"FewerNames", 3, 2, 3, 3, 2, "holds 2 player names for 3 players"},
        MalformedRecord{"FewerInputTypes", 4, 4, 3, 4, 3, "holds 3 player input types for 4"},
        MalformedRecord{"FewerPads", 3, 3, 3, 1, 1, "holds 1 joystick records for 3 players"},
        MalformedRecord{"TooManyPlayers", 6, 6, 6, 6, 4, "asks for 6 players; seating 4"},
        MalformedRecord{"EmptyLists", 2, 0, 0, 0, 0, "seats no player"}),
    [](const ::testing::TestParamInfo<MalformedRecord>& info) { return info.param.what; });

TEST(GameModeInitialiserSeatsTest, ARecordThatFitsIsSeatedWhole) {
  game::GameInfo record;
  record.totalPlayers = 2;
  record.playerNames = {"A", "B"};
  record.playerInputTypes = {LocalCoopSetupInputType::Keyboard, LocalCoopSetupInputType::Xbox};
  record.playerJoystickKeycodes.resize(2);
  // The sink is shared by the whole process, so lines logged by earlier tests must go before an
  // empty log can mean that this call gave no warning.
  engine::LogSink::Get().Clear();
  EXPECT_EQ(game::GameModeInitialiser::PlayersTheRecordCanSeat(record), 2);
  EXPECT_TRUE(engine::LogSink::Get().Lines().empty());
}

}  // namespace
