#pragma once

#include <vector>

#include "engine/storage/nrbf/Value.h"
#include "game/progression/SavedLocalAchievement.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// The whole local achievements file: the earned achievements in the manager's order.
class SavedLocalAchievements {
 public:
  std::vector<SavedLocalAchievement> earnedAchievements;
};

engine::nrbf::Value ToValue(const SavedLocalAchievements& achievements);
void ReadFields(engine::nrbf::FieldReader& in, SavedLocalAchievements& achievements);

}  // namespace game
