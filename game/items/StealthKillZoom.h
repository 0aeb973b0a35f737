#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class CameraContainer;
class MyUI;

// The camera zoom of a stealth kill, on the camera rig: in while a lone stealthed hero closes
// on monsters, out again afterwards, from closer in right after a backstab. On only while a
// zoom runs.
class StealthKillZoom : public engine::Behaviour {
  ENGINE_COMPONENT(StealthKillZoom)

 public:
  static constexpr float kZoomInSeconds = 1.5f;
  static constexpr float kZoomOutSeconds = 2.5f;

  engine::Ref<CameraContainer> cameraContainer;
  SmoothStepHelper ssh;
  float startingSize = 0.0f;
  bool zoomingIn = false;
  engine::Ref<MyUI> ui;
  float zoomedInCameraSize = 0.0f;
  float justBackstabbedCameraSize = 0.0f;

  // Starts a zoom in or out from where the view is now.
  void Zoom(bool zoomIn);

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
