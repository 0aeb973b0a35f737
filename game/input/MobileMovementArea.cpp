/*
 * Turns fingers in the movement zone into movingLeft and movingRight once a frame, then shows,
 * hides or tints the arrows. Update clears both flags, measures each touch against
 * previousTouchPosition, and only then looks at the hero, the weapon wheel, the menu and the
 * position editor to decide about the arrows. A touch counts only once a valid landing has set
 * touchBeganWasValid, which holds for all fingers together until a frame has no touch at all. The
 * arrows are placed at the first enabling, while the mode is read from the settings anew each
 * frame.
 */
#include "game/input/MobileMovementArea.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIImage.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileButtonPositionEditor.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"

namespace game {
namespace {

// The slider arrows show only while the run is young: the town and the first room.
constexpr size_t kSliderArrowsRooms = 2;

// Falls back to the slider while there is no settings manager.
MobileMovementTouchType Mode() {
  return SettingsManager::Global ? SettingsManager::Global->savedSettings.mobileMovementTouchType
                                 : MobileMovementTouchType::Slider;
}

bool Shown(const engine::Ref<engine::RectTransform>& rect) {
  return rect && rect->gameObject()->activeSelf();
}

// Calls SetActive only on a real change and skips a missing rect, so Update can call it every
// frame.
void Show(const engine::Ref<engine::RectTransform>& rect, bool on) {
  if (rect && rect->gameObject()->activeSelf() != on) rect->gameObject()->SetActive(on);
}

}  // namespace

engine::Ref<MobileMovementArea> MobileMovementArea::Global;

void MobileMovementArea::Awake() {
  Global = this;
}

void MobileMovementArea::OnEnable() {
  // Recorded at every switch-on, ahead of the early return, because Update needs it each time; the
  // set-up below runs once, so later switch-ons keep the arrows' places and hasBeenTouched.
  landedAtSwitchOn_ = MobileButtonArea::LandingFingers();
  if (enabledOnce_) return;
  enabledOnce_ = true;
  hasBeenTouched = false;
  ResetMovementTrianglesAnchoredPosition();
  if (movementTrianglesStatic && SettingsManager::Global) {
    const engine::Vector2 at =
        SettingsManager::Global->savedSettings.MobileStaticMovementPosition();
    // Both anchors get the same point, a fraction of the screen; Update multiplies anchorMin by
    // the screen size to get the reference in pixels.
    movementTrianglesStatic->SetAnchorMin(at);
    movementTrianglesStatic->SetAnchorMax(at);
  }
  ActivateDesiredMovementTriangles();
}

void MobileMovementArea::ResetMovementTrianglesAnchoredPosition() {
  if (!movementTrianglesSlider) return;
  // Only x is reset, to 345.6 on a screen 1920 wide; the height stays as it was.
  movementTrianglesSlider->SetAnchoredPosition(
      {kSliderRestX * static_cast<float>(engine::Screen::width()),
       movementTrianglesSlider->anchoredPosition().y});
}

// Only hides the pair that belongs to the other mode; showing the right pair is left to Update.
void MobileMovementArea::ActivateDesiredMovementTriangles() {
  switch (Mode()) {
    case MobileMovementTouchType::Static:
      Show(movementTrianglesSlider, false);
      break;
    case MobileMovementTouchType::Slider:
      Show(movementTrianglesStatic, false);
      break;
    default:
      engine::LogError("Error: MobileMovementTouchType is invalid.");
      break;
  }
}

void MobileMovementArea::OnMovementTypeChanged() {
  ActivateDesiredMovementTriangles();
}

void MobileMovementArea::Update() {
  // Last frame's direction must be saved before the flags are cleared: a resting finger repeats
  // it, and the thresholds below depend on it.
  const bool prevRight = movingRight;
  const bool prevLeft = movingLeft;
  movingRight = false;
  movingLeft = false;
  const MobileMovementTouchType mode = Mode();
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  const MobileButtonArea* buttons = mobileButtonArea.get();
  // A landing in such a frame does not set the reference, but a slide already under way goes on.
  const bool blocked = buttons && (buttons->nextItemDown || buttons->pauseDown);
  bool used = false;

  const int count = engine::Input::touchCount();
  if (count == 0) touchBeganWasValid = false;
  for (int i = 0; i < count; ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    // A finger that Landing accepts is handled as Began whatever its phase, so that it can set the
    // reference.
    if (MobileButtonArea::Landing(touch, landedAtSwitchOn_))
      touch.phase = engine::TouchPhase::Began;
    const engine::Vector2 at = MobileButtonArea::TouchPosition(touch);
    // On a 1920 x 1080 screen the zone ends at x 960 and y 810. A finger that slides out stops
    // walking at once, since the flags were cleared above, but the reference is kept for its
    // return.
    if (at.x < 0.0f || at.y < 0.0f || at.x > kZoneWidth * W || at.y > kZoneHeight * H) continue;
    const bool began = touch.phase == engine::TouchPhase::Began;
    const bool moved = touch.phase == engine::TouchPhase::Moved;
    if (!(began && blocked)) hasBeenTouched = true;

    if (began && !blocked) {
      // The static reference is the arrows' centre, not the finger, so landing beside the centre
      // walks at once.
      previousTouchPosition = mode == MobileMovementTouchType::Static && movementTrianglesStatic
                                  ? engine::Vector2(movementTrianglesStatic->anchorMin().x * W,
                                                    movementTrianglesStatic->anchorMin().y * H)
                                  : at;
      touchBeganWasValid = true;
    } else if (!touchBeganWasValid) {
      // A finger that slid in from outside, or landed while blocked, does nothing until some
      // landing has counted.
      continue;
    }
    used = true;
    if (touch.phase == engine::TouchPhase::Stationary) {
      movingRight = prevRight;
      movingLeft = prevLeft;
    }
    const float R = previousTouchPosition.x;
    if (mode == MobileMovementTouchType::Static) {
      if (began || moved) {
        // Exactly on the centre line the previous direction holds: with prevRight, at.x == R is
        // still right, and from standing it is neither.
        const bool right = prevRight ? at.x >= R : at.x > R;
        const bool left = prevLeft ? at.x <= R : at.x < R;
        movingRight = right;
        movingLeft = left && !right;
      }
      continue;
    }

    // At the default threshold and a width of 1920, T is 96. A finger landing at 400 starts
    // walking right at 448, which becomes the reference; sliding back to 353 still walks right,
    // and 352 turns left.
    const float T = thumbRollThreshold * W;
    if (moved) {
      bool follow = false;
      if (!prevRight && !prevLeft) {
        if (at.x - R >= T / 2.0f) {
          movingRight = follow = true;
        } else if (R - at.x >= T / 2.0f) {
          movingLeft = follow = true;
        }
      } else if (prevRight) {
        if (at.x >= R) {
          movingRight = follow = true;
        } else if (R - at.x >= T) {
          movingLeft = follow = true;
        } else {
          movingRight = true;
        }
      } else {
        if (at.x - R >= T) {
          movingRight = follow = true;
        } else if (at.x <= R) {
          movingLeft = follow = true;
        } else {
          movingLeft = true;
        }
      }
      // Moving the reference along keeps it at the farthest point of the current walk, so a turn
      // is measured from there and not from the landing.
      if (follow) previousTouchPosition = at;
    }
    if (movementTrianglesSlider) {
      // The arrows take the finger's height only on landing; after that just their x follows the
      // reference.
      movementTrianglesSlider->SetAnchoredPosition(
          began ? previousTouchPosition
                : engine::Vector2(previousTouchPosition.x,
                                  movementTrianglesSlider->anchoredPosition().y));
    }
  }

  // Cleared after one pass, so the recorded fingers can count as landings only in the first Update
  // after a switch-on.
  landedAtSwitchOn_.clear();
  Hero* h = hero.get();
  MyUI* ui = h ? h->ui.get() : nullptr;
  const bool canAct = h && h->CanDoStuff();
  const bool wheelShown = ui && ui->weaponWheel && ui->weaponWheel->IsActive();
  const bool menuShown = ui && ui->massiveGui && ui->massiveGui->IsVisible();
  const MobileButtonPositionEditor* editor = MobileButtonPositionEditor::Global.get();
  const bool editorShown = editor && editor->IsShown();
  if (touchBeganWasValid) {
    if (hasBeenTouched) {
      if (mode == MobileMovementTouchType::Static) {
        if (canAct && !Shown(movementTrianglesStatic) && !wheelShown && !menuShown) {
          Show(movementTrianglesStatic, true);
        } else if (Shown(movementTrianglesStatic) && (!canAct || wheelShown || menuShown) &&
                   !editorShown) {
          Show(movementTrianglesStatic, false);
        }
      } else {
        const LevelCreator* lc = h ? h->levelCreator.get() : nullptr;
        // No level creator counts as young. The room count limits only the showing; arrows already
        // up stay until the branch below hides them.
        const bool young = !lc || lc->roomsCreated.size() <= kSliderArrowsRooms;
        if (used && young && canAct && !Shown(movementTrianglesSlider) && !wheelShown &&
            !menuShown) {
          Show(movementTrianglesSlider, true);
        } else if (Shown(movementTrianglesSlider) &&
                   (!used || !canAct || wheelShown || menuShown)) {
          Show(movementTrianglesSlider, false);
        }
      }
    } else if (menuShown || wheelShown) {
      hasBeenTouched = true;
    }
  } else if (!canAct || wheelShown || menuShown) {
    // Arrows left standing by a lifted finger never cover the menu or the wheel.
    if (!editorShown) Show(movementTrianglesStatic, false);
    // The slider pair hides even while the editor is open; only the static pair is kept for it.
    Show(movementTrianglesSlider, false);
  }

  if (mode == MobileMovementTouchType::Static) {
    const engine::Color idle = staticMovementColorIdle;
    const engine::Color active = staticMovementColorActive;
    // With the editor open both arrows stay idle, whatever the movement flags say.
    const bool left = !editorShown && movingLeft;
    const bool right = !editorShown && !movingLeft && movingRight;
    if (staticMovementArrowLeftImage) staticMovementArrowLeftImage->SetColor(left ? active : idle);
    if (staticMovementArrowRightImage) {
      staticMovementArrowRightImage->SetColor(right ? active : idle);
    }
  }
}

void MobileMovementArea::DumpFields(engine::Fields& f) const {
  f.Add("movingLeft", movingLeft);
  f.Add("movingRight", movingRight);
  f.Add("touchBeganWasValid", touchBeganWasValid);
  f.Add("hasBeenTouched", hasBeenTouched);
}

}  // namespace game
