#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"

namespace game {

class Hero;
class Merchant;

// The merchant's talk ends on his shop page of the talking hero's menu.
class ShowMerchantInventory : public ConversationEnding {
  ENGINE_COMPONENT(ShowMerchantInventory)

 public:
  engine::Ref<Hero> hero;
  engine::Ref<Merchant> merchant;

  void DoEnding() override;
};

}  // namespace game
