#include "game/hud/CombatLog.h"

#include "engine/time/Time.h"
#include "game/core/Hero.h"

namespace game {

CombatLogEvent* CombatLog::AddEntry(const std::string& description) {
  if (isLocked) return nullptr;
  CombatLogEvent event;
  event.description = description;
  event.time = engine::Time::timeSinceLevelLoad();
  if (hero) event.time += hero->timeElapsedFromPreviousSavedGame;
  events.push_back(std::move(event));
  TruncateEntries();
  return &events.back();
}

CombatLogEvent* CombatLog::AddEntryWithTextures(const std::string& description,
                                                const engine::Sprite& texture1,
                                                const engine::Sprite&, const engine::Sprite&) {
  CombatLogEvent* event = AddEntry(description);
  if (!event) return nullptr;
  event->texture1 = texture1;
  event->texture2.reset();
  event->texture3.reset();
  return event;
}

void CombatLog::TruncateEntries() {
  if (events.size() > kMaxEvents) events.erase(events.begin());
}

std::string CombatLog::GetLastEntry() const {
  return events.empty() ? std::string() : events.back().description;
}

}  // namespace game
