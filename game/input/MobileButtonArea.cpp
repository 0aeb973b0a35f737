/*
 * Turns raw touches into button flags for the game, the menu and the weapon wheel, and keeps the
 * on-screen buttons in step. Update clears the flags, settles whether the menu's arrow column is
 * up, then sends each touch through Classify to the menu, wheel or game zones. A flag such as jump
 * stays up while a finger holds its zone, and its Down partner for one frame; shield is a toggle
 * that stays on between touches. LateUpdate then sets the labels, the interact button and the
 * arrow column's place. In the zones y grows upwards.
 */
#include "game/input/MobileButtonArea.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Tutorial.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/HeroUI.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonPositionEditor.h"
#include "game/input/MobileMovementArea.h"
#include "game/items/Consumable.h"
#include "game/items/Inventory.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/YouHaveDied.h"

namespace game {
namespace {

// The zones, as fractions of the screen's width (x) and height (y).
constexpr float kStripTop = 0.1f;
constexpr float kMenuBackLeft = 0.167f;
constexpr float kMenuConfirmRight = 0.833f;
constexpr float kMenuArrowsRight = 0.25f;
constexpr float kMenuUpArrowBottom = 0.55f;
constexpr float kNextItemLeft = 0.34f;
constexpr float kPauseLeft = 0.42f;
constexpr float kInventoryLeft = 0.5f;
constexpr float kWheelLeft = 0.58f;
constexpr float kWheelRight = 0.66f;
constexpr float kCornerNextItemRight = 0.2f;
constexpr float kCornerNextItemBottom = 0.75f;
constexpr float kWheelCloseRight = 0.65f;
constexpr float kWheelPauseLeft = 0.4f;
constexpr float kWheelInteractLeft = 0.8f;
constexpr float kWheelPadBottom = 0.1f;
constexpr float kWheelPadTop = 0.9f;
// Unlike the other zones, this width is a fraction of the screen's height. At 1920 by 1080 it is
// 432 pixels either side of the centre, so x from 528 to 1392.
constexpr float kWheelPadHalfWidthOfHeight = 0.4f;
constexpr float kWheelPointerReach = 40.0f;
constexpr float kEditorBandLeft = 0.333f;
constexpr float kEditorBandRight = 0.666f;
constexpr float kDeathScreenButtonsTop = 0.333f;
// Height over width: 768 / 1024 = 0.75 counts as four-three, 1080 / 1920 = 0.5625 does not.
constexpr float kFourThree = 0.7f;
constexpr float kSliderArrowsFourThreeY = 0.25f;
constexpr float kSliderArrowsY = 0.333f;
// Button looks.
constexpr float kShieldOnAlpha = 0.66f;
constexpr float kPressedAlpha = 0.75f;
constexpr float kIdleAlpha = 0.25f;
constexpr float kArrowHeldScale = 0.58f;
constexpr float kArrowScale = 0.55f;

bool Shown(const engine::GameObject* go) {
  return go && go->activeSelf();
}

// Calls SetActive only on a real change, so the per-frame callers can ask for the same state again
// and again. A null object is ignored.
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}

// A button fires: began sets its held flag and its this-frame flag; held sets the held flag.
void Fire(bool& held, bool& down, bool began, bool holding) {
  // Flags are only raised here. A finger that is lifting changes nothing, so it cannot undo a
  // press made by another finger in the same frame.
  if (began || holding) held = true;
  if (began) down = true;
}

void SetAlpha(engine::UIImage* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

WeaponWheel* Wheel(const Hero* hero) {
  return hero && hero->ui ? hero->ui->weaponWheel.get() : nullptr;
}

// While this holds, the button alphas and the interact button's visibility are left as they stand.
bool EditorPaused(const MobileButtonPositionEditor* editor) {
  return editor && editor->IsShown() && editor->mode == MobileButtonPositionEditorMode::Paused;
}

// The wheel's instructions grow to the touch size, on a plate wide enough for two lines of it
// (sizes chosen).
constexpr float kWheelTouchTextWidth = 760.0f;
constexpr float kWheelTouchPlateWidth = 800.0f;
constexpr float kWheelTouchPlateHeight = 96.0f;

void EnlargeWheelText(engine::ScreenText& text) {
  text.SetFontSize(MobileButtonArea::kWheelTextFontSize);
  text.SetWrapWidth(kWheelTouchTextWidth);
  const engine::Transform* box = text.transform()->parent();
  auto* plate = box ? box->gameObject()->GetComponent<engine::ScreenTexture>() : nullptr;
  if (!plate) return;
  // The centre is read before the resize, so the plate grows evenly around the place it already
  // had.
  const engine::Vector2 centre = plate->pixelInset().center();
  plate->SetPixelInset({centre.x - kWheelTouchPlateWidth * 0.5f,
                        centre.y - kWheelTouchPlateHeight * 0.5f, kWheelTouchPlateWidth,
                        kWheelTouchPlateHeight});
}

}  // namespace

bool MobileButtonArea::AnyTouchDown() {
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
  }
  return false;
}

