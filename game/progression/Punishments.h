#pragma once

namespace game {

// The handicaps a player can choose for a run.
class Punishments {
 public:
  // Whether punishments are switched on for the run at all.
  bool punishmentsEnabled = false;
  bool enemiesDealDoubleDamage = false;
  bool resistancesAreNulled = false;

  bool EnemiesDealDoubleDamage() const { return punishmentsEnabled && enemiesDealDoubleDamage; }
  bool ResistancesAreNulled() const { return punishmentsEnabled && resistancesAreNulled; }
};

}  // namespace game
