#pragma once

#include <optional>
#include <vector>

#include "engine/storage/nrbf/Value.h"
#include "game/core/saves/OlderFileBuilder.h"
#include "game/input/HeroInput.h"

namespace game {

// Receives the bindings that an importer of the older generation's files read.
class HeroInputBuilder : public OlderFileBuilder<HeroInputBuilder> {
  ENGINE_COMPONENT(HeroInputBuilder)

 public:
  // Key code and pad name of each of the 17 bindings, the input type, the four inversions.
  static constexpr size_t kValueCount = 17 * 2 + 1 + 4;

  // Empty until an import has made a record.
  std::optional<HeroInput> heroInput;

  // Makes heroInput from the importer's values, in the bindings file's field order. A value of
  // the wrong kind, or a missing one, leaves that field at its empty default.
  void CreateNewHeroInput(const std::vector<engine::nrbf::Value>& values);
};

}  // namespace game
