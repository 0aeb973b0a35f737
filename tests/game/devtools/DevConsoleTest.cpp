/*
 * Runs the developer console inside the game scene and checks what its commands do to the heroes,
 * the rooms, the saved files and the console itself. Tests on DevConsoleTest build the town first,
 * then either press real keys or call RunCommand, which works while the console is closed.
 * DevConsoleSwitchTest hands a script to the harness before the scene starts and checks when its
 * lines run, also across a scene reload. The accepted line, the cheat marker and the input text
 * are state that lasts from one command to the next, so the order of steps within a test matters.
 */
#include "game/devtools/DevConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/time/Time.h"
#include "game/content/Content.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/Tags.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/camera/ScreenIsShaking.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorRoomPrefab.h"
#include "game/dungeon/LevelCreatorRoomSequence.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/RoomCreator.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/monsters/Monster.h"
#include "game/progression/YouHaveDied.h"
#include "game/savedrun/GameSaver.h"
#include "game/story/OldMan1.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::DevConsole;

constexpr int kBackQuote = 96;
constexpr int kReturn = 10;
constexpr int kUpArrow = 273;

class DevConsoleTest : public gametest::GameSceneTest {
 protected:
  // The home town, revealed, with its first frame played.
  game::LevelCreator& StartInTown() {
    StartGameScene();
    game::LevelCreator& lc = BuildTheTown();
    harness().Step(1);
    return lc;
  }

  // Looked up at each call and dereferenced unchecked, so it is usable only once the scene has
  // started.
  static DevConsole& Console() { return *UI()->devConsole; }
  static game::Hero& Hero() { return *Hero1(); }
  static std::string InputLine() { return Console().input->text(); }

  void Open() {
    harness().TapKey(kBackQuote);
    // Waits a little longer than the fade, so that the state has moved on from kOpening to kOpen.
    harness().StepSeconds(DevConsole::kFadeDuration + 0.05f);
  }
  // Letters, digits and spaces, one key a frame, as a player types them.
  void Type(std::string_view text) {
    for (char c : text) harness().TapKey(c == ' ' ? engine::KeyCode::Space : c);
  }
  void Enter() { harness().TapKey(kReturn); }

  // Counts by the name of the source, not of the clip. Nothing in this fixture's helpers clears
  // the records, so a test that repeats a sound compares with a count taken before.
  size_t Played(const std::string& source) {
    const auto& records = harness().engine().audio().records();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                             [&](const auto& r) { return r.source == source; }));
  }
  static bool ScreenShakes() {
    // The component may be missing or present but disabled; both mean that no shake is running.
    const auto* shake = Hero().GetComponent<game::ScreenIsShaking>();
    return shake && shake->enabled();
  }
  // "skip room", then frames until the next room is built and playable.
  bool SkipRoom(game::LevelCreator& lc) {
    // Kept only to compare addresses and never dereferenced, since the room left behind may no
    // longer exist.
    const engine::GameObject* leaving = lc.currentLevelContainer.get();
    if (!Console().RunCommand("skip room")) return false;
    // The fade, the creation delay and a build of one step per frame, with room to spare.
    constexpr int kMaxFramesPerRoomChange = 900;
    // The limit turns a room change that never ends into a false result instead of an endless
    // loop.
    for (int i = 0; i < kMaxFramesPerRoomChange; ++i) {
      // All three conditions are needed. Right after the command the old container is still
      // current, and a new container can be current while its RoomCreator is still building.
      if (lc.currentLevelContainer.get() != leaving && lc.state == game::LevelCreatorState::Idle &&
          !lc.GetComponent<game::RoomCreator>()) {
        return true;
      }
      harness().Step(1);
    }
    return false;
  }
  static std::vector<game::Monster*> MonstersInTheRoom() {
    game::LevelCreator* lc = game::LevelCreator::GetLevelCreator();
    return lc->currentLevelContainer->GetComponentsInChildren<game::Monster>();
  }
};

