#include "engine/render/ScreenElement.h"

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

ScreenElement::~ScreenElement() {
  listing_.Leave(this);
}

void ScreenElement::OnAttached() {
  listing_.Attach();
}
void ScreenElement::OnEnable() {
  listing_.Join(this);
}
void ScreenElement::OnDisable() {
  listing_.Leave(this);
}

Vector2 ScreenElement::ScreenSize() {
  Engine* e = Engine::Current();
  if (!e) return Vector2::zero();
  return {static_cast<float>(e->render().screenWidth()),
          static_cast<float>(e->render().screenHeight())};
}

Vector2 ScreenElement::AnchorPixels() const {
  Vector3 p = transform()->position();
  Vector2 screen = ScreenSize();
  return {p.x * screen.x, p.y * screen.y};
}

}  // namespace engine
