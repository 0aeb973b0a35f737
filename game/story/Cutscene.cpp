/*
 * Drives the screen during a story scene, from the bars in StartCutscene to the clean-up in
 * EndCutscenePart2. A controller sets textToDisplay and substringPosition and calls
 * DisplayNextDialogueCharacter, which then calls itself through Invoke until the line is typed.
 * The talking point's enabled state carries the voice: typing switches it on, PlayVocalSource
 * repeats while it is on, and the end of the line switches it off. Update serves the camera pan
 * alone and disables the component when the pan is done, which the controller reads as leave to go
 * on.
 */
#include "game/story/Cutscene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/Utf8.h"
#include "game/core/GameInfo.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/BigRoomText.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/MyUI.h"
#include "game/story/CutsceneController.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

// The byte where the `characters`-th character of the text starts (its length past the end).
size_t ByteOffsetOfCharacter(const std::string& text, int characters) {
  size_t at = 0;
  for (int i = 0; i < characters && at < text.size(); ++i) {
    // For "aéb" the third character starts at byte 3, as é takes two bytes. A length of 0 still
    // steps one byte, so the loop cannot hang.
    const size_t n = engine::utf8::SequenceLengthAt(text, at);
    at += n == 0 ? 1 : n;
  }
  return at;
}

// Steps through the text just as ByteOffsetOfCharacter does; the two must agree, or typing would
// stop early or run past the end.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); ++count) {
    const size_t n = engine::utf8::SequenceLengthAt(text, at);
    at += n == 0 ? 1 : n;
  }
  return count;
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

const engine::MethodTable& Cutscene::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DisplayNextDialogueCharacter", &Cutscene::DisplayNextDialogueCharacter),
      engine::Method("PlayVocalSource", &Cutscene::PlayVocalSource),
      engine::Method("EndCutscenePart2", &Cutscene::EndCutscenePart2)};
  return table;
}

void Cutscene::Awake() {
  if (!ui) ui = MyUI::GetUI();
}

void Cutscene::StartCutscene() {
  MyUI* root = ui.get();
  if (!root) return;
  if (root->bigRoomText) root->bigRoomText->gameObject()->SetActive(false);
  // The rig's own script stays off until EndCutscenePart2, so the pan alone moves the camera.
  if (root->cameraContainer) root->cameraContainer->SetEnabled(false);
  const engine::Vector2 screen = engine::ScreenText::ScreenSize();
  // The top bar hangs down from the top edge, the bottom bar stands on the bottom edge.
  if (blackBarTop) blackBarTop->SetPixelInset({0.0f, 0.0f, screen.x, -kBarShare * screen.y});
  if (blackBarBottom) blackBarBottom->SetPixelInset({0.0f, 0.0f, screen.x, kBarShare * screen.y});
  if (dialogue) {
    // Read after the bar was sized above. On a screen 720 high the bar is 180 and the subtitle
    // sits at 130.
    const float bottomHeight = blackBarBottom ? blackBarBottom->pixelInset().height : 0.0f;
    dialogue->SetPixelOffset({dialogue->pixelOffset().x, bottomHeight - kSubtitleDrop});
  }
  ShowObject(root->cutsceneBlackBars, true);
}