// Only a negative x is changed: on a screen 1920 wide, -100 becomes |100 - 1920| = 1820. Classify
// passes every touch through here before testing zones.
engine::Vector2 MobileButtonArea::TouchPosition(const engine::Touch& touch) {
  engine::Vector2 at = touch.position;
  // Some platforms report a finger past the left edge as a negative x.
  if (at.x < 0.0f) at.x = std::fabs(-at.x - static_cast<float>(engine::Screen::width()));
  return at;
}

std::vector<int> MobileButtonArea::LandingFingers() {
  std::vector<int> fingers;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch t = engine::Input::GetTouch(i);
    if (t.phase == engine::TouchPhase::Began) fingers.push_back(t.fingerId);
  }
  return fingers;
}

// A finger in the list counts as landing although its phase has moved on to Moved or Stationary;
// one that has already ended or been cancelled does not.
bool MobileButtonArea::Landing(const engine::Touch& touch,
                               const std::vector<int>& landedAtSwitchOn) {
  if (touch.phase == engine::TouchPhase::Began) return true;
  const bool down =
      touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
  return down && std::find(landedAtSwitchOn.begin(), landedAtSwitchOn.end(), touch.fingerId) !=
                     landedAtSwitchOn.end();
}

// A running component brings the panel and icons back once the hero can act and the wheel is
// closed, so hiding lasts only while those conditions fail or Update is not running.
void MobileButtonArea::HideAll() {
  Show(trianglePanel.get(), false);
  Show(iconsContainer.get(), false);
  Show(panel.get(), false);
  if (interactImage) Show(interactImage->gameObject(), false);
}

void MobileButtonArea::OnEnable() {
  // Taken at every switch-on, before the early return. A finger landing in this frame may no
  // longer be in its Began phase at the next Update, and its press would otherwise be lost.
  landedAtSwitchOn_ = LandingFingers();
  if (laidOut_) return;
  laidOut_ = true;
  SetUpLayout();
}

void MobileButtonArea::SetUpLayout() {
  if (jumpTextComponent) jumpTextComponent->SetText(LanguageManager::GetString("Touchscreen_Jump"));
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  // Later steps override earlier ones: the defaults, then the four-three values, then whatever the
  // player has stored. ApplyLayout has to come after all three.
  interactButtonVerticalPercentage = kDefaultInteractFraction;
  buttonGroupVerticalPercentage = kDefaultGroupFraction;
  buttonsHorizontalPercentage = kDefaultHorizontalFraction;
  // The width test comes first so that a zero width is not divided by.
  screenIsFourThree = W > 0.0f && H / W >= kFourThree;
  if (screenIsFourThree) {
    interactButtonVerticalPercentage = kFourThreeInteractFraction;
    buttonGroupVerticalPercentage = kFourThreeGroupFraction;
  }
  if (movementArea && movementArea->movementTrianglesSlider) {
    engine::RectTransform* arrows = movementArea->movementTrianglesSlider.get();
    const float y = (screenIsFourThree ? kSliderArrowsFourThreeY : kSliderArrowsY) * H;
    arrows->SetAnchoredPosition({arrows->anchoredPosition().x, y});
  }
  for (auto [key, value] :
       {std::pair{PrefKeys::MobileInteractButtonVerticalPercentage,
                  &interactButtonVerticalPercentage},
        std::pair{PrefKeys::MobileButtonGroupVerticalPercentage, &buttonGroupVerticalPercentage},
        std::pair{PrefKeys::MobileButtonsHorizontalPercentage, &buttonsHorizontalPercentage}}) {
    if (engine::PlayerPrefs::HasKey(key)) *value = engine::PlayerPrefs::GetFloat(key);
  }
  ApplyLayout();
  if (WeaponWheel* wheelScreen = Wheel(hero.get())) {
    for (engine::ScreenText* text :
         {wheelScreen->normalModeText.get(), wheelScreen->editModeText.get()}) {
      if (text) EnlargeWheelText(*text);
    }
  }
  needToShowHowToSwitchItems = true;
  needToShowHowToOpenInventory = true;
  // Only the parent is switched on here; the image's own visibility follows the interaction text
  // in LateUpdate.
  if (interactImage && interactImage->transform()->parent()) {
    interactImage->transform()->parent()->gameObject()->SetActive(true);
  }
  Show(panel.get(), true);
}

