#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace game {

// The merchant price of an item a shop page lists, without the surcharge of rare goods: what
// the merchant asks for his ware, or the home price of the hero's item he would buy.
class MerchantValue : public engine::Behaviour {
  ENGINE_COMPONENT(MerchantValue)

 public:
  int32_t coins = 0;

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
