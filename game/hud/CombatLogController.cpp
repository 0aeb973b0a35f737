#include "game/hud/CombatLogController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogIconGroup.h"

namespace game {
namespace {

// Rows sit just in front of the log's backdrop.
constexpr float kRowZ = 1.0f;

void PlaceIcon(engine::ScreenTexture* icon, float y) {
  if (!icon) return;
  engine::Rect r = icon->pixelInset();
  r.y = y;
  icon->SetPixelInset(r);
}

}  // namespace

void CombatLogController::Start() {
  CombatLog* log = combatLog.get();
  if (!log) return;
  log->hero = Hero::GetHero();
  log->isLocked = false;
  if (!log->iconGroupPrefab) return;
  engine::Transform* container =
      log->iconGroupContainer ? log->iconGroupContainer->transform() : log->transform();
  for (int k = 1; k <= kIconRows; ++k) {
    engine::GameObject* row = engine::Instantiate(log->iconGroupPrefab.get(), container);
    if (!row) return;
    row->transform()->SetLocalPosition({0.0f, 0.0f, kRowZ});
    auto* group = row->GetComponent<CombatLogIconGroup>();
    if (!group) continue;
    const float y = kRowHeight * static_cast<float>(k);
    PlaceIcon(group->icon1.get(), y);
    PlaceIcon(group->icon2.get(), y);
    PlaceIcon(group->icon3.get(), y);
    log->iconGroups.emplace_back(group);
  }
}

}  // namespace game
