#include "game/menu/MassiveGuiCategory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/items/EquipmentAttributes.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiPanelItem.h"

namespace game {

int MassiveGuiCategory::IndexOf(const MassiveGuiPanelItem* item) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].get() == item) return static_cast<int>(i);
  }
  return -1;
}

void MassiveGuiCategory::DestroyPanelItemBelongingToObject(const engine::GameObject* object) {
  auto it = std::find_if(items.begin(), items.end(),
                         [object](const engine::Ref<MassiveGuiPanelItem>& row) {
                           return row && row->correspondingGameObject.get() == object;
                         });
  if (it == items.end()) return;
  const size_t at = static_cast<size_t>(it - items.begin());
  const bool wasSelected = selectedItem.get() == it->get();
  Destroy((*it)->gameObject());
  items.erase(it);
  if (!wasSelected) return;
  if (items.empty()) {
    selectedItem = nullptr;
  } else {
    SetSelectedItem(items[std::min(at, items.size() - 1)].get());
  }
}

void MassiveGuiCategory::DestroyPanelItems() {
  for (const engine::Ref<MassiveGuiPanelItem>& row : items) {
    if (row) Destroy(row->gameObject());
  }
  items.clear();
  selectedItem = nullptr;
}

void MassiveGuiCategory::SetAsCurrentCategory() {
  MassiveGui* menu = massiveGui ? massiveGui.get() : GetComponentInParent<MassiveGui>();
  if (!menu) return;
  if (menu->currentCategory && menu->currentCategory.get() != this) {
    menu->currentCategory->gameObject()->SetActive(false);
  }
  menu->currentCategory = this;
  gameObject()->SetActive(true);
}

void MassiveGuiCategory::SetSelectedItem(MassiveGuiPanelItem* item) {
  selectedItem = item;
  if (!item || !item->correspondingGameObject) return;
  // New loot stops being new once the player has looked at it.
  if (auto* attributes = item->correspondingGameObject->GetComponent<EquipmentAttributes>()) {
    attributes->isNew = false;
  }
}

}  // namespace game
