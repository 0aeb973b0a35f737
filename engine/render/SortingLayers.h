#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's sorting layers, back to front. Renderers name their layer; a name not in the
// table is reported once and drawn in "Default". "Default" is always a layer: when the table
// leaves it out, it goes first.
class SortingLayers {
 public:
  static void Set(std::vector<std::string> backToFront);
  static std::vector<std::string> names();
  // The layer's place in the table (0 is drawn first).
  static int IndexOf(std::string_view name);
};

}  // namespace engine
