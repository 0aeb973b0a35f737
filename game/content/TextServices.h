#pragma once

namespace game {

// The settings service, then the localisation service: every scene creates them before
// anything that asks for text.
void AddTextServices();

}  // namespace game
