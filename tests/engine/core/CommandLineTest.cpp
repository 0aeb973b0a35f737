/*
 * Checks two ways of steering a run from outside: the command line and scripted input. Both
 * parsers answer with nothing and a reason when their text is malformed. The command line is
 * checked in two steps: Parse looks at the form of the switches, and CheckPaths then judges the
 * paths they name. A script hands its keys to an InputState through Deliver, and they show after
 * BeginFrame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/CommandLine.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/storage/TempFolder.h"

using engine::CommandLine;
using engine::ScriptedInput;

namespace {

TEST(CommandLineTest, ReadsEverySwitch) {
  std::string error;
  auto cl =
      CommandLine::Parse({"--headless", "--frames", "300", "--seed", "42", "--data", "/d",
                          "--screen", "800x600", "--dump", "d.json", "--log", "l.txt", "--input",
                          "i.json", "--screenshot", "s.png", "--console", "give coins;god"},
                         error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 300);
  EXPECT_EQ(cl->seed, 42u);
  EXPECT_EQ(cl->dataDir, "/d");
  EXPECT_EQ(cl->screenWidth, 800);
  EXPECT_EQ(cl->screenHeight, 600);
  EXPECT_EQ(cl->console, "give coins;god");
}

TEST(CommandLineTest, BadSwitchesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  // The rows cover a word for a number, a switch without its value, a size without its height, an
  // unknown switch, a negative seed and an empty folder name.
  const Case cases[] = {
      {{"--frames", "ten"}, "--frames"}, {{"--frames"}, "needs a value"},
      {{"--screen", "800"}, "--screen"}, {{"--wat"}, "--wat"},
      {{"--seed", "-1"}, "--seed"},      {{"--data", ""}, "--data needs a folder"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// What the switches name on disk is checked at start, so that a long run does not end in an
// error it could have told at once.
TEST(CommandLineTest, PathsTheRunCannotUseAreRefusedAtStart) {
  const engine::testing_storage::TempFolder folder("ashcrondel-cl-test");
  const std::filesystem::path dir = folder.path();
  const std::string file = (dir / "a-file").string();
  std::ofstream(file) << "x";
  struct Case {
    std::vector<std::string> args;
    const char* mentions;  // empty: the paths are fine
  };
  // A folder cannot be made below a file or under a name of 5000 characters, and a file cannot be
  // written into a missing folder or in place of a folder. The last row is accepted: a new data
  // folder, a new dump and an existing file as screenshot.
  const Case cases[] = {
      {{"--data", file}, "--data names the file"},
      {{"--data", file + "/sub"}, "--data cannot make the folder"},
      {{"--data", (dir / std::string(5000, 'n')).string()}, "--data cannot make the folder"},
      {{"--log", (dir / "missing" / "log.txt").string()}, "--log cannot write"},
      {{"--dump", (dir / "missing" / "d.json").string()}, "--dump cannot write"},
      {{"--screenshot", dir.string()}, "--screenshot cannot write"},
      {{"--data", (dir / "new").string(), "--dump", (dir / "d.json").string(), "--screenshot",
        file},
       ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto cl = CommandLine::Parse(c.args, error);
    // Parse must accept every row; refusing a bad path is left to CheckPaths.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->CheckPaths(error), *c.mentions == 0) << c.args[1];
    if (*c.mentions) {
      EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
  }
}

TEST(ScriptedInputTest, MalformedScriptsAreRefusedWithAReason) {
  // In turn: no JSON, no array, no frame, no key action, both down and up, a negative frame and a
  // key that is not text.
  const char* bad[] = {
      "not json",
      "{}",
      R"([{"down": "D"}])",
      R"([{"frame": 1}])",
      R"([{"frame": 1, "down": "D", "up": "D"}])",
      R"([{"frame": -1, "down": "D"}])",
      R"([{"frame": 1, "down": 5}])",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ScriptedInputTest, DeliversKeysAtTheirFrames) {
  std::string error;
  // The entries stand out of order; each is delivered by its frame number, not by its place.
  auto script = ScriptedInput::Parse(
      R"([{"frame": 2, "up": "D"}, {"frame": 0, "down": "D"}, {"frame": 1, "down": "Space"}])",
      error);
  ASSERT_TRUE(script) << error;
  engine::InputState input;
  script->Deliver(0, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown('d'));
  script->Deliver(1, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey('d'));
  // GetKeyDown is true only in the frame of the press, while GetKey stays true until the release.
  EXPECT_FALSE(input.GetKeyDown('d'));
  EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Space));
  script->Deliver(2, input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp('d'));
  EXPECT_FALSE(input.GetKey('d'));
}

}  // namespace
