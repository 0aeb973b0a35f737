#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error) {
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
    bool hasDown = e.contains("down");
    bool hasUp = e.contains("up");
    if (hasDown == hasUp) {
      error = where + " needs exactly one of \"down\" or \"up\"";
      return std::nullopt;
    }
    const nlohmann::json& key = hasDown ? e["down"] : e["up"];
    if (!key.is_string()) {
      error = where + ": the key must be a name such as \"D\" or \"pad1:Action1\"";
      return std::nullopt;
    }
    long long frame = e["frame"].get<long long>();
    if (frame < 0) {
      error = where + ": frame must not be negative";
      return std::nullopt;
    }
    script.Add(frame, hasDown, key.get<std::string>());
  }
  return script;
}

std::optional<ScriptedInput> ScriptedInput::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read input script " + path;
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), error);
}

void ScriptedInput::Add(long long frame, bool down, std::string key) {
  Event e{frame, down, std::move(key)};
  auto at = std::upper_bound(events_.begin(), events_.end(), e,
                             [](const Event& a, const Event& b) { return a.frame < b.frame; });
  events_.insert(at, std::move(e));
}

void ScriptedInput::Deliver(long long frame, InputState& input) {
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    if (e.key.rfind("pad", 0) == 0 && e.key.find(':') != std::string::npos) {
      // Gamepad buttons are delivered by the gamepad module.
      continue;
    }
    std::optional<int> code = KeyCode::FromName(e.key);
    if (!code) {
      LogWarning("Unknown key name in input script: " + e.key);
      continue;
    }
    if (e.down) {
      input.KeyDown(*code);
    } else {
      input.KeyUp(*code);
    }
  }
}

}  // namespace engine
