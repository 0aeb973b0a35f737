/*
 * Checks that screen texts and textures keep their layout in reference pixels while they are drawn
 * at the window's own size. Tests that need scaling add a scaler, change the window size, and
 * compare GetScreenRect, in reference pixels, with GetPixelRect, in window pixels; the two differ
 * by PixelScale. Layout answers are read straight after a change, but the draw list and the
 * rendered picture come from a frame, so those checks step the harness first. One test covers
 * canvases, which scale apart from this layer.
 */
#include "engine/render/ScreenScaler.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Rect;
using engine::Vector2;

class ScreenScalerTest : public rendertest::RenderTest {
 protected:
  engine::RenderWorld& render() { return h.engine().render(); }

  // The last argument, 1, makes the scale follow the height alone: a window 1440 high gives 1440 /
  // 720 = 2. With 0 it follows the width.
  engine::ScreenScaler* AddScaler() {
    auto* scaler = engine::GameObject::Create("UI")->AddComponent<engine::ScreenScaler>();
    scaler->SetReferenceResolution({1280.0f, 720.0f}, 1.0f);
    return scaler;
  }

  // A top-right label, as the HUD places them.
  static engine::ScreenText* Label(const std::string& text, int size) {
    engine::GameObject* go = engine::GameObject::Create("Label");
    go->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    auto* t = go->AddComponent<engine::ScreenText>();
    t->SetAnchor(engine::TextAnchor::UpperRight);
    // Offsets are in reference pixels with y pointing up, so negative values pull the box inward
    // from the corner: on a 1280 x 720 layer the right edge lands at 1260 and the top at 710.
    t->SetPixelOffset({-20.0f, -10.0f});
    t->SetFontSize(size);
    t->SetText(text);
    return t;
  }

  // Steps a frame first, so the list holds what the test has just set up, and returns the first
  // text in it, or null if there is none. The pointer leads into the draw list itself, so read it
  // before stepping again.
  const engine::DrawText* DrawnText() {
    h.Step();
    for (const engine::DrawItem& item : render().drawList().items) {
      if (const auto* t = std::get_if<engine::DrawText>(&item)) return t;
    }
    return nullptr;
  }
};

TEST_F(ScreenScalerTest, TheScaleFollowsTheWindowHeightFromTheReference) {
  EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), 1.0f);
  engine::ScreenScaler* scaler = AddScaler();
  const struct {
    int width, height;
    float scale;
  } cases[] = {{1280, 720, 1.0f}, {640, 360, 0.5f}, {1920, 1080, 1.5f}, {2560, 1440, 2.0f}};
  for (const auto& c : cases) {
    // No frame runs between the resize and the checks: the scale must follow the window at once.
    engine::Screen::SetResolution(c.width, c.height, false);
    EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), c.scale) << c.width;
    // The layer is always laid out on a 1280 x 720 screen of reference pixels.
    EXPECT_FLOAT_EQ(engine::ScreenElement::ScreenSize().y, 720.0f) << c.width;
    // The width stays at 1280 only because every case is 16:9, as in 640 / 0.5. Another shape of
    // window would keep the height of 720 and change the width.
    EXPECT_FLOAT_EQ(engine::ScreenElement::ScreenSize().x, 1280.0f) << c.width;
    EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScreenSize().x, static_cast<float>(c.width));
  }
  // Matching the width instead: a tall window scales by its width.
  engine::Screen::SetResolution(640, 720, false);
  // The window of 640 x 720 tells the two modes apart: matching the height would give 720 / 720 =
  // 1, matching the width gives 640 / 1280 = 0.5.
  scaler->SetReferenceResolution({1280.0f, 720.0f}, 0.0f);
  EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), 0.5f);
  scaler->SetEnabled(false);
  EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), 1.0f);
  // Coming back to 0.5 shows that the scaler keeps its reference and its width matching while it
  // is disabled.
  scaler->SetEnabled(true);
  EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), 0.5f);
  engine::Object::Destroy(scaler->gameObject());
  // Destroy takes effect at the end of the frame, so the scale is read only after a step.
  h.Step();
  EXPECT_FLOAT_EQ(engine::ScreenElement::PixelScale(), 1.0f);
}

