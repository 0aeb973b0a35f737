/*
 * Checks when the engine opens, keeps and closes fonts, and that text measures the same once a
 * closed font is opened again. Tests measure or lay out some text, step the harness through frames
 * that ask for nothing, then count or probe the open fonts. Fonts close as frames pass, so a check
 * for a closed one has to come after a step. A hold, a layout someone still points to, a living
 * text component or a warm-up ticket keeps a font open unasked. Two tests build libraries of their
 * own, apart from the engine's text.
 */
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontWarmup.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenText.h"
#include "engine/render/TextLayouter.h"
#include "engine/render/UIText.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

using engine::FontKey;

// Far longer than any font, width or layout stays cached unasked (chosen).
constexpr float kLongIdle = 20.0f;

// A text in three sizes around empty lines, as an announcement banner has it.
constexpr const char* kAnnouncement =
    "<size=11>Achievement earned</size>\n\n\n<size=18>Deep Delver</size>\n\n\n"
    "<size=14>Reach room 50</size>";
// The same three sizes as kAnnouncement with other words, so showing it needs new measurements but
// no new font.
constexpr const char* kNextAnnouncement =
    "<size=11>Achievement earned</size>\n\n\n<size=18>Abyss Walker</size>\n\n\n"
    "<size=14>Reach room 60 of the dungeon</size>";

// Plain weight, not italic: a bold key of the same size is another key.
FontKey Size(int size) {
  return {engine::FontLibrary::kDefaultFace, size, false, false};
}

// GoogleTest builds a new fixture, and with it a new harness, for each test. The exact counts of
// open fonts below rely on that.
class FontLibraryTest : public rendertest::RenderTest {
 protected:
  engine::FontLibrary& fonts() { return h.engine().render().fonts(); }
  engine::TextLayouter& text() { return h.engine().render().text(); }
  // Frames in which no text asks for anything.
  void Idle() { h.Step(static_cast<int>(kLongIdle * 60.0f)); }
  // Whether each of these sizes of the default face is open.
  std::vector<bool> Open(std::initializer_list<int> sizes) {
    // The answers stand in the order the sizes were given, so an expected list reads side by side
    // with the sizes in the call.
    std::vector<bool> open;
    for (int size : sizes) open.push_back(fonts().IsOpen(Size(size)));
    return open;
  }
};

TEST_F(FontLibraryTest, AFontNobodyAsksForIsClosedAndMeasuresAsBeforeWhenAskedAgain) {
  const FontKey grown{engine::FontLibrary::kDefaultFace, 13, false, false};
  const FontKey steady{engine::FontLibrary::kDefaultFace, 20, true, false};
  const int width = fonts().Width(grown, "Room 57: The Forest");
  const int lineSkip = fonts().LineSkip(grown);
  // Two widths of zero would match at the end and prove nothing.
  ASSERT_GT(width, 0);

  // One size is asked for every frame, the other never again.
  for (int frame = 0; frame < static_cast<int>(kLongIdle * 60.0f); ++frame) {
    // The frame number makes the words new each time, "x0" to "x1199", so a width remembered from
    // an earlier frame can't answer in place of the font.
    fonts().Width(steady, "x" + std::to_string(frame));
    h.Step(1);
  }
  EXPECT_EQ(fonts().openFonts(), 1u) << "only the size still in use stays open";

  // Asking is what opens the closed font again, so the count is read only afterwards: `steady` and
  // the reopened `grown` make 2.
  EXPECT_EQ(fonts().Width(grown, "Room 57: The Forest"), width);
  EXPECT_EQ(fonts().LineSkip(grown), lineSkip);
  EXPECT_EQ(fonts().openFonts(), 2u);
}

