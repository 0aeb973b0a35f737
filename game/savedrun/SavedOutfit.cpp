#include "game/savedrun/SavedOutfit.h"

namespace game {

engine::nrbf::Value ToValue(const SavedOutfit& outfit) {
  return SavedShieldValue("SavedOutfit", outfit);
}

}  // namespace game
