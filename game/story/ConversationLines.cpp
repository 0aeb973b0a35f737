/*
 * Fills and empties the sentence list that a Conversation plays. Say and SayEnglish differ only in
 * the flag they pass to Append, which adds new lines behind those already there. TurnToHero and
 * AttachToLastLine change lines already in the list, so call them after the lines are added.
 */
#include "game/story/ConversationLines.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/story/Conversation.h"
#include "game/story/ExclamationMark.h"

namespace game::conversation_lines {
namespace {

void Append(Conversation& conversation, TalkingPoint* mouth, const std::vector<LineOf>& lines,
            bool localise) {
  for (const LineOf& line : lines) {
    // The words must not be null, as a std::string is built from them.
    conversation.sentences.push_back(
        Sentence(mouth, line.vocalPlays,
                 localise ? LanguageManager::GetString(line.words) : std::string(line.words)));
  }
}

}  // namespace

ConversationSentence Sentence(TalkingPoint* mouth, int vocalPlays, const std::string& words) {
  ConversationSentence sentence;
  sentence.talkingPoint = mouth;
  sentence.words = words;
  sentence.vocalPlays = vocalPlays;
  return sentence;
}

void Say(Conversation& conversation, TalkingPoint* mouth, const std::vector<LineOf>& lines) {
  Append(conversation, mouth, lines, true);
}

void SayEnglish(Conversation& conversation, TalkingPoint* mouth, const std::vector<LineOf>& lines) {
  Append(conversation, mouth, lines, false);
}

// Leaves nextSentence as it is; Conversation::EndTalk sets that back to 0.
void Reset(Conversation& conversation) {
  conversation.sentences.clear();
  if (conversation.exclamationMark) {
    engine::Object::Destroy(conversation.exclamationMark->gameObject());
    conversation.exclamationMark = nullptr;
  }
  conversation.hasBeenPlayed = false;
}

void TurnToHero(engine::Transform& speaker, Conversation* conversation, Hero* hero) {
  if (!hero) return;
  if (conversation) {
    for (ConversationSentence& line : conversation->sentences) {
      line.lookAtTarget = hero->gameObject();
    }
  }
  // A speaker at x 5 with the hero at 3 gets scale.x -1. With the hero level or to the right, the
  // scale stays as it was.
  if (hero->transform()->position().x < speaker.position().x) {
    engine::Vector3 scale = speaker.localScale();
    scale.x = -1.0f;
    speaker.SetLocalScale(scale);
  }
}

void AttachToLastLine(Conversation& conversation, ConversationEvent* event) {
  // A second call before another line is added replaces the first event.
  if (!conversation.sentences.empty()) conversation.sentences.back().conversationEvent = event;
}

}  // namespace game::conversation_lines
