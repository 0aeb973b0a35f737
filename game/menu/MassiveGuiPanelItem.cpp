#include "game/menu/MassiveGuiPanelItem.h"

#include "game/progression/Punisher.h"

namespace game {

Punishment* MassiveGuiPanelItem::punishment() const {
  Punisher* owner = punisher.get();
  if (!owner || punishmentIndex < 0 ||
      punishmentIndex >= static_cast<int>(owner->punishments.size())) {
    return nullptr;
  }
  return &owner->punishments[static_cast<size_t>(punishmentIndex)];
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
