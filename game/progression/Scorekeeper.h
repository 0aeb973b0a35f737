#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/saves/PrefKeys.h"

namespace game {

class Conversation;

// A townsman who greets by the time of day and recalls the best run's room.
class Scorekeeper : public engine::Behaviour {
  ENGINE_COMPONENT(Scorekeeper)

 public:
  static constexpr const char* kBestRoomPref = PrefKeys::highScoreRoomNumber.key;

  engine::Ref<Conversation> conversation;

  // The greeting, then the best room and the encouragement when one is stored.
  void PrepareConversation();
};

}  // namespace game
