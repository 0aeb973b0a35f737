#include "game/hud/PlayerHud.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Hero.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHudManager.h"

namespace game {

void PlayerHud::Init(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  if (newHero->ui && newHero->ui->playerHudManager) {
    auto& huds = newHero->ui->playerHudManager->huds;
    if (std::find(huds.begin(), huds.end(), engine::Ref<PlayerHud>(this)) == huds.end()) {
      huds.emplace_back(this);
    }
  }
  gameObject()->SetName("Player" + std::to_string(newHero->player.number) + "HUD");
  newHero->interactionText = interactionText;
}

}  // namespace game
