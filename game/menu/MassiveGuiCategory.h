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

// One page of the menu: a title, a breadcrumb name and an ordered list of rows. Only the
// current page's object is active, so only its rows are drawn.
class MassiveGuiCategory : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiCategory)

 public:
  // The menu the page belongs to.
  engine::Ref<MassiveGui> massiveGui;
  // The localised title shown while the page is current.
  std::string categoryName;
  // Shown in the breadcrumb trail.
  std::string breadcrumbName;
  // The page one level up; none at the top.
  engine::Ref<MassiveGuiCategory> parentCategory;
  // Shown beside the title.
  engine::Sprite iconTexture;
  // In display order.
  std::vector<engine::Ref<MassiveGuiPanelItem>> items;
  engine::Ref<MassiveGuiPanelItem> selectedItem;
  // The owning merchant of a shop page.
  engine::Ref<Merchant> merchant;
  // Pixel offsets of the title text and its icon.
  int titleTextXOffset = 0;
  int titleIconXOffset = 0;

  // The parent, or the page itself at the top. It looks one level up only.
  MassiveGuiCategory* GetRootCategory();
  void DestroyPanelItems();
  // Removes the row; the selection stays at the same position, or moves to the new last row.
  void DestroyPanelItem(MassiveGuiPanelItem* item);
  void DestroySelectedItem();
  // Removes the first row linked to the object.
  void DestroyPanelItemBelongingToGameObject(const engine::GameObject* object);
  void SetSelectedItem(MassiveGuiPanelItem* item);
  // Makes this the page the menu shows, and lays the menu out for it.
  void SetAsCurrentCategory();
  // The position of the row in items; -1 when it is not there.
  int IndexOf(const MassiveGuiPanelItem* item) const;

  void DumpFields(engine::Fields& f) const override;

 private:
  MassiveGui* Menu();
};

}  // namespace game
