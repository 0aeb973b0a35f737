#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace game {

class CameraContainer;
class Hero;
class MyUI;

// The camera zoom of a lone stealthed hero near monsters, on the camera rig: in while he
// stalks, out again when he leaves them or stabs, from a closer start after a backstab.
// Enabled only while a zoom runs.
class StealthKillZoom : public engine::Behaviour {
  ENGINE_COMPONENT(StealthKillZoom)

 public:
  static constexpr float kZoomInDuration = 1.5f;
  static constexpr float kZoomOutDuration = 2.5f;

  engine::Ref<CameraContainer> cameraContainer;
  SmoothStepHelper ssh;
  float startingSize = 0.0f;
  bool zoomingIn = false;
  engine::Ref<MyUI> ui;
  float zoomedInCameraSize = 0.0f;
  float justBackstabbedCameraSize = 0.0f;

  // The zoom of the camera rig that shows `hero`; none without a UI.
  static StealthKillZoom* Of(const Hero& hero);
  void Zoom(bool zoomIn);
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
