/*
 * Accepts OpenURL, called directly or by its message name, and drops the address without acting on
 * it.
 */
#include "game/devtools/SteamOverlayHelper.h"

#include "engine/core/MethodTable.h"

namespace game {

void SteamOverlayHelper::OpenURL(std::string /*url*/) {}

const engine::MethodTable& SteamOverlayHelper::Methods() const {
  static const engine::MethodTable table{
      engine::Method("OpenURL", &SteamOverlayHelper::OpenURL),
  };
  return table;
}

}  // namespace game
