#include "game/dungeon/LevelSwitcher.h"

#include "engine/core/Fields.h"
#include "game/dungeon/LevelCreator.h"

namespace game {

void LevelSwitcher::Switch(engine::GameObject* leaving, engine::GameObject* entering) {
  entering_ = entering;
  phase_ = Phase::Leaving;
  if (leaving) pieces_.BeginOff(*leaving);
  SetEnabled(true);
  Continue();
}

void LevelSwitcher::Update() {
  Continue();
}

void LevelSwitcher::Continue() {
  LevelCreator* lc = GetComponent<LevelCreator>();
  if (!lc) return;
  switch (phase_) {
    case Phase::Idle:
      SetEnabled(false);
      return;
    case Phase::Leaving:
      if (!pieces_.Continue(lc->switchComponentsPerFrame)) return;
      phase_ = Phase::Entering;
      lc->EnterSwitchedLevel();
      if (entering_) pieces_.BeginOn(*entering_);
      // The last pieces of the room left went this frame; the first of the room entered wait
      // for the next.
      return;
    case Phase::Entering:
      if (pieces_.Continue(lc->switchComponentsPerFrame)) phase_ = Phase::Whole;
      return;
    case Phase::Whole:
      // A frame after the last share, so the reveal's frame carries none of it.
      phase_ = Phase::Idle;
      entering_ = nullptr;
      SetEnabled(false);
      lc->FinishSwitchLevel();
      return;
  }
}

void LevelSwitcher::DumpFields(engine::Fields& fields) const {
  fields.Add("phase", static_cast<int>(phase_));
  fields.Add("piecesLeft", static_cast<int>(pieces_.piecesLeft()));
}

}  // namespace game
