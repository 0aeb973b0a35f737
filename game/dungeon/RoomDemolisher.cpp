/*
 * Destroys the children of emptied rooms a limited amount per frame, while the room objects
 * themselves stay. Demolish queues a room and switches the component on; Update works from the
 * front of the queue and switches it off once the queue is empty. CostOf prices each piece against
 * the frame's budget.
 */
#include "game/dungeon/RoomDemolisher.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// Counts the whole subtree: an object with three components and one child holding two costs 4 + 3
// = 7.
size_t RoomDemolisher::CostOf(const engine::GameObject& piece) {
  size_t cost = 1 + piece.components().size();
  for (const engine::Transform* child : piece.transform()->children()) {
    cost += CostOf(*child->gameObject());
  }
  return cost;
}

void RoomDemolisher::Demolish(engine::GameObject& room) {
  rooms_.emplace_back(&room);
  SetEnabled(true);
}

size_t RoomDemolisher::piecesLeft() const {
  size_t left = 0;
  for (const engine::Ref<engine::GameObject>& room : rooms_) {
    if (const engine::GameObject* r = room.get()) left += r->transform()->children().size();
  }
  return left;
}

void RoomDemolisher::Update() {
  const auto waiting = std::count_if(rooms_.begin(), rooms_.end(), [](const auto& room) {
    return room.get() && !room->transform()->children().empty();
  });
  // Two rooms with pieces left give 800. The minimum of 1 keeps the budget above zero when just
  // empty or gone rooms are queued, as the loop must still run to drop them.
  const size_t budget = kCostPerFrame * static_cast<size_t>(std::max<std::ptrdiff_t>(waiting, 1));
  size_t spent = 0;
  size_t done = 0;
  for (; done < rooms_.size() && spent < budget; ++done) {
    const engine::GameObject* room = rooms_[done].get();
    if (!room) continue;
    // The pieces destroyed stay listed until the end of the frame, so the list does not move
    // under the walk.
    const std::vector<engine::Transform*>& pieces = room->transform()->children();
    size_t next = 0;
    // The budget is checked before a piece, not against its cost, so a piece dearer than the whole
    // budget still goes.
    for (; next < pieces.size() && spent < budget; ++next) {
      engine::GameObject* piece = pieces[next]->gameObject();
      if (piece->IsDestroying()) continue;
      spent += CostOf(*piece);
      engine::Object::Destroy(piece);
    }
    // A room the frame could not finish is where the next frame starts.
    if (next < pieces.size()) break;
  }
  rooms_.erase(rooms_.begin(), rooms_.begin() + static_cast<std::ptrdiff_t>(done));
  if (rooms_.empty()) SetEnabled(false);
}

void RoomDemolisher::DumpFields(engine::Fields& fields) const {
  fields.Add("piecesLeft", static_cast<int>(piecesLeft()));
}

}  // namespace game