TEST_F(FontLibraryTest, PastTheCapTheLeastRecentlyUsedFontsCloseAtTheEndOfTheFrame) {
  // Twenty sizes too many. With size 1 held, the ones to close are the next least recently used, 2
  // to 21.
  const int sizes = static_cast<int>(engine::FontLibrary::kMaxOpenFonts) + 20;
  // The oldest size is held by a text still alive: the cap passes it over.
  const engine::FontHold held = fonts().Hold(Size(1));
  int newestWidth = 0;
  // Going upwards makes the order of last use the order of size. The width left over at the end is
  // that of the largest size, which must survive the cap.
  for (int size = 1; size <= sizes; ++size) newestWidth = fonts().Width(Size(size), "-1234");
  EXPECT_EQ(fonts().openFonts(), static_cast<size_t>(sizes)) << "nothing closes mid-frame";
  h.Step(1);
  EXPECT_EQ(fonts().openFonts(), engine::FontLibrary::kMaxOpenFonts);
  EXPECT_EQ(Open({1, 2, sizes}), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(fonts().Width(Size(sizes), "-1234"), newestWidth);
}

TEST_F(FontLibraryTest, AHeldFontStaysOpenUnaskedAndClosesOnceReleasedThenMeasuresAsBefore) {
  const char* const words = "Achievement earned";
  const int width = fonts().Width(Size(11), words);
  const int lineSkip = fonts().LineSkip(Size(11));
  const int ascent = fonts().Ascent(Size(11));
  ASSERT_GT(width, 0);
  engine::FontHold hold = fonts().Hold(Size(11));
  // Each copy keeps the font open by itself, so it may close only after both `hold` and `copy` are
  // reset and idle frames have passed.
  engine::FontHold copy = hold;
  ASSERT_TRUE(hold);

  Idle();
  EXPECT_EQ(fonts().openFonts(), 1u) << "held, though nobody asked for it";
  hold.reset();
  Idle();
  EXPECT_EQ(fonts().openFonts(), 1u) << "a copy of the hold holds as well";
  copy.reset();
  Idle();
  EXPECT_EQ(fonts().openFonts(), 0u) << "released and unasked: closed";

  EXPECT_EQ(fonts().Width(Size(11), words), width);
  EXPECT_EQ(fonts().LineSkip(Size(11)), lineSkip);
  EXPECT_EQ(fonts().Ascent(Size(11)), ascent);
}

TEST_F(FontLibraryTest, ALayoutHoldsEveryFontItWasMeasuredWithUntilItIsGone) {
  engine::TextSettings settings;
  // Apart from the sizes in the markup and from the size glyph coverage is probed at.
  settings.fontSize = 12;
  std::shared_ptr<const engine::TextLayout> kept = text().Layout(kAnnouncement, settings);
  // A copy of the runs, since `kept` is let go before the comparison at the end.
  const std::vector<engine::TextRun> runs = kept->runs;

  Idle();
  // The three sizes of the words and the text's own, which spaces the empty lines.
  EXPECT_EQ(fonts().openFonts(), 4u);
  EXPECT_EQ(Open({11, 18, 14, 12}), (std::vector<bool>(4, true)));

  // The layouter may still have this layout cached. The fonts are free only when that copy has
  // gone too, which the idle frames bring about.
  kept.reset();
  Idle();
  EXPECT_EQ(fonts().openFonts(), 0u) << "the layouter forgot its copy too";

  // Laid out afresh on reopened fonts: every run in the same place and of the same width.
  std::shared_ptr<const engine::TextLayout> again = text().Layout(kAnnouncement, settings);
  // Stops the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(again->runs.size(), runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(again->runs[i].text, runs[i].text);
    EXPECT_EQ(again->runs[i].x, runs[i].x) << runs[i].text;
    EXPECT_EQ(again->runs[i].y, runs[i].y) << runs[i].text;
    EXPECT_EQ(again->runs[i].width, runs[i].width) << runs[i].text;
  }
}

TEST_F(FontLibraryTest, AHiddenUITextKeepsItsSizesOpenForItsNextWords) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* banner = engine::GameObject::Create("Banner", canvas);
  auto* label = banner->AddComponent<engine::UIText>();
  label->SetText(kAnnouncement);
  // The label has to be laid out in a frame once, or there would be no sizes to keep.
  h.Step(1);

  banner->SetActive(false);
  Idle();
  EXPECT_EQ(Open({11, 18, 14}), (std::vector<bool>(3, true)));
  // Counted rather than written as a number, as the label's own font size is left at its default
  // here. Had a size closed while hidden, reopening it would raise the count after the next step.
  const size_t open = fonts().openFonts();
  label->SetText(kNextAnnouncement);
  banner->SetActive(true);
  h.Step(1);
  EXPECT_EQ(fonts().openFonts(), open) << "the new words are measured on the fonts kept open";
}

