#pragma once

#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"

namespace game {

class Hero;
class Punisher;

// The punisher's talk ends on his page of the menu.
class ShowPunishments : public ConversationEnding {
  ENGINE_COMPONENT(ShowPunishments)

 public:
  // Resolved once, then kept.
  engine::Ref<Hero> hero;
  engine::Ref<Punisher> punisher;

  void DoEnding() override;
};

}  // namespace game
