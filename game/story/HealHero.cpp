#include "game/story/HealHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/Hero.h"
#include "game/core/PoolManager.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/MyUI.h"
#include "game/progression/Heart.h"

namespace game {
namespace {

// The heart is taken out of sight, so it never shows where the pool leaves it.
const engine::Vector3 kOutOfSight{-1000.0f, -1000.0f, 0.0f};

bool AchievementServicePresent(const MyUI* ui) {
  return (ui && ui->steamManager) || engine::GameObject::FindWithTag("LOCAL_ACHIEVEMENT_MANAGER");
}

}  // namespace

void HealHero::GiveSuperHeart(Hero* hero) {
  if (!hero) return;
  MyUI* ui = hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (AchievementServicePresent(ui) && !DevConsole::CheatsUsed(ui) && hero->health == 1 && ui &&
      ui->achievementHelper) {
    ui->achievementHelper->SendMessage("HealPlease");
  }
  PoolManager* pools = ui && ui->poolManager ? ui->poolManager.get() : PoolManager::Global.get();
  Heart* heart = pools ? pools->PutHeartAtPosition(kOutOfSight) : nullptr;
  if (!heart) return;
  if (heart->physicalCircleCollider) heart->physicalCircleCollider->SetEnabled(false);
  heart->isSuperHeart = true;
  heart->transform()->SetPosition(hero->transform()->position());
}

}  // namespace game
