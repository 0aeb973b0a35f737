/*
 * Drives the menu's settings rows from one table, in which an entry names where a value lives,
 * which values it may take and what is shown or run when it changes. MassiveGui::ChangeSetting
 * works out the next value, writes it to its store and then applies and announces it. SettingLabel
 * builds the row's text from the stored value. Both compare the result of ReadSetting with
 * OnValueOf, so the label and the confirm agree on what counts as on. No value is cached here: the
 * preferences, the saved settings, the hero's bindings and the engine hold the state, and the
 * table is constant.
 */
#include "game/menu/MassiveGuiSettings.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/MobileMovementTouchType.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/saves/SavedSettings.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/Symbols.h"
#include "game/devtools/DevHelper.h"
#include "game/devtools/FpsManager.h"
#include "game/input/AutomaticDeviceSelectionManager.h"
#include "game/input/CursorManager.h"
#include "game/input/HeroInput.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MobileMovementArea.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiPanelItem.h"

namespace game {
namespace {

using Action = MassiveGuiPanelItemAction;
using Shows = SettingShows;
using Store = SettingStore;

// Device types are carried as int32_t throughout, so the one `on` field can be compared with
// ReadSetting's result whatever the store.
constexpr int32_t InputTypeValue(LocalCoopSetupInputType type) {
  return static_cast<int32_t>(type);
}
// In the movement row Static takes the part of `on` and Slider that of `off`, so a confirm flips
// between the two like any other switch.
constexpr int32_t Slider = static_cast<int32_t>(MobileMovementTouchType::Slider);
constexpr int32_t Static = static_cast<int32_t>(MobileMovementTouchType::Static);

// The settings rows. A new one needs: the action its menu row is built with (a new
// MassiveGuiPanelItemAction when no action fits), the label's text id and how it shows the
// value, where the value lives (a preference key, a field, or a store of its own), the values
// it flips between or the one it chooses, and the alerts it raises. Build the row itself with
// that action in MassiveGui's Build functions; confirm and the live label then follow from
// this entry. A store that is new to the menu gets a case in ReadSetting and in
// MassiveGui::ChangeSetting.
const MassiveGuiSetting kSettings[] = {
    // Items.
    {.action = Action::ToggleAutoEquipOnOrOff,
     .label = "PanelLeft_AutoEquipBetterLoot",
     .shows = Shows::State,
     .key = PrefKeys::AutoEquipBetterLoot.key,
     .on = PrefKeys::On,
     .off = PrefKeys::OffMinusOne},
    {.action = Action::SelectAttributeForItemComparison,
     .shows = Shows::Dot,
     .key = PrefKeys::ChosenItemComparisonAttributeType.key,
     .choice = true,
     .rowValue = &MassiveGuiPanelItem::autoEquip_EquipmentAttributeType},
    // Input.
    {.action = Action::ToggleAutomaticControllerInputSelection,
     .key = PrefKeys::AutomaticallySelectControllerIfDetected.key,
     .absent = SettingAbsent::Default,
     .defaultValue = PrefKeys::AutomaticallySelectControllerIfDetected.defaultValue,
     .on = PrefKeys::On,
     .off = PrefKeys::OffMinusOne,
     .write = AutomaticDeviceSelectionManager::SetSettingValue},
    {.action = Action::ToggleUpDownNavigatesWeaponWheel,
     .key = PrefKeys::UpDownNavigatesWeaponWheel.key,
     .on = PrefKeys::On,
     .off = PrefKeys::OffMinusOne},
    {.action = Action::AllowVibration,
     .label = "MassiveGui_AllowControllerVibration_Caps",
     .shows = Shows::Tick,
     .store = Store::HeroPref,
     .heroKey = PrefKeys::HeroAllowVibration,
     .on = PrefKeys::On,
     .off = PrefKeys::Off},
    {.action = Action::InvertDPadXAxis,
     .label = "MassiveGui_InvertDPadXAxis",
     .shows = Shows::Tick,
     .store = Store::InputFlag,
     .inputFlag = &HeroInput::invertDPadXAxis},
    {.action = Action::InvertDPadYAxis,
     .label = "MassiveGui_InvertDPadYAxis",
     .shows = Shows::Tick,
     .store = Store::InputFlag,
     .inputFlag = &HeroInput::invertDPadYAxis},
    {.action = Action::InvertThumbstickXAxis,
     .label = "MassiveGui_InvertThumbstickXAxis",
     .shows = Shows::Tick,
     .store = Store::InputFlag,
     .inputFlag = &HeroInput::invertThumbstickXAxis},
    {.action = Action::InvertThumbstickYAxis,
     .label = "MassiveGui_InvertThumbstickYAxis",
     .shows = Shows::Tick,
     .store = Store::InputFlag,
     .inputFlag = &HeroInput::invertThumbstickYAxis},
    {.action = Action::ToggleXInput,
     .label = "MassiveGui_EnableXInput",
     .shows = Shows::Tick,
     .key = PrefKeys::EnableXInput.key,
     .alertOn = "MassiveGui_XInputENABLED",
     .alertOff = "MassiveGui_XInputDISABLED",
     .alertNote = "MassiveGui_RestartAshcrondelToApply",
     .write = DevHelper::SetXInputPlayerPref},
    {.action = Action::UseKeyboard,
     .label = "MassiveGui_KeyboardAndMouse_Title",
     .shows = Shows::Dot,
     .store = Store::InputType,
     .choice = true,
     .on = InputTypeValue(LocalCoopSetupInputType::Keyboard)},
    {.action = Action::UseXboxGamepad,
     .label = "MassiveGui_XboxGamepad_Caps",
     .shows = Shows::Dot,
     .store = Store::InputType,
     .choice = true,
     .on = InputTypeValue(LocalCoopSetupInputType::Xbox),
     .needsController = true},
    {.action = Action::UsePlayStationGamepad,
     .label = "MassiveGui_PlayStationGamepad_Caps",
     .shows = Shows::Dot,
     .store = Store::InputType,
     .choice = true,
     .on = InputTypeValue(LocalCoopSetupInputType::PlayStation),
     .needsController = true},
    {.action = Action::ChangeMobileMovementType,
     .label = "PanelLeft_MovementType_Caps_Colon",
     .shows = Shows::State,
     .store = Store::MovementType,
     .on = Static,
     .off = Slider,
     .onText = "PanelLeft_Static",
     .offText = "PanelLeft_Slider",
     .offColor = "#05cb00",
     .alertOn = "MassiveGui_StaticMovementEnabled_Caps",
     .alertOff = "MassiveGui_SliderMovementEnabled_Caps",
     .apply =
         [](int32_t) {
           // The callback gets no value, so the new type has to be in the saved settings before
           // this runs; ChangeSetting calls `apply` after its write for that reason. Without a
           // movement area there is nothing to notify.
           if (MobileMovementArea::Global) MobileMovementArea::Global->OnMovementTypeChanged();
         }},
    {.action = Action::ToggleLockCursorToWindow,
     .label = "LockCursorToWindow",
     .shows = Shows::Tick,
     .store = Store::SettingsFlag,
     .settingsFlag = &SavedSettings::lockCursorToWindow,
     .apply = [](int32_t locked) { CursorManager::LockCursorToWindow(locked == 1); }},
    // Video.
    {.action = Action::SetAntiAliasing,
     .shows = Shows::Dot,
     .key = PrefKeys::AntiAliasingAmount.key,
     .choice = true,
     .rowValue = &MassiveGuiPanelItem::antiAliasingAmount,
     .apply = engine::QualitySettings::SetAntiAliasing},
    {.action = Action::SetTargetFps_NegativeOne,
     .label = "PanelLeft_TargetFramerateMaximum",
     .shows = Shows::Tick,
     .store = Store::FrameRate,
     .choice = true,
     .on = -1},
    {.action = Action::SetTargetFps_Thirty,
     .label = "PanelLeft_TargetFramerate30FPS",
     .shows = Shows::Tick,
     .store = Store::FrameRate,
     .choice = true,
     .on = 30},
    {.action = Action::SetTargetFps_Sixty,
     .label = "PanelLeft_TargetFramerate60FPS",
     .shows = Shows::Tick,
     .store = Store::FrameRate,
     .choice = true,
     .on = 60},
    {.action = Action::ToggleScorchMarks,
     .label = "PanelLeft_ScorchMarks_Colon",
     .shows = Shows::State,
     .key = PrefKeys::AllowScorchMarks.key,
     .absent = SettingAbsent::QuietlyOn,
     .alertOn = "MassiveGui_ScorchMarksON",
     .alertOff = "MassiveGui_ScorchMarksOFF"},
    {.action = Action::ToggleAllowBlood,
     .label = "PanelLeft_Blood_Colon",
     .shows = Shows::State,
     .store = Store::SettingsFlag,
     .settingsFlag = &SavedSettings::allowBlood,
     .onText = "PanelLeft_Enabled",
     .offText = "PanelLeft_Disabled",
     .alertOn = "MassiveGui_BloodENABLED",
     .alertOff = "MassiveGui_BloodDISABLED"},
};

// Opens a colour tag only: whoever uses it has to add the closing tag. The movement row repeats
// this colour as its `offColor`, so a change of green has to be made in both places.
constexpr const char* kGreen = "<color=#05cb00>";

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and nothing needs to be
// freed.
std::span<const MassiveGuiSetting> MassiveGuiSettings() {
  return kSettings;
}

const MassiveGuiSetting* FindMassiveGuiSetting(MassiveGuiPanelItemAction action) {
  // A linear search in which the first match wins, so a second entry with the same action would
  // never be found. The pointer leads into the static table and may be kept.
  const auto* found = std::find_if(std::begin(kSettings), std::end(kSettings),
                                   [action](const auto& s) { return s.action == action; });
  return found == std::end(kSettings) ? nullptr : found;
}

// Brings every store down to one integer that can be compared with OnValueOf. It only reads, so
// labels can call it as often as they like, and it copes with a missing settings manager or hero.
int32_t ReadSetting(const MassiveGuiSetting& setting, const MassiveGuiPanelItem& row,
                    const Hero* hero) {
  const SettingsManager* settings = SettingsManager::Global.get();
  switch (setting.store) {
    case Store::Pref:
      // An absent key has to be told apart from a stored 0. With QuietlyOn the absent key reads as
      // `on`, while a stored 0 still reads as off; with Zero the code falls through to GetInt,
      // which gives 0.
      if (!engine::PlayerPrefs::HasKey(setting.key)) {
        if (setting.absent == SettingAbsent::Default) return setting.defaultValue;
        if (setting.absent == SettingAbsent::QuietlyOn) return OnValueOf(setting, row);
      }
      return engine::PlayerPrefs::GetInt(setting.key);
    case Store::HeroPref:
      return engine::PlayerPrefs::GetInt(setting.heroKey(MassiveGui::HeroIndexOf(hero)));
    case Store::SettingsFlag:
      // Flags come out as 1 or 0, so a flag row has to keep the default `on` of 1 and `off` of 0
      // or the comparison with `on` fails. Without a settings manager the switch reads as 0.
      return settings && settings->savedSettings.*setting.settingsFlag ? 1 : 0;
    case Store::MovementType:
      return settings ? static_cast<int32_t>(settings->savedSettings.mobileMovementTouchType) : -1;
    case Store::InputFlag:
      return hero && hero->input.*setting.inputFlag ? 1 : 0;
    case Store::InputType:
      // Without a hero the device counts as the keyboard, so the keyboard row is the one that gets
      // the dot.
      return InputTypeValue(hero ? hero->GetPlayerInputType() : LocalCoopSetupInputType::Keyboard);
    case Store::FrameRate:
      // This is the rate the application holds now, not a preference. While it is 30, the row with
      // `on` 30 is ticked and the rows with -1 and 60 are not.
      return engine::Application::targetFrameRate();
  }
  // Each store returns in the switch above; this line answers only a value outside the enum.
  return 0;
}

int32_t OnValueOf(const MassiveGuiSetting& setting, const MassiveGuiPanelItem& row) {
  // Lets many rows share one entry. Two anti-aliasing rows holding 2 and 4 have the same action,
  // yet the first yields 2 and the second 4, so each writes its own amount and only the row
  // matching the stored amount gets the dot.
  return setting.rowValue ? row.*setting.rowValue : setting.on;
}

// Runs a confirm on a settings row. All the refusals come first, so a confirm that is turned down
// leaves the stored value as it was.
void MassiveGui::ChangeSetting(const MassiveGuiSetting& setting, MassiveGuiPanelItem& row) {
  Hero* h = hero.get();
  SettingsManager* settings = SettingsManager::Global.get();
  const bool needsSettings =
      setting.store == Store::SettingsFlag || setting.store == Store::MovementType;
  // The writes below use `settings` and `h` without another check, so the stores that need them
  // have to be turned away here.
  if ((needsSettings && !settings) || (setting.store == Store::InputFlag && !h)) return;
  if (setting.needsController && !AControllerIsConnected()) {
    DisplayNoControllerDetectedAlert(h);
    return;
  }
  const int32_t on = OnValueOf(setting, row);
  // Leaving here also skips the select sound, the alert and `apply`, so an input type entry gets
  // no effect from setting those fields.
  if (setting.store == Store::InputType) {
    // The device change plays its own sound, once it is made.
    UseInputType(static_cast<LocalCoopSetupInputType>(on));
    return;
  }
  // A key never written becomes `on` without a word.
  const bool quiet = setting.store == Store::Pref && setting.absent == SettingAbsent::QuietlyOn &&
                     !engine::PlayerPrefs::HasKey(setting.key);
  // `quiet` has to be settled before the write, because the write creates the key. Take the scorch
  // marks: with no key, the first confirm writes 1 and shows no alert; the second reads 1 and
  // writes 0 with the OFF alert; the third reads 0 and writes 1 with the ON alert.
  const int32_t next = setting.choice || quiet              ? on
                       : ReadSetting(setting, row, h) == on ? setting.off
                                                            : on;
  // An entry with its own `write` bypasses the store's write and save altogether, so that function
  // has to do both. ReadSetting still reads the value through `store` and `key`.
  if (setting.write) {
    setting.write(next);
  } else {
    switch (setting.store) {
      case Store::Pref:
        engine::PlayerPrefs::SetInt(setting.key, next);
        PlayerPrefsManager::SavePlayerPrefs();
        break;
      case Store::HeroPref:
        engine::PlayerPrefs::SetInt(setting.heroKey(HeroIndexOf(h)), next);
        PlayerPrefsManager::SavePlayerPrefs();
        break;
      case Store::SettingsFlag:
        // The flag is a bool, so the integer is turned back by comparing it with `on`: 1 gives
        // true, 0 gives false.
        settings->savedSettings.*setting.settingsFlag = next == on;
        settings->SaveSettings();
        break;
      case Store::MovementType:
        settings->savedSettings.mobileMovementTouchType =
            static_cast<MobileMovementTouchType>(next);
        settings->SaveSettings();
        break;
      case Store::InputFlag:
        h->input.*setting.inputFlag = next == on;
        HeroInput::SaveInputToFile(h);
        break;
      case Store::FrameRate:
        FpsManager::SetTargetFps(next);
        break;
      // Never reached, since input types returned above; it is listed so that the switch names
      // every store.
      case Store::InputType:
        break;
    }
  }
  if (setting.apply) setting.apply(next);
  PlaySelectSound();
  // Either text may be picked, so an entry that sets `alertOn` needs `alertOff` as well. A choice
  // row always ends at `on` and therefore shows only `alertOn`.
  if (setting.alertOn && !quiet) {
    std::string text = T(next == on ? setting.alertOn : setting.alertOff);
    if (setting.alertNote) text += "\n" + T(setting.alertNote);
    ShowAlert(text, kAlertColorNormal);
  }
}

std::string TickedLabel(const std::string& label) {
  return std::string(kGreen) + Symbols::Checkmark + "</color> " + label;
}

// Rebuilds the text on each call from the text id or `textOrig`. `label` is handed back only for
// BuiltLabel, so a tick or dot already in it is not doubled.
std::string SettingLabel(const MassiveGuiSetting& setting, const MassiveGuiPanelItem& row,
                         const Hero* hero, const std::string& label) {
  if (setting.shows == Shows::BuiltLabel) return label;
  const std::string name = setting.label ? T(setting.label) : row.textOrig;
  const bool on = ReadSetting(setting, row, hero) == OnValueOf(setting, row);
  switch (setting.shows) {
    case Shows::Tick:
      return on ? TickedLabel(name) : name;
    case Shows::Dot:
      return on ? std::string(kGreen) + "\u2022</color> " + name : name;
    case Shows::State:
      // For blood switched on this gives the label, a space and the Enabled word in green;
      // switched off, the Disabled word in the default `offColor`. The movement row sets
      // `offColor` to green, as neither of its words means off.
      return name + " " +
             (on ? std::string(kGreen) : "<color=" + std::string(setting.offColor) + ">") +
             T(on ? setting.onText : setting.offText) + "</color>";
    case Shows::BuiltLabel:
      break;
  }
  return label;
}

}  // namespace game