// One session at the keyboard in which each part builds on the one before: the first accepted line
// raises the cheat marker, the next stays in the input, Backspace shortens it, and the up arrow
// brings it back whole.
TEST_F(DevConsoleTest, ATypedLineRunsOnReturnAndTheFirstOneMarksTheGameAsCheated) {
  StartInTown();
  ASSERT_FALSE(Console().IsOpen());
  ASSERT_FALSE(Console().cheatLines->activeSelf());
  Open();
  EXPECT_EQ(Console().state, DevConsole::kOpen);
  EXPECT_TRUE(Console().title->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Hero().CanDoStuff()) << "typing must not walk or jump the hero";

  // Surrounding spaces go; the line is taken in lower case.
  Type(" heal ");
  // The input shows the spaces as typed; they are dropped only when the line runs, which is why
  // lastEntry reads "heal" without them.
  EXPECT_EQ(InputLine(), " heal ");
  Hero().health = 3;
  Enter();
  EXPECT_EQ(Hero().health, Hero().maxHealth);
  EXPECT_EQ(InputLine(), "") << "heal clears the line";
  EXPECT_EQ(Console().lastEntry, "heal");
  EXPECT_TRUE(Console().cheatLines->activeSelf());
  EXPECT_EQ(Played("ConfirmSound"), 1u);

  // A kept command stays in the line: each Return runs it again.
  Type("deal damage");
  const int before = Hero().health;
  Enter();
  EXPECT_EQ(InputLine(), "deal damage");
  // Both hits must land to lose two points in all; without the wait the second could fall into the
  // grace and cost nothing.
  harness().StepSeconds(1.0f);  // past the hero's hit grace
  Enter();
  EXPECT_EQ(Hero().health, before - 2);

  // Backspace takes one character; held, one a frame after 0.3 s.
  harness().TapKey(engine::KeyCode::Backspace);
  EXPECT_EQ(InputLine(), "deal damag");
  // The press itself removes one character at once, and repeats begin only after the delay. The
  // five steps below must stay shorter than that delay.
  harness().KeyDown(engine::KeyCode::Backspace);
  harness().Step(1);
  EXPECT_EQ(InputLine(), "deal dama");
  harness().Step(5);
  EXPECT_EQ(InputLine(), "deal dama") << "no repeat before the delay";
  harness().StepSeconds(DevConsole::kBackspaceRepeatDelay);
  harness().Step(3);
  harness().KeyUp(engine::KeyCode::Backspace);
  harness().Step(1);
  // "deal dama" has nine characters, so fewer than seven means that holding the key removed at
  // least three more.
  EXPECT_LT(InputLine().size(), std::string("deal dama").size() - 2);

  // Up recalls the last accepted line; Escape closes and empties the line.
  harness().TapKey(kUpArrow);
  EXPECT_EQ(InputLine(), "deal damage");
  harness().TapKey(engine::KeyCode::Escape);
  harness().StepSeconds(DevConsole::kFadeDuration + 0.05f);
  EXPECT_EQ(Console().state, DevConsole::kClosed);
  EXPECT_FALSE(Console().title->gameObject()->activeSelf());
  EXPECT_EQ(InputLine(), "");
  EXPECT_TRUE(Console().cheatLines->activeSelf()) << "the marker stays for the whole game";
}

TEST_F(DevConsoleTest, ShowControllerNamesCountsTheConnectedControllers) {
  StartInTown();
  ASSERT_TRUE(Console().RunCommand("show controller names"));
  harness().Step(3);
  // The leading slash looks for an object at the top of the scene, and "(Clone)" is the ending
  // that a copy made from a prefab carries.
  engine::GameObject* overlay = engine::GameObject::Find("/ControllerNameDebugger(Clone)");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetComponent<engine::ScreenText>()->text(), "Controllers connected (0)");
}

TEST_F(DevConsoleTest, AnUnknownLineShakesTheScreenKeepsTheTextAndChangesNothing) {
  StartInTown();
  const int coins = Hero().coins;
  // The lines fail in different ways: empty, an unknown monster, a known command with a word too
  // many, and two known settings with a value that is not accepted.
  for (const char* line :
       {"", "spawn dragon", "give coins please", "monsters 15", "item rarity 8"}) {
    SCOPED_TRACE(line);
    harness().Step(30);  // the last shake over
    ASSERT_FALSE(ScreenShakes());
    const size_t refused = Played("InvalidSound");
    // RunCommand takes the line as its argument, so the input is filled by hand to show that a
    // refusal leaves it alone.
    Console().input->SetText(line);
    EXPECT_FALSE(Console().RunCommand(line));
    EXPECT_TRUE(ScreenShakes());
    EXPECT_EQ(Played("InvalidSound"), refused + 1);
    EXPECT_EQ(InputLine(), line);
  }
  EXPECT_EQ(Console().lastEntry, "");
  EXPECT_FALSE(Console().cheatLines->activeSelf()) << "a refused line is no cheat";
  EXPECT_EQ(Played("ConfirmSound"), 0u);
  EXPECT_EQ(Hero().coins, coins);
  // The up arrow has nothing to recall yet.
  Console().input->SetText("");
  Open();
  harness().TapKey(kUpArrow);
  EXPECT_EQ(InputLine(), "");
}

