/*
 * Chooses the device and input type of a lone player, then sets the press thresholds on the hero's
 * device. The choice is written to hero->inputDevice and to the first entry of GameInfo's
 * playerInputTypes, which the input queries depend on. With more than one hero the choice is
 * skipped and just the thresholds are set.
 */
#include "game/input/HeroInputAxisHelper.h"
#include "game/core/PlatformMarkers.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlType.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputManager.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/devtools/ThisPlatform.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/AutomaticDeviceSelectionManager.h"
#include "game/input/LocalCoopSetupInputType.h"

namespace game {
namespace {

using engine::InputControlType;
using Type = LocalCoopSetupInputType;

constexpr int kSettingOn = 1;

// A control the device lacks is skipped.
void SetThreshold(engine::InputDevice& device, InputControlType type, float threshold) {
  if (device.HasControl(type)) device.GetControl(type).SetStateThreshold(threshold);
}

}  // namespace

void HeroInputAxisHelper::Update() {
  Hero* h = hero.get();
  if (!h) return;
  // Runs first because it can replace the hero's device, and the thresholds must go to the new
  // one.
  AssignSinglePlayerDevice(*h);
  engine::InputDevice* device = h->inputDevice.get();
  if (!device) return;
  const bool ios = MarkerPresent(tags::kIsIos);
  // A stick direction at 0.2 passes the iOS threshold of 0.15 but not the usual 0.5.
  SetStickThresholds(*device, ios ? kIosStickThreshold : kStickThreshold);
  if (ios || ThisPlatform::IsTvOS()) {
    SetThreshold(*device, InputControlType::LeftTrigger, kTvTriggerThreshold);
    SetThreshold(*device, InputControlType::RightTrigger, kTvTriggerThreshold);
  }
}

void HeroInputAxisHelper::SetStickThresholds(engine::InputDevice& device, float threshold) {
  for (InputControlType type :
       {InputControlType::LeftStickUp, InputControlType::LeftStickDown,
        InputControlType::LeftStickLeft, InputControlType::LeftStickRight}) {
    SetThreshold(device, type, threshold);
  }
}

void HeroInputAxisHelper::AssignSinglePlayerDevice(Hero& h) {
  const MyUI* ui = UIOf(h);
  GameInfo* record = ui ? ui->gameInfo.get() : nullptr;
  // The first entry is written below, so the list must not be empty.
  if (!record || record->heroes.size() != 1 || record->playerInputTypes.empty()) return;

  engine::InputDevice* active = engine::InputManager::ActiveDevice();
  // An active device without Action1 is ignored and the hero keeps the one he had.
  if (active && active->HasControl(InputControlType::Action1)) h.inputDevice = active;

  Type& type = record->playerInputTypes[0];
  const bool automatic = AutomaticDeviceSelectionManager::SettingValue() == kSettingOn;
  // Comes before the automatic setting is considered, so here the type is Xbox even with that
  // setting off or no device present.
  if (isXboxOne || MarkerPresent(tags::kIsAmazonFireTv)) {
    type = Type::Xbox;
    return;
  }
  const engine::InputDevice* device = h.inputDevice.get();
  if (!automatic) return;
  // The tests run from no device, to an unusable one, to one in use. An idle pad leaves a keyboard
  // player on the keyboard, and a pad type already set is not changed.
  if (!device) {
    type = Type::Keyboard;
  } else if (!device->HasControl(InputControlType::Action1)) {
    type = Type::Keyboard;
  } else if (type == Type::Keyboard && device->WasUsedThisFrame()) {
    // A new player with no bindings file reaches for the pad: it plays with the pad from now.
    type = Type::Xbox;
  }
}

void HeroInputAxisHelper::DumpFields(engine::Fields& fields) const {
  const engine::InputDevice* device = hero ? hero->inputDevice.get() : nullptr;
  fields.Add("inputDevice", device ? device->name() : std::string());
  fields.Add("inputType", hero ? static_cast<int>(hero->GetPlayerInputType()) : 0);
  fields.Add("isXboxOne", isXboxOne);
}

}  // namespace game
