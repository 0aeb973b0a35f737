#pragma once

namespace game {

class Hero;

// The achievements for holding or wearing an item of the three highest rarities.
struct RarityAchievement {
  // The messages for rarity 7, 6 and 5, in that order.
  const char* otherworldly;
  const char* mythical;
  const char* legendary;

  // Sends the message of the rarity to the UI's achievement receiver when the hero may earn
  // achievements; lower rarities send nothing.
  void Send(const Hero& hero, int rarity) const;
};

}  // namespace game
