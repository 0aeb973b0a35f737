#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationSentence.h"

namespace game {

class Conversation;
class LevelCreator;
class TalkingPoint;

// Vuvozized, who brings the news of a newer version of the game to the town.
class Vuvozized : public engine::Behaviour {
  ENGINE_COMPONENT(Vuvozized)

 public:
  // Her colour in combat-log texts.
  static constexpr const char* fontColor = "#ab5d93";
  // The version holder's latest version before any news came.
  static constexpr int kNoVersionNews = -1;

  engine::Ref<Conversation> conversation;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<LevelCreator> levelCreator;

  void PrepareConversation();
  bool ClientIsOutdated() const;
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;

  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
