/*
 * Fills in the text of one controls row. The row finds its hero through editControls, takes that
 * hero's binding for its action and shows the binding's display name. UpdateText can be called
 * directly or by name through the method table.
 */
#include "game/input/KeybindOption.h"

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/input/EditControls.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"

namespace game {

engine::ScreenText* KeybindOption::Text() const {
  return gameObject()->GetComponent<engine::ScreenText>();
}

void KeybindOption::Awake() {
  if (const engine::ScreenText* text = Text()) origOffsetX = text->pixelOffset().x;
}

// The pointer leads into the hero's own input, so a change made through it changes the live
// binding. Null when there is no hero, no action or no binding set.
HeroInputOption* KeybindOption::GetHeroInputOption() const {
  Hero* h = editControls ? editControls->hero.get() : nullptr;
  if (!h || static_cast<int>(mimAction) == 0) return nullptr;
  std::optional<HeroInputOption>* field = h->input.BindingField(mimAction);
  return field && *field ? &**field : nullptr;
}

std::string KeybindOption::GetDisplayName(const Hero* hero) const {
  const HeroInputOption* binding = GetHeroInputOption();
  return binding ? binding->GetDisplayName(hero) : std::string();
}

void KeybindOption::UpdateText() {
  engine::ScreenText* text = Text();
  if (!text) return;
  // Handled first because the reset row needs neither a hero nor editControls.
  if (keyBind == KeyBind::ResetToDefaults) {
    text->SetText(LanguageManager::GetString("Keyboard_ResetToDefaults"));
    return;
  }
  // For a pad player the row's text, material and icon are left untouched here.
  if (!editControls || !editControls->HeroIsKeyboardPlayer()) return;
  text->SetMaterial(nullptr);
  if (buttonIcon) buttonIcon->gameObject()->SetActive(false);
  text->SetText(GetDisplayName(editControls->hero.get()));
}

const engine::MethodTable& KeybindOption::Methods() const {
  static const engine::MethodTable table{engine::Method("UpdateText", &KeybindOption::UpdateText)};
  return table;
}

}  // namespace game
