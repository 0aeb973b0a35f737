/*
 * Keeps the list of achievements and its local file in step. Awake copies the saved times onto the
 * matching entries; EarnAchievementWithTitle stamps an entry, saves the whole earned set, queues a
 * copy for the banner and plays the sound. An entry's timeAchieved is its only earned mark, so the
 * count, the file and the dump all follow from it.
 */
#include "game/progression/LocalAchievementManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/progression/LocalAchievementBanner.h"
#include "game/progression/SavedLocalAchievements.h"

namespace game {

LocalAchievementManager* LocalAchievementManager::Get() {
  engine::GameObject* go = engine::GameObject::FindWithTag(kTag);
  return go ? go->GetComponent<LocalAchievementManager>() : nullptr;
}

// Registers the earning call under its name, so that it can also be reached through the method
// table.
const engine::MethodTable& LocalAchievementManager::Methods() const {
  static const engine::MethodTable table{engine::Method(
      "EarnAchievementWithTitle", &LocalAchievementManager::EarnAchievementWithTitle)};
  return table;
}

// Entries are matched by exact title. A saved title absent from the list is ignored and, as
// WriteFile goes through the list only, is left out of the next write.
void LocalAchievementManager::Awake() {
  const SavedLocalAchievements saved = FileLoader::GetSavedLocalAchievements();
  for (const SavedLocalAchievement& entry : saved.earnedAchievements) {
    auto it = std::find_if(achievements.begin(), achievements.end(),
                           [&](const LocalAchievement& a) { return a.title == entry.title; });
    if (it != achievements.end()) it->timeAchieved = entry.timeAchieved;
  }
}

double LocalAchievementManager::GetUnixTimestampFromDateTime(const engine::DateTime& when) {
  return static_cast<double>(when.unixSeconds);
}

engine::DateTime LocalAchievementManager::GetDateTimeFromUnixTimestamp(double seconds) {
  // The cast drops the fraction of a second: 12.9 becomes 12.
  return engine::WallClock::FromUnix(static_cast<int64_t>(seconds));
}

int LocalAchievementManager::GetNumberOfAchievementsEarned() const {
  return static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                        [](const LocalAchievement& a) { return a.IsEarned(); }));
}

void LocalAchievementManager::WriteFile() const {
  SavedLocalAchievements saved;
  for (const LocalAchievement& a : achievements) {
    if (a.IsEarned()) saved.earnedAchievements.push_back({a.title, a.timeAchieved});
  }
  const std::string path = FileLoader::CurrentPath(FileLoader::LocalAchievementsRecordPart);
  // Written off the main thread: achievements are earned in the middle of play.
  SaveLoad::SaveFileLater(path, ToValue(saved), [path](bool written) {
    if (written) {
      engine::Log("Local achievements written to: " + path);
    } else {
      SaveLoad::TellNotWritten(path, "Failed to write local achievements to file");
    }
  });
}

void LocalAchievementManager::EarnAchievementWithTitle(std::string title) {
  auto it = std::find_if(achievements.begin(), achievements.end(),
                         [&](const LocalAchievement& a) { return a.title == title; });
  // Unknown titles and repeats end here, so the first earning time stands and an achievement is
  // not announced again.
  if (it == achievements.end() || it->IsEarned()) return;
  it->timeAchieved = GetUnixTimestampFromDateTime(engine::WallClock::Now());
  // Stays earned in memory even when the write fails; the next one rewrites the whole file.
  WriteFile();
  engine::Log("Local achievement earned: " + title);
  // Must come before Show, which returns at once on an empty queue. The copy is taken after the
  // stamp and so carries the time.
  achievementsToShow.push_back(*it);
  if (banner) banner->Show();
  MyUI* ui = UIOf(hero.get());
  // Without a sound or a volume manager the achievement is still earned and queued, only silently.
  if (earnedSound && ui && ui->vm) ui->vm->PlaySoundEffect(earnedSound.get());
}

void LocalAchievementManager::DumpFields(engine::Fields& fields) const {
  fields.Add("earned", GetNumberOfAchievementsEarned());
  fields.Add("total", static_cast<int>(achievements.size()));
  std::vector<std::string> earned;
  for (const LocalAchievement& a : achievements) {
    if (a.IsEarned()) earned.push_back(a.title);
  }
  fields.Add("earnedTitles", earned);
  fields.Add("queued", static_cast<int>(achievementsToShow.size()));
}

}  // namespace game
