/*
 * Fills the box through its base class, places it over the chest's lid and shows it for one frame;
 * LateUpdate hides it again, so SetText must be called on each frame the box should stay.
 */
#include "game/progression/TreasureChestPopUp.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/TreasureChest.h"

namespace game {

bool TreasureChestPopUp::SetText(const std::string& newTitleText, engine::Color newTitleColor,
                                 int newStars, const std::string& newDescription,
                                 engine::GameObject* item, const Hero* hero) {
  lootIsAnUpgrade =
      HeroEquipmentText::SetText(newTitleText, newTitleColor, newStars, newDescription, item, hero);
  // The lid's top edge is read on each call, so the box follows a moving lid.
  if (chest) {
    const engine::Vector3 at = chest->transform()->position();
    PlacePointingAt(at, chest->lid ? chest->lid->bounds().max().y : at.y, triangle.get());
  }
  ShowForThisFrame();
  return lootIsAnUpgrade;
}

void TreasureChestPopUp::LateUpdate() {
  HideUnlessShownThisFrame();
}

void TreasureChestPopUp::DumpFields(engine::Fields& fields) const {
  HeroEquipmentText::DumpFields(fields);
  fields.Add("lootIsAnUpgrade", lootIsAnUpgrade);
}

}  // namespace game
