/*
 * Switches the hero between touch, controller and keyboard according to what was used this frame.
 * Update takes the touch areas off the hero, probes HeroInput as a keyboard player and then as a
 * pad player, and calls the matching Activate method. The probes work by overwriting the player's
 * entry in the game record, so every path after them must leave a proper value there. Away from a
 * touch device, Update does nothing until the first touch sets live_.
 */
#include "game/input/MobileInputTypeHandler.h"
#include "game/core/PlatformMarkers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputManager.h"
#include "engine/input/KeyCode.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/ControllerWasConnectedThisFrame.h"
#include "game/input/EditControls.h"
#include "game/input/HeroInput.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileInputType.h"
#include "game/input/MobileMovementArea.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"

namespace game {
namespace {

// An Android Fire TV is left out, so it waits for a first touch as a desktop does.
bool OnATouchDevice() {
  return MarkerPresent(tags::kIsIos) ||
         (MarkerPresent(tags::kIsAndroid) && !MarkerPresent(tags::kIsAmazonFireTv));
}

GameInfo* Record(const Hero* hero) {
  return hero && hero->ui && hero->ui->gameInfo ? hero->ui->gameInfo.get() : GameInfo::global.get();
}

// The player's entry in the game record's input types; none when the record lacks it.
LocalCoopSetupInputType* PlayerInputType(const Hero* hero) {
  GameInfo* record = Record(hero);
  // Player 1 maps to index 0. A number below 1 would wrap to a huge index, so the next check
  // returns before it is used.
  const size_t index = hero ? static_cast<size_t>(hero->player.number - 1) : 0;
  if (!record || !hero || hero->player.number < 1) return nullptr;
  // A short list is grown, not refused: player 2 with a one-entry list gets a second entry set to
  // Keyboard.
  if (record->playerInputTypes.size() <= index) {
    record->playerInputTypes.resize(index + 1, LocalCoopSetupInputType::Keyboard);
  }
  // The pointer leads into the vector, so a later resize can make it stale.
  return &record->playerInputTypes[index];
}

void SetPlayerInputType(const Hero* hero, LocalCoopSetupInputType type) {
  if (LocalCoopSetupInputType* slot = PlayerInputType(hero)) *slot = type;
}

bool NamesAPlayStation(const engine::InputDevice* device) {
  std::string name = device->name();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("playstation") != std::string::npos;
}

}  // namespace

MobileInputTypeHandler* MobileInputTypeHandler::Find() {
  engine::GameObject* go = engine::GameObject::FindWithTag(kTag);
  return go ? go->GetComponent<MobileInputTypeHandler>() : nullptr;
}

void MobileInputTypeHandler::Start() {
  Hero* h = hero.get();
  if (!h) return;
  // Update's Detach empties the hero's references, so the areas are kept here for Attach to put
  // back.
  if (!originalMobileButtonArea) originalMobileButtonArea = h->mobileButtonArea;
  if (!originalMobileMovementArea) originalMobileMovementArea = h->mobileMovementArea;
  // A desktop keeps its keyboard and pads until somebody touches the screen.
  if (!OnATouchDevice()) return;
  live_ = true;
  if (h->mobileInputType == MobileInputType::None) ActivateTouchScreen();
}

void MobileInputTypeHandler::Attach() {
  Hero* h = hero.get();
  if (!h) return;
  if (originalMobileButtonArea) originalMobileButtonArea->gameObject()->SetActive(true);
  if (originalMobileMovementArea) originalMobileMovementArea->gameObject()->SetActive(true);
  h->mobileButtonArea = originalMobileButtonArea;
  h->mobileMovementArea = originalMobileMovementArea;
}

void MobileInputTypeHandler::Detach() {
  if (Hero* h = hero.get()) {
    h->mobileButtonArea = nullptr;
    h->mobileMovementArea = nullptr;
  }
}

void MobileInputTypeHandler::ActivateTouchScreen() {
  Hero* h = hero.get();
  if (!h) return;
  // Touch is recorded as Keyboard too; only mobileInputType tells the two apart.
  SetPlayerInputType(h, LocalCoopSetupInputType::Keyboard);
  if (h->mobileInputType != MobileInputType::Touch) {
    engine::Log("Activating touchscreen.");
    h->mobileInputType = MobileInputType::Touch;
    if (mobileStuffContainer) mobileStuffContainer->SetActive(true);
    if (mobilePauseIcon) mobilePauseIcon->SetActive(true);
    Attach();
    // The menu was built for keys and pads; it gains its touch rows the first time.
    if (MassiveGui* menu = MenuOf(h)) menu->CreateTouchRows();
  }
  // A touch closes the controls screen, which has no touch buttons of its own.
  EditControls* controls = h->ui ? h->ui->editControls.get() : nullptr;
  if (controls && controls->gameObject()->activeInHierarchy())
    controls->userTouchedTheScreen = true;
}

void MobileInputTypeHandler::LeaveTouch() {
  Hero* h = hero.get();
  if (mobileStuffContainer) mobileStuffContainer->SetActive(false);
  if (h && h->ui && h->ui->weaponWheel) h->ui->weaponWheel->mobileShowWheel = false;
  // The shield is a toggle, so without this it could still be up when touch returns. The original
  // reference is used because Detach may already have emptied the hero's.
  if (MobileButtonArea* area = originalMobileButtonArea.get()) {
    area->shield = false;
    area->shieldDown = false;
    area->shieldUp = false;
  }
  Detach();
  MassiveGui* menu = MenuOf(h);
  // The flag keeps a second switch away from touch from adding the row again.
  if (menu && !menu->editControlsItemHasBeenCreatedForMobile) {
    menu->editControlsItemHasBeenCreatedForMobile = true;
    menu->CreatePanelItemForEditControls();
  }
}

void MobileInputTypeHandler::ActivateController() {
  Hero* h = hero.get();
  if (!h) return;
  LocalCoopSetupInputType type = LocalCoopSetupInputType::Xbox;
  for (const engine::InputDevice* device : engine::InputManager::Devices()) {
    if (device && NamesAPlayStation(device)) {
      type = LocalCoopSetupInputType::PlayStation;
      break;
    }
  }
  // Stored before the early return below, so a change of pad brand updates the entry even while
  // Controller is already active.
  SetPlayerInputType(h, type);
  if (!mobileStuffContainer) {
    engine::Transform* parent = transform()->parent();
    engine::LogWarning(
        "Warning: " + (parent ? parent->gameObject()->name() : gameObject()->name()) +
        "'s MobileInputTypeHandler has no mobileStuffContainer assigned");
    SetEnabled(false);
    return;
  }
  if (h->mobileInputType == MobileInputType::Controller) return;
  engine::Log("Activating controller.");
  h->mobileInputType = MobileInputType::Controller;
  LeaveTouch();
  if (ControllerWasConnectedThisFrame::Global) ControllerWasConnectedThisFrame::Global->SetTrue();
}

void MobileInputTypeHandler::ActivateKeyboard() {
  Hero* h = hero.get();
  if (!h) return;
  SetPlayerInputType(h, LocalCoopSetupInputType::Keyboard);
  if (h->mobileInputType == MobileInputType::Keyboard) return;
  h->mobileInputType = MobileInputType::Keyboard;
  engine::Log("Activating keyboard.");
  LeaveTouch();
}

void MobileInputTypeHandler::Update() {
  Hero* h = hero.get();
  if (!h) return;
  const int touches = engine::Input::touchCount();
  if (!live_) {
    if (touches == 0) return;
    live_ = true;
  }

  // Taken off so the probes run with no touch areas on the hero; the last line puts them back in
  // touch mode.
  Detach();
  // Put back after the probes, so that merely looking for input leaves the attack time unchanged.
  const float lastAttacked = h->timeLastAttacked;
  LocalCoopSetupInputType* slot = PlayerInputType(h);
  const LocalCoopSetupInputType remembered = slot ? *slot : LocalCoopSetupInputType::Keyboard;

  SetPlayerInputType(h, LocalCoopSetupInputType::Keyboard);
  bool keyboard = HeroInput::AnyActionDown(h, false);
  // Where touch is supported, an action counts as a keyboard's only if Space went down in this
  // frame.
  if (engine::Input::touchSupported()) {
    keyboard = keyboard && engine::Input::GetKeyDown(engine::KeyCode::Space);
  }
  SetPlayerInputType(h, LocalCoopSetupInputType::Xbox);
  // Without a device that has a right bumper, the pad probe is skipped.
  bool padWithBumper = false;
  for (const engine::InputDevice* device : engine::InputManager::Devices()) {
    if (device && device->HasControl(engine::InputControlType::RightBumper)) {
      padWithBumper = true;
      break;
    }
  }
  const bool pad = padWithBumper && HeroInput::AnyActionDown(h, false);
  h->timeLastAttacked = lastAttacked;

  // Touch wins over a pad, and a pad over the keyboard, when several are used in one frame.
  if (touches > 0) {
    ActivateTouchScreen();
  } else if (pad) {
    ActivateController();
  } else if (keyboard) {
    ActivateKeyboard();
  } else {
    // Nothing was used, so the entry goes back to its old value instead of staying at the pad
    // probe's Xbox.
    SetPlayerInputType(h, remembered);
  }
  // Needed each frame in touch mode, since Detach ran above and ActivateTouchScreen attaches only
  // when the mode changes.
  if (h->mobileInputType == MobileInputType::Touch && !h->mobileButtonArea) Attach();
}

}  // namespace game