// Both anchors get the same point, so the panels are moved and not stretched. The two vertical
// fractions are also the touch boundaries in the game zones, which keeps the drawn buttons and
// their hit areas together.
void MobileButtonArea::ApplyLayout() {
  if (interactPanel) {
    interactPanel->SetAnchorMin({buttonsHorizontalPercentage, interactButtonVerticalPercentage});
    interactPanel->SetAnchorMax({buttonsHorizontalPercentage, interactButtonVerticalPercentage});
  }
  if (auto* group = panel ? panel->GetComponent<engine::RectTransform>() : nullptr) {
    group->SetAnchorMin({buttonsHorizontalPercentage, buttonGroupVerticalPercentage});
    group->SetAnchorMax({buttonsHorizontalPercentage, buttonGroupVerticalPercentage});
  }
}

// Lowers shield too, although it is a toggle, so Update has to save it before the call and put it
// back afterwards.
void MobileButtonArea::ClearFlags() {
  for (bool* flag : {&jump,
                     &jumpDown,
                     &attack,
                     &attackDown,
                     &attackUp,
                     &shield,
                     &shieldDown,
                     &shieldUp,
                     &interact,
                     &interactDown,
                     &nextItemDown,
                     &triangleUp,
                     &triangleUp_Down,
                     &triangleDown,
                     &triangleDown_Down,
                     &escape,
                     &escapeDown,
                     &confirm,
                     &confirmDown,
                     &showInventory,
                     &showInventoryDown,
                     &pause,
                     &pauseDown,
                     &wheel,
                     &wheelDown,
                     &highScoreLeftDown,
                     &highScoreRightDown}) {
    *flag = false;
  }
}

void MobileButtonArea::Update() {
  // Read before ClearFlags wipes them: attack is needed to detect its release, shield to carry the
  // toggle over.
  const bool wasAttacking = attack;
  const bool shieldOn = shield;
  ClearFlags();
  shield = shieldOn;

  MassiveGui* menu = MenuOf(hero.get());
  const bool menuShown = menu && menu->IsVisible();
  const bool menuSliding = menu && (menu->slidingUp || menu->slidingDown);
  // The arrow column appears once the menu has stopped sliding and goes as soon as it starts to
  // slide down. While the menu slides up, the column keeps its state.
  if (menuShown && !Shown(trianglePanel.get()) && !menuSliding) {
    Show(trianglePanel.get(), true);
  } else if ((!menuShown || (menu && menu->slidingDown)) && Shown(trianglePanel.get())) {
    Show(trianglePanel.get(), false);
  }

  // Taken from the arrow column and not from the menu, so touches made while the menu is still
  // sliding into view go to the wheel or game zones.
  const bool menuOpen = Shown(trianglePanel.get());
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    // The touch is a local copy, so rewriting its phase makes Classify treat it as a new press
    // without altering the input system's record.
    if (Landing(touch, landedAtSwitchOn_)) touch.phase = engine::TouchPhase::Began;
    Classify(touch, menuOpen);
  }
  // Each switch-on list serves one Update. If it were kept, a finger still held down would count
  // as a new press every frame.
  landedAtSwitchOn_.clear();

  const bool canAct = hero && hero->CanDoStuff();
  // A release is found by comparing the frames, as no zone reports one. Sliding off the attack
  // zone therefore counts as a release just as lifting the finger does.
  attackUp = wasAttacking && !attack;
  // Attacking lowers the shield.
  if (attackDown && shield && canAct) {
    shield = false;
    // Another finger may have raised the shield in this same frame, so its one-frame flag goes as
    // well.
    shieldDown = false;
  }
  UpdateLooks(menuShown, menuShown && !menuSliding);
}

