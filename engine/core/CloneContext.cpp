#include "engine/core/CloneContext.h"

#include <cstdint>

namespace engine {
namespace {

// The fewest slots a table has (chosen: a gib's worth).
constexpr size_t kMinSlots = 16;

size_t SlotFor(const RefBlock* block, size_t mask) {
  // Blocks are heap pointers: the low bits say little, a multiply spreads the rest.
  const auto bits = reinterpret_cast<uintptr_t>(block) >> 4;
  return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

}  // namespace

CloneContext* CloneContext::current_ = nullptr;

std::vector<CloneContext::Slot>& CloneContext::Spare() {
  static std::vector<Slot> spare;
  return spare;
}

CloneContext::CloneContext(size_t expected) : previous_(current_) {
  // At most half full once every expected block is in.
  size_t wanted = kMinSlots;
  while (wanted < expected * 2) wanted *= 2;
  if (!previous_) slots_.swap(Spare());
  if (slots_.size() != wanted) slots_.assign(wanted, Slot{});
  current_ = this;
}

CloneContext::~CloneContext() {
  current_ = previous_;
  // Blocks reserved but never taken (nothing was copied for them) still hold our reference.
  for (Slot& slot : slots_) {
    if (!slot.from) continue;
    RefBlock::Release(slot.to);
    slot = Slot{};
  }
  if (!previous_) slots_.swap(Spare());
}

size_t CloneContext::SlotOf(const RefBlock* from) const {
  const size_t mask = slots_.size() - 1;
  size_t i = SlotFor(from, mask);
  while (slots_[i].from && slots_[i].from != from) i = (i + 1) & mask;
  return i;
}

void CloneContext::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.from) slots_[SlotOf(slot.from)] = slot;
  }
}

void CloneContext::Reserve(const Object* source) {
  RefBlock* block = source->refBlock();
  if (slots_[SlotOf(block)].from) return;
  // At most half full, so that probes stay short.
  if ((used_ + 1) * 2 > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(block)];
  slot.from = block;
  slot.to = RefBlock::Make(nullptr);
  ++used_;
}

RefBlock* CloneContext::Remap(RefBlock* block) {
  if (!current_ || !block) return block;
  const Slot& slot = current_->slots_[current_->SlotOf(block)];
  return slot.from ? slot.to : block;
}

RefBlock* CloneContext::TakeReserved(const Object* source) {
  if (!current_) return nullptr;
  const Slot& slot = current_->slots_[current_->SlotOf(source->refBlock())];
  return slot.from ? slot.to : nullptr;
}

}  // namespace engine
