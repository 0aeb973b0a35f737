/*
 * Fits the background of a hero's prompt to its text and shows a pad glyph, drawn as a quad by a
 * second text element. Awake sets the quad's markup once; after that only the material is swapped
 * and the element switched on or off. Callers refit the background after changing the prompt,
 * since nothing here does it by itself.
 */
#include "game/hud/InteractionText.h"

#include <memory>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/input/HeroInput.h"

namespace game {
namespace {

constexpr float kCreationDrop = 2.0f;
constexpr float kBackgroundPadding = 20.0f;
// One 20-pixel quad drawn with the glyph text's material.
constexpr const char* kGlyphMarkup = "<quad material=0 size=20 x=0.0 y=0.0 width=1 height=1 />";

}  // namespace

void InteractionText::Awake() {
  const GameInfo* info = GameInfo::global.get();
  // A missing GameInfo counts as single player, and only there is the line lowered.
  if ((!info || info->heroes.size() <= 1) && thisGuiText) {
    engine::Vector2 offset = thisGuiText->pixelOffset();
    offset.y -= kCreationDrop;
    thisGuiText->SetPixelOffset(offset);
  }
  if (controllerButton) controllerButton->SetText(kGlyphMarkup);
}

void InteractionText::DumpFields(engine::Fields& fields) const {
  const engine::Material* glyph = controllerButton ? controllerButton->material().get() : nullptr;
  fields.Add("glyph", glyph ? glyph->name : std::string());
}

void InteractionText::UpdateBackgroundWidth() {
  if (!background || !thisGuiText) return;
  engine::Rect inset = background->pixelInset();
  inset.width = thisGuiText->GetScreenRect().width + kBackgroundPadding;
  background->SetPixelInset(inset);
}

void InteractionText::UpdateButtonMaterial(Hero* hero) {
  if (!controllerButton || !hero) return;
  const HeroInputOption* interact = hero->input.Binding(MimAction::Interact);
  std::shared_ptr<const engine::Material> glyph =
      interact ? HeroInput::GetButtonMaterialFromButtonName(interact->gamepadButtonString, hero)
               : nullptr;
  // Without a glyph the quad has nothing to show: the prompt's words stand alone.
  controllerButton->SetEnabled(glyph != nullptr);
  controllerButton->SetMaterial(std::move(glyph));
}

}  // namespace game
