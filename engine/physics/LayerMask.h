#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as a 32-bit mask (bit n: layer n), with the layer names of the running engine.
// Layers 0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water and 5 UI are named from the
// start; the game names the rest from its layer table.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }

  // The mask of the named layers; unknown names are logged and left out.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view layerName);
  // "" for an unnamed layer.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
