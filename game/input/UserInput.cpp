#include "game/input/UserInput.h"

#include "engine/input/Input.h"
#include "game/core/hero/Hero.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"

namespace game {

float UserInput::Wheel() {
  return engine::Input::GetAxis("Mouse ScrollWheel");
}

// The action is asked first: a wheel notch in the same frame as the press counts once.
bool UserInput::CycleWeaponUp(Hero* hero) {
  if (HeroInput::GetActionDown(MimAction::PrevItem, hero)) return true;
  return hero && hero->CanUseKeyboard() && Wheel() > 0.0f;
}

bool UserInput::CycleWeaponDown(Hero* hero) {
  if (HeroInput::GetActionDown(MimAction::NextItem, hero)) return true;
  return hero && hero->CanUseKeyboard() && Wheel() < 0.0f;
}

}  // namespace game
