#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace game {

// One of the achievements the game keeps itself, whatever platform service there is.
class LocalAchievement {
 public:
  // The English title, the achievement's identity.
  std::string title;
  // English; the texts shown come from the language files.
  std::string description;
  engine::Sprite sprite;
  // Unix seconds at which it was earned; below 1 while not earned.
  double timeAchieved = 0.0;

  bool IsEarned() const { return timeAchieved >= 1.0; }
};

}  // namespace game
