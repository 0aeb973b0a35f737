#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationSentence.h"

namespace game {

class Conversation;
class Hero;
class PixelKittenBasket;
class TalkingPoint;

// Dozevezer, the kitten lady of the town, beside her basket of kittens.
class CatLady : public engine::Behaviour {
  ENGINE_COMPONENT(CatLady)

 public:
  // A full top row: nobody has sacrificed a kitten yet.
  static constexpr size_t kTopRowSize = 4;

  engine::Ref<Conversation> conversation;
  engine::Ref<Hero> hero;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<PixelKittenBasket> basket;

  // Fills her conversation before a talk.
  void PrepConvo();
  void ResetConversation();
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;

  void Awake() override;
};

}  // namespace game
