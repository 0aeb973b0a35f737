#pragma once

#include <optional>

#include "game/core/OlderFileBuilder.h"
#include "game/input/HeroInput.h"

namespace game {

// Receives the bindings that an importer of the older generation's files read.
class HeroInputBuilder : public OlderFileBuilder<HeroInputBuilder> {
  ENGINE_COMPONENT(HeroInputBuilder)

 public:
  // Empty until an import has made a record.
  std::optional<HeroInput> heroInput;
};

}  // namespace game
