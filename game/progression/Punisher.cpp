/*
 * Restores the player's stored punishments, offers them as menu rows and adapts the Punisher's
 * talk to the choice. Init brings each stored choice into its list entry and, through
 * TogglePunishment, into finalPunishments, then builds the row tied to that entry.
 * UpdateBreadcrumb and UpdatePunishmentItems derive their texts from the entries, while
 * UpdateConversation goes by the record's active count. Init comes before the other updates, since
 * it makes the category and links the record to this object.
 */
#include "game/progression/Punisher.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/Language.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/core/text/Symbols.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/story/Conversation.h"

namespace game {
namespace {

constexpr const char* kCheckmarkOpen = "<color=#05cb00>";
constexpr const char* kEnabledRowColor = "#ffffff";
constexpr const char* kBreadcrumbSeparator = "  –  ";
// The stored value that means a punishment is chosen.
constexpr int kStoredOn = 1;
// Voice blips of his lines after the home town.
constexpr int kKeepingVocalPlays = 6;
constexpr int kMustDieVocalPlays = 8;
constexpr int kRanOffVocalPlays = 6;
constexpr int kDisappointVocalPlays = 4;
constexpr int kChangeYourMindVocalPlays = 10;

std::string Text(const std::string& stringID) {
  return LanguageManager::GetString(stringID);
}

// Names what a press would do, the opposite of the present state.
std::string ActionTextFor(bool isEnabled) {
  return Text(isEnabled ? "Punisher_Deactivate" : "Punisher_Activate");
}

}  // namespace

// Points into the live Punisher, so it follows later toggles; it is null without a UI or a
// punisher, and callers must check.
const Punishments* Punisher::RunPunishmentsOf(const Hero* hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->punisher ? &ui->punisher->finalPunishments : nullptr;
}

std::string Punisher::RowName(const Punishment& entry) {
  const std::string name = Text(entry.prefName);
  if (!entry.isEnabled) return name;
  return kCheckmarkOpen + Symbols::Checkmark + "</color> " + name;
}

// Needs two sentences in the conversation; with fewer, it is left as it is.
void Punisher::Start() {
  if (!conversation || conversation->sentences.size() < 2) return;
  conversation->sentences[0].words = Text("Punisher_DyingForAPunishmentMortal");
  conversation->sentences[1].words = Text("Punisher_LetMeUpTheDifficultyForYou");
}

void Punisher::Init(Hero* newHero) {
  hero = newHero;
  // Set before the first toggle, because TogglePunishment counts the active entries through this
  // link.
  finalPunishments.punisher = this;
  MassiveGui* menu = MenuOf(newHero);
  MassiveGuiCategory* category = nullptr;
  if (menu) {
    category = menu->CreateCategory(Text("Punisher_Punishments"), Text("Character_ThePunisher"));
    category->gameObject()->SetName("Punishments_Cat");
    category->iconTexture = massiveGuiIconTexture;
    category->titleTextXOffset = kTitleTextXOffset;
    category->titleIconXOffset = kTitleIconXOffset;
    punishmentsCat = category;
  }

  // Until this is reset below, toggles skip the preference save: the values were just read, so
  // saving after each entry would gain nothing.
  finalPunishments.dontSavePrefs = true;
  for (size_t i = 0; i < punishments.size(); ++i) {
    Punishment& entry = punishments[i];
    if (engine::PlayerPrefs::HasKey(entry.prefName) &&
        engine::PlayerPrefs::GetInt(entry.prefName) == kStoredOn) {
      // Switched on before the toggle, which copies this value into the flag. A missing key keeps
      // the entry's template setting.
      entry.isEnabled = true;
      finalPunishments.TogglePunishment(entry);
    }
    if (!category || !menu->leftPanel) continue;
    MassiveGuiPanelItem* row = menu->leftPanel->CreateItem(
        RowName(entry), entry.isEnabled ? kEnabledRowColor : deactivatedColor,
        Text(entry.prefName) + LanguageManager::LocalisedPeriod(), nullptr, category, nullptr);
    if (!row) continue;
    row->action = MassiveGuiPanelItemAction::TogglePunishment;
    row->actionText = ActionTextFor(entry.isEnabled);
    row->mobileActionText = row->actionText;
    // The row is tied to its entry by index, so the list must keep its order once the rows exist.
    row->SetPunishment(this, static_cast<int>(i));
  }
  finalPunishments.dontSavePrefs = false;

  if (category && !category->items.empty()) category->SetSelectedItem(category->items[0].get());
  UpdateBreadcrumb();
  finalPunishments.areEnabled = true;
}

// Zero takes the plural text too, with 0 in place of %NUMBER%; Russian also fills in a phrase that
// depends on the count.
void Punisher::UpdateBreadcrumb() {
  int active = 0;
  for (const Punishment& entry : punishments) {
    if (entry.isEnabled) ++active;
  }
  std::string count;
  if (active == 1) {
    count = Text("Punisher_1PunishmentActive");
  } else {
    count = ReplaceAll(Text("Punisher_XPunishmentsActive"), "%NUMBER%", std::to_string(active));
    if (LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian) {
      count = ReplaceAll(count, "%RUSSIAN_PUNISHMENTS_ACTIVE%",
                         LanguageManager::GetRussianPunishmentsActiveStringFromPunishments(active));
    }
  }
  if (punishmentsCat) {
    punishmentsCat->breadcrumbName = Text("Character_ThePunisher") + kBreadcrumbSeparator + count;
  }
}

void Punisher::UpdatePunishmentItems() {
  if (!punishmentsCat) return;
  const Hero* owner = hero.get();
  // One created room still leaves the choice open; a second one, or a restored run, closes it.
  const bool locked =
      owner && ((owner->levelCreator && owner->levelCreator->roomsCreated.size() > 1) ||
                owner->wasLoadedFromSave);
  for (const engine::Ref<MassiveGuiPanelItem>& ref : punishmentsCat->items) {
    MassiveGuiPanelItem* row = ref.get();
    if (!row) continue;
    if (locked) {
      row->action = MassiveGuiPanelItemAction::None;
      row->actionText.clear();
      row->mobileActionText.clear();
    } else {
      const Punishment* entry = row->punishment();
      row->actionText = ActionTextFor(entry && entry->isEnabled);
      row->mobileActionText = row->actionText;
    }
  }
  if (punishmentsCat->selectedItem) {
    punishmentsCat->SetSelectedItem(punishmentsCat->selectedItem.get());
  }
}

// With a punishment active two lines are enough; with none there are three, and the conversation's
// ending is cleared.
void Punisher::UpdateConversation() {
  if (!conversation || conversation->sentences.size() < 2) return;
  std::vector<ConversationSentence>& lines = conversation->sentences;
  if (finalPunishments.activeCount >= 1) {
    lines[0].words = Text("Punisher_MyPunishmentsAreYoursForTheKeeping");
    lines[0].vocalPlays = kKeepingVocalPlays;
    lines[1].words = Text("Punisher_YouMustDieIfYouWantToChangeThem");
    lines[1].vocalPlays = kMustDieVocalPlays;
    return;
  }
  lines[0].words = Text("Punisher_YouRanOffWithoutAnyPunishments");
  lines[0].vocalPlays = kRanOffVocalPlays;
  lines[1].words = Text("Punisher_YouDisappointMeMortal");
  lines[1].vocalPlays = kDisappointVocalPlays;
  // Adds the third line only when it is not there yet, so repeated calls reuse it; it borrows the
  // first line's talking point.
  if (lines.size() == 2) lines.emplace_back();
  lines[2].talkingPoint = lines[0].talkingPoint;
  lines[2].words = Text("Punisher_IfYouChangeYourMindSeeMeAfter");
  lines[2].vocalPlays = kChangeYourMindVocalPlays;
  conversation->ending = nullptr;
}

}  // namespace game
