#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/WallClock.h"
#include "game/core/Tags.h"
#include "game/progression/LocalAchievement.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;
class LocalAchievementBanner;

// The game's own record of the achievements: stamps each with the time it is first earned,
// keeps the earned ones in the local achievements file and announces them with the banner.
class LocalAchievementManager : public engine::Behaviour {
  ENGINE_COMPONENT(LocalAchievementManager)

 public:
  static constexpr const char* kTag = tags::kLocalAchievementManager;

  engine::Ref<Hero> hero;
  // In the order the menu shows them.
  std::vector<LocalAchievement> achievements;
  // The banner's queue, oldest first.
  std::vector<LocalAchievement> achievementsToShow;
  engine::Ref<LocalAchievementBanner> banner;
  engine::Ref<engine::AudioSource> earnedSound;

  // Looked up on every call: the manager of the scene's tagged object, or none.
  static LocalAchievementManager* Get();

  void EarnAchievementWithTitle(std::string title);
  int GetNumberOfAchievementsEarned() const;

  // Unix seconds of a wall-clock date and time, and back.
  static double GetUnixTimestampFromDateTime(const engine::DateTime& when);
  static engine::DateTime GetDateTimeFromUnixTimestamp(double seconds);

  void Awake() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void WriteFile() const;
};

}  // namespace game
