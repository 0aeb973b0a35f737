#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Opens web pages in the desktop store's overlay; this build has no overlay, so nothing opens.
class SteamOverlayHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SteamOverlayHelper)

 public:
  // Also the target of the message "OpenURL".
  void OpenURL(std::string url);
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
