#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputState;

// Key presses and releases at given frames, from an --input file or a test.
// Pad buttons are written "pad1:Action1"; those are kept for the gamepad module.
class ScriptedInput {
 public:
  struct Event {
    long long frame;
    bool down;
    std::string key;
  };

  // Parses the JSON list [{"frame": N, "down"|"up": KEYNAME}, ...]. On malformed input
  // answers none and sets error to a message naming the problem.
  static std::optional<ScriptedInput> Parse(const std::string& json, std::string& error);
  static std::optional<ScriptedInput> LoadFile(const std::string& path, std::string& error);

  void Add(long long frame, bool down, std::string key);
  // Feeds this frame's key events into the input state; unknown key names are logged once.
  void Deliver(long long frame, InputState& input);
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
};

}  // namespace engine
