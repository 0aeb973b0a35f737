#include "game/savedrun/SavedHat.h"

namespace game {

engine::nrbf::Value ToValue(const SavedHat& hat) {
  return SavedShieldValue("SavedHat", hat);
}

}  // namespace game