// A text is placed and measured in reference pixels and drawn at the window's size, laid out
// at the size it is drawn, so it fills on screen exactly the box it measures.
TEST_F(ScreenScalerTest, TextsAndTexturesKeepTheirReferenceLayoutAndDrawScaled) {
  engine::ScreenText* label = Label("Room 12", 20);
  engine::GameObject* plateObject = engine::GameObject::Create("Plate");
  plateObject->transform()->SetPosition({1.0f, 1.0f, 0.0f});
  auto* plate = plateObject->AddComponent<engine::ScreenTexture>();
  plate->SetPixelInset({-6.0f, -40.0f, -100.0f, 30.0f});
  // Taken before a scaler exists, at scale 1, as the size to compare the scaled layout with.
  const Rect atReference = label->GetScreenRect();

  AddScaler();
  engine::Screen::SetResolution(2560, 1440, false);
  const Rect layout = label->GetScreenRect();
  EXPECT_FLOAT_EQ(layout.xMax(), 1280.0f - 20.0f);
  EXPECT_FLOAT_EQ(layout.yMax(), 720.0f - 10.0f);
  // Hinting at twice the size may move a width by a pixel or two, never more.
  EXPECT_NEAR(layout.width, atReference.width, 2.0f);
  EXPECT_NEAR(layout.height, atReference.height, 2.0f);
  const Rect pixels = label->GetPixelRect();
  EXPECT_FLOAT_EQ(pixels.x, layout.x * 2.0f);
  EXPECT_FLOAT_EQ(pixels.width, layout.width * 2.0f);

  const engine::DrawText* drawn = DrawnText();
  ASSERT_NE(drawn, nullptr);
  // The drawn layout is already in window pixels, so it is compared with the pixel rect and not
  // with the reference one.
  EXPECT_FLOAT_EQ(drawn->layout->width, pixels.width);
  EXPECT_NEAR(drawn->x, pixels.x, 0.5f);
  // Drawing counts y down from the top while rects count it up from the bottom. The label's top is
  // at 710 * 2 = 1420, so it is drawn near y = 1440 - 1420 = 20; half a pixel is left for
  // rounding.
  EXPECT_NEAR(drawn->y, 1440.0f - pixels.yMax(), 0.5f);

  // The inset starts at 1280 - 6 = 1274, and its negative width reaches left from there to 1174.
  // The bottom is 720 - 40 = 680. The pixel rect below is the same box doubled.
  EXPECT_EQ(plate->GetScreenRect(), Rect(1174.0f, 680.0f, 100.0f, 30.0f));
  EXPECT_EQ(plate->GetPixelRect(), Rect(2348.0f, 1360.0f, 200.0f, 60.0f));
  EXPECT_EQ(engine::ScreenElement::ScreenRect(), Rect(0.0f, 0.0f, 1280.0f, 720.0f));
}

// The window halves the scale, so a size of 40 is drawn at 20 pixels whether it comes from the
// font size or from a tag. A tag left unscaled would measure about twice as wide as the plain
// text, and the quad 48 instead of 24.
TEST_F(ScreenScalerTest, MarkupSizesScaleWithTheText) {
  AddScaler();
  engine::Screen::SetResolution(640, 360, false);
  engine::ScreenText* plain = Label("Big", 40);
  engine::ScreenText* tagged = Label("<size=40>Big</size>", 10);
  EXPECT_NEAR(tagged->GetScreenRect().width, plain->GetScreenRect().width, 1.0f);
  engine::ScreenText* quad = Label("<quad size=24 width=1 />", 10);
  EXPECT_NEAR(quad->GetScreenRect().width, 24.0f, 0.01f);
}

// A canvas keeps its own scaler: the screen layer's does not scale it twice.
TEST_F(ScreenScalerTest, CanvasesScaleByTheWindowNotByTheScreenLayer) {
  AddScaler();
  engine::Screen::SetResolution(640, 360, false);
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  // Without a reference of its own the canvas stays at 1, though the screen layer is at 0.5 here.
  // With one it reaches 360 / 720 = 0.5; scaled twice it would be 0.25.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  EXPECT_EQ(canvas->rect(), Rect(0.0f, 0.0f, 640.0f, 360.0f));
  canvas->SetReferenceResolution({1280.0f, 720.0f}, 1.0f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

TEST_F(ScreenScalerTest, AQuadDrawsTheTextsMaterialWithItsLabel) {
  engine::ScreenText* glyph = Label("<quad size=24 width=1 />", 16);
  // The glyph's left middle, inside a disc as much as inside a tile.
  auto leftMiddle = [&] {
    // Renders the frame last stepped, so DrawnText has to run before this for a change to show.
    const engine::PixelImage image = render().RenderLastFrame();
    const Rect r = glyph->GetPixelRect();
    // Image rows count from the top, hence the flip by the window height of 720. Four pixels in
    // from the left edge keeps the sample clear of the label in the middle.
    return image.At(static_cast<int>(r.x + 4.0f),
                    static_cast<int>(720.0f - (r.y + r.height * 0.5f)));
  };
  ASSERT_NE(DrawnText(), nullptr);
  EXPECT_GT(leftMiddle().r, 0.5f) << "without a material: a tile in the text's white";

  auto cross = std::make_shared<engine::Material>();
  cross->name = "Cross";
  cross->look = engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color(0.1f, 0.1f, 0.6f, 1.0f));
  cross->label = "X";
  glyph->SetMaterial(cross);
  const engine::DrawText* drawn = DrawnText();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->quadMaterial, cross);
  ASSERT_NE(drawn->quadLabel, nullptr);
  EXPECT_GT(drawn->quadLabel->width, 0.0f);
  EXPECT_LT(drawn->quadLabel->width, 24.0f);
  const engine::Color disc = leftMiddle();
  // The disc's colour is 0.1 red and 0.6 blue: low red rules out the white tile, and high blue
  // rules out an empty background or a black one.
  EXPECT_LT(disc.r, 0.3f);
  EXPECT_GT(disc.b, 0.4f);
}

}  // namespace