void MobileButtonArea::Classify(const engine::Touch& touch, bool menuOpen) {
  const engine::Vector2 at = TouchPosition(touch);
  const bool began = touch.phase == engine::TouchPhase::Began;
  const bool moved = touch.phase == engine::TouchPhase::Moved;
  const bool held = moved || touch.phase == engine::TouchPhase::Stationary;
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());

  // The high-score table: its page switch along the kittens header, and the death screen's
  // two halves under the table.
  MyUI* ui = hero ? hero->ui.get() : nullptr;
  HighScoresGUI* scores = ui ? ui->highScoresGUI.get() : nullptr;
  // This block does not return: the touch that switches a page or picks a death-screen button
  // still goes on to the menu, wheel or game zones below.
  if (scores && scores->gameObject()->activeInHierarchy() && began) {
    const engine::Rect header = scores->kittens ? scores->kittens->GetPixelRect() : engine::Rect();
    // There is no upper limit, so the switch takes in everything from just under the header to the
    // top of the screen. A touch exactly on the header's middle turns neither way.
    if (scores->kittens && at.y >= header.yMin() - kHighScoreSwitchReach) {
      if (at.x < header.center().x) highScoreLeftDown = true;
      if (at.x > header.center().x) highScoreRightDown = true;
    } else if (Shown(scores->mobileQuickRestart.get()) && at.y <= kDeathScreenButtonsTop * H &&
               ui->youHaveDied) {
      if (at.x < 0.5f * W) {
        ui->youHaveDied->mobileDoReturnHome = true;
      } else {
        ui->youHaveDied->mobileDoQuickRestart = true;
      }
    }
  }

  // An open menu takes the touch before the wheel, and the wheel before the game zones; one touch
  // reaches only one of the three.
  if (menuOpen) {
    ClassifyMenuTouch(at, began, held);
    return;
  }
  WeaponWheel* wheelScreen = Wheel(hero.get());
  if (wheelScreen && wheelScreen->IsActive()) {
    ClassifyWheelTouch(at, began, held, moved);
    return;
  }
  ClassifyGameTouch(at, began, held);
}

void MobileButtonArea::ClassifyMenuTouch(engine::Vector2 at, bool began, bool held) {
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  // Tested first because it overlaps the arrows. At 1920 by 1080 a touch at (400, 50) lies in this
  // zone, x 320.6 to 960 and y up to 108, but also in the arrows' x range up to 480, where it
  // would read as the down arrow.
  if (at.y <= kStripTop * H && at.x >= kMenuBackLeft * W && at.x <= 0.5f * W) {
    Fire(escape, escapeDown, began, held);
    return;
  }
  MassiveGui* menu = MenuOf(hero.get());
  MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  if (category) {
    for (const engine::Ref<MassiveGuiPanelItem>& row : category->items) {
      if (!row || !row->gameObject()->activeInHierarchy() || !row->background) continue;
      if (!row->background->GetPixelRect().Contains(at)) continue;
      // Selection changes only on landing, so dragging a finger across the rows does not run
      // through them.
      if (began) {
        category->SetSelectedItem(row.get());
        if (menu->leftPanel && menu->leftPanel->itemUpDownSound && VolumeManager::Global) {
          VolumeManager::Global->PlaySoundEffect(menu->leftPanel->itemUpDownSound.get());
        }
      }
      // The row takes a held finger too, which keeps it from also working an arrow or the confirm
      // zone beneath.
      return;
    }
  }
  if (at.x <= kMenuArrowsRight * W) {
    if (at.y >= kMenuUpArrowBottom * H) {
      Fire(triangleUp, triangleUp_Down, began, held);
    } else {
      Fire(triangleDown, triangleDown_Down, began, held);
    }
  } else if (at.y <= kStripTop * H && at.x >= 0.5f * W && at.x <= kMenuConfirmRight * W) {
    Fire(confirm, confirmDown, began, held);
  }
}

