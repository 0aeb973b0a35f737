#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/RenderWorld.h"
#include "engine/render/TextLayouter.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::FontKey;

// Far longer than any font, width or layout stays cached unasked (chosen).
constexpr float kLongIdle = 20.0f;

class FontLibraryTest : public rendertest::RenderTest {
 protected:
  engine::FontLibrary& fonts() { return h.engine().render().fonts(); }
  engine::TextLayouter& text() { return h.engine().render().text(); }
};

TEST_F(FontLibraryTest, AFontNobodyAsksForIsClosedAndMeasuresAsBeforeWhenAskedAgain) {
  const FontKey grown{engine::FontLibrary::kDefaultFace, 13, false, false};
  const FontKey steady{engine::FontLibrary::kDefaultFace, 20, true, false};
  const int width = fonts().Width(grown, "Room 57: The Forest");
  const int lineSkip = fonts().LineSkip(grown);
  ASSERT_GT(width, 0);

  // One size is asked for every frame, the other never again.
  for (int frame = 0; frame < static_cast<int>(kLongIdle * 60.0f); ++frame) {
    fonts().Width(steady, "x" + std::to_string(frame));
    h.Step(1);
  }
  EXPECT_EQ(fonts().openFonts(), 1u) << "only the size still in use stays open";

  EXPECT_EQ(fonts().Width(grown, "Room 57: The Forest"), width);
  EXPECT_EQ(fonts().LineSkip(grown), lineSkip);
  EXPECT_EQ(fonts().openFonts(), 2u);
}

TEST_F(FontLibraryTest, PastTheCapTheLeastRecentlyUsedFontsCloseAtTheEndOfTheFrame) {
  const int sizes = static_cast<int>(engine::FontLibrary::kMaxOpenFonts) + 20;
  int newestWidth = 0;
  for (int size = 1; size <= sizes; ++size) {
    newestWidth = fonts().Width({engine::FontLibrary::kDefaultFace, size, false, false}, "-1234");
  }
  EXPECT_EQ(fonts().openFonts(), static_cast<size_t>(sizes)) << "nothing closes mid-frame";
  h.Step(1);
  EXPECT_EQ(fonts().openFonts(), engine::FontLibrary::kMaxOpenFonts);
  EXPECT_EQ(fonts().Width({engine::FontLibrary::kDefaultFace, sizes, false, false}, "-1234"),
            newestWidth);
}

TEST_F(FontLibraryTest, AFontFileThatCannotBeOpenedIsDrawnWithTheDefaultFace) {
  const std::filesystem::path broken =
      std::filesystem::temp_directory_path() / "ashcrondel-not-a-font.ttf";
  if (std::FILE* f = std::fopen(broken.c_str(), "w")) {
    std::fputs("not a font", f);
    std::fclose(f);
  }
  {
    engine::FontLibrary library;
    const int face = library.FaceFor(broken.string());
    ASSERT_NE(face, engine::FontLibrary::kDefaultFace) << "the file exists, so it is a face";
    const int expected = library.Width({engine::FontLibrary::kDefaultFace, 16, false, false}, "Hi");
    EXPECT_EQ(library.Width({face, 16, false, false}, "Hi"), expected);
    EXPECT_EQ(library.LineSkip({face, 16, false, false}),
              library.LineSkip({engine::FontLibrary::kDefaultFace, 16, false, false}));
    // Only the default face's font is open: closing the library closes it once.
    EXPECT_EQ(library.openFonts(), 1u);
  }
  std::filesystem::remove(broken);
}

TEST_F(FontLibraryTest, ALayoutNobodyAsksForIsDroppedAndBuiltAlikeWhenAskedAgain) {
  engine::TextSettings damage;
  damage.fontSize = 17;
  const engine::Vector2 size = text().Measure("-1234", damage);
  engine::TextSettings hud;
  hud.fontSize = 14;
  for (int frame = 0; frame < static_cast<int>(kLongIdle * 60.0f); ++frame) {
    text().Measure("Coins: 12", hud);
    h.Step(1);
  }
  EXPECT_EQ(text().cachedLayouts(), 1u) << "only the text still asked for stays laid out";
  const engine::Vector2 again = text().Measure("-1234", damage);
  EXPECT_EQ(again.x, size.x);
  EXPECT_EQ(again.y, size.y);
}

}  // namespace
