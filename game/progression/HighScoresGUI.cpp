#include "game/progression/HighScoresGUI.h"

#include "engine/core/GameObject.h"
#include "game/core/Hero.h"

namespace game {

int HighScoresGUI::rowToHighlight = -1;

void HighScoresGUI::ClearCache() {
  shownKittens = -1;
}

void HighScoresGUI::ShowHighScores(int kittensSacrificed, Hero* forHero) {
  shownKittens = kittensSacrificed;
  hero = forHero;
  gameObject()->SetActive(true);
}

void HighScoresGUI::UpdateCanvas() {}

}  // namespace game
