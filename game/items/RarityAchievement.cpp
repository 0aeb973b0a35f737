/*
 * Picks one of three messages by exact rarity and passes it on if the hero may earn achievements
 * and the UI has a receiver.
 */
#include "game/items/RarityAchievement.h"

#include "engine/core/GameObject.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"

namespace game {

void RarityAchievement::Send(const Hero& hero, int rarity) const {
  const char* message = rarity == 7   ? otherworldly
                        : rarity == 6 ? mythical
                        : rarity == 5 ? legendary
                                      : nullptr;
  // A rarity such as 4 or 8 has no message and ends here.
  if (!message || !hero.CanSubmitAchievements()) return;
  if (hero.ui && hero.ui->achievementHelper) hero.ui->achievementHelper->SendMessage(message);
}

}  // namespace game
