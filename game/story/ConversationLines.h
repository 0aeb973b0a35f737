#pragma once

#include <string>
#include <vector>

#include "game/story/ConversationSentence.h"

namespace engine {
class Transform;
}

namespace game {

class Conversation;
class Hero;
class ConversationEvent;
class TalkingPoint;

// One line of a character's line builder: a string ID (or the game's own English text) and its
// voice blips.
struct LineOf {
  const char* words;
  int vocalPlays;
};

// The lines every character builds the same way: each speaks through the character's own
// mouth, with no look-at target and no event.
namespace conversation_lines {

// Every character's CreateSentence: a line through the mouth, with no look-at target or event.
ConversationSentence Sentence(TalkingPoint* mouth, int vocalPlays, const std::string& words);
// Appends the lines, their IDs looked up in the language file.
void Say(Conversation& conversation, TalkingPoint* mouth, const std::vector<LineOf>& lines);
// Appends lines whose text is the game's own English.
void SayEnglish(Conversation& conversation, TalkingPoint* mouth, const std::vector<LineOf>& lines);
// A character's ResetConversation: lines emptied, exclamation mark destroyed, not played yet.
void Reset(Conversation& conversation);
// The lady and her ghost at placement: every line already in the list looks at the hero, and
// the speaker faces left when the hero stands left of her.
void TurnToHero(engine::Transform& speaker, Conversation* conversation, Hero* hero);
// Hangs the event on the last line, if there is one.
void AttachToLastLine(Conversation& conversation, ConversationEvent* event);

}  // namespace conversation_lines
}  // namespace game
