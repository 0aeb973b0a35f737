/*
 * Opens, lays out and closes the columns screen. ShowColumns sets the time scale to 0 and turns
 * the container on, LateUpdate recentres the row and checks readiness, and HideColumns sets the
 * time scale to 1 again. The columns list is shared with PlayerColumn::Init, which appends to it.
 */
#include "game/hud/PlayerColumnManager.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumn.h"

namespace game {

void PlayerColumnManager::ShowColumns(Hero* newHero) {
  hero = newHero;
  TimeScaleHelper::SetTimeScale(0.0f);
  for (const engine::Ref<PlayerColumn>& column : columns) {
    if (!column) continue;
    column->SetReadyState(true, column->ReadyOption());
    column->shownAt_ = engine::Time::unscaledTime();
    // Each player starts on the ready row, one press from handing the game back.
    column->ShowChoices();
  }
  const int opener = newHero ? newHero->player.number : 0;
  if (opener >= 1 && static_cast<size_t>(opener) <= columns.size()) {
    if (PlayerColumn* own = columns[static_cast<size_t>(opener - 1)].get()) {
      // The other columns were marked ready above, so at first the screen waits only for the
      // player who opened it.
      own->SetReadyState(false, own->ReadyOption());
    }
  }
  if (container) container->SetActive(true);
  SetEnabled(true);
  UpdateColumnPositions();
}

void PlayerColumnManager::HideColumns() {
  TimeScaleHelper::SetTimeScale(1.0f);
  if (container) container->SetActive(false);
  SetEnabled(false);
}

bool PlayerColumnManager::IsShown() const {
  return enabled() && container && container->activeSelf();
}

void PlayerColumnManager::UpdateColumnPositions() {
  const float screen = engine::ScreenElement::ScreenSize().x;
  if (screen <= 0.0f || columns.empty() || !columns[0] || !columns[0]->background) return;
  const float w = columns[0]->background->GetScreenRect().width;
  const float n = static_cast<float>(columns.size());
  // On a screen 1280 wide, two columns of 200 take 412 with their gap, so the row starts at 640 -
  // 206 = 434 and the second column stands at 646.
  const float left = std::nearbyint(screen * 0.5f - (n * w + (n - 1.0f) * kGap) * 0.5f);
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!columns[i]) continue;
    engine::Transform* t = columns[i]->transform();
    const engine::Vector3 p = t->localPosition();
    const float x = left + static_cast<float>(i) * (w + kGap);
    // The local x is a fraction of the screen width: pixel 434 of 1280 becomes about 0.339.
    t->SetLocalPosition({x / screen, p.y, p.z});
  }
}

void PlayerColumnManager::LateUpdate() {
  if (!container || !container->activeSelf()) return;
  UpdateColumnPositions();
  const GameInfo* info = hero && hero->ui ? hero->ui->gameInfo.get() : nullptr;
  // While columns and heroes differ in number, the columns present can't close the screen by
  // themselves.
  if (!info || columns.size() != info->heroes.size()) return;
  for (const engine::Ref<PlayerColumn>& column : columns) {
    if (!column || !column->isReady) return;
  }
  HideColumns();
}

}  // namespace game
