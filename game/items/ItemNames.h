#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

// Made-up item names from a word list, one word a line (the old item design's; the UI root
// still carries it).
class ItemNames : public engine::Behaviour {
  ENGINE_COMPONENT(ItemNames)

 public:
  // The word list's resource path.
  std::string inputFile;
  // Lower case, each once.
  std::vector<std::string> words;

  void Awake() override;
  // Two different words run together, the first letter upper case; empty when the list has
  // fewer than two different words.
  std::string CreateWordForItem() const;
};

}  // namespace game
