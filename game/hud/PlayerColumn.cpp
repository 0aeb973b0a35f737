#include "game/hud/PlayerColumn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Hero.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"

namespace game {

void PlayerColumn::Init(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (newHero->ui && newHero->ui->playerColumnManager) {
    PlayerColumnManager& manager = *newHero->ui->playerColumnManager;
    manager.columns.emplace_back(this);
    if (manager.container) transform()->SetParent(manager.container->transform(), false);
  }
  gameObject()->SetName("PlayerColumn" + std::to_string(newHero->player.number));
}

}  // namespace game
