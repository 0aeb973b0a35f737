#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "game/core/Tags.h"

namespace game {

// The device's own screen size, read before anything changes it, and whether the start-up
// resolution was halved. The menu's screen-size rows list steps down from this size. Its
// object is tagged "ScreenSizeInfo" and survives scene loads.
class ScreenSizeInfo : public engine::Behaviour {
  ENGINE_COMPONENT(ScreenSizeInfo)

 public:
  static constexpr const char* kTag = tags::kScreenSizeInfo;

  static int32_t mobileScreenMaxWidth;
  static int32_t mobileScreenMaxHeight;
  static bool mobileScreenHasBeenHalved;

  void Awake() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

  // Sent by the screen resizer when it halves a very large screen.
  void SetMobileScreenHasBeenHalvedToTrue();
};

}  // namespace game
