#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/hud/CombatLogEvent.h"

namespace game {

class Hero;

// The scrolling log of what happened in the run.
class CombatLog : public engine::Behaviour {
  ENGINE_COMPONENT(CombatLog)

 public:
  static constexpr size_t kMaxEvents = 50;

  // Oldest first.
  std::vector<CombatLogEvent> events;
  // Hero 1: its saved-run time offset stamps the lines.
  engine::Ref<Hero> hero;
  // While set, no line is added.
  bool isLocked = false;

  engine::Sprite heartTexture;
  engine::Sprite plusTexture;
  engine::Sprite wallTexture;

  // The new line, or none while the log is locked. Pointers stay valid until the next add.
  CombatLogEvent* AddEntry(const std::string& description);
  // Only the first icon is kept.
  CombatLogEvent* AddEntryWithTextures(const std::string& description,
                                       const engine::Sprite& texture1,
                                       const engine::Sprite& texture2,
                                       const engine::Sprite& texture3);
  void TruncateEntries();
  std::string GetLastEntry() const;
};

}  // namespace game
