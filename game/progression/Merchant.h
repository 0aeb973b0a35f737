#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/progression/MerchantType.h"

namespace game {

class Hero;

// The merchant of the home town (and the jailed one).
class Merchant : public engine::Behaviour {
  ENGINE_COMPONENT(Merchant)

 public:
  // Set when the stock must be made again the next time the merchant is switched on.
  bool needToReinit = false;
  MerchantType type = MerchantType::Home;
  // The customer: the hero who last talked to him.
  engine::Ref<Hero> hero;

  // Fills the stock and the shop menu for his kind of shop.
  void InitWithType(MerchantType newType, Hero* newHero);
};

}  // namespace game
