#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class Hero;
class StealthKillZoom;

// The camera rig: every camera of the game scene hangs under it and is moved and zoomed with
// it. With one hero it eases after a target point the hero carries; in co-op it frames the
// whole party above the HUD strip, zooming out until everybody is well inside the screen.
class CameraContainer : public engine::Behaviour {
  ENGINE_COMPONENT(CameraContainer)

 public:
  // How fast the rig catches up with its aim, and the co-op zoom with its size, per second.
  static constexpr float kFollowRate = 2.5f;
  static constexpr float kCoopZoomRate = 0.75f;
  // The central box of the screen every co-op hero must stand in, as fractions of it.
  static constexpr float kCoopBoxMin = 0.15f;
  static constexpr float kCoopBoxMax = 0.85f;
  // Pixels kept clear above the co-op HUD strip.
  static constexpr float kHudMargin = 10.0f;
  // The co-op zoom search gives up after this many one-unit steps (chosen: far more than
  // any room needs, so a hero who fell out of the world cannot hang the frame).
  static constexpr int kMaxCoopZoomSteps = 200;

  // The point the rig follows in single player: a child of the hero, or of a positioner's
  // target while the hero stands in one.
  engine::Ref<engine::GameObject> target;
  engine::Ref<Hero> hero;
  // Every camera the rig sizes together; the first is the reference for screen positions.
  std::vector<engine::Ref<engine::Camera>> cameras;
  engine::Ref<StealthKillZoom> stealthKillZoom;
  float targetSize = 0.0f;
  float coopTargetSize = 0.0f;
  float iPhoneTargetSize = 0.0f;
  float iPadTargetSize = 0.0f;

  // The rig on the object tagged "CameraContainer", or none.
  static CameraContainer* GetCameraContainer();

  void SetSize(float size);
  // A short fading jolt of the view, through the hero's ScreenIsShaking.
  void ShakeScreen();
  // Puts the rig straight onto its target, with no easing: after a teleport or a room change.
  void JumpToTarget();

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  engine::Camera* ReferenceCamera() const;
  void SetCameraSizes(float size);
  void FollowTarget();
  void FramePartyInCoop(const std::vector<engine::Ref<Hero>>& heroes);
  bool SomeHeroIsOutsideTheBox(const std::vector<engine::Ref<Hero>>& heroes) const;
};

}  // namespace game
