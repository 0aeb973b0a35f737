/*
 * Writes an outfit as a shield-shaped record named SavedOutfit, its class made on first use.
 */
#include "game/savedrun/SavedOutfit.h"

namespace game {

engine::nrbf::Value ToValue(const SavedOutfit& outfit) {
  static const auto info = SavedShieldClass("SavedOutfit");
  return SavedShieldValue(info, outfit);
}

}  // namespace game
