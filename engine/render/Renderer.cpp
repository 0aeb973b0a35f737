/*
 * Keeps a renderer's registration, visibility and cached world box in step with its object.
 * Enabling joins the listing and disabling leaves it, while the box is reused until the
 * transform's pose version moves or ShapeChanged drops it. A changed shape or layer only asks
 * RenderWorld to look again later, and only when the renderer is listed.
 */
#include "engine/render/Renderer.h"

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      movesOnItsOwn_(other.movesOnItsOwn_) {}

Bounds Renderer::cachedBounds() const {
  if (!boundsFollowTransform()) return bounds();
  const uint32_t version = transform()->poseVersion();
  if (!boundsValid_ || version != boundsPoseVersion_) {
    boundsCache_ = bounds();
    boundsPoseVersion_ = version;
    boundsValid_ = true;
  }
  return boundsCache_;
}

void Renderer::ShapeChanged() {
  // Only a kept box can have been looked at since it last changed.
  if (!boundsValid_) return;
  boundsValid_ = false;
  if (!listing_.listed()) return;
  if (Engine* e = Engine::Current()) e->render().LookAgainLater(this);
}

void Renderer::OnLayerChanged() {
  if (!listing_.listed()) return;
  if (Engine* e = Engine::Current()) e->render().LookAgainLater(this);
}

Renderer::~Renderer() {
  listing_.Leave(this);
}

void Renderer::OnAttached() {
  listing_.Attach();
}

void Renderer::OnEnable() {
  listing_.Join(this);
}

void Renderer::OnDisable() {
  // Comes before leaving, so OnBecameInvisible callbacks run while the renderer is still listed.
  SetVisible(false);
  listing_.Leave(this);
}

void Renderer::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Set before the callbacks, so isVisible() already answers with the new value inside them.
  visible_ = visible;
  GameObject* go = gameObject();
  // Behaviours added by a callback don't hear about this change.
  const size_t count = go->components().size();
  // The size is read again each turn because a callback may remove components, and indexing
  // survives the list being reallocated.
  for (size_t i = 0; i < count && i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->IsBehaviour()) continue;
    auto* b = static_cast<Behaviour*>(c);
    if (visible) {
      b->OnBecameVisible();
    } else {
      b->OnBecameInvisible();
    }
  }
}

void Renderer::DumpFields(Fields& f) const {
  f.Add("sortingLayer", sortingLayerName_);
  f.Add("sortingOrder", sortingOrder_);
  f.Add("isVisible", visible_);
}

}  // namespace engine
