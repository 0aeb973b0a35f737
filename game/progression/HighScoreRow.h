#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ScreenText;
}

namespace game {

// One row of the high-score table: the row object's own text is its rank label.
class HighScoreRow : public engine::Behaviour {
  ENGINE_COMPONENT(HighScoreRow)

 public:
  // The rank shown, 1 to 10.
  int rowNumber = 1;
  engine::Ref<engine::ScreenText> roomsCleared;
  engine::Ref<engine::ScreenText> timePlayed;
  engine::Ref<engine::ScreenText> soulsAcquired;
  engine::Ref<engine::ScreenText> enemiesSlain;
  engine::Ref<engine::ScreenText> eventsCompleted;
  engine::Ref<engine::ScreenText> punishmentsActivated;
  engine::Ref<engine::ScreenText> coinsLeftover;
  engine::Ref<engine::ScreenText> dateAchieved;

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
