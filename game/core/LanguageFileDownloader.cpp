/*
 * Switches the canvas object off on waking, if one is assigned.
 */
#include "game/core/LanguageFileDownloader.h"

#include "engine/core/GameObject.h"
#include "game/core/TitleLogo.h"

namespace game {

void LanguageFileDownloader::Awake() {
  if (canvas) canvas->SetActive(false);
}

}  // namespace game
