#include "game/menu/MassiveGuiPanelLeft.h"

#include "engine/core/GameObject.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"

namespace game {

MassiveGuiPanelItem* MassiveGuiPanelLeft::CreateItem(const std::string& itemName,
                                                     const std::string& itemNameColor,
                                                     const std::string& detailText,
                                                     engine::GameObject* correspondingObject,
                                                     MassiveGuiCategory* category, Hero*) {
  if (!category) return nullptr;
  engine::GameObject* row = engine::GameObject::Create(itemName, category->gameObject());
  auto* item = row->AddComponent<MassiveGuiPanelItem>();
  item->textOrig = itemName;
  item->textColor = itemNameColor;
  item->detailText = detailText;
  item->correspondingGameObject = correspondingObject;
  category->items.emplace_back(item);
  return item;
}

}  // namespace game
