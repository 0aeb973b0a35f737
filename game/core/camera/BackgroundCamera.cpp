/*
 * On awake, gives the camera on its own object a background of zero alpha, if there is one.
 */
#include "game/core/camera/BackgroundCamera.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace game {

void BackgroundCamera::Awake() {
  if (auto* camera = GetComponent<engine::Camera>()) {
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
  }
}

}  // namespace game
