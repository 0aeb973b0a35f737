#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/menu/MassiveGuiPanelItemAction.h"

namespace game {

class HeroInput;
class MassiveGuiPanelItem;
class Hero;
struct SavedSettings;

// How a settings row's label shows the value.
enum class SettingShows {
  // The label as it was built: the value shows in the right panel only.
  BuiltLabel,
  // A green tick before the label while the value is the row's `on`.
  Tick,
  // A green dot before the label while the value is the row's `on`: one row of a choice.
  Dot,
  // "Label STATE": the label, then `onText` in green or `offText` in `offColor`.
  State,
};

// Where a settings row's value lives.
enum class SettingStore {
  // The integer preference `key`.
  Pref,
  // The integer preference `heroKey(the hero's place in the game's hero list)`.
  HeroPref,
  // The switch `settingsFlag` of the saved settings file.
  SettingsFlag,
  // The hero's movement touch type in the saved settings file.
  MovementType,
  // The switch `inputFlag` of the hero's bindings, saved with them.
  InputFlag,
  // The hero's input device (a LocalCoopSetupInputType).
  InputType,
  // The application's target frame rate.
  FrameRate,
};

// What an absent preference reads as.
enum class SettingAbsent {
  // 0, as every absent integer.
  Zero,
  // The key's default.
  Default,
  // As `on` for the label; the first confirm writes `on` and says nothing.
  QuietlyOn,
};

// One settings row of the menu: what its confirm changes and how its label shows it. A row
// is built in MassiveGui's Build functions with its action; the confirm step and the live
// label find it here by that action.
struct MassiveGuiSetting {
  MassiveGuiPanelItemAction action;
  // The label's text id; nullptr: the label the row was built with.
  const char* label = nullptr;
  SettingShows shows = SettingShows::BuiltLabel;
  SettingStore store = SettingStore::Pref;
  const char* key = nullptr;
  SettingAbsent absent = SettingAbsent::Zero;
  int32_t defaultValue = 0;
  std::string (*heroKey)(int heroIndex) = nullptr;
  bool SavedSettings::*settingsFlag = nullptr;
  bool HeroInput::*inputFlag = nullptr;
  // A switch flips between `on` and `off` (anything but `on` becomes `on`). A choice row sets
  // `on`, or the row's own `rowValue` when there is one.
  bool choice = false;
  int32_t on = 1;
  int32_t off = 0;
  int MassiveGuiPanelItem::*rowValue = nullptr;
  // The State label's two words.
  const char* onText = "PanelRight_On";
  const char* offText = "PanelRight_Off";
  const char* offColor = "#cb0000";
  // The alert shown after a change, by the new value, and a second line under it.
  const char* alertOn = nullptr;
  const char* alertOff = nullptr;
  const char* alertNote = nullptr;
  // A gamepad row: without a controller the confirm only says so.
  bool needsController = false;
  // Writes and saves the value in place of the store's own write.
  void (*write)(int32_t value) = nullptr;
  // Puts the new value to work once it is stored.
  void (*apply)(int32_t value) = nullptr;
};

// Every settings row, one entry each.
std::span<const MassiveGuiSetting> MassiveGuiSettings();
// The settings row of that action; nullptr for other rows.
const MassiveGuiSetting* FindMassiveGuiSetting(MassiveGuiPanelItemAction action);
// The value the row's setting holds now, for the menu's hero.
int32_t ReadSetting(const MassiveGuiSetting& setting, const MassiveGuiPanelItem& row,
                    const Hero* hero);
// The row's value when it is chosen (a choice row), or `on`.
int32_t OnValueOf(const MassiveGuiSetting& setting, const MassiveGuiPanelItem& row);
// "✓ label" in green.
std::string TickedLabel(const std::string& label);
// The row's label showing the value; `label` is the label as laid out so far.
std::string SettingLabel(const MassiveGuiSetting& setting, const MassiveGuiPanelItem& row,
                         const Hero* hero, const std::string& label);

}  // namespace game
