#include "game/progression/HighScore.h"

#include "engine/storage/nrbf/FieldReader.h"
#include "engine/storage/nrbf/ObjectBuilder.h"

namespace game {
namespace {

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

}  // namespace

engine::nrbf::Value ToValue(const HighScore& score) {
  engine::nrbf::ObjectBuilder out("HighScore");
  for (const Counter& c : kCounters) out.Add(c.name, score.*c.field);
  return out.Add("dateTime", score.dateTime).Build();
}

void ReadFields(engine::nrbf::FieldReader& in, HighScore& score) {
  for (const Counter& c : kCounters) in.Read(c.name, score.*c.field);
  in.Read("dateTime", score.dateTime);
}

}  // namespace game
