#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

// The flag a hero fetches for the lady.
class FlagBanner : public engine::Behaviour {
  ENGINE_COMPONENT(FlagBanner)

 public:
  engine::Ref<Hero> hero;
  // Set when the lady takes the flag back.
  bool hasBeenTurnedIn = false;
  // How many times picking the flag up brought the room's monsters back.
  int respawnsTriggered = 0;

  void Init(Hero* newHero);
  // Raises monsters again at the corpses of the current room.
  static void RespawnMobs(Hero* forHero);
};

}  // namespace game
