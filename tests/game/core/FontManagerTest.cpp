/*
 * Checks how a button name and a player's input type together pick a glyph material, and how such
 * a material is shown in a text. The tests run in a built game scene, because the font manager,
 * the input types and the hero are all reached through the UI and scene objects. PlayOn writes the
 * input type into the scene record, and the lookups that follow answer for that type, so it has to
 * come before each lookup it is meant to affect.
 */
#include "game/core/text/FontManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "game/input/HeroInput.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::LocalCoopSetupInputType;

class FontManagerTest : public gametest::GameSceneTest {
 protected:
  // Starting the scene runs no frame, so two are run here before a test touches the fonts, the
  // record or the hero.
  void SetUp() override {
    StartGameScene();
    harness().Step(2);
  }
  static game::FontManager& Fonts() { return *UI()->fontManager; }
  // The list is replaced by a single entry, for the one hero that the lookups pass. Calling it
  // again in mid-test changes the pad without a new scene.
  static void PlayOn(LocalCoopSetupInputType type) { SceneRecord().playerInputTypes = {type}; }
  static game::GlyphMaterial Glyph(const std::string& name) {
    return game::HeroInput::GetButtonMaterialFromButtonName(name, Hero1());
  }
};

// Stored pad names, short names and display words all find their glyph in the player's family.
TEST_F(FontManagerTest, AButtonNameFindsTheGlyphOfThePlayersKindOfPad) {
  const game::FontManager& f = Fonts();
  // Pointers to members let a row name its expected field once, and the loop reads that field from
  // the live manager with f.*.
  const struct {
    const char* name;
    game::GlyphMaterial game::FontManager::*playStation;
    game::GlyphMaterial game::FontManager::*xbox;
  } cases[] = {
      {"P1 A / Cross", &game::FontManager::ps3CrossMaterial, &game::FontManager::xboxAMaterial},
      {"P1 A", &game::FontManager::ps3CrossMaterial, &game::FontManager::xboxAMaterial},
      {"P2 Circle", &game::FontManager::ps3CircleMaterial, &game::FontManager::xboxBMaterial},
      {"P1 Back", &game::FontManager::ps3SelectMaterial, &game::FontManager::xboxBackMaterial},
      {"P1 D-Pad Left", &game::FontManager::ps3LeftMaterial, &game::FontManager::xboxLeftMaterial},
      {"P1 Left Bumper / L1", &game::FontManager::ps3L1Material,
       &game::FontManager::xboxLBMaterial},
      {"P1 R2", &game::FontManager::ps3R2Material, &game::FontManager::xboxRTMaterial},
      {"P1 Start", &game::FontManager::ps3StartMaterial, &game::FontManager::xboxStartMaterial},
  };
  for (const auto& c : cases) {
    PlayOn(LocalCoopSetupInputType::PlayStation);
    EXPECT_EQ(Glyph(c.name), f.*c.playStation) << c.name;
    // A Wii U pad reads as a PlayStation one.
    PlayOn(LocalCoopSetupInputType::WiiU);
    EXPECT_EQ(Glyph(c.name), f.*c.playStation) << c.name;
    PlayOn(LocalCoopSetupInputType::Xbox);
    EXPECT_EQ(Glyph(c.name), f.*c.xbox) << c.name;
    // Two null materials would also compare equal, so the expected one must be shown to exist.
    ASSERT_NE(f.*c.xbox, nullptr) << c.name;
  }
}

TEST_F(FontManagerTest, NoGlyphForKeyboardsShortNamesOrButtonsWithoutOne) {
  PlayOn(LocalCoopSetupInputType::PlayStation);
  EXPECT_EQ(Glyph("P1"), nullptr);
  EXPECT_EQ(Glyph("A"), nullptr);
  EXPECT_EQ(Glyph("P1 Right Trigger Axis"), nullptr);
  EXPECT_EQ(Glyph("P1 Triangle Button"), nullptr);
  // The same name without the word "Button" does find a glyph, so the null above comes from the
  // extra word, not from an absent Triangle material.
  EXPECT_NE(Glyph("P1 Triangle"), nullptr);
  PlayOn(LocalCoopSetupInputType::Keyboard);
  // This name has a glyph on each pad type, so the null here is due to the keyboard alone.
  EXPECT_EQ(Glyph("P1 A / Cross"), nullptr);
}

TEST_F(FontManagerTest, AGlyphGoesIntoATextAsOnePictureAndNoneClearsIt) {
  engine::ScreenText* text =
      engine::GameObject::Create("Binding")->AddComponent<engine::ScreenText>();
  // A font is set first so that the empty font checked below shows that the assignment cleared it.
  text->SetFont("DejaVu Sans Bold");
  game::FontManager& f = Fonts();

  PlayOn(LocalCoopSetupInputType::PlayStation);
  f.AssignMaterialToGuiText(f.ps3CrossMaterial, text, Hero1());
  EXPECT_EQ(text->material(), f.ps3CrossMaterial);
  EXPECT_EQ(text->text(), "<quad material=1 size=24 x=0.0 y=0.0 width=1 height=1 />");
  EXPECT_EQ(text->font(), "");
  // One quad of size 24 and width 1 measures 24 * 1 = 24 pixels.
  EXPECT_NEAR(text->GetScreenRect().width, 24.0f, 0.01f);

  // An Xbox player binding Cross sees the A glyph.
  PlayOn(LocalCoopSetupInputType::Xbox);
  f.AssignMaterialToGuiText(f.ps3CrossMaterial, text, Hero1());
  EXPECT_EQ(text->material(), f.xboxAMaterial);
  f.AssignMaterialToGuiText(f.ps3SelectMaterial, text, Hero1());
  EXPECT_EQ(text->material(), f.xboxBackMaterial);

  // Given a known value here, because the glyph emptied the text's own font and clearing must put
  // this one back.
  f.defaultFont = "DejaVu Sans Bold";
  f.AssignMaterialToGuiText(nullptr, text, Hero1());
  EXPECT_EQ(text->material(), nullptr);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(text->font(), "DejaVu Sans Bold");
}

}  // namespace