void MobileButtonArea::ClassifyWheelTouch(engine::Vector2 at, bool began, bool held, bool moved) {
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  // Not checked for null: Classify comes here only after finding the wheel present and active.
  WeaponWheel* wheelScreen = Wheel(hero.get());
  auto closeWheel = [&] {
    wheel = false;
    wheelDown = false;
    wheelScreen->mobileShowWheel = false;
  };
  if (at.y <= kStripTop * H && at.x >= 0.5f * W && at.x <= kWheelCloseRight * W) {
    if (began) {
      engine::Input::ResetInputAxes();
      closeWheel();
    }
    return;
  }
  if (at.y <= kStripTop * H && at.x >= kWheelPauseLeft * W && at.x <= 0.5f * W) {
    Fire(pause, pauseDown, began, held);
    // Pausing also withdraws the request to show the wheel, so the two screens do not compete.
    wheelScreen->mobileShowWheel = false;
    return;
  }
  // Tested before the pad. At 1024 by 768 the pad's right edge, 512 + 307.2, just meets this
  // zone's left edge at 819.2; on a still squarer screen they overlap and interact wins.
  if (interactImage && Shown(interactImage->gameObject()) && at.x >= kWheelInteractLeft * W &&
      at.y >= interactButtonVerticalPercentage * H) {
    Fire(interact, interactDown, began, held);
    return;
  }
  if (at.y >= kWheelPadBottom * H && at.y <= kWheelPadTop * H &&
      std::fabs(at.x - 0.5f * W) <= kWheelPadHalfWidthOfHeight * H) {
    // A resting finger leaves the pointer where it last was.
    if (began || moved) {
      // Maps 0 to 1 across the whole screen, not the pad, onto -40 to 40. A touch at x 1344 of
      // 1920 is 0.7, giving -40 + 80 * 0.7 = 16; the middle gives 0.
      auto reach = [](float fraction) {
        return -kWheelPointerReach + 2.0f * kWheelPointerReach * std::clamp(fraction, 0.0f, 1.0f);
      };
      wheelScreen->mobileTouchPosition = {reach(at.x / W), reach(at.y / H)};
    }
  } else if (began) {
    closeWheel();
  }
}

void MobileButtonArea::ClassifyGameTouch(engine::Vector2 at, bool began, bool held) {
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  // Strip touches left of 0.34 or right of 0.66 of the width match none of these four and fall
  // through to the zones below.
  if (at.y <= kStripTop * H) {
    if (at.x >= kNextItemLeft * W && at.x <= kPauseLeft * W) {
      if (began) nextItemDown = true;
      return;
    }
    // Tested before pause, which shares the edge at half the width, so a touch exactly on it opens
    // the inventory.
    if (at.x >= kInventoryLeft * W && at.x <= kWheelLeft * W) {
      Fire(showInventory, showInventoryDown, began, held);
      MyUI* ui = hero ? hero->ui.get() : nullptr;
      if (began && ui && ui->tutorial) ui->tutorial->inventoryHasBeenShown = true;
      return;
    }
    if (at.x >= kPauseLeft * W && at.x <= kInventoryLeft * W) {
      Fire(pause, pauseDown, began, held);
      return;
    }
    if (at.x >= kWheelLeft * W && at.x <= kWheelRight * W) {
      // Both flags go up on landing alone, so holding the finger here does not ask for the wheel
      // again.
      if (began) {
        wheel = true;
        wheelDown = true;
      }
      return;
    }
  }
  // The left fifth ends here whatever the height; only a landing in its top quarter changes the
  // item.
  if (at.x <= kCornerNextItemRight * W) {
    if (began && at.y >= kCornerNextItemBottom * H) nextItemDown = true;
    return;
  }
  // The movement area's half.
  if (at.x <= 0.5f * W) return;

  // G is the corner where the right-hand zones meet: shield above G.y, and below it attack to the
  // left of G.x and jump to the right.
  const engine::Vector2 G(kAttackJumpSplit * W, buttonGroupVerticalPercentage * H);
  MobileButtonPositionEditor* editor = mobileButtonPositionEditor.get();
  // The anchored y is added to the screen's height, so it acts as an offset from the top: -150 on
  // a screen 1080 tall reserves everything from 930 up. Touches there are dropped so that they do
  // not also press a game button.
  if (editor && editor->IsShown() && editor->applyRectTransform &&
      at.y >= H + editor->applyRectTransform->anchoredPosition().y && at.x >= kEditorBandLeft * W &&
      at.x <= kEditorBandRight * W) {
    return;
  }
  // Claims the touch only while the button is showing. When it is hidden, the same spot goes on to
  // the shield, attack and jump tests.
  if (interactImage && Shown(interactImage->gameObject()) &&
      at.y >= interactButtonVerticalPercentage * H) {
    Fire(interact, interactDown, began, held);
    return;
  }
  if (at.y >= G.y) {
    // The touch is swallowed when the hero cannot act, so the toggle cannot flip unseen during
    // such a spell.
    if (!hero || !hero->CanDoStuff()) return;
    if (began) {
      // Both one-frame flags read the old state, so the flip comes last. With the shield down, a
      // tap gives shieldDown and shield true; the next tap gives shieldUp true and both of those
      // false.
      if (shield) shieldUp = true;
      shieldDown = !shield;
      shield = !shield;
    } else if (held && shield) {
      shieldDown = false;
    }
    return;
  }
  if (at.x <= G.x) {
    Fire(attack, attackDown, began, held);
  } else {
    Fire(jump, jumpDown, began, held);
  }
}

