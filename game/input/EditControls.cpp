/*
 * Runs the rebinding screen as a small state machine. ShowControls freezes time, fills the rows
 * and activates the panel; Update then either moves between rows or, while waitingForInput is set,
 * hands the frame to Capture. Confirm starts a capture, and Capture ends it through Applied or
 * Cancel. New bindings go straight into the hero's input options, and Close writes them to file
 * and gives the game its time scale and interface back.
 */
#include "game/input/EditControls.h"

#include <array>
#include <initializer_list>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputControlType.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"
#include "game/input/KeybindOption.h"

namespace game {
namespace {

using engine::InputControlType;
namespace Key = engine::KeyCode;

// The keys a capture can take, in the order it tests them (Escape, Return and the mouse
// buttons cannot be bound).
std::vector<int> CapturableKeys() {
  std::vector<int> keys{0, 8, 127, 9, 12, 19, 32};
  for (int k = 256; k <= 272; ++k) keys.push_back(k);
  for (int k = 273; k <= 296; ++k) keys.push_back(k);
  for (int k = 48; k <= 57; ++k) keys.push_back(k);
  for (int k : {33, 34, 35, 36, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                58, 59, 60, 61, 62, 63, 64, 91, 92, 93, 94, 95, 96}) {
    keys.push_back(k);
  }
  // Letters use their lower-case character codes, the same convention as the 's' and 'w' that
  // Update passes to GetKeyDown.
  for (int k = 97; k <= 122; ++k) keys.push_back(k);
  for (int k : {300, 301, 302, 303, 304, 305, 306, 307, 308, 310, 310,
                311, 309, 309, 312, 313, 315, 316, 317, 318, 319}) {
    keys.push_back(k);
  }
  return keys;
}

// Up to four controls that count as the same button under one name; unused places hold None and
// are skipped by PressedPadButton.
struct PadButton {
  std::array<InputControlType, 4> controls;
  const char* name;
};

constexpr InputControlType kNone = InputControlType::None;
// The names are data as well as labels: Capture stores them in the binding and ShowPs3Buttons
// looks up the icon material by them, so changing one affects both.
constexpr std::array<PadButton, 14> kPadButtons{{
    {{InputControlType::RightTrigger, kNone, kNone, kNone}, "Right Trigger / R2"},
    {{InputControlType::LeftTrigger, kNone, kNone, kNone}, "Left Trigger / L2"},
    {{InputControlType::DPadUp, kNone, kNone, kNone}, "D-Pad Up"},
    {{InputControlType::DPadDown, kNone, kNone, kNone}, "D-Pad Down"},
    {{InputControlType::DPadLeft, kNone, kNone, kNone}, "D-Pad Left"},
    {{InputControlType::DPadRight, kNone, kNone, kNone}, "D-Pad Right"},
    {{InputControlType::LeftBumper, kNone, kNone, kNone}, "Left Bumper / L1"},
    {{InputControlType::RightBumper, kNone, kNone, kNone}, "Right Bumper / R1"},
    {{InputControlType::Action1, kNone, kNone, kNone}, "A / Cross"},
    {{InputControlType::Action2, kNone, kNone, kNone}, "B / Circle"},
    {{InputControlType::Action3, kNone, kNone, kNone}, "X / Square"},
    {{InputControlType::Action4, kNone, kNone, kNone}, "Y / Triangle"},
    {{InputControlType::Back, InputControlType::Select, InputControlType::Share,
      InputControlType::View},
     "Back / Select"},
    {{InputControlType::Start, InputControlType::Menu, InputControlType::Options,
      InputControlType::Pause},
     "Start"},
}};

// Gives the name of the first button in table order that went down this frame, or null when none
// did. With the right trigger and A pressed in the same frame, the trigger wins because it stands
// earlier in the table. HasControl is asked first, so a control the device lacks is never read.
const char* PressedPadButton(const engine::InputDevice& device) {
  for (const PadButton& button : kPadButtons) {
    for (InputControlType control : button.controls) {
      if (control != kNone && device.HasControl(control) &&
          device.GetControl(control).WasPressed()) {
        return button.name;
      }
    }
  }
  return nullptr;
}

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

// The binding a row's pad text shows, by the row's player 1 pad kind.
std::optional<MimAction> PadRowAction(KeyBind bind) {
  switch (bind) {
    case KeyBind::Player1_Controller_MoveLeft:
      return MimAction::MoveLeft;
    case KeyBind::Player1_Controller_MoveRight:
      return MimAction::MoveRight;
    case KeyBind::Player1_Controller_Jump:
      return MimAction::Jump;
    case KeyBind::Player1_Controller_Interact:
      return MimAction::Interact;
    case KeyBind::Player1_Controller_Attack:
      return MimAction::Attack;
    case KeyBind::Player1_Controller_Block:
      return MimAction::ShieldBlock;
    case KeyBind::Player1_Controller_SwitchWeaponUp:
      return MimAction::PrevItem;
    case KeyBind::Player1_Controller_SwitchWeaponDown:
      return MimAction::NextItem;
    case KeyBind::Player1_Controller_ShowCombatLog:
      return MimAction::CombatLog;
    case KeyBind::Player1_Controller_ShowInventory:
      return MimAction::ShowInventory;
    case KeyBind::Player1_Controller_ShowWeaponWheel:
      return MimAction::ShowWeaponWheel;
    case KeyBind::Player1_Controller_DevConsole:
      return MimAction::DevConsole;
    default:
      // For a kind without an action, ShowPs3Buttons writes no binding name into the row.
      return std::nullopt;
  }
}

std::string Highlighted(const std::string& name) {
  return "<color=#dfb169>" + name + "</color>";
}

}  // namespace

void EditControls::Awake() {
  bigListOfKeyCodes = CapturableKeys();
}

// Without a hero the screen behaves as for a keyboard player, so the developer-console rows are
// shown.
bool EditControls::HeroIsKeyboardPlayer() const {
  return !hero || hero->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
}

// The row under the arrow, or null when the index lies outside the list or the reference is empty;
// callers test for null, so an empty list does no harm to them.
KeybindOption* EditControls::Current() const {
  if (keybindIndex < 0 || static_cast<size_t>(keybindIndex) >= keybindOptions.size()) {
    return nullptr;
  }
  return keybindOptions[static_cast<size_t>(keybindIndex)].get();
}

void EditControls::Play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

void EditControls::ShowControls(Hero* newHero) {
  // Set before anything else, because HeroIsKeyboardPlayer and ShowPs3Buttons read this field
  // further down.
  hero = newHero;
  const GameInfo* record = GameInfo::global.get();
  if (newHero && record && record->heroes.size() > 1 && title) {
    // Player numbers count from 1, so player 2 reads entry 1. A number of 0 would wrap to a huge
    // index, fail the size test below and give an empty name.
    const size_t index = static_cast<size_t>(newHero->player.number - 1);
    const std::string name = index < record->playerNames.size() ? record->playerNames[index] : "";
    title->SetText(ReplaceAll(T("EditControls_EditControlsForPlayerName"), "%PLAYER_NAME%", name));
  }
  const bool keyboard = HeroIsKeyboardPlayer();
  if (devConsole1) devConsole1->SetActive(keyboard);
  if (devConsole2) devConsole2->SetActive(keyboard);
  if (toChangeMessage && newHero) {
    const auto name = [newHero](const std::optional<HeroInputOption>& option) {
      return Highlighted(option ? option->GetDisplayName(newHero) : std::string());
    };
    toChangeMessage->SetText(ReplaceAll(T("EditControls_ToChangeAnActionPressKey"), "%KEY_1%",
                                        name(newHero->input.confirm)) +
                             "\n" +
                             ReplaceAll(T("EditControls_ToUnassignAnActionPressKey"), "%KEY_2%",
                                        name(newHero->input.interact)));
  }
  MyUI* ui = UIOf(newHero);
  if (ui && ui->prefabMaster) ui->prefabMaster->SetEnabled(false);
  TimeScaleHelper::SetTimeScale(0.0f);
  keybindIndex = 0;
  waitingForInput = false;
  UpdateArrowPosition();
  ShowPs3Buttons();
  if (ui) ui->HideCornerGUIs();
  gameObject()->SetActive(true);
  UpdateAllTexts();
  // Taken from the unscaled clock because the time scale was just set to 0; Update compares it to
  // recognise the opening frame.
  openedAt_ = engine::Time::unscaledTime();
}

void EditControls::UpdateArrowPosition() {
  if (!arrow) return;
  engine::Rect inset = arrow->pixelInset();
  const float index = static_cast<float>(keybindIndex);
  // The size is cast before 1 is taken off, so an empty list gives -1 rather than a huge unsigned
  // number.
  const bool last = keybindIndex >= static_cast<int>(keybindOptions.size()) - 1;
  // The fourth row (index 3) of a longer list sits at -76 - 26 * 3 = -154. The last row is 14
  // pixels lower than its index alone would put it: as index 15 of 16 it sits at -76 - 390 - 14 =
  // -480.
  inset.y = kArrowFirstY - kRowStep * index - (last ? kLastRowDrop : 0.0f);
  arrow->SetPixelInset(inset);
}

// Rewrites each action row's text with the display name of its current binding and refreshes its
// icon. It runs for keyboard players too, not just for pads. Setting ps3ButtonsHaveBeenShown makes
// Update call UpdateAllTexts later in the same frame.
void EditControls::ShowPs3Buttons() {
  const bool keyboard = HeroIsKeyboardPlayer();
  for (const engine::Ref<KeybindOption>& row : keybindOptions) {
    if (!row) continue;
    if (row->buttonIcon) row->buttonIcon->gameObject()->SetActive(true);
    const std::optional<MimAction> action = PadRowAction(row->player1ControllerKeyBind);
    engine::ScreenText* text = row->Text();
    if (row->player1ControllerKeyBind == KeyBind::Player1_Controller_SwitchInventoryType) {
      if (text) text->SetText("");
      ps3ButtonsHaveBeenShown = true;
      continue;
    }
    if (!action || !text || !hero) continue;
    const std::optional<HeroInputOption>* field = hero->input.BindingField(*action);
    // Two things can be absent: the field for this action, or a value within it. Either way the
    // row's name is blank and its icon keeps its material.
    const HeroInputOption* binding = field && *field ? &**field : nullptr;
    const std::string shown = binding ? binding->GetDisplayName(hero.get()) : std::string();
    text->SetText((keyboard ? "" : "       ") + shown);
    if (row->buttonIcon && binding) {
      const std::string& pad = binding->gamepadButtonString;
      // Drops the three-character player prefix: "P1 A / Cross" becomes "A / Cross", and the
      // hero's own number is put in front again for the lookup. This relies on one-digit player
      // numbers. An unassigned binding has an empty string, which the length test keeps away from
      // substr.
      const std::string button = pad.size() > 2 ? pad.substr(3) : std::string();
      row->buttonIcon->SetMaterial(HeroInput::GetButtonMaterialFromButtonName(
          "P" + std::to_string(hero->player.number) + " " + button, hero.get()));
    }
    ps3ButtonsHaveBeenShown = true;
  }
}

void EditControls::UpdateAllTexts() {
  for (const engine::Ref<KeybindOption>& row : keybindOptions) {
    if (row) row->UpdateText();
  }
}

void EditControls::Update() {
  // Cleared each frame so that the refresh at the end runs only if a handler below has called
  // ShowPs3Buttons.
  ps3ButtonsHaveBeenShown = false;
  // The press that chose the menu row, seen again in the frame the screen opened, must not
  // start a capture.
  if (!hero || engine::Time::unscaledTime() == openedAt_) return;
  // A running capture comes before navigation, so Escape cancels the capture instead of closing
  // the screen, and keys such as 's' can be bound without moving the arrow. The rest is one chain,
  // so at most one command is carried out per frame.
  if (waitingForInput) {
    Capture();
  } else if (engine::Input::GetKeyDown(Key::Escape) ||
             HeroInput::GetActionDown(MimAction::Pause, hero.get()) ||
             HeroInput::GetActionDown(MimAction::GoBack, hero.get()) || userTouchedTheScreen) {
    // The touch is used up here; left set, it would close the screen again the next time it
    // opened.
    userTouchedTheScreen = false;
    Close();
    return;
  } else if (engine::Input::GetKeyDown('s') || engine::Input::GetKeyDown(Key::DownArrow) ||
             HeroInput::GetActionDown(MimAction::MoveDown, hero.get())) {
    Move(1);
  } else if (engine::Input::GetKeyDown('w') || engine::Input::GetKeyDown(Key::UpArrow) ||
             HeroInput::GetActionDown(MimAction::MoveUp, hero.get())) {
    Move(-1);
  } else if (engine::Input::GetKeyDown(Game::GetReturnKeyCode()) ||
             HeroInput::GetActionDown(MimAction::Confirm, hero.get())) {
    Confirm();
  } else if (HeroInput::GetActionDown(MimAction::Interact, hero.get())) {
    Unassign();
  }
  if (ps3ButtonsHaveBeenShown) UpdateAllTexts();
}

// Waits, one frame at a time, for the press that becomes the row's new binding. A row without an
// input option still ends its capture on a press, but nothing is stored.
void EditControls::Capture() {
  KeybindOption* row = Current();
  HeroInputOption* binding = row ? row->GetHeroInputOption() : nullptr;
  // Each path in this block returns, so the pad test further down is reached only by pad players
  // or in frames without a new key press.
  if (HeroIsKeyboardPlayer() && engine::Input::anyKeyDown()) {
    if (engine::Input::GetKeyDown(Key::Escape) ||
        HeroInput::GetActionDown(MimAction::Pause, hero.get())) {
      Cancel();
      return;
    }
    // The first listed code that is down wins, so two keys pressed in the same frame bind only the
    // earlier one in the list.
    for (int code : bigListOfKeyCodes) {
      if (!engine::Input::GetKeyDown(code)) continue;
      if (binding) binding->keyboardKeyCode = code;
      Applied();
      return;
    }
    // A key outside the list, such as Return, is ignored and the capture goes on waiting.
    return;
  }
  // Tested before the pad buttons, so a press that counts as Pause cancels the capture and is not
  // taken as a binding.
  if (engine::Input::GetKeyDown(Key::Escape) ||
      HeroInput::GetActionDown(MimAction::Pause, hero.get())) {
    Cancel();
    return;
  }
  // Without a device nothing can be captured, and the row waits until it is cancelled.
  if (const engine::InputDevice* device = hero->inputDevice.get()) {
    if (const char* name = PressedPadButton(*device)) {
      if (binding) {
        // Player 2 pressing the first action button stores "P2 A / Cross", the form that
        // ShowPs3Buttons takes apart.
        binding->gamepadButtonString = "P" + std::to_string(hero->player.number) + " " + name;
      }
      Applied();
    }
  }
}

// The common end of a capture and of Unassign: saves the preferences, redraws the rows and leaves
// capture mode. The bindings file itself is not written until Close.
void EditControls::Applied() {
  PlayerPrefsManager::SavePlayerPrefs();
  if (KeybindOption* row = Current()) row->UpdateText();
  ShowPs3Buttons();
  waitingForInput = false;
  Play(applySound);
}

// Leaves the binding as it was, since Capture stores a value only just before Applied. The row
// must still be redrawn, because Confirm replaced its text with the prompt.
void EditControls::Cancel() {
  Play(cancelSound);
  waitingForInput = false;
  if (KeybindOption* row = Current()) row->UpdateText();
  ShowPs3Buttons();
}

// The counterpart of ShowControls. Bindings were changed in place as they were captured, so every
// way of closing keeps and saves them; nothing here discards a change.
void EditControls::Close() {
  HeroInput::SaveInputToFile(hero.get());
  if (GameInfo* record = GameInfo::global.get()) record->ResetInputForThisFrame();
  // Goes to 1 outright; the scale in force before the screen opened is not remembered.
  TimeScaleHelper::SetTimeScale(1.0f);
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->prefabMaster) ui->prefabMaster->SetEnabled(true);
  if (ui && ui->editControlsCloseSound) ui->editControlsCloseSound->Play();
  if (ui) ui->ShowCornerGUIs();
  gameObject()->SetActive(false);
}

