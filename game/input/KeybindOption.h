#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/input/KeyBind.h"
#include "game/input/MimAction.h"

namespace engine {
class ScreenText;
}

namespace game {

class EditControls;
class Hero;
class HeroInputOption;

// One row of the controls screen: the binding of one action, or the reset row.
class KeybindOption : public engine::Behaviour {
  ENGINE_COMPONENT(KeybindOption)

 public:
  KeyBind keyBind = KeyBind::None;
  // None (0) for the rows without an action.
  MimAction mimAction = static_cast<MimAction>(0);
  // Picks the binding the row's pad text shows.
  KeyBind player1ControllerKeyBind = KeyBind::None;
  // Shows the pad glyph.
  engine::Ref<engine::ScreenText> buttonIcon;
  engine::Ref<EditControls> editControls;
  float origOffsetX = 0.0f;

  // The row's text; the message "UpdateText" reaches it too.
  void UpdateText();
  std::string GetDisplayName(const Hero* hero) const;
  HeroInputOption* GetHeroInputOption() const;
  engine::ScreenText* Text() const;

  void Awake() override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
