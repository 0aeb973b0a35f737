/*
 * Moves a highlight across linked keys and edits the set-up's name box with the key pressed. Each
 * Update takes at most one step: a direction passes the highlight to a neighbour through
 * ActivateKey, otherwise Action1 hands the current key to Press. Press changes the box's text or
 * raises a flag on the set-up. Awake has to copy the colours into the shared fields before any key
 * is painted from them.
 */
#include "game/input/OnscreenKeyboard.h"

#include <cctype>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputManager.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/input/LocalCoopSetup.h"
#include "game/input/OnscreenKeyboardKey.h"

namespace game {

engine::Color OnscreenKeyboard::InactiveKeyColor;
engine::Color OnscreenKeyboard::ActiveKeyColor;

namespace {

using engine::InputControlType;

bool Pressed(const engine::InputDevice& device, InputControlType type) {
  return device.HasControl(type) && device.GetControl(type).WasPressed();
}

bool Either(const engine::InputDevice& device, InputControlType a, InputControlType b) {
  return Pressed(device, a) || Pressed(device, b);
}

std::string Cased(std::string text, bool upper) {
  for (char& c : text) {
    // The cast is needed because toupper and tolower are undefined for negative char values.
    c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

}  // namespace

void OnscreenKeyboard::Awake() {
  InactiveKeyColor = inactiveKeyColor;
  ActiveKeyColor = activeKeyColor;
}

void OnscreenKeyboard::OnEnable() {
  // Only the first enabling highlights the starting key; later ones leave the highlight where it
  // was.
  if (started_) return;
  started_ = true;
  ActivateKey(currentKey.get());
}

void OnscreenKeyboard::ActivateKey(OnscreenKeyboardKey* key) {
  // The old key is repainted first, so activating the current key again leaves it highlighted. A
  // null key just clears the highlight, after which Update has nothing to move or press.
  if (currentKey && currentKey->image) currentKey->image->SetColor(InactiveKeyColor);
  currentKey = key;
  if (key && key->image) key->image->SetColor(ActiveKeyColor);
  if (localCoopSetup && localCoopSetup->keyDownSound) localCoopSetup->keyDownSound->Play();
}

void OnscreenKeyboard::ToggleCapslock() {
  capslockIsPressed = !capslockIsPressed;
  for (const engine::Ref<OnscreenKeyboardKey>& key : keys) {
    // Captions longer than one byte, such as a word, keep their case. Press types the caption
    // itself, so changing it here also changes what is typed.
    if (!key || !key->text || key->text->text().size() != 1) continue;
    key->text->SetText(Cased(key->text->text(), capslockIsPressed));
  }
}

void OnscreenKeyboard::Update() {
  // Follows the active device from frame to frame; without this setting the assigned device stays
  // in use.
  if (useAnyInputDevice) currentInputDevice = engine::InputManager::ActiveDevice();
  engine::InputDevice* device = currentInputDevice.get();
  if (!device) return;
  for (InputControlType direction :
       {InputControlType::LeftStickUp, InputControlType::LeftStickDown,
        InputControlType::LeftStickLeft, InputControlType::LeftStickRight}) {
    if (device->HasControl(direction))
      device->GetControl(direction).SetStateThreshold(kStickThreshold);
  }

  OnscreenKeyboardKey* key = currentKey.get();
  OnscreenKeyboardKey* next = nullptr;
  if (key) {
    // One direction wins per frame, in the order up, down, left, right, so a diagonal moves
    // vertically. A side without a neighbour leaves next null, and Action1 can still press.
    if (Either(*device, InputControlType::LeftStickUp, InputControlType::DPadUp)) {
      next = key->keyAbove.get();
    } else if (Either(*device, InputControlType::LeftStickDown, InputControlType::DPadDown)) {
      next = key->keyBelow.get();
    } else if (Either(*device, InputControlType::LeftStickLeft, InputControlType::DPadLeft)) {
      next = key->keyLeft.get();
    } else if (Either(*device, InputControlType::LeftStickRight, InputControlType::DPadRight)) {
      next = key->keyRight.get();
    }
  }
  if (next) {
    ActivateKey(next);
    // A frame that moves the highlight never also presses a key.
    return;
  }
  if (key && Pressed(*device, InputControlType::Action1)) Press(*key);
}

void OnscreenKeyboard::Press(OnscreenKeyboardKey& key) {
  LocalCoopSetup* setup = localCoopSetup.get();
  if (!setup) return;
  engine::ScreenText* box = setup->inputBoxInput.get();
  // The text is read once, edited below and written back at the end; without a box the Cancel and
  // Done flags still work.
  std::string text = box ? box->text() : std::string();
  const std::string& name = key.gameObject()->name();
  if (name == "KeyboardKey Space") {
    text += " ";
  } else if (name == "KeyboardKey Capslock") {
    ToggleCapslock();
  } else if (name == "KeyboardKey Backspace") {
    // pop_back on an empty string is undefined, hence the test.
    if (!text.empty()) text.pop_back();
  } else if (name == "KeyboardKey Cancel") {
    setup->needToEscape = true;
  } else if (name == "KeyboardKey Done") {
    setup->needToConfirm = true;
  } else if (text.size() <= LocalCoopSetup::kMaxNameLength && key.text) {
    text += key.text->text();
  }
  if (box) box->SetText(text);
  if (setup->confirmSound) setup->confirmSound->Play();
}

void OnscreenKeyboard::DumpFields(engine::Fields& fields) const {
  fields.Add("currentKey", currentKey ? currentKey->gameObject()->name() : std::string());
  fields.Add("capslockIsPressed", capslockIsPressed);
}

}  // namespace game
