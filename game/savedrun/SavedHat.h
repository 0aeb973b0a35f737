#pragma once

#include "engine/storage/nrbf/Value.h"
#include "game/savedrun/SavedShield.h"

namespace game {

// One hat of a saved hero; its textID names the kind.
class SavedHat : public SavedShield {};

// Read back through the shield's ReadFields.
engine::nrbf::Value ToValue(const SavedHat& hat);

}  // namespace game
