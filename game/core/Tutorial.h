#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelperRealTime.h"
#include "game/input/MobileInputType.h"

namespace engine {
class CanvasGroup;
class UIText;
}  // namespace engine

namespace game {

class InventoryItem;
class MyUI;

// The first-run tutorial: one instruction at a time on a panel (move, jump, block, attack,
// switch items, open the inventory, open the weapon wheel), each waiting for the player to do
// it. The wording follows the input kind and names the player's own buttons. Once the last step
// shows, the panel fades out and the tutorial does not start by itself again.
class Tutorial : public engine::Behaviour {
  ENGINE_COMPONENT(Tutorial)

 public:
  static constexpr const char* blueColor = "00deff";
  // The tutorial starts this long after the game first runs, and the fade this long after the
  // last step shows.
  static constexpr float kStartDelay = 2.5f;
  static constexpr float kFadeDelay = 2.5f;
  static constexpr float kFadeSeconds = 1.0f;
  // The panel sits over the world's floating texts; it steps aside (fades out this fast, real
  // time) while one rises under it, and comes back once none has been there for kGiveWayHold.
  static constexpr float kGiveWaySeconds = 0.1f;
  static constexpr float kGiveWayHold = 0.5f;

  engine::Ref<engine::GameObject> canvasContainer;
  engine::Ref<engine::UIText> hiddenText;
  engine::Ref<engine::UIText> visibleText;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // The step the player is on.
  int position = 0;
  std::vector<std::string> instructions;
  bool hasPressedA = false;
  bool hasPressedD = false;
  int spacebarPresses = 0;
  int leftClicks = 0;
  float rightClickStartTime = 0.0f;
  float rightClickEndTime = 0.0f;
  float rightClickTotalTime = 0.0f;
  int upDownPresses = 0;
  bool fadingOut = false;
  SmoothStepHelperRealTime ssh;
  engine::Ref<MyUI> ui;
  int mobileShieldToggles = 0;
  // The player has opened the inventory while the tutorial asked for it.
  bool inventoryHasBeenShown = false;
  engine::Ref<InventoryItem> heroLastEquippedItem;
  MobileInputType mobileInputType = MobileInputType::None;
  bool hasStarted = false;
  // 1 while the panel shows, down to 0 while it steps aside for floating texts.
  float giveWayAlpha = 1.0f;
  float lastFloatingTextUnderPanel = -1.0f;

  // Starts the tutorial again from its first step.
  void BeginTutorial();
  void EndTutorial();
  void Advance();
  void BeginFadingOut();
  static std::string ReplaceColors(std::string text);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void BuildInstructions();
  void UpdateText();
  // Whether this frame completes the current step.
  bool StepDone();
  void ShowPanel(bool on);
  // Whether a floating text is under the panel, or rises fast enough to reach it before the
  // panel has faded.
  bool FloatingTextUnderPanel() const;
  // Moves giveWayAlpha towards where the floating texts want it and puts it on the panel, over
  // the end fade's alpha.
  void StepAsideForFloatingTexts(float fadeAlpha);
};

}  // namespace game
