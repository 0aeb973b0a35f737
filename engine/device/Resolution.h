#pragma once

namespace engine {

// A screen mode in pixels.
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;

  bool operator==(const Resolution&) const = default;
};

}  // namespace engine