TEST_F(FontLibraryTest, ATextKeepsEverySizeItGrewThroughWhileItLivesAndReleasesThemWhenGone) {
  engine::GameObject* number = engine::GameObject::Create("Damage");
  number->transform()->SetPosition({0.5f, 0.5f, 0.0f});
  auto* label = number->AddComponent<engine::ScreenText>();
  label->SetText("-1234");
  // One step for each size, so that the text is really laid out in all 17 instead of only the last
  // one set.
  for (int size = 1; size <= 17; ++size) {
    label->SetFontSize(size);
    h.Step(1);
  }
  // A pooled damage number, put away and idle, then popping again with new words.
  number->SetActive(false);
  Idle();
  EXPECT_EQ(Open({1, 2, 9, 16, 17}), (std::vector<bool>(5, true)));
  const size_t open = fonts().openFonts();
  number->SetActive(true);
  // Different words, so layouts of "-1234" can't serve and the fonts themselves are needed.
  label->SetText("-56");
  for (int size = 1; size <= 17; ++size) {
    label->SetFontSize(size);
    h.Step(1);
  }
  EXPECT_EQ(fonts().openFonts(), open) << "the new words are measured on the fonts kept open";

  engine::Object::Destroy(number);
  Idle();
  EXPECT_EQ(fonts().openFonts(), 0u);
}

TEST_F(FontLibraryTest, AWarmedSizeStaysOpenWhileKeptAndTextsInItMeasureAsOnAFreshFont) {
  engine::TextSettings stunned;
  stunned.fontSize = 19;
  const std::vector<engine::TextRun> fresh = text().Layout("Stunned!", stunned)->runs;
  // Drops the layouter's copy, so that after the idle frames size 19 is closed and the warm-up
  // starts from nothing.
  text().ClearCache();
  Idle();
  ASSERT_FALSE(fonts().IsOpen(Size(19)));

  // The layouter doesn't cache this layout, so the returned pointer is what keeps size 19 open.
  // Dropping it early would undo the warm-up.
  std::shared_ptr<const engine::TextLayout> warm = text().Warm(stunned);
  EXPECT_EQ(text().cachedLayouts(), 0u) << "a warm-up is no text anyone asks for again";
  Idle();
  EXPECT_TRUE(fonts().IsOpen(Size(19)));
  const size_t open = fonts().openFonts();
  std::shared_ptr<const engine::TextLayout> shown = text().Layout("Stunned!", stunned);
  EXPECT_EQ(fonts().openFonts(), open);
  ASSERT_EQ(shown->runs.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(shown->runs[i].x, fresh[i].x);
    EXPECT_EQ(shown->runs[i].width, fresh[i].width);
  }

  // By now size 19 is kept by `warm`, by `shown` and by the cached layout of "Stunned!". All three
  // must go before it can close.
  warm.reset();
  shown.reset();
  text().ClearCache();
  Idle();
  EXPECT_FALSE(fonts().IsOpen(Size(19))) << "let go with the warm-up";
}

TEST_F(FontLibraryTest, AFontFileThatCannotBeOpenedIsDrawnWithTheDefaultFace) {
  const engine::testing_storage::TempFolder folder("ashcrondel-font");
  const std::string broken = folder.File("not-a-font.ttf");
  if (std::FILE* f = std::fopen(broken.c_str(), "w")) {
    std::fputs("not a font", f);
    std::fclose(f);
  }
  {
    // A library of its own, so the count at the end covers only the fonts asked for here. The
    // inner scope ends it before `folder` goes.
    engine::FontLibrary library;
    // A face is given out for a file that exists, whether or not a font can be read from it. The
    // fallback shows only when the face is measured.
    const int face = library.FaceFor(broken);
    ASSERT_NE(face, engine::FontLibrary::kDefaultFace) << "the file exists, so it is a face";
    const int expected = library.Width({engine::FontLibrary::kDefaultFace, 16, false, false}, "Hi");
    EXPECT_EQ(library.Width({face, 16, false, false}, "Hi"), expected);
    EXPECT_EQ(library.LineSkip({face, 16, false, false}),
              library.LineSkip({engine::FontLibrary::kDefaultFace, 16, false, false}));
    // Only the default face's font is open: closing the library closes it once.
    EXPECT_EQ(library.openFonts(), 1u);
  }
}