void EditControls::Move(int by) {
  const int count = static_cast<int>(keybindOptions.size());
  if (count == 0) return;
  // The developer-console row stays in the list when ShowControls switches it off for a pad
  // player, so the arrow has to step over it.
  const auto hidden = [this](int index) {
    const KeybindOption* row = keybindOptions[static_cast<size_t>(index)].get();
    return row && devConsole2 && row->gameObject() == devConsole2.get() &&
           !devConsole2->activeSelf();
  };
  // The remainder of a negative number is negative in C++, so the count is added before a second
  // remainder. With 16 rows, moving up from row 0 gives (-1 + 16) % 16 = 15, and moving down from
  // row 15 gives 0.
  int next = ((keybindIndex + by) % count + count) % count;
  // Takes one more step in the same direction, wrapping again if needed; it is not repeated, so at
  // most one hidden row is passed.
  if (hidden(next)) next = ((next + by) % count + count) % count;
  keybindIndex = next;
  Play(moveArrowSound);
  UpdateArrowPosition();
}

void EditControls::Confirm() {
  KeybindOption* row = Current();
  if (!row) return;
  if (row->keyBind == KeyBind::ResetToDefaults) {
    // The hero is used without a test because Update, the only caller, returns early when there is
    // none.
    hero->input.Init(hero.get(), true);
    UpdateAllTexts();
    Play(resetSound);
    ShowPs3Buttons();
    return;
  }
  // These two rows do not take a binding, so they return before the sound and the prompt.
  if (row->keyBind == KeyBind::SwitchInputType || row->keyBind == KeyBind::SwitchInputDriver) {
    return;
  }
  Play(preChangeSound);
  if (engine::ScreenText* text = row->Text()) {
    if (HeroIsKeyboardPlayer()) {
      text->SetText(T("EditControls_PressAnyKey"));
    } else {
      text->SetText(T("EditControls_PressAnyButton"));
      if (row->buttonIcon) row->buttonIcon->SetText("");
    }
  }
  // Capture is first reached in the next Update, so the press that confirmed the row is not taken
  // as its new binding.
  waitingForInput = true;
}

// Clears only the side the player uses: a keyboard player's pad button stays bound, and the other
// way round. A row without an input option changes nothing but still goes through Applied, with
// its save and sound.
void EditControls::Unassign() {
  KeybindOption* row = Current();
  if (HeroInputOption* binding = row ? row->GetHeroInputOption() : nullptr) {
    if (HeroIsKeyboardPlayer()) {
      binding->keyboardKeyCode = Key::None;
    } else {
      binding->gamepadButtonString.clear();
    }
  }
  Applied();
}

void EditControls::DumpFields(engine::Fields& fields) const {
  fields.Add("hero", hero ? hero->gameObject()->name() : std::string());
  fields.Add("keybindIndex", keybindIndex);
  fields.Add("waitingForInput", waitingForInput);
  // A missing row, or one without a text object, is reported as an empty string.
  const KeybindOption* row = Current();
  const engine::ScreenText* text = row ? row->Text() : nullptr;
  fields.Add("row", text ? text->text() : std::string());
}

}  // namespace game
