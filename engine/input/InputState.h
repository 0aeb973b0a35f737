#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// This frame's keyboard state, built from the backend's and the script's key events at the
// start of each frame. Pressed and released last exactly one frame.
class InputState {
 public:
  // Events arrive between frames; BeginFrame turns them into this frame's state.
  void KeyDown(int code);
  void KeyUp(int code);
  void AddText(const std::string& text) { pendingText_ += text; }
  void BeginFrame();
  // Every query answers released until the next frame.
  void ResetInputAxes() { reset_ = true; }

  bool GetKey(int code) const;
  bool GetKeyDown(int code) const;
  bool GetKeyUp(int code) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  const std::string& inputString() const { return reset_ ? empty_ : text_; }

 private:
  static bool Valid(int code) { return code >= 0 && code < KeyCode::Count; }
  void Apply(int code, bool down);

  struct Event {
    int code;
    bool down;
  };
  std::vector<Event> events_;
  std::bitset<KeyCode::Count> held_;
  std::bitset<KeyCode::Count> pressed_;
  std::bitset<KeyCode::Count> released_;
  // Return and keypad Enter both hold code 10; it is released when neither is held.
  int lineFeedHolders_ = 0;
  std::string pendingText_;
  std::string text_;
  std::string empty_;
  bool reset_ = false;
};

}  // namespace engine
