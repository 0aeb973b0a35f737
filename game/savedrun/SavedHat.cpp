/*
 * Writes a hat as a shield-shaped record named SavedHat, its class made on first use.
 */
#include "game/savedrun/SavedHat.h"

namespace game {

engine::nrbf::Value ToValue(const SavedHat& hat) {
  static const auto info = SavedShieldClass("SavedHat");
  return SavedShieldValue(info, hat);
}

}  // namespace game
