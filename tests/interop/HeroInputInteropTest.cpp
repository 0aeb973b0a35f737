// A player's bindings file against Mono's BinaryFormatter (HeroInputFile.cs holds the records as
// the peer declares them): Mono reads the file we write to the same bindings, and we read the
// one it writes, empty bindings and the wheel binding it lacks included.

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Harness.h"
#include "game/content/Content.h"
#include "game/core/hero/Hero.h"
#include "game/input/HeroInput.h"
#include "tests/interop/MonoPeerTest.h"

namespace {

// Passing itself as the template argument lets the base class read kFolderPrefix and
// McsArguments() at compile time, so both have to stay public statics.
class HeroInputInterop : public interop::MonoPeerTest<HeroInputInterop> {
 public:
  static constexpr const char* kFolderPrefix = "ashcrondel-heroinput";
  static std::string McsArguments() {
    return std::string("-main:HeroInputFile ") + ASHCRONDEL_INTEROP_DIR + "/HeroInputFile.cs";
  }

 protected:
  static engine::testing::HarnessOptions GameContent() {
    // The scene tests need the game's own content registered before the harness is built, so it
    // travels in the options.
    engine::testing::HarnessOptions options;
    options.content = game::RegisterContent;
    return options;
  }
};

TEST_F(HeroInputInterop, MonoReadsOurBindingsFileToTheSameBindings) {
  engine::testing::Harness harness(GameContent());
  harness.StartScene("Dungeon-Day14");
  // GetHero() is dereferenced at once, so the scene has to be started first.
  game::Hero& hero = *game::Hero::GetHero();
  // Three settings of different kinds are changed: a key code, a gamepad string and an inversion
  // flag. The other lines expected below are the defaults.
  hero.input.jump->keyboardKeyCode = 119;
  hero.input.attack->gamepadButtonString = "P1 Left Bumper / L1";
  hero.input.invertThumbstickXAxis = true;
  ASSERT_TRUE(game::HeroInput::SaveInputToFile(&hero));

  ASSERT_EQ(Run("mono " + Peer() + " bindings " + game::HeroInput::FilePath(1)), 0) << output_;
  // Each binding prints as name=key code|gamepad button|number. Attack shows that the two halves
  // are independent: its gamepad text is the new one, while its key code stays 276. An unassigned
  // button prints as nothing, as in "96||0" for devConsole.
  EXPECT_EQ(output_,
            "moveUp=119|P1 D-Pad Up|0\n"
            "moveDown=115|P1 D-Pad Down|0\n"
            "moveLeft=97|P1 D-Pad Left|0\n"
            "moveRight=100|P1 D-Pad Right|0\n"
            "jump=119|P1 A / Cross|0\n"
            "attack=276|P1 Left Bumper / L1|0\n"
            "interact=101|P1 Y / Triangle|0\n"
            "block=275|P1 Right Trigger / R2|0\n"
            "prevItem=273|P1 D-Pad Up|0\n"
            "nextItem=274|P1 D-Pad Down|0\n"
            "showInventory=105|P1 Back / Select|0\n"
            "combatLog=9|P1 Left Bumper / L1|0\n"
            "devConsole=96||0\n"
            "confirm=10|P1 A / Cross|0\n"
            "goBack=27|P1 B / Circle|0\n"
            "pause=27|P1 Start|0\n"
            "showWeaponWheel=304|P1 B / Circle|0\n"
            "playerInputType=Keyboard\n"
            "inversions=False,False,True,False\n");
}

TEST_F(HeroInputInterop, OurReaderTakesMonosFileAndFillsWhatItLacks) {
  engine::testing::Harness harness(GameContent());
  harness.StartScene("Dungeon-Day14");
  game::Hero& hero = *game::Hero::GetHero();
  ASSERT_EQ(Run("mono " + Peer() + " write-bindings " + game::HeroInput::FilePath(1)), 0)
      << output_;

  // The scene was already running when Mono wrote the file, so this second Init is what loads it.
  hero.input.Init(&hero, false);
  EXPECT_EQ(hero.input.jump->keyboardKeyCode, 102);
  EXPECT_EQ(hero.input.jump->gamepadButtonString, "P1 B / Circle");
  EXPECT_EQ(hero.input.interact->keyboardKeyCode, 101);
  EXPECT_TRUE(hero.input.invertDPadYAxis);
  // Bindings the file holds as null come back unassigned; the wheel takes its default.
  EXPECT_EQ(hero.input.attack->keyboardKeyCode, 0);
  EXPECT_EQ(hero.input.attack->gamepadButtonString, "");
  // 304 is the default that the other test sees for showWeaponWheel.
  EXPECT_EQ(hero.input.showWeaponWheel->keyboardKeyCode, 304);
  // The null and absent bindings must not make the reader refuse the file as a whole.
  EXPECT_FALSE(harness.LogContains("HeroInput file rejected"));
}

}  // namespace
