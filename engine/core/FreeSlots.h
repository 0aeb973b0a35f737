#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A place in `items` for one more: the place freed last if there is one (the caller fills it
// afresh), otherwise a new one at the end. Places never move, so they can be handed out as
// numbers.
template <class T>
uint32_t TakeSlot(std::vector<T>& items, std::vector<uint32_t>& freed) {
  if (!freed.empty()) {
    const uint32_t slot = freed.back();
    freed.pop_back();
    return slot;
  }
  items.emplace_back();
  return static_cast<uint32_t>(items.size() - 1);
}

}  // namespace engine
