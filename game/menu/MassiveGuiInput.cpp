/*
 * Turns one frame of keyboard and hero input into at most one menu step: a move through the rows,
 * a volume change or a confirmation, in that order of priority. HandleInput gathers the input,
 * applies the repeat timers and works on the current category's selection. Moves go to
 * SetSelectedItem, left and right to StepVolume, and a confirmation to Confirm, which looks for a
 * handler by the row's action. The right panel is refreshed afterwards unless the step ended early
 * or changed the page.
 */
#include "game/menu/MassiveGui.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/devtools/DevConsole.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiCommon.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/menu/MassiveGuiSettings.h"

namespace game {
namespace {

using namespace massive_gui;
using Action = MassiveGuiPanelItemAction;

// Key repeat on real time.
constexpr float kFirstRepeat = 0.18f;

constexpr float kRepeat = 0.08f;

}  // namespace

void MassiveGui::HandleInput() {
  Hero* h = hero.get();
  MassiveGuiCategory* category = currentCategory.get();
  if (!category) return;
  const MyUI* ui = h && h->ui ? h->ui.get() : nullptr;
  // An open developer console keeps the menu from reacting to what is typed there.
  if (ui && ui->devConsole && ui->devConsole->IsOpen()) return;
  using engine::Input;
  namespace key = engine::KeyCode;
  // While slidingDown is set, the raw letter and arrow keys are ignored and movement comes from
  // HeroInput alone.
  const bool keys = !slidingDown;
  const bool upPressed = (keys && (Input::GetKeyDown('w') || Input::GetKeyDown(key::UpArrow))) ||
                         HeroInput::GetActionDown(MimAction::MoveUp, h) ||
                         HeroInput::GetActionDown(MimAction::PrevItem, h);
  const bool upHeld = (keys && (Input::GetKey('w') || Input::GetKey(key::UpArrow))) ||
                      HeroInput::GetAction(MimAction::MoveUp, h) ||
                      HeroInput::GetAction(MimAction::PrevItem, h);
  const bool downPressed =
      (keys && (Input::GetKeyDown('s') || Input::GetKeyDown(key::DownArrow))) ||
      HeroInput::GetActionDown(MimAction::MoveDown, h) ||
      HeroInput::GetActionDown(MimAction::NextItem, h);
  const bool downHeld = (keys && (Input::GetKey('s') || Input::GetKey(key::DownArrow))) ||
                        HeroInput::GetAction(MimAction::MoveDown, h) ||
                        HeroInput::GetAction(MimAction::NextItem, h);
  const bool left = (keys && (Input::GetKeyDown('a') || Input::GetKeyDown(key::LeftArrow))) ||
                    HeroInput::GetActionDown(MimAction::MoveLeft, h);
  const bool right = (keys && (Input::GetKeyDown('d') || Input::GetKeyDown(key::RightArrow))) ||
                     HeroInput::GetActionDown(MimAction::MoveRight, h);
  // Without a hero the input counts as keyboard, which also exempts presses from keyDownTimeLimit
  // below.
  const bool keyboard = !h || h->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
  const bool confirm = Input::GetKeyDown(Game::GetReturnKeyCode()) ||
                       (!slidingDown && HeroInput::GetActionDown(MimAction::Confirm, h)) ||
                       (keyboard && HeroInput::GetActionDown(MimAction::Interact, h));

  const float now = engine::Time::realtimeSinceStartup();
  int move = 0;
  if (upPressed) {
    // A press too soon after the last one moves nothing, and Down is not looked at.
    if (keyboard || now >= timeLastPressedKeyDown + keyDownTimeLimit) {
      timeLastPressedKeyDown = now;
      // The timer is set into the future to lengthen the first wait. A press at 10.00 stores
      // 10.18, so holding repeats from 10.26 on, then every 0.08 seconds or at the next frame
      // after that.
      lastTimeMovedUp = now + kFirstRepeat;
      move = -1;
    }
  } else if (upHeld && now >= lastTimeMovedUp + kRepeat) {
    lastTimeMovedUp = now;
    move = -1;
  } else if (downPressed) {
    // Up and Down share timeLastPressedKeyDown, so for other input types a quick change of
    // direction is held back too.
    if (keyboard || now >= timeLastPressedKeyDown + keyDownTimeLimit) {
      timeLastPressedKeyDown = now;
      lastTimeMovedDown = now + kFirstRepeat;
      move = 1;
    }
  } else if (downHeld && now >= lastTimeMovedDown + kRepeat) {
    lastTimeMovedDown = now;
    move = 1;
  }

  const int count = static_cast<int>(category->items.size());
  const int a = category->IndexOf(category->selectedItem.get());
  if (move != 0) {
    // An empty list also gives -1, so this return keeps the modulo below from dividing by zero.
    if (a < 0) return;
    // Adding count keeps the sum from going negative and wraps at both ends: with 5 rows, Up from
    // 0 gives (0 - 1 + 5) % 5 = 4, and Down from 4 gives 0.
    const int next = (a + move + count) % count;
    if (next == a) return;
    category->SetSelectedItem(category->items[static_cast<size_t>(next)].get());
    if (leftPanel) Play(leftPanel->itemUpDownSound);
  } else if (left || right) {
    StepVolume(category->selectedItem.get(), right ? 1 : -1);
  } else if (confirm && a >= 0) {
    Confirm(category->items[static_cast<size_t>(a)].get());
    // Confirming may have switched pages, and SetAsCurrentCategory has then already updated the
    // details for the new one.
    if (currentCategory.get() != category) return;
  }
  if (rightPanel) rightPanel->UpdateDetails(h);
}

void MassiveGui::StepVolume(const MassiveGuiPanelItem* row, int step) {
  VolumeManager* volume = VolumeManager::Global.get();
  // The null check on the row also keeps it from matching a volume row that is itself unset.
  if (!row || !volume) return;
  if (row == musicPanelItem.get()) {
    step > 0 ? volume->RaiseMusicLevel() : volume->LowerMusicLevel();
  } else if (row == soundEffectsPanelItem.get()) {
    step > 0 ? volume->RaiseSfxLevel() : volume->LowerSfxLevel();
  }
}

// Looks in the settings table first, then the row actions, then the developer actions; the first
// match ends the search.
void MassiveGui::Confirm(MassiveGuiPanelItem* row) {
  if (!row) return;
  if (const MassiveGuiSetting* setting = FindMassiveGuiSetting(row->action)) {
    ChangeSetting(*setting, *row);
    return;
  }
  if (const RowAction* rowAction = FindRowAction(row->action)) {
    rowAction->confirm(*this, *row);
    return;
  }
  if (RunDeveloperAction(*row)) return;
  // Only actions numbered above Resume are reported as unhandled; Resume and those below it pass
  // silently.
  if (static_cast<int>(row->action) > static_cast<int>(Action::Resume)) {
    engine::LogWarning("WARNING: NO CASE SET FOR " + std::string(ToString(row->action)));
  }
}

}  // namespace game
