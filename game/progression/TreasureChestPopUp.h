#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/hud/HeroEquipmentText.h"

namespace engine {
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class TreasureChest;

// The box over an open chest that names its loot, with the loot's stars and an arrow telling
// whether it beats what the hero owns. It shows only on the frames a hero standing at the
// chest fills it.
class TreasureChestPopUp : public HeroEquipmentText {
  ENGINE_COMPONENT(TreasureChestPopUp)

 public:
  // The chest it describes, set by the hero.
  engine::Ref<TreasureChest> chest;
  // The pointer under the box.
  engine::Ref<engine::ScreenTexture> triangle;
  bool lootIsAnUpgrade = false;

  // Fills and shows the box above the chest; true when the item beats what the hero owns.
  bool SetText(const std::string& newTitleText, engine::Color newTitleColor, int newStars,
               const std::string& newDescription, engine::GameObject* item,
               const Hero* hero) override;

  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 protected:
  bool ShowsComparison() const override { return true; }
};

}  // namespace game
