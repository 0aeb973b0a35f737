#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class LevelCreator;

// The big room title that fades in over the screen when a room is revealed, holds, and fades
// out again.
class BigRoomText : public engine::Behaviour {
  ENGINE_COMPONENT(BigRoomText)

 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kHoldSeconds = 1.8f;
  static constexpr float kHideSeconds = 1.1f;

  engine::Ref<engine::ScreenText> roomText;
  engine::Ref<engine::ScreenText> roomTextShadow;
  engine::Ref<engine::ScreenTexture> roomTextBackground;
  engine::Ref<engine::ScreenText> subtitle;
  engine::Ref<engine::ScreenText> subtitleShadow;
  engine::Ref<engine::ScreenTexture> subtitleBackground;
  bool isShowing = false;
  SmoothStepHelperRealTime ssh;
  engine::Color roomTextColor = engine::Color::white();
  engine::Color roomTextShadowColor = engine::Color::black();
  engine::Color roomTextBackgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
  engine::Color subtitleColor = engine::Color::white();
  engine::Color subtitleShadowColor = engine::Color::black();
  engine::Color subtitleBackgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
  engine::Ref<LevelCreator> levelCreator;

  void Update() override;
  const engine::MethodTable& Methods() const override;

  void Show();
  // Called by name after the hold.
  void Hide();
  // A box that comes up where the title stands (a shrine's or a chest's pop-up, in layout
  // pixels) takes the place at once: the title goes without its fade.
  void GiveWayTo(const engine::Rect& popUp);
  void GiveWay();

 private:
  void ApplyAlpha(float fraction);
};

}  // namespace game
