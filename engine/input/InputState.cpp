#include "engine/input/InputState.h"

namespace engine {

void InputState::KeyDown(int code) {
  if (Valid(code)) events_.push_back({code, true});
}

void InputState::KeyUp(int code) {
  if (Valid(code)) events_.push_back({code, false});
}

void InputState::Apply(int code, bool down) {
  if (down) {
    if (held_[static_cast<size_t>(code)]) return;
    held_.set(static_cast<size_t>(code));
    pressed_.set(static_cast<size_t>(code));
  } else {
    if (!held_[static_cast<size_t>(code)]) return;
    held_.reset(static_cast<size_t>(code));
    released_.set(static_cast<size_t>(code));
  }
}

void InputState::BeginFrame() {
  pressed_.reset();
  released_.reset();
  reset_ = false;
  text_.swap(pendingText_);
  pendingText_.clear();
  for (const Event& e : events_) {
    bool wasHeld = held_[static_cast<size_t>(e.code)];
    Apply(e.code, e.down);
    if ((e.code == KeyCode::Return || e.code == KeyCode::KeypadEnter) && wasHeld != e.down) {
      lineFeedHolders_ += e.down ? 1 : -1;
      if (e.down && lineFeedHolders_ == 1) Apply(KeyCode::LineFeed, true);
      if (!e.down && lineFeedHolders_ == 0) Apply(KeyCode::LineFeed, false);
    }
  }
  events_.clear();
}

bool InputState::GetKey(int code) const {
  return !reset_ && Valid(code) && held_[static_cast<size_t>(code)];
}
bool InputState::GetKeyDown(int code) const {
  return !reset_ && Valid(code) && pressed_[static_cast<size_t>(code)];
}
bool InputState::GetKeyUp(int code) const {
  return !reset_ && Valid(code) && released_[static_cast<size_t>(code)];
}
bool InputState::anyKey() const { return !reset_ && held_.any(); }
bool InputState::anyKeyDown() const { return !reset_ && pressed_.any(); }

}  // namespace engine