// `shared` goes through all the sizes and styles, while `alone` is new for each key and has never
// seen another size. Anything an earlier size left behind in a shared font would show as a
// difference between the two.
TEST_F(FontLibraryTest, SizesSharingOneFontMeasureAsAFontOpenedAtEachSizeAlone) {
  // Sizes asked for back and forth, as a shrinking menu label and a growing damage number do,
  // in plain, bold and emulated bold italic.
  const std::vector<int> sizes = {16, 10, 32, 11, 16, 1, 17, 10, 24};
  const std::vector<std::string> texts = {"Auto-equip and Item Comparison...", "-1234", "AVAWAV"};
  engine::FontLibrary shared;
  for (const bool bold : {false, true}) {
    for (const bool italic : {false, true}) {
      for (const int size : sizes) {
        const FontKey key{engine::FontLibrary::kDefaultFace, size, bold, italic};
        engine::FontLibrary alone;
        for (const std::string& t : texts) {
          EXPECT_EQ(shared.Width(key, t), alone.Width(key, t)) << t << " at " << size;
        }
        EXPECT_EQ(shared.LineSkip(key), alone.LineSkip(key)) << size;
        EXPECT_EQ(shared.Ascent(key), alone.Ascent(key)) << size;
      }
    }
  }
}

TEST_F(FontLibraryTest, ALayoutNobodyAsksForIsDroppedAndBuiltAlikeWhenAskedAgain) {
  engine::TextSettings damage;
  damage.fontSize = 17;
  const engine::Vector2 size = text().Measure("-1234", damage);
  engine::TextSettings hud;
  hud.fontSize = 14;
  for (int frame = 0; frame < static_cast<int>(kLongIdle * 60.0f); ++frame) {
    // Asking again each frame keeps this layout cached, while "-1234" goes unasked for 1200
    // frames.
    text().Measure("Coins: 12", hud);
    h.Step(1);
  }
  EXPECT_EQ(text().cachedLayouts(), 1u) << "only the text still asked for stays laid out";
  // The count above showed the first layout gone, so this one is built anew and must come out the
  // same size.
  const engine::Vector2 again = text().Measure("-1234", damage);
  EXPECT_EQ(again.x, size.x);
  EXPECT_EQ(again.y, size.y);
}

TEST_F(FontLibraryTest, WarmedSizesOpenOneAFrameInTheOrderAskedAndStayOpenWhileTheirTicketIsKept) {
  // Sizes no other text in the scene uses.
  const std::vector<int> sizes = {7, 23, 31};
  // A ticket points to a slot for a layout. The slot is empty on request and filled when its turn
  // comes, hence the two checks `t && !*t` below.
  std::vector<engine::FontWarmup::Ticket> tickets;
  engine::TextSettings settings;
  for (int size : sizes) {
    settings.fontSize = size;
    tickets.push_back(engine::FontWarmup::Request(settings));
  }
  // Let go before its turn: never opened.
  settings.fontSize = 37;
  engine::FontWarmup::Ticket dropped = engine::FontWarmup::Request(settings);
  // Nothing else keeps this ticket, so the request is withdrawn while still waiting behind the
  // other three.
  dropped.reset();
  for (const auto& t : tickets) ASSERT_TRUE(t && !*t) << "nothing is warmed before a frame";
  EXPECT_EQ(Open({7, 23, 31}), (std::vector<bool>{false, false, false}));

  h.Step(1);
  EXPECT_EQ(Open({7, 23, 31}), (std::vector<bool>{true, false, false}));
  h.Step(1);
  EXPECT_EQ(Open({7, 23, 31}), (std::vector<bool>{true, true, false}));
  // Two frames: the first opens 31, and the second gives 37 a turn it would have had if its ticket
  // were kept.
  h.Step(2);
  EXPECT_EQ(Open({7, 23, 31, 37}), (std::vector<bool>{true, true, true, false}));
  for (const auto& t : tickets) EXPECT_TRUE(*t) << "each ticket holds its warm layout";

  Idle();
  EXPECT_EQ(Open({7, 23, 31}), (std::vector<bool>{true, true, true})) << "held by the tickets";
  tickets.clear();
  Idle();
  EXPECT_EQ(Open({7, 23, 31}), (std::vector<bool>{false, false, false}));
}

}  // namespace
