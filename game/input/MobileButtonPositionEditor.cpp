/*
 * Lets the player drag the touch controls into place on the live screen and stores the result when
 * it closes. Enabling it starts in Paused mode with the game frozen; Update then tests the fingers
 * against the handles and the two top buttons, and Drag moves the held handle's anchors within
 * fixed bounds. While dragging, heights are kept in the button area and the movement position in
 * the saved settings. OnDisable writes both out and sets the game running again, so closing the
 * editor is what applies the layout.
 */
#include "game/input/MobileButtonPositionEditor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/Tutorial.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"

namespace game {
namespace {

// How far the handles go, as fractions of the screen.
constexpr float kGroupLowest = 0.19f;
constexpr float kInteractHighest = 0.82f;
constexpr float kHandleGap = 0.15f;
constexpr float kStaticLowest = 0.18f;
constexpr float kStaticHighest = 0.32f;
constexpr float kStaticLeftmost = 0.15f;
constexpr float kStaticRightmost = 0.35f;
constexpr float kButtonsLeftmost = 0.85f;
constexpr float kButtonsRightmost = 0.875f;
constexpr float kBandLeft = 0.333f;
constexpr float kBandRight = 0.666f;

// A handle is moved through its parent's anchors, so the parent's rectangle is what gets measured
// and dragged. Null when any link of that chain is missing.
engine::RectTransform* ParentRect(const engine::UIImage* image) {
  engine::Transform* parent = image ? image->transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void PlaySound(engine::AudioSource* source) {
  if (source) VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), source);
}

void ShowHandle(const engine::Ref<engine::UIImage>& handle, bool on) {
  if (handle) handle->gameObject()->SetActive(on);
}

void SetAnchor(engine::RectTransform* rect, engine::Vector2 at) {
  if (!rect) return;
  rect->SetAnchorMin(at);
  rect->SetAnchorMax(at);
}

}  // namespace

engine::Ref<MobileButtonPositionEditor> MobileButtonPositionEditor::Global;

bool MobileButtonPositionEditor::IsShown() const {
  return gameObject()->activeInHierarchy();
}

void MobileButtonPositionEditor::Awake() {
  Global = this;
}

void MobileButtonPositionEditor::OnEnable() {
  if (!enabledOnce_) {
    enabledOnce_ = true;
    if (applyTextComponent) {
      applyTextComponent->SetText(LanguageManager::GetString("Touchscreen_Apply"));
    }
  }
  Pause();
}

void MobileButtonPositionEditor::Pause() {
  mode = MobileButtonPositionEditorMode::Paused;
  for (const auto* handle : {&interactCircle, &groupCircle, &staticMovementCircle}) {
    ShowHandle(*handle, true);
  }
  TimeScaleHelper::SetTimeScale(0.0f);
  if (interactText) interactText->SetText(LanguageManager::GetString("Touchscreen_Interact"));
  if (pauseUnpauseText) {
    pauseUnpauseText->SetText(LanguageManager::GetString("Touchscreen_UnpauseAndTest"));
  }
  if (interactContainer) interactContainer->SetActive(true);
  if (groupContainer) groupContainer->gameObject()->SetActive(true);
  PlaySound(sound.get());
}

void MobileButtonPositionEditor::Unpause() {
  mode = MobileButtonPositionEditorMode::Unpaused;
  if (pauseUnpauseText) {
    pauseUnpauseText->SetText(LanguageManager::GetString("Touchscreen_PauseAndReposition"));
  }
  if (interactContainer) interactContainer->SetActive(false);
  for (const auto* handle : {&interactCircle, &groupCircle, &staticMovementCircle}) {
    ShowHandle(*handle, false);
  }
  if (MobileButtonArea* area = mobileButtonArea.get()) {
    if (area->changeItemIcon) area->changeItemIcon->SetActive(true);
    if (area->inventoryIcon) area->inventoryIcon->SetActive(true);
  }
  // Sets normal speed outright, so a different scale from before the editor opened does not come
  // back.
  TimeScaleHelper::SetTimeScale(1.0f);
  PlaySound(sound.get());
}

