/*
 * Shows a pad button's picture in a screen text as one inline quad, or empties the text when there
 * is no picture. AssignMaterialToGuiText makes that choice and asks XboxTwin for the other
 * family's picture when the hero passed in plays on an Xbox pad. That hero decides, not the member
 * that Start fills.
 */
#include "game/core/text/FontManager.h"

#include <utility>

#include "engine/render/ScreenText.h"
#include "game/core/hero/Hero.h"

namespace game {
namespace {

// One inline 24-pixel picture drawn with the text's material.
constexpr const char* kGlyphMarkup = "<quad material=1 size=24 x=0.0 y=0.0 width=1 height=1 />";

}  // namespace

void FontManager::Start() {
  if (!hero) hero = Hero::GetHero();
}

GlyphMaterial FontManager::XboxTwin(const GlyphMaterial& material) const {
  if (!material) return material;
  const std::pair<const GlyphMaterial*, const GlyphMaterial*> twins[] = {
      {&ps3UpMaterial, &xboxUpMaterial},       {&ps3DownMaterial, &xboxDownMaterial},
      {&ps3LeftMaterial, &xboxLeftMaterial},   {&ps3RightMaterial, &xboxRightMaterial},
      {&ps3SelectMaterial, &xboxBackMaterial}, {&ps3StartMaterial, &xboxStartMaterial},
      {&ps3TriangleMaterial, &xboxYMaterial},  {&ps3CircleMaterial, &xboxBMaterial},
      {&ps3CrossMaterial, &xboxAMaterial},     {&ps3SquareMaterial, &xboxXMaterial},
      {&ps3L1Material, &xboxLBMaterial},       {&ps3L2Material, &xboxLTMaterial},
      {&ps3L3Material, &xboxL3Material},       {&ps3R1Material, &xboxRBMaterial},
      {&ps3R2Material, &xboxRTMaterial},       {&ps3R3Material, &xboxR3Material},
  };
  for (const auto& [playStation, xbox] : twins) {
    // Materials match by pointer, not by content. An unassigned PlayStation slot is skipped, and a
    // material with no match, such as an Xbox one, falls through unchanged.
    if (*playStation && *playStation == material) return *xbox;
  }
  return material;
}

void FontManager::AssignMaterialToGuiText(GlyphMaterial material, engine::ScreenText* text,
                                          const Hero* h) const {
  if (!text) return;
  if (!material) {
    text->SetFont(defaultFont);
    text->SetMaterial(nullptr);
    text->SetText(std::string());
    return;
  }
  // Without a hero the pad is unknown, so the glyph stays as passed.
  if (h && h->GetPlayerInputType() == LocalCoopSetupInputType::Xbox) material = XboxTwin(material);
  text->SetFont(std::string());
  text->SetMaterial(std::move(material));
  text->SetText(kGlyphMarkup);
}

}  // namespace game
