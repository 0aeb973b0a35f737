#include "game/dungeon/RoomDemolisher.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

size_t ObjectsIn(const engine::Transform& t) {
  size_t count = 1;
  for (const engine::Transform* child : t.children()) count += ObjectsIn(*child);
  return count;
}

}  // namespace

void RoomDemolisher::Demolish(const std::vector<engine::GameObject*>& pieces) {
  // What an earlier room left to take apart stays first in line.
  pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
  pieces_.insert(pieces_.end(), pieces.begin(), pieces.end());
  SetEnabled(true);
}

void RoomDemolisher::Update() {
  size_t objects = 0;
  while (next_ < pieces_.size() && objects < kObjectsPerFrame) {
    engine::GameObject* piece = pieces_[next_++].get();
    if (!piece || piece->IsDestroying()) continue;
    objects += ObjectsIn(*piece->transform());
    engine::Object::Destroy(piece);
  }
  if (next_ < pieces_.size()) return;
  pieces_.clear();
  next_ = 0;
  SetEnabled(false);
}

void RoomDemolisher::DumpFields(engine::Fields& fields) const {
  fields.Add("piecesLeft", static_cast<int>(piecesLeft()));
}

}  // namespace game
