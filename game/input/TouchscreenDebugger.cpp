/*
 * Rebuilds the text from the current touches on every update, turning each phase into a word and a
 * line break.
 */
#include "game/input/TouchscreenDebugger.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/render/UIText.h"

namespace game {

std::string_view TouchscreenDebugger::PhaseName(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began:
      return "Began";
    case engine::TouchPhase::Moved:
      return "Moved";
    case engine::TouchPhase::Stationary:
      return "Stationary";
    case engine::TouchPhase::Ended:
      return "Ended";
    case engine::TouchPhase::Canceled:
      return "Canceled";
  }
  // Reached only by a value outside the five phases, which then shows as a blank line.
  return "";
}

void TouchscreenDebugger::Update() {
  if (!text) return;
  std::string lines;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    lines += PhaseName(engine::Input::GetTouch(i).phase);
    lines += "\n";
  }
  // Set even with no touches, so the last finger's line disappears.
  text->SetText(lines);
}

}  // namespace game
