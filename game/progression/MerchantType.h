#pragma once

namespace game {

// Which shop a merchant keeps.
enum class MerchantType {
  Home = 1,
  // Locked in a room's wall; sells at half price.
  Jail = 2,
};

}  // namespace game
