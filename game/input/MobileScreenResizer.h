#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace game {

// Picks a phone's or TV's rendering resolution once at start-up: a fixed size on Fire TV,
// the size the player chose in the video options, half the native size on very large
// screens, and otherwise a step down from the native size, since drawing every native pixel
// costs more than the pictures gain.
class MobileScreenResizer : public engine::Behaviour {
  ENGINE_COMPONENT(MobileScreenResizer)

 public:
  static constexpr int kFireTvWidth = 1066;
  static constexpr int kFireTvHeight = 600;
  // Screens with more pixels than this are halved.
  static constexpr long long kHalvingPixels = 2074000;
  // The step-down list stops at the first height below this.
  static constexpr float kSmallestHeight = 500.0f;
  // The switch that puts the save files' object serializer into its reflection mode.
  static constexpr const char* kSerializerSwitch = "MONO_REFLECTION_SERIALIZER";

  // The native size first, then 0.9, 0.8 ... of it, ending before the first size whose
  // height is below minHeight. The menu's screen-size rows list the same sizes.
  static std::vector<engine::Vector2> StepDownSizes(float width, float height, float minHeight);

  void Awake() override;
};

}  // namespace game
