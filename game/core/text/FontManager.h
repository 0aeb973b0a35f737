#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class ScreenText;
}

namespace game {

class Hero;

// A pad button's picture, drawn inline in a screen text; none means no glyph.
using GlyphMaterial = std::shared_ptr<const engine::Material>;

// The fonts and the pad glyph pictures of the screen texts, one per button and pad family;
// puts a glyph into a text (MyUI::fontManager).
class FontManager : public engine::Behaviour {
  ENGINE_COMPONENT(FontManager)

 public:
  // The font a text gets back when it shows no glyph; empty is the default face.
  std::string defaultFont;

  GlyphMaterial ps3UpMaterial;
  GlyphMaterial ps3DownMaterial;
  GlyphMaterial ps3LeftMaterial;
  GlyphMaterial ps3RightMaterial;
  GlyphMaterial ps3SelectMaterial;
  GlyphMaterial ps3StartMaterial;
  GlyphMaterial ps3TriangleMaterial;
  GlyphMaterial ps3CircleMaterial;
  GlyphMaterial ps3CrossMaterial;
  GlyphMaterial ps3SquareMaterial;
  GlyphMaterial ps3L1Material;
  GlyphMaterial ps3L2Material;
  GlyphMaterial ps3L3Material;
  GlyphMaterial ps3R1Material;
  GlyphMaterial ps3R2Material;
  GlyphMaterial ps3R3Material;

  GlyphMaterial xboxUpMaterial;
  GlyphMaterial xboxDownMaterial;
  GlyphMaterial xboxLeftMaterial;
  GlyphMaterial xboxRightMaterial;
  GlyphMaterial xboxBackMaterial;
  GlyphMaterial xboxStartMaterial;
  GlyphMaterial xboxYMaterial;
  GlyphMaterial xboxBMaterial;
  GlyphMaterial xboxAMaterial;
  GlyphMaterial xboxXMaterial;
  GlyphMaterial xboxLBMaterial;
  GlyphMaterial xboxLTMaterial;
  GlyphMaterial xboxL3Material;
  GlyphMaterial xboxRBMaterial;
  GlyphMaterial xboxRTMaterial;
  GlyphMaterial xboxR3Material;

  // Hero 1, taken when the component first runs.
  engine::Ref<Hero> hero;

  // Held for pads of other platforms; nothing reads them.
  GlyphMaterial mfiAMaterial;
  GlyphMaterial mfiBMaterial;
  GlyphMaterial mfiXMaterial;
  GlyphMaterial mfiYMaterial;
  GlyphMaterial wiiuGamePadXMaterial;
  GlyphMaterial wiiuGamePadYMaterial;

  void Start() override;

  // Shows the glyph as one 24-pixel picture in the text, swapping a PlayStation glyph for its
  // Xbox twin for an Xbox player; with no material, clears the text and restores the font.
  void AssignMaterialToGuiText(GlyphMaterial material, engine::ScreenText* text,
                               const Hero* h) const;
  // The Xbox twin of a PlayStation glyph; any other material as it is.
  GlyphMaterial XboxTwin(const GlyphMaterial& material) const;
};

}  // namespace game