void MobileButtonArea::UpdateLooks(bool menuShown, bool menuStill) {
  MobileButtonPositionEditor* editor = mobileButtonPositionEditor.get();
  if (!EditorPaused(editor)) {
    SetAlpha(top.get(), shield ? kShieldOnAlpha : kIdleAlpha);
    SetAlpha(bottomLeft.get(), attack ? kPressedAlpha : kIdleAlpha);
    SetAlpha(bottomRight.get(), jump ? kPressedAlpha : kIdleAlpha);
  }
  if (Shown(trianglePanel.get())) {
    for (auto [arrow, on] : {std::pair{triangleUpImage.get(), triangleUp},
                             std::pair{triangleDownImage.get(), triangleDown}}) {
      const float s = on ? kArrowHeldScale : kArrowScale;
      if (arrow) arrow->transform()->SetLocalScale({s, s, 1.0f});
    }
  }

  const bool canAct = hero && hero->CanDoStuff();
  WeaponWheel* wheelScreen = Wheel(hero.get());
  const bool wheelShown = wheelScreen && wheelScreen->IsActive();
  // The button panel goes both when the hero cannot act and when the wheel is open, but the icon
  // strip goes only in the first case. An open wheel thus hides just the item and inventory icons.
  if (Shown(panel.get()) && (!canAct || wheelShown)) {
    Show(panel.get(), false);
    if (Shown(changeItemIcon.get())) {
      Show(changeItemIcon.get(), false);
      Show(inventoryIcon.get(), false);
    }
    if (!canAct) Show(iconsContainer.get(), false);
  } else if (!Shown(panel.get()) && canAct && !wheelShown) {
    Show(panel.get(), true);
    if (!Shown(changeItemIcon.get())) {
      Show(changeItemIcon.get(), true);
      Show(inventoryIcon.get(), true);
    }
    Show(iconsContainer.get(), true);
  }
  Show(wheelIconGlow.get(), wheelShown);
  // Has to follow the block above, which may have just shown the icons again; a visible menu
  // overrides that.
  if (menuShown) Show(iconsContainer.get(), false);
  UpdateMenuButtons(menuShown, menuStill);
}

