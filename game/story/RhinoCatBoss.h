#pragma once

#include "engine/core/Ref.h"
#include "game/story/Boss.h"

namespace game {

class QuestGiver;

// Ve Zavizaz swollen into a boss: it leaps at the hero and back, or turns its back and fires
// homing spikes, and answers each attack release and shield raise at once.
class RhinoCatBoss : public Boss {
  ENGINE_COMPONENT(RhinoCatBoss)

 public:
  // The caged lady, whose lines follow the fight.
  engine::Ref<QuestGiver> ladyA;
};

}  // namespace game
