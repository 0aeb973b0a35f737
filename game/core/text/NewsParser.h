#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// Fills the menu's tips and tricks with the game's built-in tips, once per game scene.
class NewsParser : public engine::Behaviour {
  ENGINE_COMPONENT(NewsParser)

 public:
  engine::Ref<Hero> hero;
  bool newsHasBeenStarted = false;

  void Init(Hero* newHero);
  // One tip's row, its texts from "Tip_" + the partial ID + "_Title" and "_Description".
  void CreateNewsItemFromPartialStringID(const std::string& partialId, const std::string& newsId);
};

}  // namespace game
