#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/hud/PlayerColumnOptionType.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

// One row of a player column: a title, the current choice between two arrows, and a box that
// lights up while the row is the player's current one.
class PlayerColumnOption : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerColumnOption)

 public:
  engine::Ref<engine::ScreenText> title;
  engine::Ref<engine::ScreenText> choice;
  engine::Ref<engine::ScreenTexture> box;
  PlayerColumnOptionType type = PlayerColumnOptionType::Name;
  engine::Ref<engine::ScreenTexture> leftArrow;
  engine::Ref<engine::ScreenTexture> rightArrow;
  std::vector<std::string> choices;

  void SetTitle(const std::string& text);
  void SetChoiceText(const std::string& text);
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