void MobileButtonArea::UpdateMenuButtons(bool menuShown, bool menuStill) {
  if (!menuShown || !menuStill) {
    Show(wheelIcon.get(), true);
    Show(massiveGuiButtonsContainer.get(), false);
    return;
  }
  MassiveGui* menu = MenuOf(hero.get());
  MassiveGuiCategory* category = menu ? menu->currentCategory.get() : nullptr;
  const MassiveGuiPanelItem* row = category ? category->selectedItem.get() : nullptr;
  // With no row selected, the buttons and their texts stay as they were.
  if (!row) return;
  // A row without action text has nothing to confirm, so its button is hidden even if it has a
  // mobile text.
  Show(massiveGuiConfirmObject.get(), !row->actionText.empty());
  if (massiveGuiConfirmText) {
    massiveGuiConfirmText->SetText(row->mobileActionText.empty() ? row->actionText
                                                                 : row->mobileActionText);
  }
  const char* cancel = "Touchscreen_Back";
  // The menu needs no null check here, since a selected row can only have come from it.
  if (category == menu->mainCat.get()) {
    cancel = "Touchscreen_CloseAndResume";
  } else if (category == menu->inventoryCat.get() ||
             row->action == MassiveGuiPanelItemAction::TogglePunishment) {
    cancel = "Touchscreen_Close";
  }
  if (massiveGuiCancelText) massiveGuiCancelText->SetText(LanguageManager::GetString(cancel));
  Show(massiveGuiButtonsContainer.get(), true);
}

void MobileButtonArea::LateUpdate() {
  Hero* h = hero.get();
  MyUI* ui = h ? h->ui.get() : nullptr;
  // The label names what the next tap will do, not the shield's present state.
  if (shieldText) {
    shieldText->SetText(
        LanguageManager::GetString(shield ? "Touchscreen_LowerShield" : "Touchscreen_RaiseShield"));
  }
  if (bottomLeftText) {
    // With no item equipped the cast yields null, so the label reads as an attack.
    const bool potion =
        h && h->inventory && dynamic_cast<const Consumable*>(h->inventory->equippedItem.get());
    bottomLeftText->SetText(
        LanguageManager::GetString(potion ? "Touchscreen_Consume" : "Touchscreen_Attack"));
  }
  if (!EditorPaused(mobileButtonPositionEditor.get()) && interactImage && ui &&
      ui->interactionText) {
    // The next Update reads this visibility when it decides whether a touch can interact.
    Show(interactImage->gameObject(), ui->interactionText->gameObject()->activeSelf());
  }
  MassiveGui* menu = MenuOf(h);
  const bool menuShown = menu && menu->IsVisible();
  // The arrows stand just left of the menu's window, wherever the window is.
  const bool menuStill = menuShown && !menu->slidingUp && !menu->slidingDown;
  if (menuStill && Shown(trianglePanel.get()) && menu->background) {
    auto* arrows = trianglePanel->GetComponent<engine::RectTransform>();
    const engine::Transform* parent = trianglePanel->transform()->parent();
    auto* frame = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (arrows && frame) {
      // The window's edge is in screen pixels; the column is placed in its parent's units.
      const float pixels = menu->background->GetPixelRect().xMin() - kArrowsGapToMenu;
      // For example, a target of 500 pixels in a frame that starts at 20 with a scale of 2 gives x
      // = 240.
      const float x = (pixels - frame->GetScreenRect().xMin()) / frame->screenScale().x;
      arrows->SetAnchoredPosition({x, arrows->anchoredPosition().y});
    }
  }
  // UpdateLooks shows the icons only when it also brings the button panel back. A menu can hide
  // them while that panel stays up, so they are restored here.
  if (!menuShown && h && h->isAlive && h->CanDoStuff() &&
      !(ui && ui->highScoresGUI && ui->highScoresGUI->gameObject()->activeInHierarchy()) &&
      !Shown(iconsContainer.get())) {
    Show(iconsContainer.get(), true);
  }
  if (h && !h->isAlive && Shown(pauseText.get())) {
    Show(pauseText.get(), false);
    Show(wheelIcon.get(), false);
  }
}

// Lists the held states and the layout values; the one-frame flags are left out.
void MobileButtonArea::DumpFields(engine::Fields& f) const {
  f.Add("jump", jump);
  f.Add("attack", attack);
  f.Add("shield", shield);
  f.Add("interact", interact);
  f.Add("interactButtonVerticalPercentage", interactButtonVerticalPercentage);
  f.Add("buttonGroupVerticalPercentage", buttonGroupVerticalPercentage);
  f.Add("buttonsHorizontalPercentage", buttonsHorizontalPercentage);
  f.Add("screenIsFourThree", screenIsFourThree);
}

}  // namespace game
