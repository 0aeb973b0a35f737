/*
 * Prepares the talk with the keeper of challenges: it fills three sentences, hands the hero to the
 * menu, refreshes the challenge texts and totals, and then has the menu build its rows.
 */
#include "game/progression/ChallengeKeeper.h"

#include "engine/time/WallClock.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/progression/ChallengeManager.h"
#include "game/story/Conversation.h"

namespace game {
namespace {

// Morning runs from 6 to 11 o'clock, afternoon from 12 to 16; the rest is evening.
constexpr int kMorningFrom = 6;
constexpr int kAfternoonFrom = 12;
constexpr int kEveningFrom = 17;
constexpr size_t kLines = 3;

// Each range includes its first hour and excludes its last: 11 is morning, 12 afternoon, 17
// evening. Hours 0 to 5 fall through to evening.
const char* GreetingFor(int hour) {
  if (hour >= kMorningFrom && hour < kAfternoonFrom) return "Samuel_GoodMorningSir";
  if (hour >= kAfternoonFrom && hour < kEveningFrom) return "Samuel_GoodAfternoonSir";
  return "Samuel_GoodEveningSir";
}

}  // namespace

void ChallengeKeeper::PrepareConversation(Hero* newHero) {
  if (conversation) {
    std::vector<ConversationSentence>& lines = conversation->sentences;
    // Only grows the list, so the indices below are valid and sentences past the third stay.
    if (lines.size() < kLines) lines.resize(kLines);
    lines[0].words = LanguageManager::GetString(GreetingFor(engine::WallClock::Now().hour));
    lines[1].words = LanguageManager::GetString("Samuel_CareToParticipateInAChallenge");
    lines[2].words = LanguageManager::GetString("Samuel_TakeYourPick") + "  " +
                     LanguageManager::GetString("Samuel_BestOfLuck");
  }
  hero = newHero;
  MassiveGui* menu = MenuOf(newHero);
  if (menu) menu->hero = newHero;
  // Without a manager the texts and totals are left alone, but the rows are still built.
  if (ChallengeManager* manager = ChallengeManager::Get()) {
    manager->ReapplyLanguageStrings();
    manager->UpdateBreadcrumbs(newHero);
  }
  // The rows show the bests and the texts just read.
  if (menu) menu->CreateChallengeItems();
}

}  // namespace game
