/*
 * Checks where screen texts and textures put their boxes. A box starts from the object's position
 * as a fraction of the 1280 x 720 screen; a text then adds its pixel offset and shifts by its
 * anchor, a texture adds its inset. Expected text sizes come from the engine's own text measuring
 * or from a second text with the same settings, so the tests hold whatever the font's metrics are.
 * Rects count y upwards from the bottom of the screen.
 */
#include "engine/render/ScreenText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLayouter.h"
#include "tests/engine/render/RenderTestScene.h"

using engine::GameObject;
using engine::Rect;
using engine::ScreenText;
using engine::ScreenTexture;
using engine::TextAnchor;
using engine::Vector2;

namespace {

class ScreenTextTest : public rendertest::RenderTest {
 protected:
  ScreenText* MakeText(const std::string& text, Vector2 viewport, int fontSize = 20) {
    GameObject* go = GameObject::Create("Label");
    go->transform()->SetPosition({viewport.x, viewport.y, 0.0f});
    auto* t = go->AddComponent<ScreenText>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    return t;
  }
  // Sets only the font size and leaves the other settings at their defaults, so the result matches
  // a text made by MakeText only while that text's spacing, wrapping and style are untouched.
  Vector2 Measure(const std::string& text, int fontSize) {
    engine::TextSettings s;
    s.fontSize = fontSize;
    return h.engine().render().text().Measure(text, s);
  }
};

struct AnchorCase {
  const char* name;
  TextAnchor anchor;
  // Where the anchor point sits in the box: fractions from the left and from the bottom.
  float fx;
  float fy;
};

// Names the case in test listings.
void PrintTo(const AnchorCase& c, std::ostream* os) {
  *os << c.name;
}

class ScreenTextAnchor : public ScreenTextTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(ScreenTextAnchor, RectSitsAtTheViewportAnchorPlusPixelOffset) {
  const AnchorCase& c = GetParam();
  ScreenText* t = MakeText("<color=yellow>Souls</color>: 120", {0.25f, 0.75f});
  t->SetAnchor(c.anchor);
  t->SetPixelOffset({10.0f, -20.0f});
  // Measured without the colour tags: the box matches only if markup takes up no room.
  Vector2 size = Measure("Souls: 120", 20);
  // 0.25 and 0.75 of a 1280x720 screen, plus the offset.
  const float ax = 320.0f + 10.0f;
  const float ay = 540.0f - 20.0f;
  Rect r = t->GetScreenRect();
  EXPECT_FLOAT_EQ(r.width, size.x);
  EXPECT_FLOAT_EQ(r.height, size.y);
  // The anchor's share of the size is taken off the anchor point. A text 100 wide anchored at its
  // middle starts at 330 - 0.5 * 100 = 280, while UpperLeft, with a share of 0, starts at 330.
  EXPECT_FLOAT_EQ(r.x, ax - c.fx * size.x);
  EXPECT_FLOAT_EQ(r.y, ay - c.fy * size.y);
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Anchors, ScreenTextAnchor,
    ::testing::Values(AnchorCase{"UpperLeft", TextAnchor::UpperLeft, 0.0f, 1.0f},
                      AnchorCase{"MiddleCenter", TextAnchor::MiddleCenter, 0.5f, 0.5f},
                      AnchorCase{"LowerRight", TextAnchor::LowerRight, 1.0f, 0.0f},
                      AnchorCase{"UpperRight", TextAnchor::UpperRight, 1.0f, 1.0f},
                      AnchorCase{"MiddleLeft", TextAnchor::MiddleLeft, 0.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTextTest, RectIsMeasuredAtOnceAfterEveryChange) {
  ScreenText* t = MakeText("1", {0.5f, 0.5f});
  Rect before = t->GetScreenRect();
  t->SetText("1000000");
  Rect wider = t->GetScreenRect();
  EXPECT_GT(wider.width, before.width) << "no frame needed between the change and the measure";
  t->SetFontSize(40);
  EXPECT_GT(t->GetScreenRect().height, wider.height);
  // With the lower-left corner anchored at the screen's origin, the expected position is 0, 0
  // whatever size the text has by now.
  t->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  t->SetAnchor(TextAnchor::LowerLeft);
  EXPECT_FLOAT_EQ(t->GetScreenRect().x, 0.0f);
  EXPECT_FLOAT_EQ(t->GetScreenRect().y, 0.0f);
}

// A text keeps its layout while nothing it is laid out from changes: each change, made after
// the text was drawn, lays it out again as a fresh text with the same settings would be.
TEST_F(ScreenTextTest, EveryChangeAfterADrawnFrameLaysTheTextOutAgain) {
  // The change is held as a plain function pointer, so the lambdas in the table cannot capture
  // anything.
  struct Change {
    const char* name;
    void (*apply)(ScreenText&);
  };
  const Change changes[] = {
      {"text", [](ScreenText& t) { t.SetText("Souls: 1200000"); }},
      {"font size", [](ScreenText& t) { t.SetFontSize(31); }},
      {"line spacing", [](ScreenText& t) { t.SetLineSpacing(2.5f); }},
      {"rich text", [](ScreenText& t) { t.SetRichText(false); }},
      {"alignment", [](ScreenText& t) { t.SetAlignment(engine::TextAlignment::Right); }},
      {"wrap width", [](ScreenText& t) { t.SetWrapWidth(40.0f); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // The text is chosen so that each change shows: tags for rich text, a second line for line
    // spacing, and lines of different lengths for alignment.
    ScreenText* t = MakeText("<b>Souls</b>: 120\nand a second line", {0.5f, 0.5f});
    // Where the box and each run of the layout lie: what a player sees of it.
    auto look = [](const ScreenText& text) {
      std::vector<float> at;
      const Rect r = text.GetScreenRect();
      at.insert(at.end(), {r.x, r.y, r.width, r.height});
      for (const engine::TextRun& run : text.layout()->runs) {
        at.insert(at.end(), {run.x, run.y, run.width, run.height});
      }
      return at;
    };
    // Draws the text once, so that the change below meets a layout already made rather than a text
    // never laid out.
    h.Step();
    const std::vector<float> before = look(*t);
    c.apply(*t);
    // Gets every setting the table can change copied from the changed text. A new row in the table
    // needs its setting copied here too, or the two layouts will differ.
    ScreenText* fresh = MakeText("", {0.5f, 0.5f});
    fresh->SetText(t->text());
    fresh->SetFontSize(t->fontSize());
    fresh->SetLineSpacing(t->lineSpacing());
    fresh->SetRichText(t->richText());
    fresh->SetAlignment(t->alignment());
    fresh->SetWrapWidth(t->wrapWidth());
    h.Step();
    EXPECT_EQ(look(*t), look(*fresh));
    // Guards against a change that does nothing: both texts would then agree and the check above
    // would prove nothing.
    EXPECT_NE(look(*t), before) << "the change shows";
    GameObject::Destroy(t->gameObject());
    GameObject::Destroy(fresh->gameObject());
  }
}

TEST_F(ScreenTextTest, EmptyTextHasAnEmptyRectAtItsAnchor) {
  ScreenText* t = MakeText("", {0.5f, 0.5f});
  Rect r = t->GetScreenRect();
  EXPECT_EQ(r.width, 0.0f);
  EXPECT_EQ(r.height, 0.0f);
  // 0.5 * 1280 = 640. With no width to take a share of, the horizontal anchor makes no difference.
  EXPECT_FLOAT_EQ(r.x, 640.0f);
}

// The inset holds an offset from the object's screen point, then a size that may be negative; the
// expected rect has positive sizes throughout.
struct InsetCase {
  const char* name;
  Rect inset;
  Rect expected;  // x, y, width, height on the screen
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// InsetCase.
void PrintTo(const InsetCase& c, std::ostream* os) {
  *os << c.name;
}

class ScreenTextureInset : public rendertest::RenderTest,
                           public ::testing::WithParamInterface<InsetCase> {};

TEST_P(ScreenTextureInset, NegativeSizesExtendLeftAndDown) {
  const InsetCase& c = GetParam();
  GameObject* go = GameObject::Create("Bar");
  go->transform()->SetPosition({0.5f, 0.5f, 0.0f});  // the screen's centre: 640, 360
  auto* tex = go->AddComponent<ScreenTexture>();
  tex->SetPixelInset(c.inset);
  // A negative size makes the offset point the right or top edge. For BothNegative the right edge
  // is 640 - 4 = 636 and the left 636 - 100 = 536; the top is 360 - 6 = 354 and the bottom 354 -
  // 12 = 342.
  Rect r = tex->GetScreenRect();
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.width, c.expected.width);
  EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, ScreenTextureInset,
    ::testing::Values(InsetCase{"Positive", {10, 20, 50, 30}, {650, 380, 50, 30}},
                      InsetCase{"NegativeWidth", {10, 20, -50, 30}, {600, 380, 50, 30}},
                      InsetCase{"NegativeHeight", {10, 20, 50, -30}, {650, 350, 50, 30}},
                      InsetCase{"BothNegative", {-4, -6, -100, -12}, {536, 342, 100, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
