#include "game/story/BossBody.h"

#include <algorithm>

#include "game/story/Boss.h"

namespace game {

void BossBody::DealDamageAndStuff(int amount, engine::Vector3, bool, bool) {
  if (!boss) return;
  boss->health = std::max(0, boss->health - amount);
}

}  // namespace game
