/*
 * Fills an existing conversation with a greeting chosen by the wall clock's hour and, when a best
 * room is stored, two lines about it. Sentences are added where missing but not removed, so
 * without a best room any further sentences keep their words.
 */
#include "game/progression/Scorekeeper.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/story/Conversation.h"

namespace game {

namespace {

const char* PartOfDay(int hour) {
  if (hour >= 6 && hour <= 11) return "morning";
  if (hour >= 12 && hour <= 17) return "afternoon";
  // Hours 18 to 23 and 0 to 5 both end here.
  return "evening";
}

}  // namespace

void Scorekeeper::PrepareConversation() {
  if (!conversation) return;
  std::vector<ConversationSentence>& lines = conversation->sentences;
  const auto line = [&](size_t i) -> std::string& {
    // Further lines are spoken from the first line's place.
    while (lines.size() <= i) {
      ConversationSentence next;
      if (!lines.empty()) next.talkingPoint = lines.front().talkingPoint;
      lines.push_back(next);
    }
    // The reference holds only until the list grows again, so use it before asking for another
    // line.
    return lines[i].words;
  };
  line(0) = std::string("Good ") + PartOfDay(engine::WallClock::Now().hour) + ", sir.";
  const int bestRoom = engine::PlayerPrefs::GetInt(kBestRoomPref, 0);
  if (bestRoom != 0) {
    line(1) = "On your best run, you reached Room " + std::to_string(bestRoom) + ".";
    line(2) = "I bet you can go even farther.  Keep trying!";
  }
}

}  // namespace game
