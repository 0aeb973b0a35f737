/*
 * Limits a group's alpha before storing it.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
  // 1.5 is stored as 1, so nested products never brighten.
  alpha_ = Mathf::Clamp01(a);
}

}  // namespace engine
