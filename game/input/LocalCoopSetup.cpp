/*
 * Runs the local co-op set-up screen as a series of steps: number of players, a name for each, an
 * input type for each, then loading the dungeon. Each InitStep method clears the screen and lays
 * out its step, while Update reads the input and passes it to ConfirmChoice, EnterName or Escape
 * according to the state. How far the set-up has come is held in the lengths of playerNames and
 * playerInputTypes, so going forward appends to them and going back pops. The last step copies
 * everything into a GameInfo that survives the scene change.
 */
#include "game/input/LocalCoopSetup.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputManager.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/input/LocalCoopSetupCameraShaker.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/input/OnscreenKeyboard.h"

namespace game {
namespace {

using engine::InputControlType;
namespace Key = engine::KeyCode;

constexpr const char* kGameScene = "Dungeon-Day14";
constexpr const char* kKeyboardCoopTag = tags::kKeyboardCoop;

// Heights of the directive and the name box, as fractions of the screen (chosen): raised while
// the on-screen keyboard takes the lower half.
constexpr float kDirectiveHeight = 0.62f;
constexpr float kInputBoxHeight = 0.5f;
constexpr float kDirectiveHeightOverKeyboard = 0.78f;
constexpr float kInputBoxHeightOverKeyboard = 0.68f;
// The glow sits this far below the highlighted line's centre.
constexpr float kGlowBelowCentre = 18.0f;
// The wall strip is cloned every 3 world units until it runs past twice the screen's width.
constexpr float kWallTileStep = 3.0f;
// Ends the cloning even if the projected position never reaches the limit: 200 steps of 3 units
// cover 600 world units.
constexpr int kMaxWallTiles = 200;

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

// A null device or a missing control counts as not pressed, so callers can pass the result of
// UnclaimedDevice without checking it.
bool Pressed(const engine::InputDevice* device, InputControlType type) {
  return device && device->HasControl(type) && device->GetControl(type).WasPressed();
}

// The preference counts in tenths: a stored 7 gives 0.7. Without a stored value the volume is
// full.
float VolumeFromPreference(const PrefKeys::IntPref& pref) {
  if (!engine::PlayerPrefs::HasKey(pref.key)) return 1.0f;
  return static_cast<float>(engine::PlayerPrefs::GetInt(pref.key)) * 0.1f;
}

void SetHeight(const engine::Ref<engine::ScreenText>& text, float y) {
  if (!text) return;
  engine::Vector3 p = text->transform()->localPosition();
  text->transform()->SetLocalPosition({p.x, y, p.z});
}

void SetHeight(const engine::Ref<engine::GameObject>& go, float y) {
  if (!go) return;
  engine::Vector3 p = go->transform()->localPosition();
  go->transform()->SetLocalPosition({p.x, y, p.z});
}

void Show(const engine::Ref<engine::ScreenText>& text, bool on) {
  if (text) text->gameObject()->SetActive(on);
}

// For text made of blanks alone, first stops at the end and last at the beginning, so the
// comparison fails and the result is empty.
std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  auto first = std::find_if_not(text.begin(), text.end(), blank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

// Goes to upper case instead when upper is set. The casts to unsigned char matter because toupper
// and tolower are undefined for negative char values.
std::string Lowered(std::string text, bool upper) {
  for (char& c : text) {
    c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                : std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// What a typing key adds to a name: a digit of the main row, else its key name.
std::string TypedPiece(int code, bool shift) {
  if (code >= Key::Alpha0 && code <= Key::Alpha9) return std::string(1, static_cast<char>(code));
  return Lowered(Key::Name(code), shift);
}

}  // namespace

bool LocalCoopSetup::IsKeyboardCoop() {
  return engine::GameObject::FindWithTag(kKeyboardCoopTag) != nullptr;
}

// The active device, unless a player who has already chosen holds it. This keeps a claimed pad
// from confirming or moving the highlight on behalf of the next player.
engine::InputDevice* LocalCoopSetup::UnclaimedDevice() const {
  engine::InputDevice* active = engine::InputManager::ActiveDevice();
  if (!active) return nullptr;
  // A keyboard player's entry is an empty reference, which cannot equal the non-null active
  // device.
  for (const engine::Ref<engine::InputDevice>& claimed : assignedInputDevices) {
    if (claimed.get() == active) return nullptr;
  }
  return active;
}

void LocalCoopSetup::Start() {
  if (title) {
    title->SetText(IsKeyboardCoop() ? T("LocalCoop_AshcrondelKeyboardCoopSetup")
                                    : T("LocalCoop_AshcrondelLocalCoopSetup"));
  }
  // The record of an earlier set-up outlives scene loads. It has to go before InitStep_LoadDungeon
  // creates another under the same name.
  if (engine::GameObject* old = engine::GameObject::Find("/NewGameInfo")) Destroy(old);
  engine::AudioListener::SetVolume(1.0f);
  LayWallTiles();

  const float effects = VolumeFromPreference(PrefKeys::SfxVolumeLevel);
  const float musicVolume = VolumeFromPreference(PrefKeys::MusicVolumeLevel);
  for (const auto* source : {&confirmSound, &escapeSound, &keyDownSound}) {
    if (*source) (*source)->SetVolume(effects);
  }

  if (columnsContainer) columnsContainer->SetActive(false);
  if (mainMenu) mainMenu->SetActive(true);
  InitStep_HowManyPlayers();

  if (music) music->SetVolume(musicVolume);
  // The music waits until the opening clip has had time to finish, and starts without delay when
  // there is no clip. Invoke finds PlayMusic by its name in the method table.
  const float delay = letsPlay && letsPlay->clip() ? letsPlay->clip()->length() : 0.0f;
  Invoke("PlayMusic", delay);
}

// Clones are placed 3, 6, 9 and so on units to the right of the strip and become its siblings, not
// its children.
void LocalCoopSetup::LayWallTiles() {
  engine::GameObject* strip = leftWallTileContainer.get();
  engine::Camera* camera = engine::Camera::main();
  if (!strip || !camera) return;
  engine::Transform* parent = strip->transform()->parent();
  const engine::Vector3 origin = strip->transform()->position();
  const float limit = 2.0f * static_cast<float>(engine::Screen::width());
  for (int i = 1; i <= kMaxWallTiles; ++i) {
    const engine::Vector3 at =
        origin + engine::Vector3(kWallTileStep * static_cast<float>(i), 0, 0);
    engine::GameObject* clone = engine::Instantiate(strip, at, strip->transform()->rotation());
    if (!clone) break;
    clone->transform()->SetParent(parent);
    // Tested after the clone is in place, so the last tile lies at or beyond the limit. At a
    // screen width of 1920 that is 3840 pixels.
    if (camera->WorldToScreenPoint(at).x >= limit) break;
  }
}

void LocalCoopSetup::PlayEffect(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

// Brings back the state every step starts from, including the two heights that EnableInputBox
// raises for the on-screen keyboard. It has to run before a step sets up its own lines.
void LocalCoopSetup::ResetScreen() {
  if (inputBox) inputBox->SetActive(false);
  if (onscreenKeyboard) onscreenKeyboard->gameObject()->SetActive(false);
  ClearChoices();
  SetHeight(directive, kDirectiveHeight);
  SetHeight(inputBox, kInputBoxHeight);
  Show(buttonToPress, false);
}

// Only the list and the visible lines are cleared; choice keeps its old value. Code that uses the
// highlight therefore checks that choices is not empty.
void LocalCoopSetup::ClearChoices() {
  choices.clear();
  for (const auto* line : {&choice0, &choice1, &choice2, &choice3}) Show(*line, false);
}

// The shadow is a child with its own text, so it has to be given the same words or it would show
// the previous ones.
void LocalCoopSetup::SetChoiceText(engine::ScreenText* line, const std::string& text) {
  if (!line) return;
  line->SetText(text);
  if (engine::Transform* shadow = line->transform()->Find("TextShadow")) {
    if (auto* shadowText = shadow->gameObject()->GetComponent<engine::ScreenText>()) {
      shadowText->SetText(text);
    }
  }
  line->gameObject()->SetActive(true);
}

// Also plays the key sound, so opening a step with choices sounds like moving the highlight.
void LocalCoopSetup::SelectChoice(engine::ScreenText* line) {
  choice = line;
  PlayEffect(keyDownSound);
}

void LocalCoopSetup::InitStep_HowManyPlayers() {
  ResetScreen();
  currentStep = LocalCoopSetupStep::HowManyPlayers;
  if (directive) directive->SetText(T("LocalCoop_HowManyPlayers"));
  SetChoiceText(choice0.get(), T("LocalCoop_NumberOfPlayers_Two"));
  SetChoiceText(choice1.get(), T("LocalCoop_NumberOfPlayers_Three"));
  SetChoiceText(choice2.get(), T("LocalCoop_NumberOfPlayers_Four"));
  // The order here is the order in which MoveHighlight walks through the lines.
  choices = {choice0, choice1, choice2};
  SelectChoice(choice0.get());
}

void LocalCoopSetup::InitStep_PlayerEnterName() {
  ResetScreen();
  currentStep = LocalCoopSetupStep::PlayerEnterName;
  // The number of names already taken gives the player being asked: with two names stored, this is
  // player 3.
  const std::string n = std::to_string(playerNames.size() + 1);
  if (directive)
    directive->SetText(ReplaceAll(T("LocalCoop_PleaseEnterPlayerXName"), "%NUMBER%", n));
  // Has to come before the name is filled in, because it empties the box.
  EnableInputBox();
  const std::string key = PrefKeys::PreviousPlayerName(static_cast<int>(playerNames.size()) + 1);
  // The suggestion is the name saved for this seat by an earlier set-up, or else the translated
  // "player X" text with the number put in.
  const std::string filled = engine::PlayerPrefs::HasKey(key)
                                 ? engine::PlayerPrefs::GetString(key)
                                 : ReplaceAll(T("LocalCoop_PlayerX"), "%NUMBER%", n);
  if (inputBoxInput) inputBoxInput->SetText(filled);
}

void LocalCoopSetup::InitStep_PlayerChooseInputType() {
  ResetScreen();
  // One type is stored per settled player, so the length of the list is the index, from 0, of the
  // player who chooses now.
  const size_t index = playerInputTypes.size();
  const std::string name = index < playerNames.size() ? playerNames[index] : std::string();
  std::string text = ReplaceAll(T("LocalCoop_PlayerXNameChooseYourInputType"), "%NUMBER%",
                                std::to_string(index + 1));
  if (directive) directive->SetText(ReplaceAll(text, "%NAME%", name));
  currentStep = LocalCoopSetupStep::PlayerChooseInputType;
  if (IsKeyboardCoop()) {
    SetChoiceText(choice0.get(), T("LocalCoop_Keyboard"));
    choices = {choice0};
  } else {
    SetChoiceText(choice0.get(), T("LocalCoop_XboxGamepad"));
    SetChoiceText(choice1.get(), T("LocalCoop_PlayStationGamepad"));
    choices = {choice0, choice1};
    // Outside keyboard co-op only one player can have the keyboard, so the line disappears once it
    // is taken.
    if (!KeyboardHasBeenChosen()) {
      SetChoiceText(choice2.get(), T("LocalCoop_KeyboardAndMouse"));
      choices.push_back(choice2);
    }
  }
  SelectChoice(choice0.get());
}

void LocalCoopSetup::FinishSettingUpCurrentPlayerInput(LocalCoopSetupJoystickKeycodes& group) {
  (void)group;
  SaveJoystickButtons();
  // The caller has already appended the current group. With two names, the first group leads to
  // the next player's choice and the second to loading.
  if (playerJoystickKeycodes.size() >= playerNames.size()) {
    InitStep_LoadDungeon();
  } else {
    InitStep_PlayerChooseInputType();
  }
}

// Saves the group appended last, and the list's length is its player number: the first group is
// stored under keys starting with "Player1".
void LocalCoopSetup::SaveJoystickButtons() {
  if (playerJoystickKeycodes.empty() || !playerJoystickKeycodes.back()) return;
  const LocalCoopSetupJoystickKeycodes& group = *playerJoystickKeycodes.back();
  const std::string player = "Player" + std::to_string(playerJoystickKeycodes.size());
  // The smaller of the two counts keeps the loop inside both the group's buttons and the range of
  // preference suffixes.
  const size_t count =
      std::min<size_t>(group.buttonsFinal.size(), LocalCoopSetupJoystickKeycodes::kButtonCount);
  for (size_t i = 0; i < count; ++i) {
    engine::PlayerPrefs::SetString(
        player + LocalCoopSetupJoystickKeycodes::PreferenceSuffix(static_cast<int>(i)),
        Key::Name(group.buttonsFinal[i].keyCode));
  }
}

void LocalCoopSetup::InitStep_LoadDungeon() {
  PlayerPrefsManager::SavePlayerPrefs();
  ResetScreen();
  if (directive) directive->SetText(T("LocalCoop_Loading_Dots"));
  Show(consoleInstructionText, false);
  currentStep = LocalCoopSetupStep::LoadingDungeon;

  // Created outside the current scene's lifetime, so the values set below are still there after
  // LoadScene. InputDeviceReassigner looks this object up by name later.
  engine::GameObject* kept = engine::GameObject::Create("NewGameInfo");
  engine::Object::DontDestroyOnLoad(kept);
  auto* record = kept->AddComponent<GameInfo>();
  record->gameMode = GameMode::LocalCoop;
  record->totalPlayers = static_cast<int>(playerNames.size());
  // Names are written to the preferences only here, so leaving the set-up earlier does not change
  // the suggestions for next time.
  for (size_t i = 0; i < playerNames.size(); ++i) {
    record->playerNames.push_back(playerNames[i]);
    engine::PlayerPrefs::SetString(PrefKeys::PreviousPlayerName(static_cast<int>(i) + 1),
                                   playerNames[i]);
  }
  PlayerPrefsManager::SavePlayerPrefs();
  record->playerInputTypes = playerInputTypes;
  // The groups are held by shared pointers. Copying the list shares them with the record, which
  // keeps them alive when this screen is gone.
  record->playerJoystickKeycodes = playerJoystickKeycodes;
  record->wiiUControllerTypes = wiiUControllerTypes;
  record->wiiUClassicControllerIndexes = wiiUClassicControllerIndexes;
  record->wiiUProControllerIndexes = wiiUProControllerIndexes;
  engine::SceneManager::LoadScene(kGameScene);
}

void LocalCoopSetup::EnableInputBox() {
  if (inputBoxInput) inputBoxInput->SetText("");
  if (inputBox) inputBox->SetActive(true);
  // Keyboard co-op types on the real keyboard, so the box stays at its normal height and no
  // on-screen keyboard appears.
  if (IsKeyboardCoop() || !onscreenKeyboard) return;
  onscreenKeyboard->useAnyInputDevice = true;
  SetHeight(directive, kDirectiveHeightOverKeyboard);
  SetHeight(inputBox, kInputBoxHeightOverKeyboard);
  onscreenKeyboard->gameObject()->SetActive(true);
}

bool LocalCoopSetup::KeyboardHasBeenChosen() const {
  return std::find(playerInputTypes.begin(), playerInputTypes.end(),
                   LocalCoopSetupInputType::Keyboard) != playerInputTypes.end();
}

void LocalCoopSetup::ShakeWithError() {
  if (cameraShaker) cameraShaker->Shake();
  PlayEffect(errorSound);
}

// Runs on every Update, so the two blocks stay at the screen's edges when its width changes. Only
// x is replaced; y and z stay as they are.
void LocalCoopSetup::RepositionBlockContainers() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const auto place = [camera](const engine::Ref<engine::GameObject>& block, float screenX) {
    if (!block) return;
    const float x = camera->ScreenToWorldPoint({screenX, 0.0f, 0.0f}).x;
    engine::Vector3 p = block->transform()->position();
    block->transform()->SetPosition({x, p.y, p.z});
  };
  place(leftBlockContainer, 0.0f);
  place(rightBlockContainer, static_cast<float>(engine::Screen::width()));
}

void LocalCoopSetup::PlayMusic() {
  PlayEffect(music);
}

std::string LocalCoopSetup::HighlightedText() const {
  return choice ? choice->text() : std::string();
}

void LocalCoopSetup::Update() {
  // Taken once per frame, before any step can claim it, so all the checks below look at the same
  // pad.
  engine::InputDevice* pad = UnclaimedDevice();
  if (onscreenKeyboard && onscreenKeyboard->gameObject()->activeInHierarchy() &&
      Pressed(pad, InputControlType::LeftTrigger)) {
    onscreenKeyboard->ToggleCapslock();
  }
  RepositionBlockContainers();

  // Going back listens to the active device even if a player has claimed it, unlike the other pad
  // checks here. needToEscape has the effect of a key press and is cleared on use.
  if (engine::Input::GetKeyDown(Key::Escape) || needToEscape ||
      Pressed(engine::InputManager::ActiveDevice(), InputControlType::Action2)) {
    needToEscape = false;
    PlayEffect(escapeSound);
    Escape();
    // The step may have changed, so the rest of the frame is skipped and the same input cannot act
    // on the new step.
    return;
  }

  ShowGamepadList();

  if (!choices.empty()) {
    if (engine::Input::GetKeyDown(Key::DownArrow) || engine::Input::GetKeyDown('s') ||
        Pressed(pad, InputControlType::LeftStickDown) || Pressed(pad, InputControlType::DPadDown)) {
      MoveHighlight(1);
    } else if (engine::Input::GetKeyDown(Key::UpArrow) || engine::Input::GetKeyDown('w') ||
               Pressed(pad, InputControlType::LeftStickUp) ||
               Pressed(pad, InputControlType::DPadUp)) {
      MoveHighlight(-1);
    }
  }

  // Remembers that this frame's press has been spent. Confirming the number of players opens the
  // name box at once, and without this flag the same Return would also accept the suggested name.
  bool handled = false;
  if (!choices.empty()) {
    const bool fromKeyboard =
        engine::Input::GetKeyDown(Key::Return) || engine::Input::GetKeyDown('e');
    if (fromKeyboard || Pressed(pad, InputControlType::Action1)) {
      ConfirmChoice(fromKeyboard, fromKeyboard ? nullptr : pad);
      handled = true;
    }
  }

  if (choiceGlow) {
    if (!choices.empty() && choice) {
      const engine::Rect line = choice->GetScreenRect();
      engine::Rect inset = choiceGlow->pixelInset();
      // A line at y 100 with a height of 40 puts the glow at 100 + 20 - 18 = 102.
      inset.y = line.y + line.height * 0.5f - kGlowBelowCentre;
      choiceGlow->SetPixelInset(inset);
      choiceGlow->gameObject()->SetActive(true);
    } else {
      choiceGlow->gameObject()->SetActive(false);
    }
  }

  if (!handled && inputBox && inputBox->activeSelf()) EnterName(pad);
}

// Needs a non-empty choices list, since its size is the divisor; Update checks that before
// calling.
void LocalCoopSetup::MoveHighlight(int by) {
  const auto at = std::find(choices.begin(), choices.end(), choice);
  const int count = static_cast<int>(choices.size());
  // A highlight that is not in the list counts as the first line.
  int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
  // The second addition is there because the remainder of a negative number is negative in C++.
  // Going up from the first of three lines gives -1 % 3 = -1, then -1 + 3 = 2, the last line.
  index = ((index + by) % count + count) % count;
  SelectChoice(choices[static_cast<size_t>(index)].get());
}

void LocalCoopSetup::ShowGamepadList() {
  if (!connectedGamepads) return;
  std::string list;
  // In keyboard co-op the list stays empty, which blanks the line.
  if (!IsKeyboardCoop()) {
    const std::vector<std::string> names = engine::Input::GetJoystickNames();
    if (names.empty()) {
      list = "\n\n" + T("LocalCoop_WarningNoGamepadsDetected");
    } else {
      list = "\n\n\n" + T("LocalCoop_GamepadsDetected_Colon");
      for (const std::string& name : names) list += "\n" + name;
    }
  }
  connectedGamepads->SetText(list);
}

void LocalCoopSetup::ConfirmChoice(bool fromKeyboard, engine::InputDevice* pad) {
  // Choices are told apart by their displayed text, compared with the same translated strings that
  // filled the lines. The copy is taken before the next step rewrites those lines.
  const std::string highlighted = HighlightedText();
  switch (currentStep) {
    case LocalCoopSetupStep::HowManyPlayers:
      if (highlighted == T("LocalCoop_NumberOfPlayers_Two")) players = 2;
      if (highlighted == T("LocalCoop_NumberOfPlayers_Three")) players = 3;
      if (highlighted == T("LocalCoop_NumberOfPlayers_Four")) players = 4;
      InitStep_PlayerEnterName();
      PlayEffect(confirmSound);
      return;
    case LocalCoopSetupStep::PlayerChooseInputType:
      ConfirmInputType(fromKeyboard, pad);
      return;
    default:
      return;
  }
}

// The device that confirms has to fit the highlighted line: a key press can take only a keyboard
// line and a pad only a pad line. Anything else shakes the screen and stores nothing.
void LocalCoopSetup::ConfirmInputType(bool fromKeyboard, engine::InputDevice* pad) {
  const std::string highlighted = HighlightedText();
  auto group = std::make_shared<LocalCoopSetupJoystickKeycodes>();
  if (fromKeyboard) {
    if (highlighted != T("LocalCoop_KeyboardAndMouse") && highlighted != T("LocalCoop_Keyboard")) {
      ShakeWithError();
      return;
    }
    // The empty entry keeps the device list in step with the type list, so that Escape can pop one
    // element from each.
    assignedInputDevices.emplace_back();
    playerInputTypes.push_back(LocalCoopSetupInputType::Keyboard);
  } else {
    LocalCoopSetupInputType type;
    if (highlighted == T("LocalCoop_PlayStationGamepad")) {
      type = LocalCoopSetupInputType::PlayStation;
    } else if (highlighted == T("LocalCoop_XboxGamepad")) {
      type = LocalCoopSetupInputType::Xbox;
    } else {
      ShakeWithError();
      return;
    }
    playerInputTypes.push_back(type);
    // The pad is recorded twice: in the group, which travels on to the game, and in the assigned
    // devices, which stop it from answering for the next player.
    group->inputDevice = pad;
    assignedInputDevices.emplace_back(pad);
  }
  group->Setup(LocalCoopSetupInputType::Keyboard);
  // Appended before the call below, which reads the current group and the number of settled
  // players from this list.
  playerJoystickKeycodes.push_back(group);
  FinishSettingUpCurrentPlayerInput(*group);
  PlayEffect(confirmSound);
}

void LocalCoopSetup::Escape() {
  switch (currentStep) {
    case LocalCoopSetupStep::HowManyPlayers:
      ResetScreen();
      if (directive) directive->SetText(T("LocalCoop_ReturningToTheDungeon"));
      Show(consoleInstructionText, false);
      if (choiceGlow) choiceGlow->gameObject()->SetActive(false);
      engine::SceneManager::LoadScene(kGameScene);
      return;
    case LocalCoopSetupStep::PlayerEnterName:
      if (playerNames.empty()) {
        InitStep_HowManyPlayers();
      } else {
        // Back at player 2, this removes player 1's name and asks for it again. The box is then
        // filled from the preferences, not with the name just removed.
        playerNames.pop_back();
        InitStep_PlayerEnterName();
      }
      return;
    case LocalCoopSetupStep::PlayerChooseInputType:
      if (!playerInputTypes.empty()) {
        // ConfirmInputType appends to all three lists together, so they are popped together and
        // the previous player chooses again.
        playerInputTypes.pop_back();
        assignedInputDevices.pop_back();
        playerJoystickKeycodes.pop_back();
        InitStep_PlayerChooseInputType();
      } else {
        // No type is settled yet, so going back returns to the last name: with two names stored,
        // the second is removed and asked for again.
        if (!playerNames.empty()) playerNames.pop_back();
        InitStep_PlayerEnterName();
      }
      return;
    default:
      return;
  }
}

void LocalCoopSetup::EnterName(engine::InputDevice* pad) {
  if (!inputBoxInput) return;
  std::string text = inputBoxInput->text();
  if (text.size() <= kMaxNameLength) {
    const bool shift =
        engine::Input::GetKey(Key::LeftShift) || engine::Input::GetKey(Key::RightShift);
    // Several keys that go down in the same frame are all added, in the order of inputKeyCodes.
    for (int code : inputKeyCodes) {
      if (!engine::Input::GetKeyDown(code)) continue;
      text += TypedPiece(code, shift);
      PlayEffect(keyDownSound);
    }
  }
  // A space is refused directly after another one, so words are separated by single spaces.
  if (engine::Input::GetKeyDown(Key::Space) && (text.empty() || text.back() != ' ')) text += " ";
  if ((engine::Input::GetKeyDown(Key::Backspace) || Pressed(pad, InputControlType::Action3)) &&
      !text.empty()) {
    text.pop_back();
    PlayEffect(keyDownSound);
  }
  inputBoxInput->SetText(text);

  // needToConfirm has the effect of a Return press and is cleared here, so that it accepts one
  // name only.
  if (engine::Input::GetKeyDown(Key::Return) || Pressed(pad, InputControlType::Start) ||
      needToConfirm) {
    needToConfirm = false;
    if (text.empty()) {
      ShakeWithError();
      return;
    }
    if (currentStep != LocalCoopSetupStep::PlayerEnterName) return;
    PlayEffect(confirmSound);
    // Blanks at either end are dropped before the name is stored; the box itself may still show
    // them.
    playerNames.push_back(Trimmed(text));
    // With players at 3, the first and second name lead to another name, and the third to the
    // choice of input types.
    if (static_cast<int>(playerNames.size()) < players) {
      InitStep_PlayerEnterName();
    } else {
      InitStep_PlayerChooseInputType();
    }
  }
}

// Start passes "PlayMusic" to Invoke as text, so the entry here has to keep the same spelling.
const engine::MethodTable& LocalCoopSetup::Methods() const {
  static const engine::MethodTable table{engine::Method("PlayMusic", &LocalCoopSetup::PlayMusic)};
  return table;
}

void LocalCoopSetup::DumpFields(engine::Fields& fields) const {
  fields.Add("currentStep", static_cast<int>(currentStep));
  fields.Add("players", players);
  fields.Add("directive", directive ? directive->text() : std::string());
  fields.Add("choice", HighlightedText());
  fields.Add("name", inputBoxInput ? inputBoxInput->text() : std::string());
  std::string names;
  for (const std::string& name : playerNames) names += (names.empty() ? "" : ", ") + name;
  fields.Add("playerNames", names);
  // Counts the players whose input type is chosen, which lags behind the names until the last
  // step.
  fields.Add("settledPlayers", static_cast<int>(playerInputTypes.size()));
}

}  // namespace game