void MobileButtonPositionEditor::OnDisable() {
  if (MobileButtonArea* area = mobileButtonArea.get()) {
    engine::PlayerPrefs::SetFloat(PrefKeys::MobileInteractButtonVerticalPercentage,
                                  area->interactButtonVerticalPercentage);
    engine::PlayerPrefs::SetFloat(PrefKeys::MobileButtonGroupVerticalPercentage,
                                  area->buttonGroupVerticalPercentage);
    engine::PlayerPrefs::SetFloat(PrefKeys::MobileButtonsHorizontalPercentage,
                                  area->buttonsHorizontalPercentage);
  }
  // The fractions have to be set before this call to be part of what is saved; the movement
  // arrows' position goes out with the settings below.
  PlayerPrefsManager::SavePlayerPrefs();
  if (SettingsManager::Global) SettingsManager::Global->SaveSettings();
  // Closing while Paused would otherwise leave the time scale at zero.
  Unpause();
}

void MobileButtonPositionEditor::Update() {
  Hero* h = hero.get();
  MyUI* ui = h ? h->ui.get() : nullptr;
  // A cutscene closes the editor; the return keeps this frame's touches from moving anything after
  // that.
  if (ui && ui->cutsceneBlackBars && ui->cutsceneBlackBars->activeSelf()) {
    gameObject()->SetActive(false);
    return;
  }
  if (ui && ui->tutorial && ui->tutorial->enabled()) ui->tutorial->EndTutorial();
  // Repeated each frame while arranging, so a container hidden by other code since Pause shows
  // again.
  if (mode == MobileButtonPositionEditorMode::Paused) {
    if (interactContainer) interactContainer->SetActive(true);
    if (groupContainer) groupContainer->gameObject()->SetActive(true);
  }
  const int count = engine::Input::touchCount();
  if (count == 0) {
    // Clearing the handle makes the done sound play once per drag, not on every frame without
    // touches.
    if (currentCircle) {
      PlaySound(doneSound.get());
      currentCircle = nullptr;
    }
    return;
  }
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  for (int i = 0; i < count; ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    const engine::Vector2 at = MobileButtonArea::TouchPosition(touch);
    const bool began = touch.phase == engine::TouchPhase::Began;
    engine::UIImage* hit = nullptr;
    for (engine::UIImage* handle :
         {interactCircle.get(), groupCircle.get(), staticMovementCircle.get()}) {
      const engine::RectTransform* anchor = ParentRect(handle);
      if (!anchor) continue;
      // An anchor is a fraction of the screen: at (0.85, 0.5) on 2000 by 1000 pixels the centre is
      // (1700, 500), and touches from 1650 to 1750 across and 450 to 550 up hit it.
      const engine::Vector2 centre(anchor->anchorMin().x * W, anchor->anchorMin().y * H);
      if (std::abs(at.x - centre.x) <= kHandleHitSize / 2.0f &&
          std::abs(at.y - centre.y) <= kHandleHitSize / 2.0f) {
        // The first match wins, so where squares overlap the interact handle comes before the
        // group, and the group before the movement arrows.
        hit = handle;
        break;
      }
    }
    // A handle under the finger takes precedence over the top buttons, and only a landing finger
    // presses them, so holding does not flip the mode every frame.
    if (!hit && began && at.x >= kBandLeft * W && at.x <= kBandRight * W) {
      // The anchored y is added to the screen height: at -100 on a screen 1080 high, touches from
      // 980 up count.
      if (pauseUnpauseRectTransform &&
          at.y >= H + pauseUnpauseRectTransform->anchoredPosition().y) {
        // Drops a shield press the button area may have read from this same tap.
        if (mobileButtonArea) mobileButtonArea->shieldDown = false;
        if (mode == MobileButtonPositionEditorMode::Unpaused) {
          Pause();
        } else {
          Unpause();
        }
      } else if (applyRectTransform && at.y >= H + applyRectTransform->anchoredPosition().y) {
        if (mobileButtonArea) mobileButtonArea->shieldDown = false;
        gameObject()->SetActive(false);
        return;
      }
    }
    // Trying the layout, only the first finger is read, and only for the two buttons.
    if (mode == MobileButtonPositionEditorMode::Unpaused) return;
    // A landing finger replaces the held handle, even with none when it misses. Later movement
    // follows currentCircle rather than the hit test, so a fast finger that leaves the square
    // keeps its handle.
    if (began) {
      currentCircle = hit;
      if (hit) PlaySound(sound.get());
    } else if (currentCircle && (touch.phase == engine::TouchPhase::Moved ||
                                 touch.phase == engine::TouchPhase::Stationary)) {
      Drag(currentCircle.get(), at.x / W, at.y / H);
    }
  }
}

