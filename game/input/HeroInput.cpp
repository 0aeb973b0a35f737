/*
 * Answers whether a hero's action was pressed, is held or was released, and fills and saves the
 * bindings those answers rest on. Query picks one of two paths by the hero's input type: keyboard,
 * mouse and touch buttons, or the gamepad. Both look up the action's binding in hero->input, so
 * Init has to run before bound keys and pad names can match. Pad names carry the player's prefix,
 * as in "P1 Start", and Button turns them into device controls. A successful attack press on the
 * keyboard path also writes hero->timeLastAttacked, so the number and order of queries matter.
 */
#include "game/input/HeroInput.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/GameMode.h"
#include "game/core/Tags.h"
#include "game/core/Tutorial.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/text/FontManager.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileMovementArea.h"

namespace game {
namespace {

using engine::InputControlType;

// The mouse buttons the keyboard section reads.
constexpr int kLeftMouseButton = 0;
constexpr int kRightMouseButton = 1;
constexpr int kMiddleMouseButton = 2;
constexpr const char* kFireTvMarker = tags::kIsAmazonFireTv;

enum class Phase { Down, Held, Up };

// The pad name has no player prefix yet, DefaultFor adds it. An empty name means the action has no
// pad button by default.
struct Default {
  MimAction action;
  int key;
  const char* pad;
};

// The default binding of each action.
const std::array<Default, 17> kDefaults{{
    {MimAction::MoveUp, 119, "D-Pad Up"},
    {MimAction::MoveDown, 115, "D-Pad Down"},
    {MimAction::MoveLeft, 97, "D-Pad Left"},
    {MimAction::MoveRight, 100, "D-Pad Right"},
    {MimAction::Jump, engine::KeyCode::Space, "A / Cross"},
    {MimAction::Attack, 276, "X / Square"},
    {MimAction::Interact, 101, "Y / Triangle"},
    {MimAction::ShieldBlock, 275, "Right Trigger / R2"},
    {MimAction::PrevItem, 273, "D-Pad Up"},
    {MimAction::NextItem, 274, "D-Pad Down"},
    {MimAction::ShowInventory, 105, "Back / Select"},
    {MimAction::CombatLog, engine::KeyCode::Tab, "Left Bumper / L1"},
    {MimAction::DevConsole, 96, ""},
    {MimAction::Confirm, 0, "A / Cross"},  // the return key code, filled in at Init
    {MimAction::GoBack, engine::KeyCode::Escape, "B / Circle"},
    {MimAction::Pause, engine::KeyCode::Escape, "Start"},
    {MimAction::ShowWeaponWheel, engine::KeyCode::LeftShift, "B / Circle"},
}};

// Two rows depend on the running game: Confirm takes its key from Game::GetReturnKeyCode, and the
// weapon wheel gets no key when an object with the Fire TV tag is found.
HeroInputOption DefaultFor(const Default& entry, const std::string& prefix) {
  HeroInputOption option;
  option.keyboardKeyCode = entry.key;
  if (entry.action == MimAction::Confirm) option.keyboardKeyCode = Game::GetReturnKeyCode();
  if (entry.action == MimAction::ShowWeaponWheel &&
      engine::GameObject::FindWithTag(kFireTvMarker)) {
    option.keyboardKeyCode = engine::KeyCode::None;
  }
  // With the prefix "P2 ", "Start" becomes "P2 Start". An empty name stays empty instead of
  // becoming a bare prefix.
  option.gamepadButtonString = entry.pad[0] ? prefix + entry.pad : std::string();
  return option;
}

// False while there is no global GameInfo, so queries still work without one.
bool InputWasReset() {
  return GameInfo::global && GameInfo::global->inputWasResetThisFrame;
}

bool Key(int code, Phase phase) {
  // An action without a key answers false here, and the engine is not asked about None.
  if (code == engine::KeyCode::None) return false;
  switch (phase) {
    case Phase::Down:
      return engine::Input::GetKeyDown(code);
    case Phase::Held:
      return engine::Input::GetKey(code);
    case Phase::Up:
      return engine::Input::GetKeyUp(code);
  }
  return false;
}

bool Mouse(int button, Phase phase) {
  switch (phase) {
    case Phase::Down:
      return engine::Input::GetMouseButtonDown(button);
    case Phase::Held:
      return engine::Input::GetMouseButton(button);
    case Phase::Up:
      return engine::Input::GetMouseButtonUp(button);
  }
  return false;
}

bool Control(const engine::InputDevice& device, InputControlType type, Phase phase) {
  // Pads differ in what they have, so presence is tested before the control is fetched. A missing
  // control reads as not pressed, not held and not released.
  if (!device.HasControl(type)) return false;
  const engine::InputControl& control = device.GetControl(type);
  switch (phase) {
    case Phase::Down:
      return control.WasPressed();
    case Phase::Held:
      return control.IsPressed();
    case Phase::Up:
      return control.WasReleased();
  }
  return false;
}

// The first of the alternatives the device has; None when it has none.
InputControlType FirstPresent(const engine::InputDevice& device,
                              std::initializer_list<InputControlType> types) {
  for (InputControlType type : types) {
    if (device.HasControl(type)) return type;
  }
  return InputControlType::None;
}

// Resolves a stored pad name such as "P1 A / Cross" and reads that control from the hero's own
// device. Names must be spelled in full: "P1 A" matches nothing here, though the glyph lookup
// accepts it. On a frame with an input reset the answer is false in all three phases.
bool Button(std::string_view name, Hero* hero, Phase phase) {
  if (!hero || !hero->inputDevice || InputWasReset()) return false;
  const engine::InputDevice& device = *hero->inputDevice;
  const HeroInput& in = hero->input;
  const std::string prefix = "P" + std::to_string(hero->player.number) + " ";
  // The prefix must be this hero's: for player 2 it is "P2 ", so "P1 Start" answers false. The
  // length test also turns away an empty name, which is how an action without a pad button
  // arrives.
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view button = name.substr(prefix.size());
  InputControlType type = InputControlType::None;
  if (button == "D-Pad Up") {
    // Inversion swaps the control, not the binding: with invertDPadYAxis set, "D-Pad Up" reads
    // DPadDown. MoveFallback makes the same swap, so the two must change together.
    type = in.invertDPadYAxis ? InputControlType::DPadDown : InputControlType::DPadUp;
  } else if (button == "D-Pad Down") {
    type = in.invertDPadYAxis ? InputControlType::DPadUp : InputControlType::DPadDown;
  } else if (button == "D-Pad Left") {
    type = in.invertDPadXAxis ? InputControlType::DPadRight : InputControlType::DPadLeft;
  } else if (button == "D-Pad Right") {
    type = in.invertDPadXAxis ? InputControlType::DPadLeft : InputControlType::DPadRight;
  } else if (button == "A / Cross") {
    type = InputControlType::Action1;
  } else if (button == "B / Circle") {
    type = InputControlType::Action2;
  } else if (button == "X / Square") {
    type = InputControlType::Action3;
  } else if (button == "Y / Triangle") {
    type = InputControlType::Action4;
  } else if (button == "Left Bumper / L1") {
    type = InputControlType::LeftBumper;
  } else if (button == "Right Bumper / R1") {
    type = InputControlType::RightBumper;
  } else if (button == "Left Trigger / L2" || button == "Left Trigger Axis") {
    type = InputControlType::LeftTrigger;
  } else if (button == "Right Trigger / R2" || button == "Right Trigger Axis") {
    type = InputControlType::RightTrigger;
  } else if (button == "Back / Select") {
    // Devices offer this button under different control types, so the first one present is read.
    // With none present the type stays None and the answer is false.
    type = FirstPresent(device, {InputControlType::Back, InputControlType::Select,
                                 InputControlType::Share, InputControlType::View});
  } else if (button == "Start") {
    type = FirstPresent(device, {InputControlType::Start, InputControlType::Menu,
                                 InputControlType::Options, InputControlType::Pause});
  }
  if (type == InputControlType::None) return false;
  return Control(device, type, phase);
}

// The d-pad, then the left stick, for the four moves; read straight from the device.
bool MoveFallback(MimAction action, Hero* hero, Phase phase) {
  // The caller has already ruled out a null hero; the device may still be absent.
  if (!hero->inputDevice) return false;
  const engine::InputDevice& device = *hero->inputDevice;
  const HeroInput& in = hero->input;
  InputControlType pad = InputControlType::None;
  InputControlType stick = InputControlType::None;
  switch (action) {
    case MimAction::MoveUp:
      pad = in.invertDPadYAxis ? InputControlType::DPadDown : InputControlType::DPadUp;
      stick = in.invertThumbstickYAxis ? InputControlType::LeftStickDown
                                       : InputControlType::LeftStickUp;
      break;
    case MimAction::MoveDown:
      pad = in.invertDPadYAxis ? InputControlType::DPadUp : InputControlType::DPadDown;
      stick = in.invertThumbstickYAxis ? InputControlType::LeftStickUp
                                       : InputControlType::LeftStickDown;
      break;
    case MimAction::MoveLeft:
      pad = in.invertDPadXAxis ? InputControlType::DPadRight : InputControlType::DPadLeft;
      stick = in.invertThumbstickXAxis ? InputControlType::LeftStickRight
                                       : InputControlType::LeftStickLeft;
      break;
    case MimAction::MoveRight:
      pad = in.invertDPadXAxis ? InputControlType::DPadLeft : InputControlType::DPadRight;
      stick = in.invertThumbstickXAxis ? InputControlType::LeftStickLeft
                                       : InputControlType::LeftStickRight;
      break;
    default:
      return false;
  }
  // Either source is enough. HeroInputAxisHelper sets how far the stick must be pushed to count as
  // pressed.
  return Control(device, pad, phase) || Control(device, stick, phase);
}

// The tutorial's attack step lets every press through, however fast.
constexpr int kTutorialAttackStep = 3;

// The rate limit for attacks on the keyboard path. With attackRateLimit 0.5 and the last attack at
// 10.0, a press at 10.3 is refused because 10.0 is above 9.8, while one at 10.5 passes.
bool AttackPressAllowed(const Hero& hero) {
  if (hero.timeLastAttacked <= engine::Time::time() - hero.attackRateLimit) return true;
  // Without a UI or a tutorial there is no exception and the limit holds.
  const Tutorial* tutorial = hero.ui ? hero.ui->tutorial.get() : nullptr;
  return tutorial && tutorial->enabled() && tutorial->position == kTutorialAttackStep;
}

// The touch flag of an action pressed this frame; none where the action has no touch button.
const bool* TouchDownFlag(MimAction action, const MobileButtonArea& area) {
  // The pointer keeps two cases apart: null means the action has no touch button and the caller
  // goes on to other sources, while a flag that is false is a final no.
  switch (action) {
    case MimAction::Pause:
      return &area.pauseDown;
    case MimAction::MoveUp:
      return &area.triangleUp_Down;
    case MimAction::MoveDown:
      return &area.triangleDown_Down;
    case MimAction::Confirm:
      return &area.confirmDown;
    case MimAction::GoBack:
      return &area.escapeDown;
    case MimAction::Jump:
      return &area.jumpDown;
    case MimAction::Attack:
      return &area.attackDown;
    case MimAction::NextItem:
      return &area.nextItemDown;
    case MimAction::ShieldBlock:
      return &area.shieldDown;
    case MimAction::Interact:
      return &area.interactDown;
    case MimAction::ShowInventory:
      return &area.showInventoryDown;
    default:
      return nullptr;
  }
}

const bool* TouchHeldFlag(MimAction action, const MobileButtonArea& area) {
  // Left and right have no flag here; KeyboardSection takes them from the movement area. Jump has
  // none either, so holding it is read from its key even when touch buttons exist.
  switch (action) {
    case MimAction::MoveUp:
      return &area.triangleUp;
    case MimAction::MoveDown:
      return &area.triangleDown;
    case MimAction::Confirm:
      return &area.confirm;
    case MimAction::GoBack:
      return &area.escape;
    case MimAction::Attack:
      return &area.attack;
    case MimAction::ShieldBlock:
      return &area.shield;
    case MimAction::ShowWeaponWheel:
      return &area.wheel;
    default:
      return nullptr;
  }
}

const bool* TouchUpFlag(MimAction action, const MobileButtonArea& area) {
  // Just these two touch buttons report a release. For the other actions it comes from keys and
  // mouse, even with a button area present.
  switch (action) {
    case MimAction::Attack:
      return &area.attackUp;
    case MimAction::ShieldBlock:
      return &area.shieldUp;
    default:
      return nullptr;
  }
}

// Keys and mouse only, as if the hero had no touch buttons.
bool KeysAndMouse(MimAction action, int key, Phase phase) {
  // The mouse buttons are fixed and add to the bound key, so attack, shield and wheel can answer
  // to the mouse even when their key is None.
  switch (action) {
    case MimAction::Attack:
      return Mouse(kLeftMouseButton, phase) || Key(key, phase);
    case MimAction::ShieldBlock:
      // A right-button press is not reported as Down for the shield, though the button counts as
      // held and released. Code that waits for the press sees the key alone.
      if (phase == Phase::Down) return Key(key, phase);
      return Key(key, phase) || Mouse(kRightMouseButton, phase);
    case MimAction::ShowWeaponWheel:
      return Key(key, phase) || Mouse(kMiddleMouseButton, phase);
    default:
      return Key(key, phase);
  }
}

// KeyboardSection sends the wheel's Down here because its source depends on the hero's mobile
// input type, not just on whether touch buttons exist. A touch player without a button area gets
// false.
bool WheelPressed(Hero* hero, int key) {
  switch (hero->mobileInputType) {
    case MobileInputType::Touch:
      return hero->mobileButtonArea && hero->mobileButtonArea->wheelDown;
    case MobileInputType::Keyboard:
      return Key(key, Phase::Down);
    case MobileInputType::None:
      // A desktop player has no input-type probe: his key and the middle button open the
      // wheel, as their hold keeps it open.
      return KeysAndMouse(MimAction::ShowWeaponWheel, key, Phase::Down);
    default:
      return false;
  }
}

// Picks one source in a fixed order: touch button, movement area, then keys and mouse. With a
// button area present, a Jump press is read from jumpDown alone and its key is ignored.
bool KeyboardSection(MimAction action, Hero* hero, Phase phase) {
  const HeroInputOption* binding = hero->input.Binding(action);
  // An unset binding becomes None, which turns off the key but not the fixed mouse buttons.
  const int key = binding ? binding->keyboardKeyCode : engine::KeyCode::None;
  if (phase == Phase::Down && action == MimAction::ShowWeaponWheel) return WheelPressed(hero, key);
  // Tested before the input is read, so a press that comes too soon leaves timeLastAttacked alone
  // and cannot stretch the wait.
  if (phase == Phase::Down && action == MimAction::Attack && !AttackPressAllowed(*hero)) {
    return false;
  }

  bool answer = false;
  const MobileButtonArea* area = hero->mobileButtonArea.get();
  const MobileMovementArea* moves = hero->mobileMovementArea.get();
  const bool* touch = nullptr;
  if (area) {
    if (phase == Phase::Down) touch = TouchDownFlag(action, *area);
    if (phase == Phase::Held) touch = TouchHeldFlag(action, *area);
    // The wheel's release is never read from the touch buttons.
    if (phase == Phase::Up) touch = TouchUpFlag(action, *area);
  }
  // The movement area serves the held phase alone, so a press or release of left or right is read
  // from the keys.
  if (touch) {
    answer = *touch;
  } else if (phase == Phase::Held && moves && action == MimAction::MoveLeft) {
    answer = moves->movingLeft;
  } else if (phase == Phase::Held && moves && action == MimAction::MoveRight) {
    answer = moves->movingRight;
  } else {
    answer = KeysAndMouse(action, key, phase);
  }

  // Reporting the press starts the rate limit, so asking has an effect: a second GetActionDown for
  // the same press is refused while the limit runs, unless the tutorial step allows it. Ask once
  // and keep the answer.
  if (answer && phase == Phase::Down && action == MimAction::Attack) {
    hero->timeLastAttacked = engine::Time::time();
  }
  return answer;
}

// Tries the bound pad button first, then, for the four moves, the d-pad and left stick. A move
// rebound to "P1 A / Cross" therefore still answers to the d-pad and stick. The attack rate limit
// is not applied on this path.
bool GamepadSection(MimAction action, Hero* hero, Phase phase) {
  const HeroInputOption* binding = hero->input.Binding(action);
  const std::string pad = binding ? binding->gamepadButtonString : std::string();
  if (phase == Phase::Down && action == MimAction::DevConsole && pad.empty()) return false;
  // With a button area present, holding Interact is read from its touch flag alone, also for a
  // hero set to a gamepad.
  if (phase == Phase::Held && action == MimAction::Interact && hero->mobileButtonArea) {
    return hero->mobileButtonArea->interact;
  }
  if (Button(pad, hero, phase)) return true;
  // A release counts for the bound button alone; the fallback answers pressed and held.
  if (phase == Phase::Up) return false;
  return MoveFallback(action, hero, phase);
}

// The paths exclude each other: a hero set to Keyboard gets no answer from the pad, and the other
// types get none from the keys. Null is turned away here, so both sections use the hero untested.
bool Query(MimAction action, Hero* hero, Phase phase) {
  if (!hero) return false;
  const bool keyboard = hero->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
  if (keyboard) return KeyboardSection(action, hero, phase);
  return GamepadSection(action, hero, phase);
}

}  // namespace

bool HeroInput::GetActionDown(MimAction action, Hero* hero) {
  return Query(action, hero, Phase::Down);
}
bool HeroInput::GetAction(MimAction action, Hero* hero) {
  return Query(action, hero, Phase::Held);
}
bool HeroInput::GetActionUp(MimAction action, Hero* hero) {
  return Query(action, hero, Phase::Up);
}

bool HeroInput::AnyActionDown(Hero* hero, bool includeKeyCodeEscape) {
  // The four moves and the two item switches are left out, so they do not count as an action by
  // themselves.
  static constexpr std::array<MimAction, 11> kSet{
      MimAction::Jump,        MimAction::Attack,         MimAction::Interact,
      MimAction::ShieldBlock, MimAction::ShowInventory,  MimAction::CombatLog,
      MimAction::DevConsole,  MimAction::Confirm,        MimAction::GoBack,
      MimAction::Pause,       MimAction::ShowWeaponWheel};
  // Escape is read straight from the keyboard, so with the flag set it counts for a gamepad hero
  // or a null hero too.
  bool any = includeKeyCodeEscape && engine::Input::GetKeyDown(engine::KeyCode::Escape);
  // Stops at the first hit. Asking for Attack can start the attack rate limit; when Jump already
  // answered yes, Attack is not asked and the limit stays as it was.
  for (size_t i = 0; !any && i < kSet.size(); ++i) any = GetActionDown(kSet[i], hero);
  // The keyboard path does not look at the reset itself, so it is applied to the combined answer
  // here.
  return any && !InputWasReset();
}

std::shared_ptr<const engine::Material> HeroInput::GetButtonMaterialFromButtonName(
    std::string_view buttonName, const Hero* hero) {
  // Full pad names, short names and the English display words, with their two glyphs.
  struct Glyph {
    std::string_view names[3];
    // Pointers to members rather than materials, so the table can be constant while the glyph
    // comes from the hero's own FontManager at the time of the call.
    GlyphMaterial FontManager::*playStation;
    GlyphMaterial FontManager::*xbox;
  };
  static constexpr Glyph kGlyphs[] = {
      {{"D-Pad Up"}, &FontManager::ps3UpMaterial, &FontManager::xboxUpMaterial},
      {{"D-Pad Down"}, &FontManager::ps3DownMaterial, &FontManager::xboxDownMaterial},
      {{"D-Pad Left"}, &FontManager::ps3LeftMaterial, &FontManager::xboxLeftMaterial},
      {{"D-Pad Right"}, &FontManager::ps3RightMaterial, &FontManager::xboxRightMaterial},
      {{"Start"}, &FontManager::ps3StartMaterial, &FontManager::xboxStartMaterial},
      {{"Back / Select", "Back", "Select"},
       &FontManager::ps3SelectMaterial,
       &FontManager::xboxBackMaterial},
      {{"A / Cross", "A", "Cross"}, &FontManager::ps3CrossMaterial, &FontManager::xboxAMaterial},
      {{"B / Circle", "B", "Circle"}, &FontManager::ps3CircleMaterial, &FontManager::xboxBMaterial},
      {{"X / Square", "X", "Square"}, &FontManager::ps3SquareMaterial, &FontManager::xboxXMaterial},
      {{"Y / Triangle", "Y", "Triangle"},
       &FontManager::ps3TriangleMaterial,
       &FontManager::xboxYMaterial},
      {{"Left Bumper / L1", "Left Bumper", "L1"},
       &FontManager::ps3L1Material,
       &FontManager::xboxLBMaterial},
      {{"Right Bumper / R1", "Right Bumper", "R1"},
       &FontManager::ps3R1Material,
       &FontManager::xboxRBMaterial},
      {{"Left Trigger / L2", "Left Trigger", "L2"},
       &FontManager::ps3L2Material,
       &FontManager::xboxLTMaterial},
      {{"Right Trigger / R2", "Right Trigger", "R2"},
       &FontManager::ps3R2Material,
       &FontManager::xboxRTMaterial},
  };
  // Three characters fit "P1 " up to "P9 ". The prefix is cut off, not checked, so "P2 A" finds
  // the same glyph as "P1 A".
  constexpr size_t kPlayerPrefixLength = 3;
  if (buttonName.size() <= 2 || !hero) return nullptr;
  const LocalCoopSetupInputType type = hero->GetPlayerInputType();
  if (type == LocalCoopSetupInputType::Keyboard) return nullptr;
  const FontManager* fonts = hero->ui ? hero->ui->fontManager.get() : nullptr;
  if (!fonts) return nullptr;
  const std::string_view name = buttonName.substr(std::min(kPlayerPrefixLength, buttonName.size()));
  for (const Glyph& glyph : kGlyphs) {
    for (std::string_view accepted : glyph.names) {
      // A bare "P1 " leaves an empty name. Without the empty test it would match an unused slot of
      // the first row and give the d-pad up glyph.
      if (accepted.empty() || accepted != name) continue;
      // A type that is neither Keyboard nor Xbox gets the PlayStation glyph.
      return type == LocalCoopSetupInputType::Xbox ? fonts->*glyph.xbox : fonts->*glyph.playStation;
    }
  }
  return nullptr;
}

// This query and the two below skip the bindings and ask about a fixed pad button, whatever the
// player has bound. They do not test the hero's input type either.
bool HeroInput::GetButtonDown(std::string_view name, Hero* hero) {
  return Button(name, hero, Phase::Down);
}
bool HeroInput::GetButton(std::string_view name, Hero* hero) {
  return Button(name, hero, Phase::Held);
}
bool HeroInput::GetButtonUp(std::string_view name, Hero* hero) {
  return Button(name, hero, Phase::Up);
}

void HeroInput::Init(Hero* hero, bool useDefaults) {
  if (!hero) return;
  const std::string prefix = "P" + std::to_string(hero->player.number) + " ";
  // Gives each action an empty binding first, so the copy at the end can dereference the optional
  // fields and nothing of an earlier setup remains. An action the file lacks keeps this empty
  // binding, apart from the wheel.
  for (const Default& entry : kDefaults) *BindingField(entry.action) = HeroInputOption();
  invertDPadXAxis = invertDPadYAxis = invertThumbstickXAxis = invertThumbstickYAxis = false;

  std::optional<HeroInput> loaded;
  if (!useDefaults) {
    HeroInput file = FileLoader::GetHeroInput(*hero);
    // A record counts as loaded only if jump has a pad name, for keyboard players too. Otherwise
    // the whole record is dropped, not just the jump binding.
    if (file.jump && !file.jump->gamepadButtonString.empty()) {
      loaded = std::move(file);
    } else if (engine::Files::Exists(FilePath(hero->player.number))) {
      engine::LogWarning("HeroInput file rejected, using the default bindings");
    }
  }
  // The defaults leave the input type in GameInfo untouched and the four inversions off.
  if (!loaded) {
    for (const Default& entry : kDefaults) *BindingField(entry.action) = DefaultFor(entry, prefix);
    return;
  }
  GameInfo* record = GameInfo::global.get();
  // Player 1 uses slot 0. For player number 0 the subtraction wraps to a huge index, which the
  // tests below turn away.
  const size_t index = static_cast<size_t>(hero->player.number - 1);
  if (record && record->gameMode == GameMode::Singleplayer && hero->player.number >= 1 &&
      index < record->playerInputTypes.size()) {
    engine::Engine* current = engine::Engine::Current();
    // A saved pad type is kept only while a pad is attached: a file saved with Xbox gives Keyboard
    // when the count is 0. Without a current engine the result is the same as with no pad.
    const bool padAttached = current && current->input().gamepads().count() > 0;
    record->playerInputTypes[index] =
        loaded->playerInputType != LocalCoopSetupInputType::Keyboard && padAttached
            ? loaded->playerInputType
            : LocalCoopSetupInputType::Keyboard;
  }
  invertDPadXAxis = loaded->invertDPadXAxis;
  invertDPadYAxis = loaded->invertDPadYAxis;
  invertThumbstickXAxis = loaded->invertThumbstickXAxis;
  invertThumbstickYAxis = loaded->invertThumbstickYAxis;
  for (const Default& entry : kDefaults) {
    const HeroInputOption* from = loaded->Binding(entry.action);
    HeroInputOption& to = **BindingField(entry.action);
    if (from) {
      to.keyboardKeyCode = from->keyboardKeyCode;
      to.gamepadButtonString = from->gamepadButtonString;
    } else if (entry.action == MimAction::ShowWeaponWheel) {
      // Written before the wheel had an action.
      to = DefaultFor(entry, prefix);
    }
  }
}

std::string HeroInput::FilePath(int playerNumber) {
  return FileLoader::CurrentPath(FileLoader::HeroInputRecordPart(playerNumber));
}

bool HeroInput::SaveInputToFile(Hero* hero) {
  if (!hero) return false;
  const std::string path = FilePath(hero->player.number);
  // Init reads this type back to choose a single player's input, so it is refreshed from the hero
  // before writing. The record in memory keeps the new type even when the write fails.
  hero->input.playerInputType = hero->GetPlayerInputType();
  if (!SaveLoad::SaveFile(path, ToValue(hero->input))) {
    SaveLoad::TellNotWritten(path, "Failed to save HeroInput");
    return false;
  }
  engine::Log(path + " saved successfully");
  return true;
}

}  // namespace game
