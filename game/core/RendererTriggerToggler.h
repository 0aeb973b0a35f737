#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Renderer;
}  // namespace engine

namespace game {

// Keeps a collider switched on only while its object is on screen.
class RendererTriggerToggler : public engine::Behaviour {
  ENGINE_COMPONENT(RendererTriggerToggler)

 public:
  engine::Ref<engine::Renderer> thisRenderer;
  engine::Ref<engine::Collider2D> thisCollider2D;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  void Toggle();
};

}  // namespace game
