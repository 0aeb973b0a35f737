#include "game/hud/BigBlackScreenOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Hero.h"

namespace game {

void BigBlackScreenOverlay::ShowOverlay() {
  ssh = SmoothStepHelper::CreateWithDuration(FadeDuration());
  state = BigBlackScreenOverlayState::ShowingOverlay;
  gameObject()->SetActive(true);
}

void BigBlackScreenOverlay::HideOverlay(Hero* newHero) {
  if (engine::GameObject::FindWithTag("QUICK_RESTART")) {
    engine::Log("Not hiding black overlay because we just initiated a quick restart");
    return;
  }
  ssh = SmoothStepHelper::CreateWithDuration(FadeDuration());
  state = BigBlackScreenOverlayState::HidingOverlay;
  hero = newHero;
  gameObject()->SetActive(true);
}

void BigBlackScreenOverlay::Update() {
  // A show holds black until the next hide; a hide clears the overlay away when it is done.
  if (state == BigBlackScreenOverlayState::HidingOverlay && ssh.IsDone()) {
    gameObject()->SetActive(false);
  }
}

}  // namespace game
