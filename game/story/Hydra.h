#pragma once

#include "engine/core/Ref.h"
#include "game/story/Boss.h"
#include "game/story/HydraHead.h"

namespace game {

// A hydra boss: a long neck of body segments ending in its head.
class Hydra : public Boss {
  ENGINE_COMPONENT(Hydra)

 public:
  engine::Ref<HydraHead> head;
};

}  // namespace game