void Cutscene::PanToTarget(engine::GameObject* target, float cameraSize, float zoomDuration) {
  CameraContainer* rig = ui && ui->cameraContainer ? ui->cameraContainer.get() : nullptr;
  if (!rig || !target) return;
  if (rig->target) {
    // The rig's target becomes a child of the new one, so Update reads its position each frame and
    // the pan follows a target that moves.
    rig->target->transform()->SetParent(target->transform(), false);
    rig->target->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  ccOrigPosition = rig->transform()->position();
  ssh = SmoothStepHelper::CreateWithDuration(zoomDuration);
  const engine::Camera* main = engine::Camera::main();
  // Without a main camera both sizes are equal and the pan does not zoom.
  origCameraSize = main ? main->orthographicSize() : cameraSize;
  targetCameraSize = cameraSize;
  SetEnabled(true);
}

void Cutscene::Update() {
  CameraContainer* rig = ui && ui->cameraContainer ? ui->cameraContainer.get() : nullptr;
  if (!rig) {
    // Disabling here matters: the controller holds back the next step while this component is
    // enabled.
    SetEnabled(false);
    return;
  }
  const float p = ssh.GetPercentage();
  if (rig->target) {
    rig->transform()->SetPosition(engine::Vector3::Lerp(ccOrigPosition,
                                                        rig->target->transform()->position(),
                                                        engine::Mathf::SmoothStep(0.0f, 1.0f, p)));
  }
  // From size 4 to size 2, a p of 0.5 gives 3.
  const float size = engine::Mathf::SmoothStep(origCameraSize, targetCameraSize, p);
  for (const engine::Ref<engine::Camera>& camera : rig->cameras) {
    if (camera) camera->SetOrthographicSize(size);
  }
  // Tested after the move, so the frame that finishes the pan still places the rig and sets the
  // size.
  if (ssh.IsDone()) SetEnabled(false);
}

// The new speaker is not enabled here; the first typing tick with text left does that.
void Cutscene::SetTalkingPoint(TalkingPoint* newTalkingPoint) {
  if (talkingPoint) talkingPoint->SetEnabled(false);
  talkingPoint = newTalkingPoint;
}

void Cutscene::DisplayNextDialogueCharacter() {
  const int length = CharacterCount(textToDisplay);
  // A finished line leaves the position one past its length, so a late tick stops here.
  if (substringPosition > length) return;
  // Normally one pass per tick. "Hey" passes through positions 0 to 3 and is complete on the
  // fourth tick; with hurryUp set the loop runs to the end within one call.
  for (;;) {
    const size_t cut = ByteOffsetOfCharacter(textToDisplay, substringPosition);
    const std::string rest = textToDisplay.substr(cut);
    // The whole line is laid out from the first tick; its untyped part is black on black.
    if (dialogue) {
      dialogue->SetText(textToDisplay.substr(0, cut) + "<color=black>" + rest + "</color>");
    }
    substringPosition += 1;
    if (rest.empty()) {
      // This lets the next press begin the next step.
      isWritingDialogue = false;
      hurryUp = false;
      if (talkingPoint && talkingPoint->enabled()) talkingPoint->SetEnabled(false);
      return;
    }
    if (talkingPoint && !talkingPoint->enabled()) {
      // Enabled first, because PlayVocalSource returns at once for a disabled talking point.
      talkingPoint->SetEnabled(true);
      PlayVocalSource();
    }
    if (!hurryUp) break;
  }
  Invoke("DisplayNextDialogueCharacter", kTypingInterval);
}

void Cutscene::PlayVocalSource() {
  if (!talkingPoint || !talkingPoint->enabled() || !talkingPoint->vocalSource) return;
  engine::AudioSource* voice = talkingPoint->vocalSource.get();
  voice->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  if (VolumeManager* volume = VolumeManager::Global.get()) {
    volume->PlaySoundEffect(voice);
  } else {
    voice->Play();
  }
  // The chain has no counter; it ends when a call finds the talking point gone, disabled or
  // without a voice.
  Invoke("PlayVocalSource", kVocalInterval);
}

void Cutscene::EndCutscene() {
  if (dialogue) dialogue->SetText("");
  if (ui && ui->bigBlackScreenOverlay) {
    ui->bigBlackScreenOverlay->useCutsceneDuration = true;
    ui->bigBlackScreenOverlay->ShowOverlay();
  }
  // Part 2 moves the camera and hides the bars, so it waits until the fade has had its time and a
  // little more.
  Invoke("EndCutscenePart2", BigBlackScreenOverlay::quickCutsceneDuration + kFadeMargin);
}

void Cutscene::EndCutscenePart2() {
  Hero* first = Hero::GetHero();
  // StartScene gave every hero the same controller, so the first hero's will do. This must come
  // before the references are cleared below.
  if (first && first->cutsceneController) first->cutsceneController->Finish();
  MyUI* root = ui.get();
  if (root) ShowObject(root->cutsceneBlackBars, false);
  CameraContainer* rig = root && root->cameraContainer ? root->cameraContainer.get() : nullptr;
  if (rig) {
    if (rig->target && rig->hero) {
      // Undoes the reparenting of PanToTarget. The rig then jumps to the hero while the overlay
      // still covers the view, and its script starts again from there.
      rig->target->transform()->SetParent(rig->hero->transform(), false);
      rig->target->transform()->SetLocalPosition(engine::Vector3::zero());
    }
    rig->SetSize(rig->targetSize);
    rig->JumpToTarget();
    rig->SetEnabled(true);
  }
  if (root && root->bigBlackScreenOverlay) {
    root->bigBlackScreenOverlay->HideOverlay(first);
    // Dropped after HideOverlay, which still runs with the flag set.
    root->bigBlackScreenOverlay->useCutsceneDuration = false;
  }
  if (GameInfo* game = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : game->heroes) {
      if (each) each->cutsceneController = nullptr;
    }
  }
}

void Cutscene::DumpFields(engine::Fields& fields) const {
  fields.Add("textToDisplay", textToDisplay);
  fields.Add("substringPosition", substringPosition);
  fields.Add("isWritingDialogue", isWritingDialogue);
  fields.Add("isPlayingEvent", isPlayingEvent);
  fields.Add("hurryUp", hurryUp);
  fields.Add("panning", enabled());
}

}  // namespace game
