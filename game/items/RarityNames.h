#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// Picks an item's name string ID by its rarity: prefix + "_" + rarity + a drawn index.
class RarityNames : public engine::Behaviour {
  ENGINE_COMPONENT(RarityNames)

 public:
  std::string stringIDPrefix;
  // Used by the menu when the item itself has no flavour text.
  std::string flavourString;
  std::string flavourStringID;
  // One list per rarity; only their counts are read.
  std::vector<std::string> names1;
  std::vector<std::string> names2;
  std::vector<std::string> names3;
  std::vector<std::string> names4;
  std::vector<std::string> names5;
  std::vector<std::string> names6;
  std::vector<std::string> names7;
  // Played when the item is equipped from a menu row.
  engine::Ref<engine::AudioSource> equipSound;

  // Reads the rarity of the item's EquipmentAttributes.
  std::string GetRandomStringIDForName() const;
  static std::string CreateStringToUse(const std::string& prefix, const std::string& part1,
                                       const std::string& part2);
  // Fills the lists with the IDs prefix_<rarity><index>: plainCount names for rarity 1 and
  // perRarity for each rarity above it, the way the language files number them.
  void AddNamesByRarity(int plainCount, int perRarity);

 private:
  const std::vector<std::string>* NamesFor(int rarity) const;
};

}  // namespace game
