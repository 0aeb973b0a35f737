/*
 * Keeps a global flag that SetTrue raises and LateUpdate lowers once the timer is done. The
 * component is enabled and disabled together with the flag, so Awake switches it off until the
 * first SetTrue.
 */
#include "game/input/ControllerWasConnectedThisFrame.h"

#include "engine/core/Fields.h"

namespace game {

engine::Ref<ControllerWasConnectedThisFrame> ControllerWasConnectedThisFrame::Global;

bool ControllerWasConnectedThisFrame::IsTrue() {
  return Global && Global->isTrue;
}

void ControllerWasConnectedThisFrame::Awake() {
  Global = this;
  SetEnabled(false);
}

void ControllerWasConnectedThisFrame::SetTrue() {
  isTrue = true;
  SetEnabled(true);
  timer.SetNewDuration(kSeconds);
}

void ControllerWasConnectedThisFrame::LateUpdate() {
  if (!timer.IsDone()) return;
  isTrue = false;
  SetEnabled(false);
}

void ControllerWasConnectedThisFrame::DumpFields(engine::Fields& fields) const {
  fields.Add("isTrue", isTrue);
}

}  // namespace game
