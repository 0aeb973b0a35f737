/*
 * Keeps a menu page's rows, its selection and the panels around it in step. Selecting a row stores
 * it, refreshes the selector and the actions text, then marks a tip as read or loot as seen.
 * Removing a single row ends in that same selection path, or in SetAsCurrentCategory once the list
 * is empty. Showing a page hides the previous one, stores itself in the menu's currentCategory,
 * refreshes title, panels and icon, and activates its own object last.
 */
#include "game/menu/MassiveGuiCategory.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/items/EquipmentAttributes.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemSelector.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {
namespace {

// The achievements page says how many are earned: " (3 / 28)". The page is named from the
// localised "MassiveGui_Achievements", so only the English name takes the count.
std::string AchievementsCountSuffix(const std::string& categoryName) {
  if (categoryName != "Achievements") return "";
  engine::GameObject* found = engine::GameObject::FindWithTag(LocalAchievementManager::kTag);
  const auto* manager = found ? found->GetComponent<LocalAchievementManager>() : nullptr;
  // With no tagged object, or no manager on it, the title stays without a count.
  if (!manager) return "";
  return " (" + std::to_string(manager->GetNumberOfAchievementsEarned()) + " / " +
         std::to_string(manager->achievements.size()) + ")";
}

}  // namespace

// The assigned menu wins; otherwise the parents are searched. The result can be null, so callers
// check it.
MassiveGui* MassiveGuiCategory::Menu() {
  return massiveGui ? massiveGui.get() : GetComponentInParent<MassiveGui>();
}

int MassiveGuiCategory::IndexOf(const MassiveGuiPanelItem* item) const {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].get() == item) return static_cast<int>(i);
  }
  return -1;
}

MassiveGuiCategory* MassiveGuiCategory::GetRootCategory() {
  return parentCategory ? parentCategory.get() : this;
}

// Clears the list and the selection without refreshing any panel, unlike DestroyPanelItem.
void MassiveGuiCategory::DestroyPanelItems() {
  while (!items.empty()) {
    if (items.front()) Destroy(items.front()->gameObject());
    items.erase(items.begin());
  }
  selectedItem = nullptr;
}

void MassiveGuiCategory::DestroyPanelItem(MassiveGuiPanelItem* item) {
  const int at = IndexOf(item);
  if (at < 0) return;
  // The row leaves the list before the refresh below, so the selection is chosen from the
  // remaining rows only.
  items.erase(items.begin() + at);
  Destroy(item->gameObject());
  if (items.empty()) {
    selectedItem = nullptr;
    // With no row left to select, the whole page is shown again, which hides the selector. This
    // makes the page current even if another one was.
    SetAsCurrentCategory();
    return;
  }
  // Removing index 2 of 3 rows leaves 2, so min(2, 1) selects index 1; removing index 0 selects
  // the row that moved up into 0.
  SetSelectedItem(items[std::min(static_cast<size_t>(at), items.size() - 1)].get());
}

void MassiveGuiCategory::DestroySelectedItem() {
  if (selectedItem) DestroyPanelItem(selectedItem.get());
}

void MassiveGuiCategory::DestroyPanelItemBelongingToGameObject(const engine::GameObject* object) {
  auto it = std::find_if(items.begin(), items.end(),
                         [object](const engine::Ref<MassiveGuiPanelItem>& row) {
                           // Empty entries are skipped. A null object would match the first row
                           // that has no linked object.
                           return row && row->correspondingGameObject.get() == object;
                         });
  if (it != items.end()) DestroyPanelItem(it->get());
}

void MassiveGuiCategory::SetSelectedItem(MassiveGuiPanelItem* item) {
  selectedItem = item;
  // Null only clears the selection; the selector and the actions text are left as they were.
  if (!item) return;
  if (item->background) item->background->gameObject()->SetActive(true);
  MassiveGui* menu = Menu();
  if (menu) {
    if (menu->leftPanel && menu->leftPanel->selector) menu->leftPanel->selector->UpdatePosition();
    menu->UpdateActionsText();
  }
  if (menu && menu->newsCat.get() == this) {
    // A tip counts as read once it has been selected.
    if (!item->newsUpdateId.empty()) {
      const std::string key = PrefKeys::NewsUpdate(item->newsUpdateId);
      // The key is written and saved on the first viewing only, so moving back over a read tip
      // causes no further save.
      if (!engine::PlayerPrefs::HasKey(key)) {
        engine::PlayerPrefs::SetString(key, PrefKeys::NewsUpdateViewed);
        PlayerPrefsManager::SavePlayerPrefs();
      }
    }
    menu->UpdateUnreadNewsCount();
  }
  if (!item->correspondingGameObject) return;
  // New loot stops being new once the player has looked at it.
  if (auto* attributes = item->correspondingGameObject->GetComponent<EquipmentAttributes>()) {
    attributes->isNew = false;
  }
}

void MassiveGuiCategory::SetAsCurrentCategory() {
  MassiveGui* menu = Menu();
  if (!menu) return;
  if (menu->currentCategory && menu->currentCategory.get() != this) {
    menu->currentCategory->gameObject()->SetActive(false);
  }
  // Set before the refreshes below: the breadcrumb trail and the layout calls are not passed the
  // page, so they can only learn of it through shared state.
  menu->currentCategory = this;
  if (menu->breadcrumbTrail) menu->breadcrumbTrail->UpdateText();
  const std::string title = categoryName + AchievementsCountSuffix(categoryName);
  if (menu->titleText) menu->titleText->SetText(title);
  if (menu->titleTextShadow) menu->titleTextShadow->SetText(title);
  if (MassiveGuiPanelLeft* left = menu->leftPanel.get()) {
    left->UpdateItemPositions();
    if (left->selector) {
      left->selector->UpdatePosition();
      // An empty page has no row to point at, so the selector is hidden, and it comes back once a
      // page with rows is shown.
      left->selector->gameObject()->SetActive(!items.empty());
    }
  }
  if (menu->rightPanel) menu->rightPanel->UpdateDetails(menu->hero.get());
  if (menu->titleIcon) {
    menu->titleIcon->SetLook(iconTexture);
    menu->titleIcon->gameObject()->SetActive(MassiveGui::HasPicture(iconTexture));
  }
  menu->UpdatePositions();
  menu->UpdateActionsText();
  gameObject()->SetActive(true);
}

void MassiveGuiCategory::DumpFields(engine::Fields& f) const {
  f.Add("categoryName", categoryName);
  f.Add("breadcrumbName", breadcrumbName);
  f.Add("items", static_cast<int>(items.size()));
  // Logs -1 when nothing in the list is selected.
  f.Add("selected", IndexOf(selectedItem.get()));
}

}  // namespace game