// Takes the finger's position as fractions of the screen and clamps it before moving an anchor.
// The movement handle has a box of its own; the two button handles share one horizontal position
// but keep separate heights.
void MobileButtonPositionEditor::Drag(engine::UIImage* handle, float h, float v) {
  MobileButtonArea* area = mobileButtonArea.get();
  engine::RectTransform* interactAnchor = ParentRect(interactCircle.get());
  engine::RectTransform* groupAnchor = ParentRect(groupCircle.get());
  if (handle == staticMovementCircle.get()) {
    v = std::clamp(v, kStaticLowest, kStaticHighest);
    h = std::clamp(h, kStaticLeftmost, kStaticRightmost);
    SetAnchor(ParentRect(handle), {h, v});
    if (SettingsManager::Global) {
      SettingsManager::Global->savedSettings.mobileStaticMovementPositionX = h;
      SettingsManager::Global->savedSettings.mobileStaticMovementPositionY = v;
    }
    return;
  }
  // Each height is held one bound at a time, the outer bound first, so the gap to the other
  // handle wins when the two disagree.
  const bool isGroup = handle == groupCircle.get();
  // With the interact anchor at 0.666, a group dragged to 0.6 is held at 0.516, and one dragged to
  // 0.1 at 0.19.
  if (isGroup) {
    if (v < kGroupLowest) {
      v = kGroupLowest;
    } else if (interactAnchor && v > interactAnchor->anchorMin().y - kHandleGap) {
      v = interactAnchor->anchorMin().y - kHandleGap;
    }
  } else {
    if (v > kInteractHighest) {
      v = kInteractHighest;
    } else if (groupAnchor && v < groupAnchor->anchorMin().y + kHandleGap) {
      v = groupAnchor->anchorMin().y + kHandleGap;
    }
  }
  h = std::clamp(h, kButtonsLeftmost, kButtonsRightmost);
  // Both anchors take the new x whichever of the two is dragged, so the buttons stay in one
  // column; each keeps its own y.
  for (engine::RectTransform* rect : {interactAnchor, groupContainer.get()}) {
    if (!rect) continue;
    rect->SetAnchorMin({h, rect->anchorMin().y});
    rect->SetAnchorMax({h, rect->anchorMax().y});
  }
  engine::RectTransform* dragged = ParentRect(handle);
  if (dragged) {
    dragged->SetAnchorMin({dragged->anchorMin().x, v});
    dragged->SetAnchorMax({dragged->anchorMax().x, v});
  }
  if (!area) return;
  // The area's copy of the height is what OnDisable stores, so it has to follow the anchor.
  if (isGroup) {
    area->buttonGroupVerticalPercentage = v;
  } else {
    area->interactButtonVerticalPercentage = v;
  }
}

void MobileButtonPositionEditor::DumpFields(engine::Fields& f) const {
  f.Add("mode", static_cast<int>(mode));
}

}  // namespace game
