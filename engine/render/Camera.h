#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderListing.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking along +Z from its transform. Like the engines the game was
// designed on, it sees only what lies between nearClipPlane and farClipPlane in front of it, so
// a 2D camera sits at a negative z (say -10) in front of sprites at z = 0. Cameras draw in
// depth order (lowest first), each into its viewport rect, clearing it to the background
// colour unless told not to; the culling mask picks the object layers it shows.
// Screen pixels have their origin at the bottom-left; viewport coordinates run 0..1 across
// the camera's rect; z is the distance in front of the camera.
class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera)

 public:
  ~Camera() override;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  static std::vector<Camera*> allCameras();

  // Half the height of the view, in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  bool orthographic() const { return true; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  float nearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float d) { nearClip_ = d; }
  float farClipPlane() const { return farClip_; }
  void SetFarClipPlane(float d) { farClip_ = d; }

  // The viewport in fractions of the screen (0,0,1,1 is all of it).
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // This frame's view, for renderers and RenderWorld.
  CameraView View() const;

  void OnEnable() final;
  void OnDisable() final;
  void DumpFields(Fields& f) const override;

 protected:
  void OnAttached() override;

 private:
  uint64_t sequence() const { return listing_.sequence(); }

  friend class RenderWorld;

  // Defaults of the common engines, except the darker backdrop (chosen).
  float orthographicSize_ = 5.0f;
  float depth_ = 0.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.06f, 0.06f, 0.09f, 1.0f};
  int cullingMask_ = -1;
  float nearClip_ = 0.3f;
  float farClip_ = 1000.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};

  RenderListing listing_;
};

}  // namespace engine
