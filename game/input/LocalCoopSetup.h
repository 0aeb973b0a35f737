#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/LocalCoopSetupStep.h"
#include "game/input/WiiUControllerType.h"

namespace engine {
class AudioSource;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class LocalCoopSetupCameraShaker;
class LocalCoopSetupJoystickKeycodes;
class OnscreenKeyboard;

// The co-op set-up dialogue on one screen: how many players, each player's name, and each
// player's input type, with which a gamepad player claims the pad that confirms. It leaves the
// kept "NewGameInfo" record and loads the game scene.
class LocalCoopSetup : public engine::Behaviour {
  ENGINE_COMPONENT(LocalCoopSetup)

 public:
  // A name stops taking typed characters past this length.
  static constexpr size_t kMaxNameLength = 17;

  engine::Ref<LocalCoopSetupCameraShaker> cameraShaker;
  engine::Ref<engine::AudioSource> errorSound;
  engine::Ref<OnscreenKeyboard> onscreenKeyboard;
  engine::Ref<engine::ScreenText> title;
  engine::Ref<engine::GameObject> mainMenu;
  engine::Ref<engine::GameObject> columnsContainer;
  LocalCoopSetupStep currentStep = LocalCoopSetupStep::HowManyPlayers;
  engine::Ref<engine::ScreenText> directive;
  engine::Ref<engine::ScreenText> choice0;
  engine::Ref<engine::ScreenText> choice1;
  engine::Ref<engine::ScreenText> choice2;
  engine::Ref<engine::ScreenText> choice3;
  // The highlighted line and the glow behind it.
  engine::Ref<engine::ScreenText> choice;
  engine::Ref<engine::ScreenTexture> choiceGlow;
  // The choice lines of the current step, in order; empty in the name step.
  std::vector<engine::Ref<engine::ScreenText>> choices;
  engine::Ref<engine::ScreenText> buttonToPress;
  engine::Ref<engine::ScreenText> connectedGamepads;
  engine::Ref<engine::GameObject> inputBox;
  engine::Ref<engine::ScreenText> inputBoxInput;
  // The keys that type into the name box.
  std::vector<int> inputKeyCodes;
  int players = 0;
  std::vector<std::string> playerNames;
  // Parallel lists, one entry per player whose input is settled.
  std::vector<LocalCoopSetupInputType> playerInputTypes;
  std::vector<std::shared_ptr<LocalCoopSetupJoystickKeycodes>> playerJoystickKeycodes;
  engine::Ref<engine::GameObject> leftBlockContainer;
  engine::Ref<engine::GameObject> rightBlockContainer;
  engine::Ref<engine::GameObject> leftWallTileContainer;
  engine::Ref<engine::AudioSource> confirmSound;
  engine::Ref<engine::AudioSource> escapeSound;
  engine::Ref<engine::AudioSource> keyDownSound;
  engine::Ref<engine::AudioSource> letsPlay;
  engine::Ref<engine::AudioSource> music;
  // A keyboard player's entry is empty.
  std::vector<engine::Ref<engine::InputDevice>> assignedInputDevices;
  // Raised by the on-screen keyboard's Cancel and Done keys.
  bool needToEscape = false;
  bool needToConfirm = false;
  engine::Ref<engine::ScreenText> consoleInstructionText;
  std::vector<WiiUControllerType> wiiUControllerTypes;
  std::vector<int> wiiUClassicControllerIndexes;
  std::vector<int> wiiUProControllerIndexes;

  void InitStep_HowManyPlayers();
  void InitStep_PlayerEnterName();
  void InitStep_PlayerChooseInputType();
  void FinishSettingUpCurrentPlayerInput(LocalCoopSetupJoystickKeycodes& group);
  void InitStep_LoadDungeon();
  void SelectChoice(engine::ScreenText* line);
  void SetChoiceText(engine::ScreenText* line, const std::string& text);
  void ClearChoices();
  void EnableInputBox();
  bool KeyboardHasBeenChosen() const;
  void ShakeWithError();
  void RepositionBlockContainers();
  void PlayMusic();
  void SaveJoystickButtons();
  // The pad that produced input last, unless a player has claimed it.
  engine::InputDevice* UnclaimedDevice() const;
  static bool IsKeyboardCoop();

  void Start() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void ResetScreen();
  void Escape();
  void ConfirmChoice(bool fromKeyboard, engine::InputDevice* pad);
  void ConfirmInputType(bool fromKeyboard, engine::InputDevice* pad);
  void EnterName(engine::InputDevice* pad);
  void ShowGamepadList();
  void MoveHighlight(int by);
  void LayWallTiles();
  void PlayEffect(const engine::Ref<engine::AudioSource>& source);
  std::string HighlightedText() const;
};

}  // namespace game
