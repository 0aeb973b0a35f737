/*
 * Switches the assigned canvas off on waking; without one, does nothing.
 */
#include "game/core/text/LanguageFileDownloader.h"

#include "engine/core/GameObject.h"
#include "game/core/title/TitleLogo.h"

namespace game {

void LanguageFileDownloader::Awake() {
  if (canvas) canvas->SetActive(false);
}

}  // namespace game
