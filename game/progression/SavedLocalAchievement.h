#pragma once

#include <string>

#include "engine/storage/nrbf/Value.h"

namespace engine::nrbf {
class FieldReader;
}

namespace game {

// One earned achievement, as the local achievements file keeps it.
class SavedLocalAchievement {
 public:
  // The English title, the achievement's identity.
  std::string title;
  // Unix seconds at which it was earned.
  double timeAchieved = 0.0;
};

engine::nrbf::Value ToValue(const SavedLocalAchievement& achievement);
void ReadFields(engine::nrbf::FieldReader& in, SavedLocalAchievement& achievement);

}  // namespace game
