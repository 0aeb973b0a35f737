#include "game/progression/Merchant.h"

#include "game/core/Hero.h"

namespace game {

void Merchant::InitWithType(MerchantType newType, Hero* newHero) {
  type = newType;
  hero = newHero;
}

}  // namespace game
