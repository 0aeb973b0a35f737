#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputState;

// Input at given frames, from an --input file or a test: a JSON list of events, each with a
// "frame" and one action:
//   {"down"|"up": KEYNAME}                    a key or mouse button by name ("D", "Mouse0")
//   {"down"|"up": "pad1:Action1"}             a button of virtual pad 1
//   {"axis": "pad1:LeftStickX", "value": -1}  an axis or trigger of a virtual pad
//   {"mouse": [x, y]}                          the mouse position in pixels
//   {"scroll": [x, y]}                         wheel notches
//   {"touch": ID, "phase": "Began", "position": [x, y]}
//   {"attach": "pad2", "name": "Pad", "controls": ["Action1", ...]}   controls optional
//   {"detach": "pad2"}
// A pad the script uses without attaching it is attached with a standard layout before the
// first frame.
class ScriptedInput {
 public:
  enum class Kind { Key, Axis, Mouse, Scroll, Touch, Attach, Detach };

  struct Event {
    long long frame = 0;
    bool down = false;
    // The key name, or the "padN:Control" or "padN" the event names.
    std::string key;
    Kind kind = Kind::Key;
    float value = 0.0f;
    Vector2 position;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // For an attach: the pad's display name and controls (empty means standard).
    std::string name;
    std::vector<std::string> controls;
  };

  // On malformed input answers none and sets error to a message naming the problem.
  static std::optional<ScriptedInput> Parse(const std::string& json, std::string& error);
  // The file must be a regular file of at most kLargestScriptBytes.
  static std::optional<ScriptedInput> LoadFile(const std::string& path, std::string& error);
  // Chosen: a script of a million events is far shorter.
  static constexpr std::uintmax_t kLargestScriptBytes = 64u << 20;

  void Add(long long frame, bool down, std::string key);
  void Add(Event event);
  // Feeds this frame's events into the input state; unknown key or control names are logged
  // and skipped.
  void Deliver(long long frame, InputState& input);
  const std::vector<Event>& events() const { return events_; }

 private:
  // What is wrong with the pad or pad control an event names; empty when nothing is.
  static std::string PadNameProblem(const Event& event);
  void AttachUnannouncedPads(InputState& input);
  void DeliverPad(const Event& e, InputState& input);

  std::vector<Event> events_;
  size_t next_ = 0;
  bool started_ = false;
  std::map<int, Ref<InputDevice>> pads_;
};

}  // namespace engine
