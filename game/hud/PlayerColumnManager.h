#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;
class PlayerColumn;

// The co-op player columns, where players pick their colours. The columns screen stops the game
// while it is shown and closes itself once every player has said they are ready.
class PlayerColumnManager : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerColumnManager)

 public:
  // The columns stand this far apart (layout pixels, chosen).
  static constexpr float kGap = 12.0f;

  engine::Ref<Hero> hero;
  std::vector<engine::Ref<PlayerColumn>> columns;
  // The parent of the columns.
  engine::Ref<engine::GameObject> container;

  void ShowColumns(Hero* newHero);
  void HideColumns();
  bool IsShown() const;
  // A centred row of columns across the screen's width.
  void UpdateColumnPositions();

  void LateUpdate() override;
};

}  // namespace game
