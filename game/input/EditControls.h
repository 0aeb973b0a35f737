#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class KeybindOption;

// The controls screen: one player rebinds the keys or pad buttons of their actions while the
// game is frozen. The bindings file is written when it closes.
class EditControls : public engine::Behaviour {
  ENGINE_COMPONENT(EditControls)

 public:
  // The arrow's row step and first row (pixels below the panel's top).
  static constexpr float kArrowFirstY = -76.0f;
  static constexpr float kRowStep = 26.0f;
  static constexpr float kLastRowDrop = 14.0f;

  engine::Ref<engine::ScreenTexture> backgroundTexture;
  engine::Ref<engine::ScreenTexture> topBorder;
  engine::Ref<engine::ScreenTexture> bottomBorder;
  engine::Ref<engine::ScreenTexture> rightBorder;
  engine::Ref<engine::ScreenText> toChangeMessage;
  engine::Ref<engine::ScreenText> title;
  // The developer-console label and row, shown to keyboard players only.
  engine::Ref<engine::GameObject> devConsole1;
  engine::Ref<engine::GameObject> devConsole2;
  std::vector<engine::Ref<KeybindOption>> keybindOptions;
  int keybindIndex = 0;
  engine::Ref<engine::ScreenTexture> arrow;
  bool waitingForInput = false;
  engine::Ref<engine::AudioSource> moveArrowSound;
  engine::Ref<engine::AudioSource> preChangeSound;
  engine::Ref<engine::AudioSource> cancelSound;
  engine::Ref<engine::AudioSource> applySound;
  engine::Ref<engine::AudioSource> resetSound;
  engine::Ref<engine::AudioSource> switchInputTypeSound;
  engine::Ref<engine::AudioSource> errorSound;
  engine::Ref<Hero> hero;
  // The keys a capture can take, in the order it tests them.
  std::vector<int> bigListOfKeyCodes;
  bool ps3ButtonsHaveBeenShown = false;
  // Set by the touch-screen handler when the screen is touched while the panel is open.
  bool userTouchedTheScreen = false;

  void ShowControls(Hero* newHero);
  void UpdateArrowPosition();
  void ShowPs3Buttons();
  void UpdateAllTexts();
  bool WeShouldShowPs3Buttons() const { return true; }
  bool HeroIsKeyboardPlayer() const;

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Capture();
  void Cancel();
  void Close();
  void Move(int by);
  void Confirm();
  void Unassign();
  void Applied();
  KeybindOption* Current() const;
  void Play(const engine::Ref<engine::AudioSource>& source);

  float openedAt_ = -1.0f;
};

}  // namespace game
