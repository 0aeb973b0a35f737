/*
 * Makes the pad button pictures for two controller families and stores them in a FontManager
 * component. Round and Key each build one material from a sprite, a text label and a label colour.
 * The glyph builders assign these to the manager's fields, and BuildFontManager creates the
 * component, runs the builders and hooks it to the UI.
 */
#include "game/content/ButtonGlyphs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/core/text/FontManager.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

using engine::Color;

// The pictures (chosen): face buttons are round, in their family's colours; the d-pad,
// shoulders and command buttons are grey rounded keys with their mark on them. Sizes are a
// unit box; outlines and corners scale with the glyph.
const Color kKeyGrey{0.26f, 0.27f, 0.3f, 1.0f};
const Color kKeyEdge{0.75f, 0.76f, 0.8f, 1.0f};
// Used in opposite roles: the fill of the PlayStation face buttons, but the rim of the Xbox ones
// and the ink of their Y.
const Color kDark{0.1f, 0.1f, 0.12f, 1.0f};
const Color kLight{0.96f, 0.96f, 0.96f, 1.0f};

// An ellipse in a square box comes out as a circle. Each call returns a new material, so changing
// one glyph later leaves the others as they are.
GlyphMaterial Round(const std::string& name, Color fill, Color edge, const char* label, Color ink) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->look = engine::Sprite::Ellipse({1.0f, 1.0f}, fill).WithOutline(edge, 0.09f).Named(name);
  m->label = label;
  m->labelColor = ink;
  return m;
}

// Fill, rim and ink are fixed here, so the label alone tells one key from another.
GlyphMaterial Key(const std::string& name, const char* label) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->look = engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.22f, kKeyGrey)
                .WithOutline(kKeyEdge, 0.07f)
                .Named(name);
  m->label = label;
  m->labelColor = kLight;
  return m;
}

// The d-pad and the left command button look alike on both families.
void BuildSharedGlyphs(FontManager& f) {
  // Each row points at the two fields to fill, one per family, so a shared picture is described
  // once. The row's name is joined to a family prefix: "Up" gives Ps3Up and XboxUp. The last row
  // fills ps3SelectMaterial, yet its material is named Ps3Back.
  const struct {
    GlyphMaterial FontManager::*playStation;
    GlyphMaterial FontManager::*xbox;
    const char* name;
    const char* label;
  } keys[] = {
      {&FontManager::ps3UpMaterial, &FontManager::xboxUpMaterial, "Up", "▲"},
      {&FontManager::ps3DownMaterial, &FontManager::xboxDownMaterial, "Down", "▼"},
      {&FontManager::ps3LeftMaterial, &FontManager::xboxLeftMaterial, "Left", "◀"},
      {&FontManager::ps3RightMaterial, &FontManager::xboxRightMaterial, "Right", "▶"},
      {&FontManager::ps3SelectMaterial, &FontManager::xboxBackMaterial, "Back", "◂"},
  };
  // The families get separate materials even though the pictures match.
  for (const auto& key : keys) {
    f.*key.playStation = Key(std::string("Ps3") + key.name, key.label);
    f.*key.xbox = Key(std::string("Xbox") + key.name, key.label);
  }
}

void BuildPlayStationGlyphs(FontManager& f) {
  // The right command button is not in the shared table because its mark differs: a small triangle
  // here, three bars on Xbox.
  f.ps3StartMaterial = Key("Ps3Start", "▸");
  // On these face buttons the symbol and the rim share one colour over a dark disc, so a new tint
  // has to be changed in both places.
  f.ps3TriangleMaterial =
      Round("Ps3Triangle", kDark, {0.25f, 0.85f, 0.7f, 1.0f}, "△", {0.25f, 0.85f, 0.7f, 1.0f});
  f.ps3CircleMaterial =
      Round("Ps3Circle", kDark, {1.0f, 0.4f, 0.42f, 1.0f}, "○", {1.0f, 0.4f, 0.42f, 1.0f});
  f.ps3CrossMaterial =
      Round("Ps3Cross", kDark, {0.45f, 0.65f, 1.0f, 1.0f}, "✕", {0.45f, 0.65f, 1.0f, 1.0f});
  f.ps3SquareMaterial =
      Round("Ps3Square", kDark, {1.0f, 0.55f, 0.85f, 1.0f}, "□", {1.0f, 0.55f, 0.85f, 1.0f});
  f.ps3L1Material = Key("Ps3L1", "L1");
  f.ps3L2Material = Key("Ps3L2", "L2");
  f.ps3L3Material = Key("Ps3L3", "L3");
  f.ps3R1Material = Key("Ps3R1", "R1");
  f.ps3R2Material = Key("Ps3R2", "R2");
  f.ps3R3Material = Key("Ps3R3", "R3");
}

void BuildXboxGlyphs(FontManager& f) {
  f.xboxStartMaterial = Key("XboxStart", "≡");
  // The colour fills the disc here instead of drawing the symbol. Y takes dark ink against its
  // yellow; the other three letters are light.
  f.xboxYMaterial = Round("XboxY", {0.9f, 0.72f, 0.1f, 1.0f}, kDark, "Y", kDark);
  f.xboxBMaterial = Round("XboxB", {0.82f, 0.2f, 0.2f, 1.0f}, kDark, "B", kLight);
  f.xboxAMaterial = Round("XboxA", {0.3f, 0.68f, 0.2f, 1.0f}, kDark, "A", kLight);
  f.xboxXMaterial = Round("XboxX", {0.2f, 0.45f, 0.9f, 1.0f}, kDark, "X", kLight);
  f.xboxLBMaterial = Key("XboxLB", "LB");
  f.xboxLTMaterial = Key("XboxLT", "LT");
  // The stick buttons show LS and RS, although their fields and material names say L3 and R3.
  f.xboxL3Material = Key("XboxL3", "LS");
  f.xboxRBMaterial = Key("XboxRB", "RB");
  f.xboxRTMaterial = Key("XboxRT", "RT");
  f.xboxR3Material = Key("XboxR3", "RS");
}

}  // namespace

void BuildFontManager(MyUI& ui, engine::GameObject* root) {
  auto* fonts = engine::GameObject::Create("FontManager", root)->AddComponent<FontManager>();
  BuildSharedGlyphs(*fonts);
  BuildPlayStationGlyphs(*fonts);
  BuildXboxGlyphs(*fonts);
  // Hooked up last, so the UI receives a manager whose glyphs are already filled in.
  ui.fontManager = fonts;
}

}  // namespace game
