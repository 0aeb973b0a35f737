#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class UIImage;
class UIText;
struct Touch;
}  // namespace engine

namespace game {

class Hero;
class MobileButtonPositionEditor;
class MobileMovementArea;

// The touch buttons of a hero playing on a touch screen. The right half of the screen holds
// attack, jump and the shield (above the dividing line) and the interact button; a strip along
// the bottom holds next item, pause, inventory and the weapon wheel; while the menu is open the
// strip becomes Back and Confirm and the left edge gets up and down arrows. The flags are this
// frame's state of each button: pressed this frame (…Down), held, or released this frame (…Up).
class MobileButtonArea : public engine::Behaviour {
  ENGINE_COMPONENT(MobileButtonArea)

 public:
  // Layout defaults, as fractions of the screen.
  static constexpr float kDefaultInteractFraction = 0.666f;
  static constexpr float kDefaultGroupFraction = 0.333f;
  static constexpr float kDefaultHorizontalFraction = 0.85f;
  static constexpr float kFourThreeInteractFraction = 0.58f;
  static constexpr float kFourThreeGroupFraction = 0.29f;
  // Attack lies left of this fraction of the width below the dividing line, jump right of it.
  static constexpr float kAttackJumpSplit = 0.855f;
  // Touches this far below the high-score table's kittens header still switch its page.
  static constexpr float kHighScoreSwitchReach = 50.0f;
  // The weapon wheel's instructions are read at arm's length on a phone.
  static constexpr int kWheelTextFontSize = 32;
  // The menu's arrows stand this far left of the menu's window.
  static constexpr float kArrowsGapToMenu = 2.0f;

  engine::Ref<Hero> hero;
  engine::Ref<MobileMovementArea> movementArea;
  engine::Ref<engine::UIText> shieldText;
  engine::Ref<engine::UIText> jumpTextComponent;

  bool jump = false;
  bool jumpDown = false;
  bool attack = false;
  bool attackDown = false;
  bool attackUp = false;
  // A toggle that survives frames.
  bool shield = false;
  bool shieldDown = false;
  bool shieldUp = false;
  bool interact = false;
  bool interactDown = false;
  bool nextItemDown = false;

  // Attack, jump and shield.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::UIImage> top;
  engine::Ref<engine::UIImage> bottomLeft;
  engine::Ref<engine::UIImage> bottomRight;
  engine::Ref<engine::UIText> bottomLeftText;
  engine::Ref<engine::RectTransform> interactPanel;
  // Shown only while there is something to interact with.
  engine::Ref<engine::UIImage> interactImage;
  // The bottom strip.
  engine::Ref<engine::GameObject> iconsContainer;
  engine::Ref<engine::GameObject> changeItemIcon;
  // Shown while the menu is open.
  engine::Ref<engine::GameObject> pauseText;
  engine::Ref<engine::GameObject> inventoryIcon;
  engine::Ref<engine::GameObject> wheelIcon;
  engine::Ref<engine::GameObject> wheelIconGlow;
  // The menu's up and down arrows.
  engine::Ref<engine::GameObject> trianglePanel;
  engine::Ref<engine::GameObject> triangleUpImage;
  engine::Ref<engine::GameObject> triangleDownImage;
  bool triangleUp = false;
  bool triangleUp_Down = false;
  bool triangleDown = false;
  bool triangleDown_Down = false;
  engine::Ref<engine::GameObject> escapeImage;
  bool escape = false;
  bool escapeDown = false;
  engine::Ref<engine::GameObject> confirmImage;
  bool confirm = false;
  bool confirmDown = false;
  bool showInventory = false;
  bool showInventoryDown = false;
  bool pause = false;
  bool pauseDown = false;
  bool wheel = false;
  bool wheelDown = false;
  // The high-score table's page switch: touched left or right of its kittens header.
  bool highScoreLeftDown = false;
  bool highScoreRightDown = false;
  // Touch hints; opening the inventory hides the garment one.
  engine::Ref<engine::GameObject> youAcquiredAnItem;
  engine::Ref<engine::GameObject> youAcquiredAGarment;

  bool needToShowHowToSwitchItems = false;
  bool needToShowHowToOpenInventory = false;
  // The menu's touch buttons.
  engine::Ref<engine::GameObject> massiveGuiButtonsContainer;
  engine::Ref<engine::GameObject> massiveGuiCancelObject;
  engine::Ref<engine::UIText> massiveGuiCancelText;
  engine::Ref<engine::GameObject> massiveGuiConfirmObject;
  engine::Ref<engine::UIText> massiveGuiConfirmText;

  // True when the screen is at least 0.7 as high as it is wide; read by the camera.
  bool screenIsFourThree = false;
  float interactButtonVerticalPercentage = kDefaultInteractFraction;
  float buttonGroupVerticalPercentage = kDefaultGroupFraction;
  float buttonsHorizontalPercentage = kDefaultHorizontalFraction;
  engine::Ref<MobileButtonPositionEditor> mobileButtonPositionEditor;

  // Any touch that began this frame, anywhere on the screen.
  static bool AnyTouchDown();
  // A touch's position with a negative x folded back into the screen.
  static engine::Vector2 TouchPosition(const engine::Touch& touch);
  // The fingers that land in this frame. The touch controls switch on with a touch and first
  // read the screen a frame later, so the fingers that landed as they switched on are read then
  // as landing.
  static std::vector<int> LandingFingers();
  static bool Landing(const engine::Touch& touch, const std::vector<int>& landedAtSwitchOn);

  // What the hero's creation step hides when touch is off.
  void HideAll();
  // Anchors the interact button and the button group at the current fractions.
  void ApplyLayout();

  // Before the hero's per-frame step, which reads the flags.
  int ExecutionOrder() const override { return -2; }
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SetUpLayout();
  void ClearFlags();
  // One touch of this frame, by where it is and what the screen shows.
  void Classify(const engine::Touch& touch, bool menuOpen);
  void ClassifyMenuTouch(engine::Vector2 at, bool began, bool held);
  void ClassifyWheelTouch(engine::Vector2 at, bool began, bool held, bool moved);
  void ClassifyGameTouch(engine::Vector2 at, bool began, bool held);
  void UpdateLooks(bool menuOpen, bool menuStill);
  void UpdateMenuButtons(bool menuOpen, bool menuStill);

  bool laidOut_ = false;
  std::vector<int> landedAtSwitchOn_;
};

}  // namespace game
