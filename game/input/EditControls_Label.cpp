/*
 * Looks up the label's string each time OnEnable runs; without a text or an id nothing changes.
 */
#include "game/input/EditControls_Label.h"

#include "engine/render/ScreenText.h"
#include "game/core/text/LanguageManager.h"

namespace game {

void EditControls_Label::OnEnable() {
  if (thisGuiText && !stringID.empty()) thisGuiText->SetText(LanguageManager::GetString(stringID));
}

}  // namespace game
