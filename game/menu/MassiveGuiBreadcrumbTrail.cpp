/*
 * Builds the path line by writing the current page's name, then reading it back and putting each
 * ancestor's name in front, so PrependParentName needs text to be filled first.
 */
#include "game/menu/MassiveGuiBreadcrumbTrail.h"

#include <string>

#include "engine/render/ScreenText.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"

namespace game {
namespace {

constexpr const char* kArrow = " \u2192 ";

}  // namespace

void MassiveGuiBreadcrumbTrail::UpdateText() {
  MassiveGui* menu = massiveGui.get();
  MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  if (!text || !category) return;
  text->SetText(category->breadcrumbName);
  PrependParentName(category);
}

void MassiveGuiBreadcrumbTrail::PrependParentName(MassiveGuiCategory* catJustDone) {
  // Walked as a loop; the guard stops a page that was made its own ancestor.
  std::string trail = text->text();
  int depth = 0;
  for (MassiveGuiCategory* up = catJustDone ? catJustDone->parentCategory.get() : nullptr;
       up && depth < 64; up = up->parentCategory.get(), ++depth) {
    trail = up->breadcrumbName + kArrow + trail;
  }
  const GameInfo* info = GameInfo::global.get();
  const Hero* hero = massiveGui ? massiveGui->hero.get() : nullptr;
  if (info && info->heroes.size() > 1 && hero) {
    // Player numbers start at 1 and names at index 0, so player 2 reads index 1. A number of 0
    // wraps to a huge size_t and fails the bounds check, leaving the trail without a name.
    const size_t at = static_cast<size_t>(hero->player.number - 1);
    if (at < info->playerNames.size()) trail = info->playerNames[at] + kArrow + trail;
  }
  text->SetText(trail);
}

}  // namespace game
