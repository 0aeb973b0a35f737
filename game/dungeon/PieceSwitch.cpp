#include "game/dungeon/PieceSwitch.h"

#include "engine/core/Transform.h"

namespace game {
namespace {

// The components that wake or sleep with the piece: its own, and those of everything below it
// that is switched on itself (a switched-off part, such as a monster's hidden gibs, keeps its
// state and costs nothing).
int ComponentsSwitchedWith(const engine::GameObject& piece) {
  int count = static_cast<int>(piece.components().size());
  for (const engine::Transform* child : piece.transform()->children()) {
    const engine::GameObject& below = *child->gameObject();
    if (below.activeSelf()) count += ComponentsSwitchedWith(below);
  }
  return count;
}

}  // namespace

void PieceSwitch::BeginOn(engine::GameObject& container) {
  Finish();
  if (container.activeSelf()) return;
  container_ = &container;
  on_ = true;
  for (engine::GameObject* piece : container.childObjects()) {
    if (!piece->activeSelf()) continue;
    pieces_.emplace_back(piece);
    piece->SetActive(false);
  }
  container.SetActive(true);
}

void PieceSwitch::BeginOff(engine::GameObject& container) {
  Finish();
  if (!container.activeSelf()) return;
  container_ = &container;
  on_ = false;
  const std::vector<engine::GameObject*> children = container.childObjects();
  for (auto piece = children.rbegin(); piece != children.rend(); ++piece) {
    if ((*piece)->activeSelf()) pieces_.emplace_back(*piece);
  }
}

bool PieceSwitch::Continue(int components) {
  if (!busy()) return true;
  int left = components;
  while (next_ < pieces_.size() && left > 0) {
    engine::Ref<engine::GameObject>& entry = pieces_[next_++];
    engine::GameObject* piece = entry.get();
    // Gone meanwhile, or switched by the game itself: it is left as it is, and out of the list.
    if (!piece || piece->IsDestroying() || piece->activeSelf() == on_) {
      entry = nullptr;
      continue;
    }
    left -= ComponentsSwitchedWith(*piece);
    piece->SetActive(on_);
  }
  if (next_ < pieces_.size()) return false;
  if (!on_) {
    // With the container off, the pieces take their own switches back without waking.
    if (container_) container_->SetActive(false);
    for (const engine::Ref<engine::GameObject>& piece : pieces_) {
      if (piece && !piece->IsDestroying()) piece->SetActive(true);
    }
  }
  Finish();
  return true;
}

void PieceSwitch::Finish() {
  container_ = nullptr;
  pieces_.clear();
  next_ = 0;
}

}  // namespace game
