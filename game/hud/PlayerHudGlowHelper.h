/*
 * Holds what the glow needs between frames: the panel whose hero is read, the textures to tint,
 * the timers that drive their alpha and the marks that the counts are compared with.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenTexture;
}

namespace game {

class PlayerHud;

// Lights a co-op panel's icons when their counts rise past their former highs.
class PlayerHudGlowHelper : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerHudGlowHelper)

 public:
  static constexpr float kGlowSeconds = 0.66f;
  static constexpr float kGlowAlpha = 0.5f;

  engine::Ref<PlayerHud> hud;
  engine::Ref<engine::ScreenTexture> heartGlow;
  engine::Ref<engine::ScreenTexture> coinGlow;
  engine::Ref<engine::ScreenTexture> keyGlow;
  engine::Ref<engine::ScreenTexture> soulGlow;
  engine::Ref<engine::ScreenTexture> swordGlow;
  SmoothStepHelper sshHeartGlow;
  SmoothStepHelper sshCoinGlow;
  SmoothStepHelper sshKeyGlow;
  SmoothStepHelper sshSoulGlow;
  SmoothStepHelper sshSwordGlow;
  // A high-water mark, not last frame's value: it stays put when health drops.
  int lastHealthCount = 0;
  int lastCoinCount = 0;
  int lastKeyCount = 0;
  int lastAttackCount = 0;
  // Unlike the health, coin and key marks, this one falls back to 0 when the souls reach 0.
  int lastSoulCount = 0;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
