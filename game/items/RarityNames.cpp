/*
 * Builds name IDs from a prefix, a rarity and an index. AddNamesByRarity fills the seven lists,
 * and GetRandomStringIDForName takes only a list's size, draws an index and builds the ID anew.
 * Both must therefore keep numbering from 0 through CreateStringToUse.
 */
#include "game/items/RarityNames.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/items/EquipmentAttributes.h"

namespace game {
namespace {

// The parts of the ID of an item whose rarity is outside 1 to 7.
constexpr const char* kUnknownPart = "x";

}  // namespace

const std::vector<std::string>* RarityNames::NamesFor(int rarity) const {
  switch (rarity) {
    case 1:
      return &names1;
    case 2:
      return &names2;
    case 3:
      return &names3;
    case 4:
      return &names4;
    case 5:
      return &names5;
    case 6:
      return &names6;
    case 7:
      return &names7;
    default:
      return nullptr;
  }
}

std::string RarityNames::GetRandomStringIDForName() const {
  if (stringIDPrefix.empty()) {
    engine::LogError("ERROR: stringIDPrefix for rarity name for " + name() + " has length of 0");
  }
  const auto* attributes = GetComponent<EquipmentAttributes>();
  // An item without attributes counts as rarity 0, for which NamesFor has no list, so its ID ends
  // in "_xx".
  const int rarity = attributes ? attributes->rarity : 0;
  const std::vector<std::string>* names = NamesFor(rarity);
  if (!names) return CreateStringToUse(stringIDPrefix, kUnknownPart, kUnknownPart);
  const int count = static_cast<int>(names->size());
  // An empty list still yields index 0: rarity 3 then ends in "_30".
  const int index = count > 0 ? engine::Random::Range(0, count) : 0;
  return CreateStringToUse(stringIDPrefix, std::to_string(rarity), std::to_string(index));
}

// Nothing separates the two parts: "Hat", "2" and "10" give "Hat_210".
std::string RarityNames::CreateStringToUse(const std::string& prefix, const std::string& part1,
                                           const std::string& part2) {
  return prefix + "_" + part1 + part2;
}

// Needs stringIDPrefix set beforehand, and appends, so a second call lengthens the lists. Counts
// of 5 and 3 give _10 to _14, then _20 to _22 and so on.
void RarityNames::AddNamesByRarity(int plainCount, int perRarity) {
  std::vector<std::string>* lists[] = {&names1, &names2, &names3, &names4,
                                       &names5, &names6, &names7};
  for (int rarity = 1; rarity <= 7; ++rarity) {
    const int count = rarity == 1 ? plainCount : perRarity;
    for (int i = 0; i < count; ++i) {
      lists[rarity - 1]->push_back(
          CreateStringToUse(stringIDPrefix, std::to_string(rarity), std::to_string(i)));
    }
  }
}

}  // namespace game
