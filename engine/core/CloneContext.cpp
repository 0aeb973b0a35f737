#include "engine/core/CloneContext.h"

#include <algorithm>

namespace engine {

CloneContext* CloneContext::current_ = nullptr;

CloneContext::CloneContext() : previous_(current_) {
  current_ = this;
}

CloneContext::~CloneContext() {
  current_ = previous_;
  // Blocks reserved but never taken (nothing was copied for them) still hold our reference.
  for (auto& [from, to] : map_) RefBlock::Release(to);
}

void CloneContext::Reserve(const Object* source) {
  map_.emplace_back(source->refBlock(), new RefBlock{nullptr, 1, {}});
  sorted_ = false;
}

RefBlock* CloneContext::Find(RefBlock* block) {
  if (!sorted_) {
    std::sort(map_.begin(), map_.end());
    // A source reserved twice keeps one block.
    size_t kept = 0;
    for (size_t i = 0; i < map_.size(); ++i) {
      if (kept > 0 && map_[kept - 1].first == map_[i].first) {
        RefBlock::Release(map_[i].second);
        continue;
      }
      map_[kept++] = map_[i];
    }
    map_.resize(kept);
    sorted_ = true;
  }
  auto it = std::lower_bound(map_.begin(), map_.end(), block,
                             [](const auto& entry, RefBlock* b) { return entry.first < b; });
  return it != map_.end() && it->first == block ? it->second : nullptr;
}

RefBlock* CloneContext::Remap(RefBlock* block) {
  if (!current_ || !block) return block;
  RefBlock* reserved = current_->Find(block);
  return reserved ? reserved : block;
}

RefBlock* CloneContext::TakeReserved(const Object* source) {
  if (!current_) return nullptr;
  return current_->Find(source->refBlock());
}

}  // namespace engine
