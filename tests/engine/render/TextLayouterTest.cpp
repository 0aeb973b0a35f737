#include "engine/render/TextLayouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderWorld.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

class TextLayouterTest : public rendertest::RenderTest {
 protected:
  engine::TextLayouter& text() { return h.engine().render().text(); }

  static engine::TextSettings Wrapped(float width) {
    engine::TextSettings settings;
    settings.fontSize = 16;
    settings.wrapWidth = width;
    return settings;
  }

  // The laid-out lines, top to bottom, each as the text of its runs joined. Runs come line by
  // line, left to right, so a run that starts left of the one before it starts a line.
  std::vector<std::string> Lines(const std::string& s, const engine::TextSettings& settings) {
    std::vector<std::string> lines;
    float lastX = 0.0f;
    for (const engine::TextRun& run : text().Layout(s, settings)->runs) {
      if (lines.empty() || run.x <= lastX) lines.emplace_back();
      lines.back() += run.text;
      lastX = run.x;
    }
    return lines;
  }

  bool HasCjkFont() {
    engine::TextSettings plain;
    return text().Measure("語", plain).x > 0.0f;
  }
};

// Words wrap at spaces; a word wider than the whole line breaks where it reaches the edge; Chinese
// and Japanese break between characters, never before a full stop or comma. Every line stays
// inside the width and no character is lost.
TEST_F(TextLayouterTest, LinesBreakInsideTheirWidthWhateverTheScript) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    bool cjk;
  };
  const Case cases[] = {
      {"spaces", "Your save file will be deleted if you die.", 150.0f, false},
      {"long German word", "Donaudampfschifffahrtsgesellschaftskapitän", 120.0f, false},
      {"long Finnish word after short ones", "Aseta tavoitteeksi reunanpehmennysasetukset", 110.0f,
       false},
      {"Japanese", "ゲームの設定を調整します。言語、映像、音声を変更できます。", 100.0f, true},
      {"Chinese", "调整游戏设置：语言、视频、音频和输入。", 90.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.cjk && !HasCjkFont()) continue;
    const engine::TextSettings settings = Wrapped(c.width);
    std::shared_ptr<const engine::TextLayout> layout = text().Layout(c.text, settings);
    EXPECT_GT(layout->lineCount, 1);
    EXPECT_LE(layout->width, c.width);
    std::string joined;
    for (const std::string& line : Lines(c.text, settings)) {
      EXPECT_NE(line.rfind("。", 0), 0u) << line;
      EXPECT_NE(line.rfind("、", 0), 0u) << line;
      joined += line;
      if (!c.cjk) joined += ' ';
    }
    if (c.cjk) {
      EXPECT_EQ(joined, c.text);
    } else {
      // Spaces where a line broke are dropped; letters are all there, in order.
      auto letters = [](const std::string& s) {
        std::string out;
        for (char ch : s) {
          if (ch != ' ') out += ch;
        }
        return out;
      };
      EXPECT_EQ(letters(joined), letters(c.text));
    }
  }
}

// Text the main font draws lays out as before: lines break at spaces and a word that fits is
// never split.
TEST_F(TextLayouterTest, WordsThatFitStayWhole) {
  const std::string sentence = "Edit the keyboard mappings for one of the players.";
  const std::vector<std::string> lines = Lines(sentence, Wrapped(200.0f));
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, sentence);
}

// A CJK character drawn by the fallback face keeps the line as tall as the main font makes it,
// so a menu row sized for one line of Latin text holds a line of Japanese.
TEST_F(TextLayouterTest, FallbackCharactersKeepTheMainFontsLineHeight) {
  if (!HasCjkFont()) GTEST_SKIP() << "no CJK font installed";
  engine::TextSettings plain;
  plain.fontSize = 16;
  EXPECT_FLOAT_EQ(text().Measure("ハイスコア", plain).y, text().Measure("High Scores", plain).y);
  EXPECT_FLOAT_EQ(text().Measure("Ashcrondelを終了", plain).y, text().Measure("Exit", plain).y);
}

}  // namespace
