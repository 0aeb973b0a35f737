#include "game/core/camera/LayerVerticalOffset.h"

#include <iterator>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Shadow.h"

namespace game {
namespace {

// Two in front is twice as likely as any other depth; there is no 0 and no 3.
constexpr int kDepths[] = {-3, -2, -1, 1, 2, 2};
constexpr float kDropPerDepth = 0.1f;

}  // namespace

void LayerVerticalOffset::Start() {
  const int v = kDepths[engine::Random::Range(0, static_cast<int>(std::size(kDepths)))];
  const float drop = -static_cast<float>(v) * kDropPerDepth;
  if (spriteRenderer) {
    spriteRenderer->SetSortingOrder(v);
    engine::Transform* t = spriteRenderer->transform();
    t->SetPosition(t->position() + engine::Vector3(0.0f, drop, 0.0f));
  }
  if (shadow) shadow->y += drop;
}

}  // namespace game
