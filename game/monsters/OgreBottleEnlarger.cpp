/*
 * Scales its object in x and y along a smooth step, then removes only itself, leaving the object
 * at full size.
 */
#include "game/monsters/OgreBottleEnlarger.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void OgreBottleEnlarger::Awake() {
  transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  ssh = SmoothStepHelper::CreateWithDuration(kSeconds);
}

void OgreBottleEnlarger::Update() {
  if (ssh.IsDone()) {
    transform()->SetLocalScale({kFullScale, kFullScale, 1.0f});
    engine::Object::Destroy(this);
    return;
  }
  // Halfway, at 0.25 s, the scale is 0.1.
  const float s = engine::Mathf::SmoothStep(0.0f, kFullScale, ssh.GetPercentage());
  transform()->SetLocalScale({s, s, 1.0f});
}

}  // namespace game
