#include "game/hud/HeroCollectablesText.h"

#include <string>

#include "engine/render/ScreenText.h"
#include "game/core/Hero.h"
#include "game/core/NumberHelper.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// Room on the left of the count for the soul drawn beside it.
constexpr const char* kSoulTextIndent = "      ";

}  // namespace

void HeroCollectablesText::UpdateSoulText(Hero* hero) {
  if (!hero || !hero->ui || !hero->ui->collectablesText) return;
  engine::ScreenText* text = hero->ui->collectablesText->soulText.get();
  if (!text) return;
  text->SetText(std::string(kSoulTextIndent) + NumberHelper::NumberFormat(hero->souls) + " / " +
                NumberHelper::NumberFormat(hero->maxSouls));
}

void HeroCollectablesText::UpdateSizes() {}

}  // namespace game
