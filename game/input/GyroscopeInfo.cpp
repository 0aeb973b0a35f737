#include "game/input/GyroscopeInfo.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/render/UIText.h"

namespace game {

void GyroscopeInfo::OnEnable() {
  if (gyroSwitchedOn_) return;
  gyroSwitchedOn_ = true;
  engine::Input::SetGyroEnabled(true);
}

void GyroscopeInfo::Update() {
  if (!text) return;
  // Up to seven significant digits, as a float reads.
  char value[32];
  std::snprintf(value, sizeof value, "%.7g", static_cast<double>(engine::Input::gyroAttitude().y));
  text->SetText(value);
}

}  // namespace game
