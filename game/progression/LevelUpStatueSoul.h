#pragma once

#include <string>

#include "game/progression/Soul.h"

namespace game {

// A reward soul of the level-up statue: it homes in on its hero like any soul and applies its
// reward when it arrives.
class LevelUpStatueSoul : public Soul {
  ENGINE_COMPONENT(LevelUpStatueSoul)

 public:
  static constexpr int kRed = 1;
  static constexpr int kGreen = 2;
  static constexpr int kPurple = 3;
  static constexpr float kRumbleIntensity = 0.25f;
  static constexpr float kRumbleSeconds = 0.1f;
  static constexpr int kDustParticles = 20;

  // 1 red: maximum health, 2 green: attack power, 3 purple: a passive.
  int soulType = 0;
  // The purple soul's text.
  std::string passiveText;

  void FixedUpdate() override;

 private:
  void Reward(Hero& collector);
};

}  // namespace game
