/*
 * Collects key, mouse and touch events and turns them into states that hold still for a frame. The
 * event methods only queue; BeginFrame drops the last frame's edges, takes over the pending text,
 * replays the keys, updates mouse and scroll, builds the touches and last starts the gamepads'
 * frame. Key and axis queries read the result, and answer released or zero while reset_ is set,
 * which the next BeginFrame clears.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Finished(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

// Codes are checked before queuing because Apply indexes the key sets without a check.
void InputState::KeyDown(int code) {
  if (Valid(code)) events_.push_back({code, true});
}

void InputState::KeyUp(int code) {
  if (Valid(code)) events_.push_back({code, false});
}

void InputState::MouseButtonDown(int button) {
  if (int code = KeyCode::MouseButton(button)) KeyDown(code);
}

void InputState::MouseButtonUp(int button) {
  if (int code = KeyCode::MouseButton(button)) KeyUp(code);
}

void InputState::SubmitTouch(int fingerId, TouchPhase phase, Vector2 pixels) {
  // BuildTouches works out Stationary itself for a finger that did not move.
  if (phase == TouchPhase::Stationary) return;
  touchEvents_.push_back({fingerId, phase, pixels});
}

// A repeated down or up is dropped, so it makes no second edge. Down and up in one frame set both
// edges and leave the key not held.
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
    // Return and KeypadEnter share one LineFeed key. Pressing both counts 1, then 2, and presses
    // LineFeed once; it is released when the count is back at 0. The wasHeld test keeps repeats
    // out of the count.
    if ((e.code == KeyCode::Return || e.code == KeyCode::KeypadEnter) && wasHeld != e.down) {
      lineFeedHolders_ += e.down ? 1 : -1;
      if (e.down && lineFeedHolders_ == 1) Apply(KeyCode::LineFeed, true);
      if (!e.down && lineFeedHolders_ == 0) Apply(KeyCode::LineFeed, false);
    }
  }
  events_.clear();

  mouseDelta_ = Vector2();
  if (mousePending_) {
    // The first known position has nothing to be measured from, so the delta stays zero.
    if (mouseKnown_) mouseDelta_ = pendingMouse_ - mouse_;
    mouse_ = pendingMouse_;
    mouseKnown_ = true;
    mousePending_ = false;
  }
  scroll_ = pendingScroll_;
  pendingScroll_ = Vector2();

  BuildTouches();
  gamepads_.BeginFrame();
}

void InputState::BuildTouches() {
  std::erase_if(touches_, [](const Touch& t) { return Finished(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2();
  }
  std::vector<TouchEvent> events;
  // Carried events are older, so they go ahead of the new ones.
  events.swap(touchCarry_);
  events.insert(events.end(), touchEvents_.begin(), touchEvents_.end());
  touchEvents_.clear();

  std::vector<int> waiting;
  // Looked up again for each event, since push_back can move the touches in memory.
  auto find = [&](int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == id; });
    return it == touches_.end() ? nullptr : &*it;
  };
  for (const TouchEvent& e : events) {
    // Once one event of a finger is put off, its later ones must wait too, or they would overtake
    // it.
    if (std::find(waiting.begin(), waiting.end(), e.fingerId) != waiting.end()) {
      touchCarry_.push_back(e);
      continue;
    }
    Touch* t = find(e.fingerId);
    bool ending = Finished(e.phase);
    if (!t) {
      // An end without a beginning has nothing to end; a move without one starts the touch.
      if (ending) continue;
      touches_.push_back({e.fingerId, e.position, Vector2(), TouchPhase::Began});
      continue;
    }
    // A tap that begins and ends within one frame shows Began now and Ended in the next frame, and
    // is gone in the one after.
    if (Finished(t->phase) || (ending && t->phase == TouchPhase::Began) ||
        (e.phase == TouchPhase::Began && t->phase != TouchPhase::Stationary &&
         t->phase != TouchPhase::Moved)) {
      // This finger already began or ended this frame: keep the rest of its story in order
      // for the next frame, so no phase is lost.
      waiting.push_back(e.fingerId);
      touchCarry_.push_back(e);
      continue;
    }
    // Moves add up: x going from 10 to 14 and then to 12 gives a delta of 2. A touch that began
    // this frame keeps its Began phase.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (ending) {
      t->phase = e.phase;
    } else if (t->phase == TouchPhase::Stationary && t->deltaPosition != Vector2()) {
      t->phase = TouchPhase::Moved;
    }
  }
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
bool InputState::anyKey() const {
  return !reset_ && held_.any();
}
bool InputState::anyKeyDown() const {
  return !reset_ && pressed_.any();
}

float InputState::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return reset_ ? 0.0f : mouseDelta_.x * kMouseAxisSensitivity;
  if (name == "Mouse Y") return reset_ ? 0.0f : mouseDelta_.y * kMouseAxisSensitivity;
  if (name == "Mouse ScrollWheel") return reset_ ? 0.0f : scroll_.y * kMouseAxisSensitivity;
  // The insertion succeeds only the first time, so each unknown name is logged once.
  if (unknownAxes_.insert(std::string(name)).second) {
    LogWarning("Input axis " + std::string(name) + " is not set up; it reads 0.");
  }
  return 0.0f;
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return Touch{};
  return touches_[static_cast<size_t>(index)];
}

}  // namespace engine
