#include "game/menu/MassiveGuiPanelRight.h"

#include <algorithm>
#include <string>

#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/LanguageManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/SettingsManager.h"
#include "game/core/VolumeManager.h"
#include "game/input/AutomaticDeviceSelectionManager.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"

namespace game {
namespace {

// The details' margin inside the panel, in pixels (chosen).
constexpr float kDetailsMargin = 20.0f;

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

std::string OnOff(bool on) {
  return on ? "<color=#05cb00>" + T("PanelRight_On") + "</color>"
            : "<color=#cb0000>" + T("PanelRight_Off") + "</color>";
}

// " - [ ■■■■■■■■■■ ] +" with the squares above the level drawn black.
std::string VolumeBar(int level) {
  std::string bar = "\n\n - [ ";
  for (int i = 0; i < VolumeManager::kMaxLevel; ++i) {
    bar += i < level ? "\u25a0" : "<color=#000000>\u25a0</color>";
  }
  return bar + " ] +";
}

}  // namespace

std::string MassiveGuiPanelRight::DetailsOf(const MassiveGuiPanelItem& row) const {
  const MassiveGui* menu = massiveGui.get();
  const VolumeManager* volume = VolumeManager::Global.get();
  if (row.action == MassiveGuiPanelItemAction::ToggleLockCursorToWindow) {
    const SettingsManager* settings = SettingsManager::Global.get();
    return T("LockCursorToWindow") + ": " +
           OnOff(settings && settings->savedSettings.lockCursorToWindow);
  }
  if (menu && &row == menu->upDownNavigatesWeaponWheelPanelItem.get()) {
    const bool wheel =
        engine::PlayerPrefs::GetInt(PrefKeys::UpDownNavigatesWeaponWheel.key) == PrefKeys::On;
    return T("PanelRight_WhenPressingUpDownToSwitchItems") + "\n<color=#00deff>" +
           T(wheel ? "PanelRight_UseWeaponWheelItemOrder"
                   : "PanelRight_UseDefaultInventoryItemOrder") +
           "</color>";
  }
  if (menu && &row == menu->autoSelectControllerInputPanelItem.get()) {
    return T("PanelRight_DuringSingleplayerGameAutoSelectInputDevice") + " " +
           OnOff(AutomaticDeviceSelectionManager::SettingValue() == PrefKeys::On);
  }
  if (menu && volume && &row == menu->musicPanelItem.get()) {
    return row.detailText + VolumeBar(volume->musicLevel);
  }
  if (menu && volume && &row == menu->soundEffectsPanelItem.get()) {
    return row.detailText + VolumeBar(volume->sfxLevel);
  }
  return row.detailText;
}

void MassiveGuiPanelRight::UpdateDetails(Hero* /*hero*/) {
  if (!details || !background) return;
  const MassiveGui* menu = massiveGui.get();
  const MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  const MassiveGuiPanelItem* row = category ? category->selectedItem.get() : nullptr;
  const engine::Rect q = background->pixelInset();
  details->SetPixelOffset({q.x + kDetailsMargin, q.y + q.height - kDetailsMargin});
  details->SetWrapWidth(std::max(1.0f, q.width - 2.0f * kDetailsMargin));
  details->SetText(row ? DetailsOf(*row) : T("PanelRight_ThisCategoryIsEmpty"));
  if (row) details->SetLineSpacing(row->descriptionLineSpacing);
}

}  // namespace game
