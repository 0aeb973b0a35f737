#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The low-health warning loop of one hero: a warning sound every second and the red vignette,
// for as long as the hero lives with low health. Enabled while the hero is being warned (the
// vignette reads that).
class HeroHealthWarning : public engine::Behaviour {
  ENGINE_COMPONENT(HeroHealthWarning)

 public:
  static constexpr float kRepeatSeconds = 1.0f;

  engine::Ref<Hero> hero;

  void Awake() override;
  const engine::MethodTable& Methods() const override;

  // One tick of the loop; it calls itself again by name while the health stays low.
  void Warn();
};

}  // namespace game