// The first call empties the pool of weapons, so the same line is refused the second time. The
// five tags are a sample of what must have arrived, not the full list.
TEST_F(DevConsoleTest, GiveAllWeaponsFillsThePackFromTheChestsPoolOnceThenIsRefused) {
  StartInTown();
  EXPECT_TRUE(Console().RunCommand("give all weapons"));
  std::vector<std::string> carried;
  for (const engine::Ref<game::InventoryItem>& item : Hero().inventory->items) {
    carried.push_back(item->gameObject()->tag());
  }
  for (const char* weapon : {"Axe", "Katana", "SpikedClub", "EmeraldDagger", "BaseballGrenade"}) {
    EXPECT_NE(std::find(carried.begin(), carried.end(), weapon), carried.end()) << weapon;
  }
  EXPECT_FALSE(Console().RunCommand("give all weapons")) << "nothing is left to give";
}

TEST_F(DevConsoleTest, ARandomMonsterIsDrawnAgainEachTimeAndNeverABloatOrAShade) {
  StartInTown();
  const std::set<std::string> allowed = {"spawn archer",       "spawn conductor", "spawn fire mage",
                                         "spawn leaper",       "spawn ogre",      "spawn zaerie",
                                         "spawn flail knight", "spawn feeler"};
  std::set<std::string> drawn;
  // Counted beforehand, so that the check at the end covers just the monsters added by the draws.
  const size_t before = MonstersInTheRoom().size();
  constexpr int kDraws = 24;
  for (int i = 0; i < kDraws; ++i) {
    ASSERT_TRUE(Console().RunCommand("spawn random monster"));
    EXPECT_TRUE(allowed.count(Console().lastEntry)) << Console().lastEntry;
    // The drawn line is the one kept, so Return or the up arrow repeat that monster.
    EXPECT_EQ(InputLine(), Console().lastEntry);
    drawn.insert(Console().lastEntry);
  }
  // With even odds over eight lines, 24 draws that show three or fewer different ones are next to
  // impossible, so this catches a draw that is made once and then reused.
  EXPECT_GT(drawn.size(), 3u) << "each line draws again";
  harness().Step(1);
  EXPECT_EQ(MonstersInTheRoom().size(), before + kDraws);
}

// A negative x scale turns the hero to the left, so the ogre must appear at his x minus the spawn
// distance. The town has no monsters of its own, which lets the test expect exactly one and then
// two.
TEST_F(DevConsoleTest, MonstersComeInFrontOfTheHeroAsTheRoomsOwnAndTheRoomCanBeCleared) {
  StartInTown();
  Hero().transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});  // facing left
  const engine::Vector3 at = Hero().transform()->position();
  ASSERT_TRUE(Console().RunCommand("spawn ogre"));
  std::vector<game::Monster*> monsters = MonstersInTheRoom();
  ASSERT_EQ(monsters.size(), 1u);
  game::Monster& ogre = *monsters[0];
  EXPECT_EQ(ogre.monsterType, game::MonsterType::Ogre);
  EXPECT_NEAR(ogre.transform()->position().x, at.x - DevConsole::kSpawnDistance, 0.01f);
  EXPECT_FALSE(ogre.isElite) << "console monsters are never elite";
  EXPECT_GT(ogre.health, 0);

  // Given after the ogre exists, so it is the archer spawned next that shows the effect: nine
  // times the health in the archer's stats.
  Console().RunCommand("tanky monsters");
  Console().RunCommand("spawn archer");
  ASSERT_EQ(MonstersInTheRoom().size(), 2u);
  const game::Monster* archer = MonstersInTheRoom()[1];
  EXPECT_EQ(archer->maxHealth, game::LevelCreator::GetLevelCreator()->archerStats.health * 9);

  ASSERT_TRUE(Console().RunCommand("slay all monsters"));
  harness().Step(1);
  for (game::Monster* m : MonstersInTheRoom()) EXPECT_TRUE(m->isSlain());
}

