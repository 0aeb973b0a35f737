/*
 * Fills a conversation with lines chosen by comparing the running version with the latest known
 * one. Each enabling rebuilds the sentences from the level creator's version checker, so the talk
 * reflects what is known at that moment. The outcome also sets whether the conversation is
 * important.
 */
#include "game/story/Vuvozized.h"

#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/LevelCreator.h"
#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"

namespace game {
namespace {

const VersionChecker* VersionsOf(const LevelCreator* lc) {
  return lc ? lc->versionChecker.get() : nullptr;
}

// Fills in every %NUMBER% of the localized string.
std::string WithNumber(const char* stringId, int number) {
  return ReplaceAll(LanguageManager::GetString(stringId), "%NUMBER%", std::to_string(number));
}

}  // namespace

void Vuvozized::Awake() {
  levelCreator = LevelCreator::GetLevelCreator();
}

void Vuvozized::OnEnable() {
  // Awake must have stored the level creator by now; without it, the talk falls back to the line
  // for no version news.
  PrepareConversation();
}

bool Vuvozized::ClientIsOutdated() const {
  const VersionChecker* versions = VersionsOf(levelCreator.get());
  // Being outdated implies that a version checker exists, which PrepareConversation relies on when
  // it reads both numbers.
  return versions && versions->thisVersion < versions->latestVersion;
}

void Vuvozized::PrepareConversation() {
  if (!conversation) return;
  // Emptied first, or each enabling would add another set of lines to the last.
  conversation->sentences.clear();
  const VersionChecker* versions = VersionsOf(levelCreator.get());
  TalkingPoint* mouth = talkingPoint.get();
  if (ClientIsOutdated()) {
    conversation_lines::Say(
        *conversation, mouth,
        {{"Vuvozized_ANewVersionIsAvailable", 5}, {"Vuvozized_ButDontTellHerThat", 5}});
    // Both numbers go into one sentence: with versions 12 and 15, the first text gets 12 and the
    // second 15.
    conversation->sentences.push_back(CreateSentence(
        5, WithNumber("Vuvozized_YoureUsingVersionX", versions->thisVersion) + "  " +
               WithNumber("Vuvozized_VersionXHasBeenReleased", versions->latestVersion)));
    conversation_lines::Say(*conversation, mouth, {{"Vuvozized_AnywayPleaseVisit", 5}});
    conversation->isImportant = true;
  } else if (!versions || versions->latestVersion == kNoVersionNews) {
    conversation_lines::Say(*conversation, mouth, {{"Vuvozized_IWishThisDungeon", 5}});
    conversation->isImportant = false;
  } else {
    // Reached only when there is news and this version is not behind, such as 15 against 15.
    conversation_lines::Say(*conversation, mouth,
                            {{"Vuvozized_CellularReceptionIsntGreat", 5},
                             {"Vuvozized_AccordingToMyFeed", 7},
                             {"Vuvozized_IWillLetYouKnow", 6}});
    conversation->isImportant = false;
  }
  // Called after the branches, once isImportant holds this round's value.
  conversation->CheckForImportance();
}

ConversationSentence Vuvozized::CreateSentence(int vocalPlays, const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

}  // namespace game
