#pragma once

#include "engine/storage/nrbf/Value.h"
#include "game/savedrun/SavedShield.h"

namespace game {

// One outfit of a saved hero; its textID names the kind.
class SavedOutfit : public SavedShield {};

// Read back through the shield's ReadFields.
engine::nrbf::Value ToValue(const SavedOutfit& outfit);

}  // namespace game
