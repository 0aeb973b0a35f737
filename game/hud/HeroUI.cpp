/*
 * Resolves a hero, null included, to a UI root or a menu; both lookups can yield null, so callers
 * must check.
 */
#include "game/hud/HeroUI.h"

#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"

namespace game {

MyUI* UIOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
}

MyUI* UIOf(const Hero& hero) {
  return UIOf(&hero);
}

MassiveGui* MenuOf(const Hero* hero) {
  return hero && hero->ui ? hero->ui->massiveGui.get() : nullptr;
}

}  // namespace game
