/*
 * Reports a table row as its number and the text its columns currently show.
 */
#include "game/progression/HighScoreRow.h"

#include "engine/core/Fields.h"
#include "engine/render/ScreenText.h"

namespace game {

void HighScoreRow::DumpFields(engine::Fields& fields) const {
  fields.Add("rowNumber", rowNumber);
  // The columns hold references to this row's own members, so the array is only valid inside this
  // call.
  const struct {
    const char* name;
    const engine::Ref<engine::ScreenText>& text;
  } columns[] = {
      {"roomsCleared", roomsCleared},       {"timePlayed", timePlayed},
      {"soulsAcquired", soulsAcquired},     {"enemiesSlain", enemiesSlain},
      {"eventsCompleted", eventsCompleted}, {"punishmentsActivated", punishmentsActivated},
      {"coinsLeftover", coinsLeftover},     {"dateAchieved", dateAchieved}};
  for (const auto& column : columns) {
    // An unassigned column is left out, not reported as empty.
    if (column.text) fields.Add(column.name, column.text->text());
  }
}

}  // namespace game
