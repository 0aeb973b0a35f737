/*
 * Converts a finished run to and from two stored forms: a line of text in the preferences, and a
 * record of named fields. Each form has a table that pairs a stored name with a member of
 * HighScore, and its writer and reader loop over that same table, so names and order cannot drift
 * apart. The date is handled separately after the counters. Reading the text is strict: any
 * mismatch gives an empty result, not a partly filled score.
 */
#include "game/progression/HighScore.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {
namespace {

// Pairs a stored name with a pointer to member, so one loop can read or write the counters of any
// score.
struct Counter {
  const char* name;
  int HighScore::*field;
};

// In declaration order: the order of the file's members; the date comes last.
constexpr Counter kCounters[] = {
    {"enemiesSlain", &HighScore::enemiesSlain},
    {"soulsAcquired", &HighScore::soulsAcquired},
    {"roomsCleared", &HighScore::roomsCleared},
    {"secondsPlayed", &HighScore::secondsPlayed},
    {"kittensSacrificed", &HighScore::kittensSacrificed},
    {"eventsCompleted", &HighScore::eventsCompleted},
    {"weaponsObtained", &HighScore::weaponsObtained},
    {"punishmentsActivated", &HighScore::punishmentsActivated},
    {"coinsLeftover", &HighScore::coinsLeftover},
    {"ashcrondelVersion", &HighScore::ashcrondelVersion},
};

// The older store's names and order; the date follows them.
struct PrefsCounter {
  const char* name;
  int HighScore::*field;
};
// weaponsObtained has no entry, so the text never carries it and a score read back from it has 0
// there.
constexpr PrefsCounter kPrefsCounters[] = {
    {"EnemiesSlain", &HighScore::enemiesSlain},
    {"SoulsAcquired", &HighScore::soulsAcquired},
    {"RoomsCleared", &HighScore::roomsCleared},
    {"SecondsPlayed", &HighScore::secondsPlayed},
    {"KittensSacrificed", &HighScore::kittensSacrificed},
    {"EventsCompleted", &HighScore::eventsCompleted},
    {"PunishmentsActivated", &HighScore::punishmentsActivated},
    {"CoinsLeftover", &HighScore::coinsLeftover},
    {"AshcrondelVersion", &HighScore::ashcrondelVersion},
};

constexpr int64_t kTicksPerDay = engine::nrbf::DateTime::kTicksPerSecond * 86'400;

// Splits the ticks into whole days and seconds of the day, dropping fractions of a second. The
// calendar date comes from the days after the epoch shift; second 45296 of a day prints as
// 12:34:56.
std::string DateText(const engine::nrbf::DateTime& when) {
  const int64_t days = when.ticks / kTicksPerDay;
  const int64_t secondOfDay = (when.ticks % kTicksPerDay) / engine::nrbf::DateTime::kTicksPerSecond;
  const std::chrono::year_month_day date{std::chrono::sys_days{
      std::chrono::days{days - engine::nrbf::DateTime::kUnixEpochTicks / kTicksPerDay}}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60));
  return text;
}

std::optional<engine::nrbf::DateTime> ParseDate(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  char tail = 0;
  // The extra %c catches trailing text: a clean date fills exactly six fields, one more character
  // makes it seven, and a short text fills fewer.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) !=
      6) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{y},
                                         std::chrono::month{static_cast<unsigned>(mo)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // Rejects dates such as February 30 before the conversion to days, which needs a valid date.
  if (!date.ok() || h > 23 || mi > 59 || se > 59 || h < 0 || mi < 0 || se < 0) return std::nullopt;
  const int64_t unixDays = std::chrono::sys_days{date}.time_since_epoch().count();
  engine::nrbf::DateTime when;
  // The reverse of DateText: epoch, whole days and time of day are added up in ticks. The long
  // long factors keep the sum out of int arithmetic.
  when.ticks = engine::nrbf::DateTime::kUnixEpochTicks + unixDays * kTicksPerDay +
               (h * 3600LL + mi * 60LL + se) * engine::nrbf::DateTime::kTicksPerSecond;
  // The text names no time zone, so the kind has to be set here.
  when.kind = engine::nrbf::DateTimeKind::Local;
  return when;
}

}  // namespace

// Rank 3 with no kittens gives "HighScore_Rank3_KittensSacrificed0". Stored scores are found by
// this exact text, so changing its form would leave existing entries unreachable.
std::string HighScore::PrefsKey(int rank, int kittens) {
  return "HighScore_Rank" + std::to_string(rank) + "_KittensSacrificed" + std::to_string(kittens);
}

std::string HighScore::ToPrefsText() const {
  std::string text;
  for (const PrefsCounter& c : kPrefsCounters) {
    if (!text.empty()) text += ",";
    text += std::string(c.name) + "=" + std::to_string(this->*c.field);
  }
  return text + ",DateTime=" + DateText(dateTime);
}

// Consumes the text from the front, one "name=number," at a time, in table order. A missing,
// renamed or reordered counter ends the parse.
std::optional<HighScore> HighScore::FromPrefsText(const std::string& text) {
  HighScore score;
  std::string_view rest = text;
  for (const PrefsCounter& c : kPrefsCounters) {
    const std::string prefix = std::string(c.name) + "=";
    if (rest.substr(0, prefix.size()) != prefix) return std::nullopt;
    rest.remove_prefix(prefix.size());
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), score.*c.field);
    // A number that is absent or too large for an int sets the error. The end test must come
    // before *end is read, because a number at the very end has no character after it.
    if (error != std::errc() || end == rest.data() + rest.size() || *end != ',')
      return std::nullopt;
    // The extra 1 skips the comma: after "EnemiesSlain=12," the rest starts at "SoulsAcquired=".
    rest.remove_prefix(static_cast<size_t>(end - rest.data()) + 1);
  }
  constexpr std::string_view kDate = "DateTime=";
  if (rest.substr(0, kDate.size()) != kDate) return std::nullopt;
  const std::optional<engine::nrbf::DateTime> when =
      ParseDate(std::string(rest.substr(kDate.size())));
  if (!when) return std::nullopt;
  score.dateTime = *when;
  return score;
}

// The score's own kittens count goes into the key, so only the rank has to be supplied, and an
// entry already under that key is replaced.
void HighScore::WriteToPrefs(int rank) const {
  engine::PlayerPrefs::SetString(PrefsKey(rank, kittensSacrificed), ToPrefsText());
}

std::optional<HighScore> HighScore::GetFromPrefs(int rank, int kittens) {
  const std::string key = PrefsKey(rank, kittens);
  if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
  return FromPrefsText(engine::PlayerPrefs::GetString(key));
}

engine::nrbf::Value ToValue(const HighScore& score) {
  engine::nrbf::ObjectBuilder out("HighScore");
  for (const Counter& c : kCounters) out.Add(c.name, score.*c.field);
  return out.Add("dateTime", score.dateTime).Build();
}

// Goes by the same names and order that ToValue writes.
void ReadFields(engine::nrbf::FieldReader& in, HighScore& score) {
  for (const Counter& c : kCounters) in.Read(c.name, score.*c.field);
  in.Read("dateTime", score.dateTime);
}

}  // namespace game
