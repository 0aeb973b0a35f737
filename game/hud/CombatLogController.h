#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class CombatLog;

// Sets the log up for the scene: hero 1 stamps its lines and the icon rows are made once.
class CombatLogController : public engine::Behaviour {
  ENGINE_COMPONENT(CombatLogController)

 public:
  // Rows made for the log, one per kept line.
  static constexpr int kIconRows = 50;
  // Pixel height of one log line; the rows match it.
  static constexpr float kRowHeight = 17.0f;

  engine::Ref<CombatLog> combatLog;
  engine::Ref<engine::AudioSource> showSound;
  engine::Ref<engine::AudioSource> hideSound;

  void Start() override;
  // Shown while hero 1 holds the CombatLog action, hidden on its release.
  void Update() override;
};

}  // namespace game
