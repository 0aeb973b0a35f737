#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

class MassiveGui;
class MassiveGuiPanelItem;
class Merchant;

// One page of the menu: an ordered list of rows.
class MassiveGuiCategory : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiCategory)

 public:
  // Shown in the breadcrumb trail.
  std::string breadcrumbName;
  // The page one level up; none at the top.
  engine::Ref<MassiveGuiCategory> parentCategory;
  // Shown beside the title.
  engine::Sprite iconTexture;
  // The owning merchant of a shop page.
  engine::Ref<Merchant> merchant;
  // In display order.
  std::vector<engine::Ref<MassiveGuiPanelItem>> items;
  engine::Ref<MassiveGuiPanelItem> selectedItem;
  // Pixel offsets of the title text and its icon.
  int titleTextXOffset = 0;
  int titleIconXOffset = 0;
  // The menu the page belongs to.
  engine::Ref<MassiveGui> massiveGui;

  // Removes the first row linked to the object; the selection stays at the same position.
  void DestroyPanelItemBelongingToObject(const engine::GameObject* object);
  void DestroyPanelItems();
  void SetAsCurrentCategory();
  void SetSelectedItem(MassiveGuiPanelItem* item);
  // The position of the row in items; -1 when it is not there.
  int IndexOf(const MassiveGuiPanelItem* item) const;
};

}  // namespace game
