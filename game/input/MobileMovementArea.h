#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

class Hero;
class MobileButtonArea;

// The touch movement zone of a hero playing on a touch screen: the lower-left part of the
// screen, up to half its width and three quarters of its height. In slider mode the finger's
// landing point is the reference and sliding far enough to one side walks that way; in static
// mode the reference is the centre of a fixed pair of arrows.
class MobileMovementArea : public engine::Behaviour {
  ENGINE_COMPONENT(MobileMovementArea)

 public:
  // The zone, as fractions of the screen.
  static constexpr float kZoneWidth = 0.5f;
  static constexpr float kZoneHeight = 0.75f;
  // Where the slider arrows rest, as a fraction of the width.
  static constexpr float kSliderRestX = 0.18f;

  // The live instance; the menu calls it when the mode changes.
  static engine::Ref<MobileMovementArea> Global;

  engine::Ref<Hero> hero;
  // The reference point, in pixels.
  engine::Vector2 previousTouchPosition;
  // Whether a finger in the zone holds the hero's walk left or right this frame.
  bool movingRight = false;
  bool movingLeft = false;
  // The slide that starts or reverses a walk, as a fraction of the width.
  float thumbRollThreshold = 0.05f;
  bool hasBeenTouched = false;
  engine::Ref<engine::RectTransform> movementTrianglesSlider;
  engine::Ref<engine::RectTransform> movementTrianglesStatic;
  engine::Ref<MobileButtonArea> mobileButtonArea;
  bool touchBeganWasValid = false;
  engine::Color staticMovementColorIdle;
  engine::Color staticMovementColorActive;
  engine::Ref<engine::UIImage> staticMovementArrowLeftImage;
  engine::Ref<engine::UIImage> staticMovementArrowRightImage;

  void ResetMovementTrianglesAnchoredPosition();
  void ActivateDesiredMovementTriangles();
  void OnMovementTypeChanged();

  // After the touch buttons, whose strip flags block a new slide, and before the hero.
  int ExecutionOrder() const override { return -1; }
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool enabledOnce_ = false;
  std::vector<int> landedAtSwitchOn_;
};

}  // namespace game
