#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class TreasureChest;

// The box over an open chest that names its loot, with the loot's stars and an arrow telling
// whether it beats what the hero owns. It shows only on the frames a hero standing at the
// chest fills it.
class TreasureChestPopUp : public engine::Behaviour {
  ENGINE_COMPONENT(TreasureChestPopUp)

 public:
  // The box's parts.
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenText> title;
  engine::Ref<engine::ScreenText> stars;
  engine::Ref<engine::ScreenText> description;
  engine::Color starsColor = engine::Color::white();

  // The chest it describes, set by the hero.
  engine::Ref<TreasureChest> chest;
  // The pointer under the box.
  engine::Ref<engine::ScreenTexture> triangle;
  bool lootIsAnUpgrade = false;

  // Fills and shows the box above the chest; true when the item beats what the hero owns.
  bool SetText(const std::string& newTitleText, engine::Color newTitleColor, int newStars,
               const std::string& newDescription, engine::GameObject* item, const Hero* hero);
  // 1 when the item beats what the hero owns of its kind, -1 when it falls short, else 0.
  static int CompareWithOwned(const engine::GameObject& item, const Hero& hero);

  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void PlaceAboveChest();
  int shownFrame_ = -1;
};

}  // namespace game