// The coin has to reach the hero before it counts, hence the two seconds. A single coin is worth
// 100, so both the hero and the HUD go from 0 to 100.
TEST_F(DevConsoleTest, GiveCoinsPutsAHundredCoinOnTheHeroAndTheHudCountsIt) {
  StartInTown();
  ASSERT_EQ(Hero().coins, 0);
  ASSERT_TRUE(Console().RunCommand("give coins"));
  EXPECT_EQ(InputLine(), "give coins") << "kept, for more coins";
  harness().StepSeconds(2.0f);
  EXPECT_EQ(Hero().coins, 100);
  EXPECT_EQ(UI()->collectablesText->coinText->text(), "100");
}

// The hero's numbers before the command, then the same three as they must be afterwards.
struct HeroNumbersCase {
  const char* line;
  int health, maxHealth, baseDamage;
  int wantHealth, wantMaxHealth, wantBaseDamage;
};

class DevConsoleHeroNumbersTest : public DevConsoleTest,
                                  public ::testing::WithParamInterface<HeroNumbersCase> {};

TEST_P(DevConsoleHeroNumbersTest, ChangesTheHerosNumbers) {
  const HeroNumbersCase& c = GetParam();
  StartInTown();
  // Set after the town is built, so a row does not depend on what a new hero starts with.
  Hero().health = c.health;
  Hero().maxHealth = c.maxHealth;
  Hero().baseDamage = c.baseDamage;
  ASSERT_TRUE(Console().RunCommand(c.line));
  EXPECT_EQ(Hero().health, c.wantHealth);
  EXPECT_EQ(Hero().maxHealth, c.wantMaxHealth);
  EXPECT_EQ(Hero().baseDamage, c.wantBaseDamage);
}

// Max health moves by 10 together with health: 30 of 50 becomes 40 of 60. Going down, both stop at
// 1, so 5 of 8 gives 1 of 1 and not -5 of -2. The two damage words differ at the bottom: from 1,
// "damage down" stays at 1 while "attack power down" reaches 0.
INSTANTIATE_TEST_SUITE_P(Rows, DevConsoleHeroNumbersTest,
                         ::testing::Values(HeroNumbersCase{"max health up", 30, 50, 4, 40, 60, 4},
                                           HeroNumbersCase{"max health down", 5, 8, 4, 1, 1, 4},
                                           HeroNumbersCase{"max health down", 40, 50, 4, 30, 40, 4},
                                           HeroNumbersCase{"damage up", 30, 50, 4, 30, 50, 5},
                                           HeroNumbersCase{"attack power up", 30, 50, 4, 30, 50, 5},
                                           HeroNumbersCase{"damage down", 30, 50, 1, 30, 50, 1},
                                           HeroNumbersCase{"attack power down", 30, 50, 1, 30, 50,
                                                           0},
                                           HeroNumbersCase{"heal", 3, 50, 4, 50, 50, 4}));

TEST_F(DevConsoleTest, RunSettingsAreStoredForTheRoomsAndChests) {
  StartInTown();
  struct Row {
    const char* line;
    // A pointer to the member lets one loop check commands that write to different fields.
    int DevConsole::*field;
    int want;
  };
  // Values are stored as given except for rarity 0, which is stored as -1. It comes after rarity
  // 4, so it must also replace a value set before.
  for (const Row& row : {Row{"monsters 30", &DevConsole::monstersToSpawn, 30},
                         Row{"monsters 100", &DevConsole::monstersToSpawn, 100},
                         Row{"item rarity 4", &DevConsole::forceItemRarity, 4},
                         Row{"item rarity 0", &DevConsole::forceItemRarity, -1}}) {
    ASSERT_TRUE(Console().RunCommand(row.line)) << row.line;
    EXPECT_EQ(Console().*row.field, row.want) << row.line;
  }
  EXPECT_FALSE(Console().forceElites);
  Console().RunCommand("force elites");
  Console().RunCommand("force shrines");
  EXPECT_TRUE(Console().forceElites);
  EXPECT_TRUE(Console().forceShrines);
  EXPECT_EQ(InputLine(), "") << "settings clear the line";
}

