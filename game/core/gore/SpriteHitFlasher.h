#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Flashes a creature's sprites pale red when it is hit and eases them back to their own
// colours over 0.3 s; a hit during a flash starts it over. On only during a flash.
class SpriteHitFlasher : public engine::Behaviour {
  ENGINE_COMPONENT(SpriteHitFlasher)

 public:
  static constexpr float kFlashSeconds = 0.3f;
  static constexpr engine::Color flashColor{1.0f, 0.6039f, 0.6039f, 1.0f};

  struct SpriteData {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color origColor = engine::Color::white();
  };

  std::vector<SpriteData> spriteDatas;
  SmoothStepHelper ssh;

  void Awake() override;
  void Update() override;

  // Remembers the current colours as the ones to return to.
  void SetOrigColors();
  void FlashSprites();

 private:
  bool flashing_ = false;
};

}  // namespace game
