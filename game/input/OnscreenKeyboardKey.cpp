/*
 * Paints a key in the inactive colour at its first enabling only, so re-enabling keeps a
 * highlight.
 */
#include "game/input/OnscreenKeyboardKey.h"

#include "engine/render/ScreenTexture.h"
#include "game/input/OnscreenKeyboard.h"

namespace game {

void OnscreenKeyboardKey::OnEnable() {
  if (started_) return;
  started_ = true;
  if (image) image->SetColor(OnscreenKeyboard::InactiveKeyColor);
}

}  // namespace game
