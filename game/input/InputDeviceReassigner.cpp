/*
 * Runs the prompt that moves a player to another input device. Open shows it and stops time,
 * Update polls for Escape, Space or a pad button, and each of these ends in Close, which lets time
 * run again. Assign writes the choice to the hero and to up to two GameInfo records, where a null
 * device stands for the keyboard.
 */
#include "game/input/InputDeviceReassigner.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputManager.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "game/core/GameInfo.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInputAxisHelper.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"

namespace game {
namespace {

using Type = LocalCoopSetupInputType;

// Prefers the record that the hero's own UI points to and falls back to the global one, so the
// result is null only when both are missing.
GameInfo* SceneRecord(const Hero& hero) {
  const MyUI* ui = UIOf(hero);
  return ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
}

// LocalCoopSetup creates this object under the same name and keeps it across scene loads. Null
// when there is none.
GameInfo* KeptRecord() {
  engine::GameObject* kept = engine::GameObject::Find("/NewGameInfo");
  return kept ? kept->GetComponent<GameInfo>() : nullptr;
}

int IndexOf(const GameInfo* record, const Hero& hero) {
  if (!record) return -1;
  for (size_t i = 0; i < record->heroes.size(); ++i) {
    if (record->heroes[i].get() == &hero) return static_cast<int>(i);
  }
  return -1;
}

void Record(GameInfo* record, int index, engine::InputDevice* device) {
  if (!record || index < 0) return;
  const size_t i = static_cast<size_t>(index);
  // The two lists are checked separately, so a record that is short in one of them still gets the
  // other updated.
  if (i < record->playerJoystickKeycodes.size() && record->playerJoystickKeycodes[i]) {
    record->playerJoystickKeycodes[i]->inputDevice = device;
  }
  if (i >= record->playerInputTypes.size()) return;
  Type& type = record->playerInputTypes[i];
  // A pad player keeps the glyphs of its kind of pad; a keyboard player who picks one gets
  // the common pad's.
  if (!device) {
    type = Type::Keyboard;
  } else if (type == Type::Keyboard) {
    type = Type::Xbox;
  }
}

}  // namespace

// The index counts from 0 but the prompt counts from 1: index 0 asks for player 1.
void InputDeviceReassigner::Open(Hero* target, int heroIndex) {
  hero = target;
  if (text) {
    text->SetText(
        ReplaceAll(LanguageManager::GetString("MassiveGui_PlayerXPressAnyButtonOnTheController"),
                   "%NUMBER%", std::to_string(heroIndex + 1)));
  }
  gameObject()->SetActive(true);
  TimeScaleHelper::SetTimeScale(0.0f);
}

void InputDeviceReassigner::Update() {
  Hero* h = hero.get();
  GameInfo* scene = h ? SceneRecord(*h) : GameInfo::global.get();
  // Tested before the hero is checked, so that the prompt can still be dismissed, and time
  // restarted, when the hero is gone.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
    if (scene) scene->ResetInputForThisFrame();
    Close();
    return;
  }
  if (!h) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
    Assign(nullptr);
    Close();
    return;
  }
  engine::InputDevice* active = engine::InputManager::ActiveDevice();
  if (active && active->AnyButton().WasPressed()) {
    Assign(active);
    HeroInputAxisHelper::SetStickThresholds(*active, kStickThreshold);
    Close();
  }
}

// Needs a live hero, which Update has checked before either call.
void InputDeviceReassigner::Assign(engine::InputDevice* device) {
  Hero& h = *hero;
  h.inputDevice = device;
  GameInfo* scene = SceneRecord(h);
  // The hero is searched for in the scene's record only. The same position is then used for the
  // kept record, whose heroes the set-up screen does not fill in.
  const int index = IndexOf(scene, h);
  Record(scene, index, device);
  GameInfo* kept = KeptRecord();
  // Both lookups can lead to the same record, which is then written once.
  if (kept != scene) Record(kept, index, device);
  if (scene) scene->ResetInputForThisFrame();
}

void InputDeviceReassigner::Close() {
  // Sets the normal speed outright and does not restore the scale that was in force before Open.
  TimeScaleHelper::SetTimeScale(1.0f);
  gameObject()->SetActive(false);
}

void InputDeviceReassigner::DumpFields(engine::Fields& fields) const {
  fields.Add("hero", hero ? hero->gameObject()->name() : std::string());
  fields.Add("text", text ? text->text() : std::string());
}

}  // namespace game
