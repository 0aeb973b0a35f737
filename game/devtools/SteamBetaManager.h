#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Marks a beta build of the desktop store edition: while it is set, leaderboard scores are
// only logged, never submitted.
class SteamBetaManager : public engine::Behaviour {
  ENGINE_COMPONENT(SteamBetaManager)

 public:
  // Set at creation and never cleared while its object lives.
  static engine::Ref<SteamBetaManager> Global;

  void Awake() override { Global = this; }
};

}  // namespace game
