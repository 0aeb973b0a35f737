#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class ScreenTexture;
}  // namespace engine

namespace game {

class Creature;

// The screen-space health bar over a monster or boss: a front bar as wide as the health left
// over a faint back bar of the full width, both centred over the bar's object. An elite's bar
// is switched on when the elite is rolled.
class CreatureHealthBar : public engine::Behaviour {
  ENGINE_COMPONENT(CreatureHealthBar)

 public:
  static constexpr float kBackAlpha = 60.0f / 255.0f;
  // Pixels; chosen to read as a thin bar at every screen size we ship.
  static constexpr float kBarHeight = 6.0f;

  // Its width is the bar's width in world units; without it worldWidth stands as set.
  engine::Ref<engine::BoxCollider2D> coll;
  engine::Ref<engine::ScreenTexture> texture;
  engine::Ref<engine::ScreenTexture> backTexture;
  engine::Ref<Creature> creature;
  // World units.
  float worldWidth = 0.0f;

  void Start() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void ShowTextures(bool show);
};

}  // namespace game
