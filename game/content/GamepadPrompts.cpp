/*
 * Builds the on-screen prompt of the InputDeviceReassigner: a translucent black band with a line
 * of text over it. The object is created inactive and stored in MyUI, and the text is left empty
 * for later code to fill through prompt->text.
 */
#include "game/content/GamepadPrompts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/TemplateParts.h"
#include "game/hud/MyUI.h"
#include "game/input/InputDeviceReassigner.h"

namespace game {

void BuildInputDeviceReassigner(MyUI& ui, engine::GameObject* root) {
  // Chosen: a dark band across the middle of the screen with one centred line on it.
  constexpr int kFontSize = 22;
  engine::GameObject* go = engine::GameObject::Create("InputDeviceReassigner", root);
  go->transform()->SetPosition({0.5f, 0.5f, 9.0f});
  auto* prompt = go->AddComponent<InputDeviceReassigner>();

  engine::GameObject* band = Child("Background", go, {0.0f, 0.0f, 0.0f});
  auto* background = band->AddComponent<engine::ScreenTexture>();
  // Runs 420 pixels to either side and 40 above and below, so the band is centred on the object's
  // position at mid-screen.
  background->SetPixelInset({-420.0f, -40.0f, 840.0f, 80.0f});
  background->SetLook(engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white()));
  background->SetColor({0.0f, 0.0f, 0.0f, 0.8f});

  engine::GameObject* line = Child("Text", go, {0.0f, 0.0f, 1.0f});
  prompt->text = line->AddComponent<engine::ScreenText>();
  prompt->text->SetAnchor(engine::TextAnchor::MiddleCenter);
  prompt->text->SetFontSize(kFontSize);
  // Deactivating the parent hides band and text together.
  go->SetActive(false);
  ui.inputDeviceReassigner = prompt;
}

}  // namespace game
