/*
 * Each frame pins its own transform to a pixel inset from the main camera's lower right corner, so
 * it follows a resized screen, then turns it about z. The transform's depth is kept, and without a
 * main camera only the placing is skipped.
 */
#include "game/core/title/TitleSoulRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace game {
namespace {

// Pixels in from the right and up from the bottom of the screen.
constexpr float kCornerInset = 45.0f;

}  // namespace

void TitleSoulRotator::Update() {
  engine::Transform* t = transform();
  if (engine::Camera* camera = engine::Camera::main()) {
    const float depth = t->position().z;
    engine::Vector3 world = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()) - kCornerInset, kCornerInset, depth});
    world.z = depth;
    t->SetPosition(world);
  }
  if (soul && !soul->activeSelf()) soul->SetActive(true);
  t->Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime()});
}

}  // namespace game
