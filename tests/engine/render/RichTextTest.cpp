/*
 * Pins down how rich text markup is split into styled spans, and how that markup affects measured
 * text. The parsing tests call the static parser directly: a table of markup strings is run
 * through one parameterised test that compares text and style span by span, with separate tests
 * for quad dimensions and for stripping. The measuring tests go through a harness engine's text
 * layouter instead, and mostly compare one measurement with another, so they don't depend on exact
 * glyph widths.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLayouter.h"
#include "engine/testing/Harness.h"

using engine::Color;
using engine::RichSpan;
using engine::RichText;

namespace {

// What a span should read as: its text (or "[quad]") and the style it carries.
struct Expected {
  // Not explicit, so a table row can write a span as {"b", 16, true}. The default size matches the
  // base size of 16 that the parameterised test passes to Parse, so plain spans need only their
  // text.
  Expected(std::string t, int s = 16, bool b = false, bool i = false,
           std::optional<Color> c = std::nullopt)
      : text(std::move(t)), size(s), bold(b), italic(i), color(c) {}
  std::string text;
  int size;
  bool bold;
  bool italic;
  std::optional<Color> color;
};

struct ParseCase {
  const char* name;
  const char* markup;
  std::vector<Expected> spans;
};

// Names the case in test listings.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << c.name;
}

const Color kRed = Color::FromBytes(255, 0, 0);
// Alpha 128 is 0x80, the last byte pair of #00ff0080 in the HexWithAlpha case.
const Color kHalfGreen = Color::FromBytes(0, 255, 0, 128);
const Color kOrange = Color::FromBytes(255, 165, 0);

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledSpans) {
  const ParseCase& c = GetParam();
  std::vector<RichSpan> spans = RichText::Parse(c.markup, 16);
  // Must stop the test on a mismatch, because the loop indexes both lists by the parsed count.
  ASSERT_EQ(spans.size(), c.spans.size()) << c.markup;
  for (size_t i = 0; i < spans.size(); ++i) {
    const Expected& e = c.spans[i];
    SCOPED_TRACE(c.markup + std::string(" span ") + std::to_string(i));
    EXPECT_EQ(spans[i].quad ? "[quad]" : spans[i].text, e.text);
    // For a quad this is the surrounding text size, not the quad's own: the Quad case has size=20
    // in its markup yet expects 16 here.
    EXPECT_EQ(spans[i].style.size, e.size);
    EXPECT_EQ(spans[i].style.bold, e.bold);
    EXPECT_EQ(spans[i].style.italic, e.italic);
    EXPECT_EQ(spans[i].style.color, e.color);
  }
}

// Rejected markup must merge with the text around it, since the span count is compared too:
// "a</b>c" is one span, not three. In the crossed case, </b> arrives while <i> is innermost and
// stays text, </i> then closes the italics, and the <b> left open becomes a plain span of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "Hello", {{"Hello"}}},
        ParseCase{"HexColour",
                  "a<color=#ff0000>b</color>c",
                  {{"a"}, {"b", 16, false, false, kRed}, {"c"}}},
        ParseCase{
            "HexWithAlpha", "<color=#00ff0080>g</color>", {{"g", 16, false, false, kHalfGreen}}},
        ParseCase{"NamedColour", "<color=orange>o</color>", {{"o", 16, false, false, kOrange}}},
        ParseCase{"QuotedColour", "<color=\"red\">r</color>", {{"r", 16, false, false, kRed}}},
        ParseCase{"Size", "<size=30>Big</size> small", {{"Big", 30}, {" small"}}},
        ParseCase{"Nested",
                  "<b>B<i>BI<color=red>BIR</color></i></b>",
                  {{"B", 16, true}, {"BI", 16, true, true}, {"BIR", 16, true, true, kRed}}},
        ParseCase{"CaseInsensitiveTags", "<B>x</B>", {{"x", 16, true}}},
        ParseCase{"UnknownTagIsText", "<wave>hi</wave>", {{"<wave>hi</wave>"}}},
        ParseCase{"BadColourIsText", "<color=blurple>x</color>", {{"<color=blurple>x</color>"}}},
        ParseCase{"UnclosedTagIsText", "<b>never closed", {{"<b>never closed"}}},
        ParseCase{"StrayCloseIsText", "a</b>c", {{"a</b>c"}}},
        ParseCase{
            "CrossedTagsKeepWhatPairs", "<b><i>x</b></i>", {{"<b>"}, {"x</b>", 16, false, true}}},
        ParseCase{"LoneAngleBracket", "1 < 2 > 0", {{"1 < 2 > 0"}}},
        ParseCase{"Quad", "A<quad size=20 width=2/>B", {{"A"}, {"[quad]"}, {"B"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The width attribute is a ratio of the height, so 24 * 1.5 gives 36.
TEST(RichText, QuadTakesItsSizeAndWidthRatio) {
  std::vector<RichSpan> spans = RichText::Parse("<size=24><quad width=1.5 name=coin/></size>", 16);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_TRUE(spans[0].quad);
  EXPECT_FLOAT_EQ(spans[0].quadHeight, 24.0f) << "a quad without size is as tall as the text";
  EXPECT_FLOAT_EQ(spans[0].quadWidth, 36.0f);
  EXPECT_EQ(spans[0].quadName, "coin");
}

TEST(RichText, StripMarkupLeavesTheWordsAPlayerReads) {
  EXPECT_EQ(RichText::StripMarkup("<color=#ffd700>120</color> <b>gold</b><quad size=8/>"),
            "120 gold");
  EXPECT_EQ(RichText::StripMarkup("<foo>kept</foo>"), "<foo>kept</foo>");
}

// Measurement goes through the real fonts (SDL2_ttf without a window).
class RichTextMeasure : public ::testing::Test {
 protected:
  // Leaves the font at its default; passing rich as false measures the tags as literal characters.
  engine::Vector2 Measure(const std::string& text, bool rich = true, int size = 16) {
    engine::TextSettings s;
    s.fontSize = size;
    s.richText = rich;
    return h.engine().render().text().Measure(text, s);
  }
  engine::testing::Harness h;
};

TEST_F(RichTextMeasure, MarkupHasNoWidth) {
  engine::Vector2 plain = Measure("Gold coins x3");
  // These floors keep the equalities below from passing merely because everything measured zero.
  ASSERT_GT(plain.x, 50.0f);
  ASSERT_GT(plain.y, 10.0f);
  EXPECT_EQ(Measure("<color=#ffd700>Gold</color> coins <color=red>x3</color>").x, plain.x);
  EXPECT_EQ(Measure("G<color=#ffd700>ol</color>d coins x3").x, plain.x)
      << "a colour change inside a word moves nothing";
  EXPECT_EQ(Measure("<b></b>Gold coins x3<i></i>").x, plain.x);
}

// The quad adds its height times its ratio, 20 * 2 = 40, to the width of the text before it.
TEST_F(RichTextMeasure, StylesChangeTheMeasure) {
  EXPECT_GT(Measure("<b>Gold</b>").x, Measure("Gold").x);
  EXPECT_EQ(Measure("<size=32>Gold</size>").x, Measure("Gold", true, 32).x);
  EXPECT_EQ(Measure("<size=32>Gold</size>").y, Measure("Gold", true, 32).y);
  // A quad is an inline box of its own size.
  EXPECT_FLOAT_EQ(Measure("ab<quad size=20 width=2/>").x, Measure("ab").x + 40.0f);
}

TEST_F(RichTextMeasure, UnknownTagsAreMeasuredAsText) {
  EXPECT_EQ(Measure("<wave>hi</wave>").x, Measure("<wave>hi</wave>", false).x);
  EXPECT_GT(Measure("<wave>hi</wave>").x, Measure("hi").x);
}

TEST_F(RichTextMeasure, LinesStackAndTheWidestSetsTheWidth) {
  engine::Vector2 one = Measure("short");
  engine::Vector2 two = Measure("short\na longer line");
  EXPECT_EQ(two.x, Measure("a longer line").x);
  EXPECT_FLOAT_EQ(two.y, 2.0f * one.y);
  EXPECT_EQ(Measure("").x, 0.0f);
}

// Two different strings are measured with the missing font, so a warning per call would count 2.
// The later comparison uses the default font settings.
TEST_F(RichTextMeasure, MissingFontWarnsOnceAndFallsBackToDejaVu) {
  engine::TextSettings s;
  s.font = "NoSuchFont-Regular";
  engine::Vector2 fallback = h.engine().render().text().Measure("Same text", s);
  h.engine().render().text().Measure("Other text", s);
  EXPECT_EQ(fallback.x, Measure("Same text").x);
  EXPECT_EQ(engine::LogSink::Get().Count("Font 'NoSuchFont-Regular' not found"), 1u);
}

// The literal is split before "b" because a hex escape takes every hex digit that follows, and b
// is one.
TEST_F(RichTextMeasure, CharactersNoFontHasTakeNoRoom) {
  // U+E000 is a private-use code point: no installed font draws it.
  EXPECT_EQ(Measure("a\xee\x80\x80"
                    "b")
                .x,
            Measure("ab").x);
}

}  // namespace
