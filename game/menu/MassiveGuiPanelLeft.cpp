#include "game/menu/MassiveGuiPanelLeft.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Hero.h"
#include "game/items/EquipmentAttributes.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemVars.h"

namespace game {

MassiveGuiPanelItem* MassiveGuiPanelLeft::CreateItem(const std::string& itemName,
                                                     const std::string& itemNameColor,
                                                     const std::string& detailText,
                                                     engine::GameObject* correspondingObject,
                                                     MassiveGuiCategory* category, Hero* owner) {
  if (!category) return nullptr;
  if (itemName.empty()) engine::LogWarning("WARNING: itemName param for CreateItem has 0 length.");
  engine::GameObject* row = engine::GameObject::Create(itemName, category->gameObject());
  auto* item = row->AddComponent<MassiveGuiPanelItem>();
  item->textOrig = itemName;
  item->textColor = itemNameColor;
  item->detailText = detailText;
  item->correspondingGameObject = correspondingObject;
  item->owner = owner;
  if (correspondingObject) {
    if (const auto* attributes = correspondingObject->GetComponent<EquipmentAttributes>()) {
      item->stars = attributes->rarity;
    }
    if (const auto* vars = correspondingObject->GetComponent<MassiveGuiPanelItemVars>()) {
      item->iconTexture = vars->iconTexture;
    }
  }
  category->items.emplace_back(item);
  if (category->items.size() == 1) category->SetSelectedItem(item);
  return item;
}

}  // namespace game
