/*
 * Turns a JSON list of timed events into calls on the input state and its virtual pads. LoadFile
 * checks the file's type and size and hands the text to Parse, which stops at the first bad event
 * and otherwise builds a list sorted by frame. Deliver walks that list with a cursor that only
 * moves forward, so it expects frame numbers that do not go back. Keys, mouse and touches go to
 * the InputState, while pad events go through DeliverPad to the devices kept in pads_. Events put
 * in through Add skip Parse's checks, which is why names are looked up again on delivery.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputControlType.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {
namespace {

// Parse counts how many of these an event contains. ReadAction handles attach and detach as its
// last case without testing for them, so a new action needs its own branch there.
constexpr const char* kActions[] = {"down",   "up",    "axis",   "mouse",
                                    "scroll", "touch", "attach", "detach"};

// A pad reference split into its number, counted from 1, and its control, which is empty when the
// text names only the pad.
struct PadRef {
  int number = 0;
  std::string control;
};

// "pad2:Action1" -> {2, "Action1"}; "pad2" -> {2, ""}.
std::optional<PadRef> ParsePadRef(std::string_view text) {
  if (text.rfind("pad", 0) != 0) return std::nullopt;
  std::string_view rest = text.substr(3);
  size_t colon = rest.find(':');
  // Without a colon the count is npos, and substr then takes all that is left.
  std::string_view digits = rest.substr(0, colon);
  PadRef ref;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), ref.number);
  // The whole run must be digits that fit an int: "pad1x" fails because parsing stops early, and
  // "pad0" and "pad-1" fail the lower bound.
  if (ec != std::errc() || end != digits.data() + digits.size() || ref.number < 1) {
    return std::nullopt;
  }
  if (colon != std::string_view::npos) ref.control = std::string(rest.substr(colon + 1));
  return ref;
}

// The colon is what marks a pad control. A plain "pad1" in a down or up event is therefore looked
// up as a keyboard name, and Parse rejects it as an unknown key.
bool IsPadKey(const std::string& key) {
  return key.rfind("pad", 0) == 0 && key.find(':') != std::string::npos;
}

// Accepts exactly two numbers, whole or fractional; anything else answers none, so the caller can
// word the error for its own action.
std::optional<Vector2> ReadPoint(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
    return std::nullopt;
  }
  return Vector2(j[0].get<float>(), j[1].get<float>());
}

std::optional<TouchPhase> ReadPhase(const nlohmann::json& j) {
  if (!j.is_string()) return std::nullopt;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "Began") return TouchPhase::Began;
  if (s == "Moved") return TouchPhase::Moved;
  if (s == "Stationary") return TouchPhase::Stationary;
  if (s == "Ended") return TouchPhase::Ended;
  if (s == "Canceled" || s == "Cancelled") return TouchPhase::Canceled;
  return std::nullopt;
}

// Fills the action part of one event; answers an error message or empty.
std::string ReadAction(const nlohmann::json& e, const std::string& action,
                       ScriptedInput::Event& out) {
  // Indexing a const JSON object needs the key to exist; Parse has already found this action in
  // the event.
  const nlohmann::json& v = e[action];
  using Kind = ScriptedInput::Kind;
  if (action == "down" || action == "up") {
    // Only the type is checked here. Parse looks up keyboard names itself and leaves pad controls
    // to PadNameProblem.
    if (!v.is_string()) return "the key must be a name such as \"D\" or \"pad1:Action1\"";
    out.kind = Kind::Key;
    out.down = action == "down";
    out.key = v.get<std::string>();
    return {};
  }
  if (action == "axis") {
    // This proves the pad part can be read; whether the control exists is decided later by
    // PadNameProblem.
    if (!v.is_string() || !ParsePadRef(v.get<std::string>())) {
      return "\"axis\" must name a pad control such as \"pad1:LeftStickX\"";
    }
    if (!e.contains("value") || !e["value"].is_number()) return "\"axis\" needs a number \"value\"";
    out.kind = Kind::Axis;
    out.key = v.get<std::string>();
    out.value = e["value"].get<float>();
    return {};
  }
  if (action == "mouse" || action == "scroll") {
    std::optional<Vector2> p = ReadPoint(v);
    if (!p) return "\"" + action + "\" must be a list [x, y]";
    out.kind = action == "mouse" ? Kind::Mouse : Kind::Scroll;
    out.position = *p;
    return {};
  }
  if (action == "touch") {
    // A number written as 1.0 is a floating-point value in JSON terms and is refused here.
    if (!v.is_number_integer()) return "\"touch\" must be an integer finger id";
    std::optional<TouchPhase> phase = e.contains("phase") ? ReadPhase(e["phase"]) : std::nullopt;
    if (!phase) return "a touch needs a \"phase\": Began, Moved, Stationary, Ended or Canceled";
    std::optional<Vector2> p = e.contains("position") ? ReadPoint(e["position"]) : std::nullopt;
    if (!p) return "a touch needs a \"position\" [x, y]";
    out.kind = Kind::Touch;
    out.fingerId = v.get<int>();
    out.phase = *phase;
    out.position = *p;
    return {};
  }
  // attach / detach
  if (!v.is_string()) return "\"" + action + "\" must name a pad such as \"pad2\"";
  std::optional<PadRef> ref = ParsePadRef(v.get<std::string>());
  // Attach and detach work on a whole pad, so "pad2:Action1" is refused.
  if (!ref || !ref->control.empty()) return "\"" + action + "\" must name a pad such as \"pad2\"";
  out.key = v.get<std::string>();
  out.kind = action == "attach" ? Kind::Attach : Kind::Detach;
  if (out.kind == Kind::Attach) {
    if (e.contains("name")) {
      if (!e["name"].is_string()) return "a pad's \"name\" must be a string";
      out.name = e["name"].get<std::string>();
    }
    // A missing list and an empty one both leave controls empty, which DeliverPad takes as the
    // standard layout.
    if (e.contains("controls")) {
      if (!e["controls"].is_array()) return "a pad's \"controls\" must be a list of names";
      for (const nlohmann::json& c : e["controls"]) {
        if (!c.is_string()) return "a pad's \"controls\" must be a list of names";
        out.controls.push_back(c.get<std::string>());
      }
    }
  }
  return {};
}

std::string DefaultPadName(int number) {
  return "Virtual Pad " + std::to_string(number);
}

}  // namespace

// Checks pad presses, axes and attach lists against the known control names. Keyboard, mouse and
// touch events pass straight through, and so does a detach, whose pad ReadAction has already
// parsed.
std::string ScriptedInput::PadNameProblem(const Event& event) {
  auto knownControl = [](const std::string& name) {
    const std::optional<InputControlType> type = InputControlTypeFromName(name);
    // AnyButton and None are real names of the type but cannot be pressed, so they count as
    // unknown here, as they do in DeliverPad.
    return type && *type != InputControlType::AnyButton && *type != InputControlType::None;
  };
  const bool pressesPad =
      (event.kind == Kind::Key && IsPadKey(event.key)) || event.kind == Kind::Axis;
  if (!pressesPad && event.kind != Kind::Attach) return {};
  if (event.kind == Kind::Attach) {
    for (const std::string& name : event.controls) {
      if (!knownControl(name)) return "unknown pad control '" + name + "'";
    }
    return {};
  }
  const std::optional<PadRef> ref = ParsePadRef(event.key);
  if (!ref) return "unknown pad in '" + event.key + "' (pads are written pad1, pad2 ...)";
  if (!knownControl(ref->control)) return "unknown pad control '" + event.key + "'";
  return {};
}

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
  // The last argument turns exceptions off: bad text gives a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "input script is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_array()) {
    error = "input script must be a JSON list of events";
    return std::nullopt;
  }
  ScriptedInput script;
  for (size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& e = doc[i];
    std::string where = "input event " + std::to_string(i);
    if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer()) {
      error = where + " needs an integer \"frame\"";
      return std::nullopt;
    }
    std::vector<std::string> actions;
    for (const char* a : kActions) {
      if (e.contains(a)) actions.emplace_back(a);
    }
    // No action and two actions are both errors: an event with "down" and "up" would have no
    // defined order between them.
    if (actions.size() != 1) {
      error = where +
              " needs exactly one of \"down\" or \"up\" (or axis, mouse, scroll, touch, attach, "
              "detach)";
      return std::nullopt;
    }
    Event event;
    event.frame = e["frame"].get<long long>();
    if (event.frame < 0) {
      error = where + ": frame must not be negative";
      return std::nullopt;
    }
    // ReadAction fills event as it goes, so after a problem it may be half filled; returning here
    // drops it along with the whole script.
    if (std::string problem = ReadAction(e, actions.front(), event); !problem.empty()) {
      error = where + ": " + problem;
      return std::nullopt;
    }
    // A name the game cannot press is a mistake in the script: told now, not when the run
    // reaches the event, and not skipped.
    if (event.kind == Kind::Key && !IsPadKey(event.key) && !KeyCode::FromName(event.key)) {
      error = where + ": unknown key name '" + event.key + "'";
      return std::nullopt;
    }
    if (std::string problem = PadNameProblem(event); !problem.empty()) {
      error = where + ": " + problem;
      return std::nullopt;
    }
    // Add keeps the list sorted, so the events in the file need not be in frame order.
    script.Add(std::move(event));
  }
  return script;
}

std::optional<ScriptedInput> ScriptedInput::LoadFile(const std::string& path, std::string& error) {
  // A device or a pipe would be read for ever; a script is a file a person wrote.
  std::error_code failure;
  const std::filesystem::file_status status = std::filesystem::status(path, failure);
  if (!failure && !std::filesystem::is_regular_file(status)) {
    error = "input script " + path + " is not a regular file";
    return std::nullopt;
  }
  // An error from either file query skips the type and size checks and ends in the "cannot read"
  // message below. The size is not asked for once the status has failed.
  const std::uintmax_t size = failure ? 0 : std::filesystem::file_size(path, failure);
  if (!failure && size > kLargestScriptBytes) {
    error = "input script " + path + " is " + std::to_string(size) + " bytes, more than " +
            std::to_string(kLargestScriptBytes) + " a script may be";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (failure || !in) {
    error = "cannot read input script " + path;
    return std::nullopt;
  }
  std::ostringstream ss;
  // An empty file leaves an empty string, which Parse then reports as invalid JSON.
  ss << in.rdbuf();
  return Parse(ss.str(), error);
}

// Builds a key event, as kind keeps its default of Key. The name is not checked here; a bad one is
// logged when it is delivered.
void ScriptedInput::Add(long long frame, bool down, std::string key) {
  Event e;
  e.frame = frame;
  e.down = down;
  e.key = std::move(key);
  Add(std::move(e));
}

void ScriptedInput::Add(Event e) {
  // upper_bound finds the place after all events with the same frame, so they keep the order in
  // which they were added. With frames 1, 2, 2, 5, another 2 goes in just before the 5.
  auto at = std::upper_bound(events_.begin(), events_.end(), e,
                             [](const Event& a, const Event& b) { return a.frame < b.frame; });
  events_.insert(at, std::move(e));
}

// Looks through the whole script for pads that are pressed or moved but have no attach event. An
// attach at any frame counts as announced, so a pad used before its own attach is not supplied
// here, and DeliverPad logs that use. A detach alone does not count as use.
void ScriptedInput::AttachUnannouncedPads(InputState& input) {
  std::set<int> used;
  std::set<int> announced;
  for (const Event& e : events_) {
    if (e.kind == Kind::Attach) {
      if (std::optional<PadRef> ref = ParsePadRef(e.key)) announced.insert(ref->number);
    } else if ((e.kind == Kind::Key && IsPadKey(e.key)) || e.kind == Kind::Axis) {
      if (std::optional<PadRef> ref = ParsePadRef(e.key)) used.insert(ref->number);
    }
  }
  // The set is ordered, so pads are attached by rising number whatever order the script uses them
  // in.
  for (int number : used) {
    if (announced.count(number)) continue;
    pads_[number] = input.gamepads().Attach(DefaultPadName(number), Gamepads::StandardControls());
  }
}

void ScriptedInput::Deliver(long long frame, InputState& input) {
  // This must run before the first event is delivered, or presses on unannounced pads would find
  // no device. The flag keeps later calls from attaching them again.
  if (!started_) {
    started_ = true;
    AttachUnannouncedPads(input);
  }
  // Events for frames that were passed over are still delivered, late but in order: with events at
  // 3 and 5, a first call for frame 5 delivers both. The cursor moves on before the event is
  // handled, so a skipped event is not tried again.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    switch (e.kind) {
      case Kind::Key: {
        if (IsPadKey(e.key)) {
          DeliverPad(e, input);
          break;
        }
        std::optional<int> code = KeyCode::FromName(e.key);
        // Parse has already refused such names, so this is reached only by events that came
        // through Add.
        if (!code) {
          LogWarning("Unknown key name in input script: " + e.key);
          break;
        }
        if (e.down) {
          input.KeyDown(*code);
        } else {
          input.KeyUp(*code);
        }
        break;
      }
      case Kind::Axis:
      case Kind::Attach:
      case Kind::Detach:
        DeliverPad(e, input);
        break;
      case Kind::Mouse:
        input.SetMousePosition(e.position);
        break;
      case Kind::Scroll:
        input.AddMouseScroll(e.position);
        break;
      case Kind::Touch:
        input.SubmitTouch(e.fingerId, e.phase, e.position);
        break;
    }
  }
}

// Handles every event that names a pad. Attach comes first because it is the one kind that may
// find no device in the slot; the others need one already there.
void ScriptedInput::DeliverPad(const Event& e, InputState& input) {
  std::optional<PadRef> ref = ParsePadRef(e.key);
  if (!ref) {
    LogWarning("Unknown pad in input script: " + e.key + " (pads are written pad1, pad2 ...)");
    return;
  }
  // Indexing the map creates an empty slot for a number not seen before, hence the tests on pad
  // below. It is a reference, so the assignment under Attach stores the new device in the map.
  Ref<InputDevice>& pad = pads_[ref->number];
  if (e.kind == Kind::Attach) {
    // Attaching a number already in use detaches the earlier device first, so the slot's old
    // device does not stay attached beside the new one.
    if (pad) input.gamepads().Detach(pad.get());
    std::vector<InputControlType> controls;
    for (const std::string& name : e.controls) {
      if (std::optional<InputControlType> type = InputControlTypeFromName(name)) {
        controls.push_back(*type);
      } else {
        LogWarning("Unknown pad control in input script: " + name);
      }
    }
    // The test is on the names the event listed, not on those recognised. A list of only unknown
    // names gives a pad with no controls instead of the standard layout.
    if (e.controls.empty()) controls = Gamepads::StandardControls();
    pad = input.gamepads().Attach(e.name.empty() ? DefaultPadName(ref->number) : e.name, controls);
    return;
  }
  if (!pad) {
    LogWarning("Input script uses pad" + std::to_string(ref->number) +
               ", which is not attached: " + e.key);
    return;
  }
  if (e.kind == Kind::Detach) {
    input.gamepads().Detach(pad.get());
    return;
  }
  std::optional<InputControlType> type = InputControlTypeFromName(ref->control);
  if (!type || *type == InputControlType::AnyButton || *type == InputControlType::None) {
    LogWarning("Unknown pad control in input script: " + e.key);
    return;
  }
  // A known control may still be absent from this pad, for instance when its attach listed only
  // Action1 and the event presses another button.
  if (!pad->HasControl(*type)) {
    LogWarning("Input script presses " + e.key + ", a control that pad does not have");
    return;
  }
  // Buttons are sent as axis values, 1 for down and 0 for up; an axis passes its scripted value
  // unclamped.
  float value = e.kind == Kind::Axis ? e.value : (e.down ? 1.0f : 0.0f);
  pad->Submit(*type, value);
}

}  // namespace engine
