#include "engine/core/CloneContext.h"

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
  auto [it, added] = map_.try_emplace(source->refBlock(), nullptr);
  if (added) it->second = new RefBlock{nullptr, 1, {}};
}

RefBlock* CloneContext::Remap(RefBlock* block) {
  if (!current_ || !block) return block;
  auto it = current_->map_.find(block);
  return it == current_->map_.end() ? block : it->second;
}

RefBlock* CloneContext::TakeReserved(const Object* source) {
  if (!current_) return nullptr;
  auto it = current_->map_.find(source->refBlock());
  return it == current_->map_.end() ? nullptr : it->second;
}

}  // namespace engine
