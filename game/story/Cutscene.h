#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class CutsceneRigidbodyJumper;
class MyUI;
class TalkingPoint;

// The screen side of the story scenes, held by the UI root: the black bars, the typed
// subtitle in the bottom bar, the camera pan and the black fade at the end. Enabled only
// while a pan runs.
class Cutscene : public engine::Behaviour {
  ENGINE_COMPONENT(Cutscene)

 public:
  static constexpr float kBarShare = 0.25f;
  // The subtitle's baseline sits this far under the bottom bar's top edge.
  static constexpr float kSubtitleDrop = 50.0f;
  static constexpr float kTypingInterval = 0.025f;
  static constexpr float kVocalInterval = 0.095f;
  static constexpr float kMinPitch = 0.9f;
  static constexpr float kMaxPitch = 1.1f;
  // The black fade's settle time before the scene's finishing work runs.
  static constexpr float kFadeMargin = 0.1f;

  engine::Ref<MyUI> ui;
  // The running camera pan.
  SmoothStepHelper ssh;
  float origCameraSize = 0.0f;
  float targetCameraSize = 0.0f;
  engine::Vector3 ccOrigPosition;
  engine::Ref<engine::ScreenTexture> blackBarTop;
  engine::Ref<engine::ScreenTexture> blackBarBottom;
  engine::Ref<engine::ScreenText> dialogue;
  std::string textToDisplay;
  // How many characters the next typing tick shows.
  int substringPosition = 0;
  bool isWritingDialogue = false;
  // The step waits for a timed or walking event; presses are ignored.
  bool isPlayingEvent = false;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<CutsceneRigidbodyJumper> rigidbodyJumper;
  // The rest of the line shows at the next typing tick.
  bool hurryUp = false;

  const engine::MethodTable& Methods() const override;
  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

  // Bars on, the title hidden, the camera rig stopped.
  void StartCutscene();
  // An eased move and zoom of the camera rig onto `target`.
  void PanToTarget(engine::GameObject* target, float cameraSize, float zoomDuration);
  // The old speaker stops nodding and blipping; none is a narrator's line.
  void SetTalkingPoint(TalkingPoint* newTalkingPoint);
  void DisplayNextDialogueCharacter();
  void PlayVocalSource();
  // The fade to black, then the scene's finishing work under it.
  void EndCutscene();
  void EndCutscenePart2();
};

}  // namespace game
