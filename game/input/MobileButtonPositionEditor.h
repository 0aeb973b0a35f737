#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/input/MobileButtonPositionEditorMode.h"

namespace engine {
class AudioSource;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class Hero;
class MobileButtonArea;

// The touch layout editor: three handles move the interact button's height, the line between
// the shield and the attack and jump buttons, and the static movement arrows. Two buttons at the
// top switch between arranging (the game frozen) and trying the layout, and apply it.
class MobileButtonPositionEditor : public engine::Behaviour {
  ENGINE_COMPONENT(MobileButtonPositionEditor)

 public:
  // Each handle is grabbed inside a square this many pixels across, centred on it.
  static constexpr float kHandleHitSize = 100.0f;

  static engine::Ref<MobileButtonPositionEditor> Global;

  MobileButtonPositionEditorMode mode = MobileButtonPositionEditorMode::Paused;
  engine::Ref<engine::UIImage> interactCircle;
  engine::Ref<engine::UIImage> groupCircle;
  engine::Ref<engine::UIImage> staticMovementCircle;
  engine::Ref<engine::UIImage> currentCircle;
  // Its parent rectangle is the interact button's anchor.
  engine::Ref<engine::GameObject> interactContainer;
  engine::Ref<engine::UIText> interactText;
  // The button group's anchor.
  engine::Ref<engine::RectTransform> groupContainer;
  engine::Ref<engine::GameObject> staticMovementContainer;
  engine::Ref<Hero> hero;
  engine::Ref<MobileButtonArea> mobileButtonArea;
  // A touch counts for one of these when its y >= H + the button's anchored y.
  engine::Ref<engine::RectTransform> pauseUnpauseRectTransform;
  engine::Ref<engine::RectTransform> applyRectTransform;
  engine::Ref<engine::UIText> pauseUnpauseText;
  engine::Ref<engine::AudioSource> sound;
  engine::Ref<engine::AudioSource> doneSound;
  engine::Ref<engine::UIText> applyTextComponent;

  bool IsShown() const;
  void Pause();
  void Unpause();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void Drag(engine::UIImage* handle, float h, float v);
  bool enabledOnce_ = false;
};

}  // namespace game
