#include "game/devtools/ConsoleScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using game::ConsoleScript;

struct ParseCase {
  const char* text;
  std::vector<std::optional<long long>> frames;
  std::vector<std::string> lines;
};

class ConsoleScriptParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConsoleScriptParseTest, SplitsLinesAndTakesTheirFrames) {
  const ParseCase& c = GetParam();
  const ConsoleScript script = ConsoleScript::Parse(c.text);
  ASSERT_EQ(script.lines.size(), c.lines.size()) << c.text;
  for (size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_EQ(script.lines[i].text, c.lines[i]) << c.text << " line " << i;
    EXPECT_EQ(script.lines[i].frame, c.frames[i]) << c.text << " line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleScriptParseTest,
    ::testing::Values(
        ParseCase{"give coins", {std::nullopt}, {"give coins"}},
        ParseCase{"give coins;300:spawn ogre", {std::nullopt, 300}, {"give coins", "spawn ogre"}},
        // Blank pieces are no lines; the words keep their inner spaces.
        ParseCase{
            " heal ; ;  max health up;", {std::nullopt, std::nullopt}, {"heal", "max health up"}},
        ParseCase{"  12 : kill", {std::nullopt}, {"12 : kill"}},
        ParseCase{"12: kill", {12}, {"kill"}},
        // Not a frame: the whole piece goes to the console, which refuses it.
        ParseCase{"x1:heal;:heal;-5:heal",
                  {std::nullopt, std::nullopt, std::nullopt},
                  {"x1:heal", ":heal", "-5:heal"}},
        // A frame with nothing after it is an empty line, refused when it runs.
        ParseCase{"40:", {40}, {""}}, ParseCase{"", {}, {}}));

TEST(ConsoleScriptTest, LinesWaitForTheFirstRoomThenRunAtTheirFrameOnce) {
  ConsoleScript script = ConsoleScript::Parse("10:spawn ogre;give coins;500:kill");
  EXPECT_TRUE(script.TakeDue(20, false).empty()) << "nothing before the first room shows";
  // A frame already passed runs as soon as the room shows, in the written order.
  EXPECT_EQ(script.TakeDue(300, true), (std::vector<std::string>{"spawn ogre", "give coins"}));
  EXPECT_TRUE(script.TakeDue(301, true).empty()) << "each line runs once";
  EXPECT_TRUE(script.TakeDue(499, true).empty());
  EXPECT_FALSE(script.Finished());
  EXPECT_EQ(script.TakeDue(500, true), (std::vector<std::string>{"kill"}));
  EXPECT_TRUE(script.Finished());
}

}  // namespace
