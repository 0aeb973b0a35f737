#include "engine/core/CloneContext.h"

namespace engine {

CloneContext* CloneContext::current_ = nullptr;

std::vector<RefBlock*>& CloneContext::SpareSources() {
  static std::vector<RefBlock*> spare;
  return spare;
}

std::vector<RefBlock*>& CloneContext::SpareCopies() {
  static std::vector<RefBlock*> spare;
  return spare;
}

CloneContext::CloneContext(size_t expected) : previous_(current_) {
  if (previous_) {
    // A copy made while another is being made (from a copy constructor): the outer tree's
    // handles are not this copy's to remap.
    previous_->Unset();
  } else {
    sources_.swap(SpareSources());
    copies_.swap(SpareCopies());
  }
  sources_.reserve(expected);
  copies_.reserve(expected);
  current_ = this;
}

CloneContext::~CloneContext() {
  current_ = previous_;
  Unset();
  // Every reserved block still holds our reference, and one never taken (nothing was copied
  // for it) goes with it.
  for (RefBlock* copy : copies_) RefBlock::Release(copy);
  if (previous_) {
    previous_->Set();
  } else {
    sources_.clear();
    copies_.clear();
    sources_.swap(SpareSources());
    copies_.swap(SpareCopies());
  }
}

void CloneContext::Unset() {
  for (RefBlock* source : sources_) source->copy = nullptr;
}

void CloneContext::Set() {
  for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->copy = copies_[i];
}

void CloneContext::Reserve(const Object* source) {
  RefBlock* block = source->refBlock();
  if (block->copy) return;
  block->copy = RefBlock::Make(nullptr);
  sources_.push_back(block);
  copies_.push_back(block->copy);
}

}  // namespace engine
