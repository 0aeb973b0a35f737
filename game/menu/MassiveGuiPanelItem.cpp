#include "game/menu/MassiveGuiPanelItem.h"

#include "game/progression/Punisher.h"

namespace game {

Punishment* MassiveGuiPanelItem::punishment() const {
  Punisher* list = punisher.get();
  if (!list || punishmentIndex < 0 ||
      punishmentIndex >= static_cast<int>(list->punishments.size())) {
    return nullptr;
  }
  return &list->punishments[static_cast<size_t>(punishmentIndex)];
}

void MassiveGuiPanelItem::SetPunishment(Punisher* newPunisher, int index) {
  punisher = newPunisher;
  punishmentIndex = index;
}

void MassiveGuiPanelItem::ResizeForEquipment() {
  textLineSpacing = kEquipmentLineSpacing;
  backgroundExtraHeight = kEquipmentExtraHeight;
}

}  // namespace game
