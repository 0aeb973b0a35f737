/*
 * Both visibility callbacks end in one method that reads the renderer's current state instead of
 * relying on the event; a missing renderer counts as unseen.
 */
#include "game/core/RendererTriggerToggler.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace game {

void RendererTriggerToggler::OnBecameVisible() {
  Toggle();
}

void RendererTriggerToggler::OnBecameInvisible() {
  Toggle();
}

void RendererTriggerToggler::Toggle() {
  if (!thisCollider2D) return;
  const bool on = thisRenderer && thisRenderer->isVisible();
  if (thisCollider2D->enabled() != on) thisCollider2D->SetEnabled(on);
}

}  // namespace game
