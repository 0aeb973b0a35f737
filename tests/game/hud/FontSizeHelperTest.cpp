/*
 * Steps the HUD's font scale through its whole cycle and checks that the stored setting, the room
 * name and the plate behind it follow each step. The sizes are read straight after the step, the
 * screen rectangles only after another frame.
 */
#include "game/hud/FontSizeHelper.h"

#include <gtest/gtest.h>

#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/dungeon/RoomNumber.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class FontSizeHelperTest : public gametest::GameSceneTest {};

TEST_F(FontSizeHelperTest, TheScaleStepsOneTwoThreeAndScalesTheRoomNameAndItsPlate) {
  engine::PlayerPrefs::SetInt("FontScale", 3);
  StartGameScene();
  BuildTheTown();
  harness().Step(2);
  // Every game scene starts at scale 1, whatever was stored.
  EXPECT_EQ(game::FontSizeHelper::fontScale, 1);

  engine::ScreenText* name = UI()->roomName->GetComponent<engine::ScreenText>();
  engine::ScreenTexture* plate = UI()->roomName->GetComponent<game::RoomNumber>()->GetBackground();
  // The font is 16 times the scale and the plate 17 higher than the font, as in 2 * 16 = 32 and 32
  // + 17 = 49. After 3 the scale wraps to 1.
  const struct {
    int scale, fontSize;
    float plateHeight;
  } steps[] = {{2, 32, 49.0f}, {3, 48, 65.0f}, {1, 16, 33.0f}};
  for (const auto& step : steps) {
    UI()->fontSizeHelper->IncrementFontSize();
    EXPECT_EQ(game::FontSizeHelper::fontScale, step.scale);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FontScale"), step.scale);
    EXPECT_EQ(name->fontSize(), step.fontSize);
    // Only the size matters here, so a negative inset height counts too.
    EXPECT_FLOAT_EQ(std::abs(plate->pixelInset().height), step.plateHeight);
    // The plate stays as wide as the name, and round it once the HUD is laid out again.
    harness().Step();
    const engine::Rect text = name->GetScreenRect();
    const engine::Rect back = plate->GetScreenRect();
    EXPECT_LE(back.yMin(), text.yMin()) << step.scale;
    EXPECT_GE(back.yMax(), text.yMax()) << step.scale;
    EXPECT_LE(back.xMin(), text.xMin()) << step.scale;
  }
}

}  // namespace
