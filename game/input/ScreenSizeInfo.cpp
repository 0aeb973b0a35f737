/*
 * Keeps the screen size measured at wake-up, and whether it was halved, in static fields shared by
 * all instances. Awake has to run before the halving is reported, because it clears that flag.
 */
#include "game/input/ScreenSizeInfo.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

namespace game {

int32_t ScreenSizeInfo::mobileScreenMaxWidth = 0;
int32_t ScreenSizeInfo::mobileScreenMaxHeight = 0;
bool ScreenSizeInfo::mobileScreenHasBeenHalved = false;

void ScreenSizeInfo::Awake() {
  // Keeps the object alive across scene loads.
  engine::Object::DontDestroyOnLoad(gameObject());
  mobileScreenMaxWidth = engine::Screen::width();
  mobileScreenMaxHeight = engine::Screen::height();
  // A new start measures afresh; only this start's resizer may report a halving.
  mobileScreenHasBeenHalved = false;
}

void ScreenSizeInfo::SetMobileScreenHasBeenHalvedToTrue() {
  mobileScreenHasBeenHalved = true;
}

// Lets SendMessage find the method by its text name, which must match the string the resizer
// sends. The table is built once, on the first call.
const engine::MethodTable& ScreenSizeInfo::Methods() const {
  static const engine::MethodTable table{engine::Method(
      "SetMobileScreenHasBeenHalvedToTrue", &ScreenSizeInfo::SetMobileScreenHasBeenHalvedToTrue)};
  return table;
}

void ScreenSizeInfo::DumpFields(engine::Fields& fields) const {
  fields.Add("mobileScreenMaxWidth", mobileScreenMaxWidth);
  fields.Add("mobileScreenMaxHeight", mobileScreenMaxHeight);
  fields.Add("mobileScreenHasBeenHalved", mobileScreenHasBeenHalved);
}

}  // namespace game
