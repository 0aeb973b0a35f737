#include "game/menu/MassiveGui.h"

#include <cstdio>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/time/WallClock.h"
#include "game/core/Hero.h"
#include "game/core/LanguageManager.h"
#include "game/core/StringManager.h"
#include "game/core/StringReplace.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/InventoryItem.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Punisher.h"

namespace game {
namespace {

constexpr const char* kWhiteHex = "#ffffff";
// A completion time below this means not completed.
constexpr double kCompletedAfter = 1.0;
// The menu slides into view over this much real time.
constexpr float kSlideSeconds = 0.3f;

// The surcharge on goods of rarity 3 to 7.
constexpr int kRaritySurcharges[] = {200, 800, 1800, 3200, 5000};
constexpr int kFirstRarityWithSurcharge = 3;

std::string ItemNameOf(const engine::GameObject& object) {
  if (const auto* item = object.GetComponent<InventoryItem>()) return item->GetItemName();
  if (const auto* attributes = object.GetComponent<EquipmentAttributes>()) {
    return attributes->GetFinalName();
  }
  return object.name();
}

}  // namespace

void MassiveGui::SlideUp() {
  slidingDown = false;
  sshSlide = SmoothStepHelperRealTime::CreateWithDuration(kSlideSeconds);
  gameObject()->SetActive(true);
}

void MassiveGui::Init(Hero* newHero) {
  hero = newHero;
  // Every co-op hero sets the menu up again; its pages are made once.
  if (weaponsCat) return;
  weaponsCat = CreateCategory(LanguageManager::GetString("MassiveGui_Weapons"),
                              LanguageManager::GetString("MassiveGui_Weapons"));
  shieldsCat = CreateCategory(LanguageManager::GetString("MassiveGui_Shields"),
                              LanguageManager::GetString("MassiveGui_Shields"));
  potionsCat = CreateCategory(LanguageManager::GetString("MassiveGui_Potions"),
                              LanguageManager::GetString("MassiveGui_Potions"));
  challengesCat = CreateCategory(LanguageManager::GetString("MassiveGui_Challenges"),
                                 LanguageManager::GetString("MassiveGui_Challenges"));
  CreateChallengeItems();
}

void MassiveGui::CreateChallengeItems() {
  ChallengeManager* manager = ChallengeManager::Get();
  if (!manager || !challengesCat || !leftPanel) return;
  challengesCat->DestroyPanelItems();
  for (const Challenge& challenge : manager->challenges) {
    leftPanel->CreateItem(challenge.title, challenge.titleHexColor,
                          GetChallengeDetailText(challenge), nullptr, challengesCat.get(), nullptr);
  }
  manager->UpdateBreadcrumbs(hero.get());
}

std::string MassiveGui::GetChallengeDetailText(const Challenge& challenge) {
  auto text = [](const char* id) {
    return ReplaceAll(LanguageManager::GetString(id), "%CHALLENGE%", StringManager::Challenge());
  };
  std::string completed;
  if (challenge.timeAchieved >= kCompletedAfter) {
    const engine::DateTime date =
        engine::WallClock::FromUnix(static_cast<int64_t>(challenge.timeAchieved));
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
    completed = ReplaceAll(LanguageManager::GetString("PanelRight_CompletedOnDATE"), "%DATE%", day);
  } else {
    completed = LanguageManager::GetString("PanelRight_NotYetCompleted");
  }
  return "<color=" + challenge.titleHexColor + ">" + challenge.title + "</color>\n" +
         LanguageManager::GetString("PanelRight_HighestRoomReached") + " " +
         std::to_string(challenge.highestRoomReached) + "\n" + completed + "\n\n" +
         challenge.description + "\n\n" +
         text("PanelRight_SelectingThisChallengeWillBeginANewGame") + "\n" +
         text("PanelRight_AchievementsWillNotBeEarnedDuringChallenge");
}

void MassiveGui::UpdateWeaponItems() {}
void MassiveGui::UpdateOutfitItems() {}
void MassiveGui::UpdateShieldItems() {}
void MassiveGui::UpdatePotionItems() {}
void MassiveGui::UpdateHeadgearItems() {}

MassiveGuiCategory* MassiveGui::CreateCategory(const std::string& name,
                                               const std::string& breadcrumbName) {
  engine::GameObject* page = engine::GameObject::Create(name, gameObject());
  auto* category = page->AddComponent<MassiveGuiCategory>();
  category->breadcrumbName = breadcrumbName;
  category->massiveGui = this;
  categories.emplace_back(category);
  if (!currentCategory) {
    currentCategory = category;
  } else {
    page->SetActive(false);
  }
  return category;
}

MassiveGuiPanelItem* MassiveGui::CreatePanelItemForEquippableObject(engine::GameObject* object,
                                                                    MassiveGuiCategory* category,
                                                                    Hero* owner) {
  if (!object || !leftPanel) return nullptr;
  const auto* attributes = object->GetComponent<EquipmentAttributes>();
  MassiveGuiPanelItem* row = leftPanel->CreateItem(
      ItemNameOf(*object), attributes ? attributes->GetRarityHex() : kWhiteHex,
      attributes ? attributes->detailedDescription : "", object, category, owner);
  if (row) row->ResizeForEquipment();
  return row;
}

int MassiveGui::GetExtraCoinCostWhenBuyingSomething(const EquipmentAttributes* attributes) {
  if (!attributes) return 0;
  const int index = attributes->rarity - kFirstRarityWithSurcharge;
  if (index < 0 || index >= static_cast<int>(std::size(kRaritySurcharges))) return 0;
  return kRaritySurcharges[index];
}

void MassiveGui::ShowAlert(const std::string& text, const std::string& hexColor) {
  alertText = text;
  alertColor = hexColor;
}

void MassiveGui::TogglePunishment(MassiveGuiPanelItem* item) {
  Punishment* entry = item ? item->punishment() : nullptr;
  Punisher* punisher = entry ? item->punisher.get() : nullptr;
  if (!entry || !punisher) return;
  entry->isEnabled = !entry->isEnabled;
  item->textOrig = Punisher::RowName(*entry);
  item->textColor = entry->isEnabled ? kWhiteHex : punisher->deactivatedColor;
  punisher->UpdatePunishmentItems();
  if (MassiveGuiCategory* category = punisher->punishmentsCat.get()) {
    const int at = category->IndexOf(item);
    if (at >= 0) category->SetSelectedItem(category->items[static_cast<size_t>(at)].get());
  }
  ShowAlert(LanguageManager::GetString(entry->isEnabled ? "MassiveGui_PunishmentACTIVATED"
                                                        : "MassiveGui_PunishmentDEACTIVATED"),
            kAlertColorNormal);
  punisher->UpdateBreadcrumb();
  if (punisher->punishmentsCat) punisher->punishmentsCat->SetAsCurrentCategory();
  punisher->finalPunishments.TogglePunishment(*entry);
}

}  // namespace game
