/*
 * Keeps enabled cameras listed for the renderer and converts points between world, viewport and
 * screen space. Conversions pass through the viewport: View gathers the transform, lens settings
 * and pixel rectangle for the world side, while pixelRect alone serves the screen side. Nothing is
 * cached here, so a changed transform or screen size shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

constexpr const char* kMainCameraTag = "MainCamera";

}  // namespace

Camera::~Camera() {
  listing_.Leave(this);
}

Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Camera* c : e->render().cameras()) {
    // A tagged camera already being destroyed is passed over, and the search goes on to the next.
    if (c->gameObject()->CompareTag(kMainCameraTag) && !c->IsDestroying()) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  Engine* e = Engine::Current();
  return e ? e->render().cameras() : std::vector<Camera*>{};
}

void Camera::SetOrthographicSize(float size) {
  // Written as a negated test so that NaN is refused too; a size of zero would make ToViewport
  // divide by zero.
  if (!(size > 0.0f)) {
    LogWarning("Camera orthographic size must be above 0; keeping " +
               std::to_string(orthographicSize_) + ".");
    return;
  }
  orthographicSize_ = size;
}

void Camera::OnAttached() {
  listing_.Attach();
}

void Camera::OnEnable() {
  listing_.Join(this);
}

void Camera::OnDisable() {
  listing_.Leave(this);
}

Rect Camera::pixelRect() const {
  Engine* e = Engine::Current();
  float w = e ? static_cast<float>(e->render().screenWidth()) : 0.0f;
  float h = e ? static_cast<float>(e->render().screenHeight()) : 0.0f;
  // The viewport is clipped to the screen, as the common engines do.
  float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f);
  float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f);
  float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
  float y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
  // The edges are clamped, not the size: a rect from -0.25 to 0.25 across an 800-pixel screen
  // becomes x 0 and width 200.
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

int Camera::pixelWidth() const {
  return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
  return View().aspect();
}

CameraView Camera::View() const {
  CameraView v;
  const Transform* t = transform();
  v.position = t->position();
  v.inverseRotation = Quaternion::Inverse(t->rotation());
  v.orthographicSize = orthographicSize_;
  v.nearClip = nearClip_;
  v.farClip = farClip_;
  v.pixelRect = pixelRect();
  Engine* e = Engine::Current();
  // ToPixel subtracts from this height to count y from the top of the screen.
  v.screenHeight = e ? e->render().screenHeight() : 0;
  v.cullingMask = cullingMask_;
  return v;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return View().ToViewport(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  CameraView v = View();
  float halfHeight = orthographicSize_;
  float halfWidth = orthographicSize_ * v.aspect();
  // Undoes ToViewport: with size 5 and aspect 2, viewport (1, 0.5, 10) gives local (10, 0, 10),
  // which the rotation and position then carry into the world.
  Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                viewport.z};
  return v.position + transform()->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  // An empty rectangle gives 0 on that axis instead of a division by zero.
  float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
  float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
  return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::DumpFields(Fields& f) const {
  f.Add("orthographicSize", orthographicSize_);
  f.Add("depth", depth_);
  f.Add("cullingMask", cullingMask_);
}

}  // namespace engine
