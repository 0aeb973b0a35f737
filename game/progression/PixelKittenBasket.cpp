#include "game/progression/PixelKittenBasket.h"

namespace game {

void PixelKittenBasket::SacrificeAKitten() {}

}  // namespace game