TEST_F(DevConsoleTest, KillTakesEveryHeroDownAndTheOpenConsoleCloses) {
  StartInTown();
  Open();
  Type("kill");
  Enter();
  harness().Step(2);
  EXPECT_FALSE(Hero().isAlive);
  EXPECT_EQ(Hero().health, 0);
  // IsOpen() turns false as soon as closing begins, while state reaches kClosed only after the
  // fade checked below.
  EXPECT_FALSE(Console().IsOpen()) << "the last death closes the console";
  harness().StepSeconds(DevConsole::kFadeDuration + 0.05f);
  EXPECT_EQ(Console().state, DevConsole::kClosed);
  // With every hero down the console does not open again.
  harness().TapKey(kBackQuote);
  harness().Step(2);
  EXPECT_FALSE(Console().IsOpen());
}

TEST_F(DevConsoleTest, TimeScaleAndTheCameraFollowTheirCommands) {
  StartInTown();
  ASSERT_TRUE(Console().RunCommand("timescale 2"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
  // Besides checking the command, this puts the clock back to normal speed for what follows.
  ASSERT_TRUE(Console().RunCommand("timescale 1"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  game::CameraContainer* rig = UI()->cameraContainer.get();
  ASSERT_TRUE(Console().RunCommand("camera stop"));
  EXPECT_FALSE(rig->enabled());
  ASSERT_TRUE(Console().RunCommand("camera start"));
  EXPECT_TRUE(rig->enabled());
}

// The --console switch hands its lines to the first console; a framed line waits for its
// frame, and one whose frame passed before the town showed runs as soon as it shows.
class DevConsoleSwitchTest : public ::testing::Test {
 protected:
  // The harness gets the script in its options when it is built, so the lines are there before any
  // scene starts.
  explicit DevConsoleSwitchTest() : harness_(Options()) {}
  static engine::testing::HarnessOptions Options() {
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    // Covers a frame long past when the town shows, a line without a frame, a frame still to come
    // with spaces around the piece, and a command the console does not know.
    options.console = "5:give coins;spawn ogre;  1300:max health up ;bogus line";
    return options;
  }
  engine::testing::Harness harness_;
};

TEST_F(DevConsoleSwitchTest, LinesRunOnceTheTownShowsOrAtTheirFrame) {
  harness_.StartScene("Dungeon-Day14");
  DevConsole& console = *game::MyUI::GetUI()->devConsole;
  game::Hero& hero = *game::Hero::GetHero();
  ASSERT_EQ(console.script.lines.size(), 4u);
  game::LevelCreator& lc = gametest::BuildTheTown(harness_);
  harness_.Step(1);
  ASSERT_TRUE(console.firstRoomShown);
  // Guards the later checks: a town shown after frame 1300 would run the last line at once, and
  // the test could not tell whether it had waited.
  ASSERT_LT(engine::Time::frameCount(), 1300) << "the test needs the town before frame 1300";
  harness_.StepSeconds(2.0f);
  EXPECT_EQ(hero.coins, 100) << "frame 5 passed long before the town showed";
  EXPECT_EQ(lc.currentLevelContainer->GetComponentsInChildren<game::Monster>().size(), 1u);
  EXPECT_TRUE(harness_.LogContains("DevConsole refused \"bogus line\""));
  EXPECT_EQ(console.input->text(), "") << "a closed console keeps its line empty";
  EXPECT_TRUE(console.cheatLines->activeSelf());
  const int maxHealth = hero.maxHealth;
  while (engine::Time::frameCount() < 1299) harness_.Step(1);
  EXPECT_EQ(hero.maxHealth, maxHealth);
  // From frame 1299 two steps are enough to pass 1300, where max health goes up by 10.
  harness_.Step(2);
  EXPECT_EQ(hero.maxHealth, maxHealth + 10);
  EXPECT_TRUE(console.script.Finished());
}

// A new game or a death reloads the scene and its console: lines not yet run wait in the new
// console for their frame, counted from the start of the process, and none runs twice.
TEST_F(DevConsoleSwitchTest, LinesNotYetRunOutliveASceneReload) {
  harness_.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(harness_);
  harness_.StepSeconds(1.0f);
  ASSERT_EQ(game::Hero::GetHero()->coins, 100);
  ASSERT_LT(engine::Time::frameCount(), 1300);

  engine::SceneManager::LoadScene("Dungeon-Day14");
  // The load needs frames to take effect. The console and hero of the old scene go with it, so
  // both are fetched again below.
  harness_.Step(2);
  DevConsole& console = *game::MyUI::GetUI()->devConsole;
  // The refused "bogus line" is not pending either: a line counts as used once it has been tried.
  EXPECT_EQ(console.script.Pending(), std::vector<std::string>{"1300:max health up"});
  gametest::BuildTheTown(harness_);
  game::Hero& hero = *game::Hero::GetHero();
  const int maxHealth = hero.maxHealth;
  while (engine::Time::frameCount() < 1301) harness_.Step(1);
  EXPECT_EQ(hero.maxHealth, maxHealth + 10);
  EXPECT_EQ(hero.coins, 0) << "the coins were given in the scene before";
  // The count spans both scenes, so a second run after the reload would make it 2.
  EXPECT_EQ(harness_.LogCount("DevConsole runs \"spawn ogre\""), 1u);
}

TEST_F(DevConsoleTest, AfterACheatRoomChangesSaveNothingAndDeathKeepsTheSavedRunAndScores) {
  game::LevelCreator& lc = StartInTown();
  game::GameSaver::global->SaveGame();
  // Saves are written behind the game's back, so pending writes must be finished before the file
  // or the log can be relied on.
  engine::Files::FinishPendingWrites();
  const std::string saved = game::FileLoader::CurrentPath(game::FileLoader::SavedGameRecordPart(1));
  ASSERT_TRUE(engine::Files::Exists(saved));
  // Taken after the one honest save and before the first cheat; the count must be the same after
  // two room changes.
  const size_t writes = harness().LogCount("SavedGame written to: ");
  ASSERT_TRUE(Console().RunCommand("give coins"));

  // Two room changes through "skip room": starting the room after a forest room saves the run.
  for (int change = 1; change <= 2; ++change) {
    ASSERT_TRUE(SkipRoom(lc)) << "room change " << change;
    // The town is the first entry, so one change makes two rooms and the second makes three.
    ASSERT_EQ(lc.roomsCreated.size(), static_cast<size_t>(change + 1));
    harness().Step(5);  // the new room's first frame, where it saves
  }
  EXPECT_TRUE(harness().LogContains("Not saving game because cheats have been used."));
  engine::Files::FinishPendingWrites();
  EXPECT_EQ(harness().LogCount("SavedGame written to: "), writes);

  // The run saved before the cheat survives the death, and no score is written.
  harness().StepSeconds(1.0f);
  Hero().health = 0;
  harness().Step(3);
  ASSERT_TRUE(UI()->youHaveDied->gameObject()->activeInHierarchy());
  EXPECT_TRUE(engine::Files::Exists(saved));
  const std::string scores =
      game::FileLoader::CurrentPath(game::FileLoader::HighScoreListRecordPart(0));
  // Leaves the death screen time in which a score could be written, so that the missing file means
  // something.
  harness().StepSeconds(5.0f);
  EXPECT_FALSE(engine::Files::Exists(scores));
}

TEST_F(DevConsoleTest, GiveAxeHandsEveryHeroARolledAxeInHand) {
  StartInTown();
  const size_t carried = Hero().inventory->items.size();
  ASSERT_TRUE(Console().RunCommand("give axe"));
  // Ends the frame so that the pattern copy is gone before the axes are counted.
  harness().Step(1);
  ASSERT_EQ(Hero().inventory->items.size(), carried + 1);
  game::InventoryItem* axe = Hero().inventory->equippedItem.get();
  ASSERT_NE(axe, nullptr);
  EXPECT_TRUE(axe->CompareTag(game::tags::kAxe));
  EXPECT_EQ(axe, Hero().inventory->items.back().get());
  const auto* attributes = axe->GetComponent<game::EquipmentAttributes>();
  ASSERT_NE(attributes, nullptr);
  EXPECT_GE(attributes->rarity, 1);
  // The first made copy is only a pattern, gone at the end of the frame; the axe held before
  // is put away.
  const std::vector<engine::GameObject*> shown =
      engine::GameObject::FindGameObjectsWithTag(game::tags::kAxe);
  // The tag lookup finds active objects only, so an axe that has been put away does not count
  // here.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], axe->gameObject());
}

// The command stops one soul short of the level. The last soul has to be collected, which is why
// the level is checked only after a wait, and it must rise by exactly one.
TEST_F(DevConsoleTest, MaxSoulsLevelsEveryHeroUpWithOneSoul) {
  StartInTown();
  const int level = Hero().level;
  ASSERT_TRUE(Console().RunCommand("max souls"));
  EXPECT_EQ(Hero().souls, Hero().maxSouls - 1);
  harness().StepSeconds(3.0f);
  EXPECT_EQ(Hero().level, level + 1);
}

TEST_F(DevConsoleTest, DeleteHighScoresRemovesEveryListOfBothNameForms) {
  StartInTown();
  std::vector<std::string> files;
  // Three places from the range of lists, each with its current and its legacy file name, make six
  // files.
  for (int k : {0, 3, 9}) {
    const std::string part = game::FileLoader::HighScoreListRecordPart(k);
    files.push_back(game::FileLoader::CurrentPath(part));
    files.push_back(game::FileLoader::LegacyPath(part));
  }
  // Asserted, so that a file missing afterwards was removed by the command and not simply never
  // written.
  for (const std::string& file : files) ASSERT_TRUE(engine::Files::WriteAllText(file, "x"));
  ASSERT_TRUE(Console().RunCommand("delete high scores"));
  for (const std::string& file : files) EXPECT_FALSE(engine::Files::Exists(file)) << file;
}

// Gamepad-only co-op has no console binding: the back-quote key always reaches it.
TEST_F(DevConsoleTest, WithOnlyGamepadPlayersTheBackQuoteOpensTheConsoleEvenWhilePaused) {
  // The game record must be in place before the town starts, because the heroes are made from it.
  game::GameInfo& record = KeepNewGameInfo(game::GameMode::LocalCoop, 2, 2);
  record.playerInputTypes = {game::LocalCoopSetupInputType::PlayStation,
                             game::LocalCoopSetupInputType::Xbox};
  StartInTown();
  ASSERT_EQ(SceneRecord().heroes.size(), 2u);
  // With time stopped the key must still start the opening. Normal time returns before the wait,
  // so that the fade can be followed to its end.
  engine::Time::SetTimeScale(0.0f);
  harness().TapKey(kBackQuote);
  EXPECT_EQ(Console().state, DevConsole::kOpening);
  engine::Time::SetTimeScale(1.0f);
  harness().StepSeconds(DevConsole::kFadeDuration + 0.05f);
  EXPECT_EQ(Console().state, DevConsole::kOpen);

  // In co-op the fallen rise with a third of their health, a unit higher.
  game::Hero& second = *SceneRecord().heroes[1];
  second.health = 0;
  // Setting health to 0 does not fell the hero by itself; the next frames notice it and clear
  // isAlive.
  harness().Step(3);
  ASSERT_FALSE(second.isAlive);
  const float y = second.transform()->position().y;
  ASSERT_TRUE(Console().RunCommand("revive fallen"));
  EXPECT_TRUE(second.isAlive);
  // Rounded up: a maximum of 50 gives 50 * 0.333 = 16.65, so 17.
  EXPECT_EQ(second.health, static_cast<int>(std::ceil(second.maxHealth * 0.333f)));
  EXPECT_NEAR(second.transform()->position().y, y + 1.0f, 0.01f);
}

TEST_F(DevConsoleTest, ASetRoomCommandChoosesTheNextRoomsAndSkipRoomGoesThere) {
  game::LevelCreator& lc = StartInTown();
  ASSERT_TRUE(Console().RunCommand("set room kidnapping"));
  ASSERT_EQ(lc.upcomingRoomsToCreate.size(), 2u);
  ASSERT_TRUE(Console().RunCommand("set room hydra"));
  // Kidnapping queued two rooms and hydra queues one; appending would have left three.
  ASSERT_EQ(lc.upcomingRoomsToCreate.size(), 1u) << "each set-room command replaces the list";
  EXPECT_EQ(lc.upcomingRoomsToCreate[0]->prefab, game::LevelCreatorRoomPrefab::HydraLair);

  // The town's exit already leads to the room it was built with; the room built next binds
  // its exit to the first listed room.
  for (int change = 1; change <= 2; ++change) {
    ASSERT_TRUE(SkipRoom(lc)) << "room change " << change;
    EXPECT_EQ(InputLine(), "skip room") << "kept";
  }
  // Two skips are needed: the first enters the room the town was already bound to, and the second
  // takes that room's exit to the hydra.
  EXPECT_EQ(lc.CurrentRoom()->prefab, game::LevelCreatorRoomPrefab::HydraLair);
}

// A sequence chosen by hand is used up like one the run draws: it leaves the pool, so the exits
// that follow never deal it again; the others stay.
TEST_F(DevConsoleTest, ASetRoomCommandTakesItsSequenceOutOfThePool) {
  const struct {
    const char* line;
    const char* sequence;
  } cases[] = {
      {"set room kidnapping", "KidnappingRoomSequence"},
      {"set room hydra", "HydraRoomSequence"},
      // Straight to the hideout, past the shaft: the shaft's sequence is used up with it.
      {"set room didor", "DidorRoomSequence"},
      {"set room vials", "VialsRoomSequence"},
  };
  game::LevelCreator& lc = StartInTown();
  // Collects the names of the sequences still in the pool; slots in the list may be empty and are
  // passed over.
  auto names = [&lc] {
    std::set<std::string> out;
    for (const auto& sequence : lc.roomSequences) {
      if (sequence) out.insert(sequence->gameObject()->name());
    }
    return out;
  };
  // The expected pool, carried from case to case. One name is erased per command and the whole set
  // compared, so a command that also removed another sequence would be caught.
  std::set<std::string> pool = names();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_EQ(pool.count(c.sequence), 1u) << "in the pool before";
    ASSERT_TRUE(Console().RunCommand(c.line));
    pool.erase(c.sequence);
    EXPECT_EQ(names(), pool);
    ASSERT_TRUE(Console().RunCommand(c.line)) << "a second time it still queues its rooms";
    EXPECT_FALSE(lc.upcomingRoomsToCreate.empty());
    EXPECT_EQ(names(), pool);
  }

  // The story's end, queued before the lady is home, is not offered to the run again.
  ASSERT_NE(lc.finaleRoomSequence, nullptr);
  ASSERT_TRUE(Console().RunCommand("set room finale"));
  EXPECT_EQ(lc.finaleRoomSequence, nullptr);
  // Without a finale sequence left there is nothing to offer, so the pool must stay as it was.
  lc.OfferFinaleRoomSequence();
  EXPECT_EQ(names(), pool);
}

// The moves a scripted run uses to reach the story's characters: back through the way in,
// and onto a character of the room the party stands in.
TEST_F(DevConsoleTest, GoLinesMoveTheHeroBackARoomAndOntoTheStorysCharacters) {
  game::LevelCreator& lc = StartInTown();
  EXPECT_FALSE(Console().RunCommand("go back a room")) << "the town has no way back";
  ASSERT_TRUE(Console().RunCommand("go to old man"));
  auto* man = lc.currentLevelContainer->GetComponentInChildren<game::OldMan1>();
  ASSERT_NE(man, nullptr);
  // Gives the hero time to settle on the ground before his position is compared.
  harness().StepSeconds(0.5f);
  EXPECT_NEAR(Hero().transform()->position().x, man->transform()->position().x, 0.2f);
  EXPECT_NEAR(Hero().transform()->position().y, man->transform()->position().y, 1.5f)
      << "he stands beside the old man, not in the floor below";
  EXPECT_TRUE(Console().RunCommand("go to lady"));
  EXPECT_TRUE(Console().RunCommand("go to cat"));

  // Going back must lead to this same container, not to a town built anew, so its address is what
  // the loop waits for.
  const engine::GameObject* town = lc.currentLevelContainer.get();
  ASSERT_TRUE(SkipRoom(lc));
  EXPECT_FALSE(Console().RunCommand("go to old man")) << "no old man in a forest room";
  ASSERT_TRUE(Console().RunCommand("go back a room"));
  // Capped like SkipRoom, so a way back that leads nowhere ends in a failed check and not in a
  // hang.
  for (int i = 0; i < 900 && lc.currentLevelContainer.get() != town; ++i) harness().Step(1);
  EXPECT_EQ(lc.currentLevelContainer.get(), town) << "the way in leads back home";
}

}  // namespace
