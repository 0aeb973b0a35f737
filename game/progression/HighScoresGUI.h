#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScreenText;
}  // namespace engine

namespace game {

class Hero;

// The high-score panel.
class HighScoresGUI : public engine::Behaviour {
  ENGINE_COMPONENT(HighScoresGUI)

 public:
  // The 1-based rank of the score just saved, -1 when it made no list.
  static int rowToHighlight;

  engine::Ref<Hero> hero;
  engine::Ref<engine::ScreenText> quickRestart;
  engine::Ref<engine::ScreenText> quickRestartShadow;
  engine::Ref<engine::GameObject> mobileQuickRestart;
  // The kittens count of the list on show, -1 before any.
  int shownKittens = -1;

  void ClearCache();
  void ShowHighScores(int kittensSacrificed, Hero* forHero);
  void UpdateCanvas();
};

}  // namespace game
