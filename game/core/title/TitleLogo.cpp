/*
 * Runs the title sequence as a chain of timed steps, then loads the game scene. Each fade starts
 * with a fresh timer in ssh and an enabled component; Update animates the phase that the flags
 * select and, once the timer is done, hands on to the next step and disables the component.
 * Between fades only a delayed call is pending. The end of the fade-out starts an asynchronous
 * load, and the indicator shown during it can hold back the scene switch through asyncOperation.
 */
#include "game/core/title/TitleLogo.h"
#include "game/core/PlatformMarkers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/core/title/TitleLoadingTimer.h"
#include "game/devtools/VersionChecker.h"
#include "game/input/CursorManager.h"

namespace game {
namespace {

constexpr const char* kPrefsWipeGuard = PrefKeys::Alpha194Initialised.key;
// Also the divisor in SetLogoAlpha, so it must not be zero.
constexpr float kLogoAlpha = 0.5f;
constexpr float kBeginTransition = 0.1f;
constexpr float kVersionAlpha = 0.99f;
constexpr float kRisenOffset = 30.0f;
constexpr float kCopyrightAlpha = 0.9f;
constexpr float kCopyrightStartOffset = 24.0f;
constexpr float kPauseBeforeCopyright = 0.2f;
constexpr float kPauseBeforeFadeOutFactor = 1.4f;
constexpr float kLoadingBarDelay = 1.0f;
constexpr float kSoulRotatorDelay = 1.5f;
// The indicator stays at least this long once shown.
constexpr float kIndicatorHold = 1.0f;

// While an object of this name exists, the loaded scene is not activated automatically.
bool DevTesting() {
  return engine::GameObject::Find("/IS_FOR_DEV_TESTING") != nullptr;
}

void SetTextAlpha(engine::ScreenText* text, float alpha) {
  if (!text) return;
  engine::Color c = text->color();
  c.a = alpha;
  text->SetColor(c);
}

void SetTextRise(engine::ScreenText* text, float y) {
  if (!text) return;
  engine::Vector2 offset = text->pixelOffset();
  offset.y = y;
  text->SetPixelOffset(offset);
}

void Hide(engine::GameObject* go) {
  if (go) go->SetActive(false);
}

}  // namespace

// The Invoke calls below name their steps by these strings, so a renamed step has to change in
// both places.
const engine::MethodTable& TitleLogo::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DoSplashScreenCheck", &TitleLogo::DoSplashScreenCheck),
      engine::Method("Begin", &TitleLogo::Begin),
      engine::Method("FadeInVersionStuff", &TitleLogo::FadeInVersionStuff),
      engine::Method("FadeInCopyrightStuff", &TitleLogo::FadeInCopyrightStuff),
      engine::Method("FadeOut", &TitleLogo::FadeOut),
      engine::Method("ShowLoadingBar", &TitleLogo::ShowLoadingBar),
      engine::Method("ShowSoulRotator", &TitleLogo::ShowSoulRotator),
      engine::Method("AllowSceneActivation", &TitleLogo::AllowSceneActivation)};
  return table;
}

void TitleLogo::Awake() {
  if (vextalHealthGroup) Hide(vextalHealthGroup->gameObject());
  Hide(canvasObject.get());
  if (kelmSubtitleTexture) Hide(kelmSubtitleTexture->gameObject());
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);

  SetTextAlpha(version.get(), 0.0f);
  SetTextAlpha(copyright.get(), 0.0f);

  // Once per installation: builds from before this guard left preferences we can't read.
  if (!engine::PlayerPrefs::HasKey(kPrefsWipeGuard)) {
    engine::Log("Deleting prefs for Alpha 194");
    // DeleteAll would remove the guard too, so the guard is written afterwards; in the opposite
    // order the wipe would repeat on every start.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(kPrefsWipeGuard, 1);
    engine::PlayerPrefs::Save();
  }

  CursorManager::LockCursorToWindow(true);

  SetLogoAlpha(0.0f);
  // The phase is chosen here, but Update stays disabled until Begin has created the timer it
  // reads.
  fadingIn = true;
  RebuildVersionString();
  SetEnabled(false);
  DoSplashScreenCheck();
}

void TitleLogo::RebuildVersionString() {
  if (!version || !versionChecker) return;
  version->SetText(ReplaceAll(LanguageManager::GetString("TitleScreen_VersionNumber"), "%NUMBER%",
                              versionChecker->FullVersionString()));
}

void TitleLogo::DoSplashScreenCheck() {
  // No platform here keeps a splash screen of its own on top of the game, so the wait for it
  // that iOS needs never happens.
  CancelInvoke();
  // The cancel above leaves a single pending Begin even if this method runs again.
  Invoke("Begin", duration);
}

void TitleLogo::Begin() {
  ssh = SmoothStepHelper::CreateWithDuration(kBeginTransition);
  VolumeManager::PlaySoundEffectThrough(nullptr, dingSound.get());
  if (kelmSubtitleTexture && LanguageManager::Global &&
      LanguageManager::Global->currentLanguage == Language::Japanese) {
    kelmSubtitleTexture->gameObject()->SetActive(true);
  }
  SetEnabled(true);
}

// The flags are tested in order, and the last branch, the fade-out, runs when none is set. Each
// branch returns while its fade is still running, so the SetEnabled(false) at the end is reached
// only when a phase completes.
void TitleLogo::Update() {
  const float p = ssh.GetPercentage();
  const bool done = ssh.IsDone();
  if (fadingIn) {
    SetLogoAlpha(engine::Mathf::SmoothStep(0.0f, kLogoAlpha, p));
    if (!done) return;
    fadingIn = false;
    Invoke("FadeInVersionStuff", duration);
  } else if (fadingInVersionStuff) {
    SetTextAlpha(version.get(), engine::Mathf::SmoothStep(0.0f, kVersionAlpha, p));
    SetTextRise(version.get(), engine::Mathf::SmoothStep(pixelOffsetFloat, kRisenOffset, p));
    if (!done) return;
    fadingInVersionStuff = false;
    Invoke("FadeInCopyrightStuff", kPauseBeforeCopyright);
  } else if (fadingInCopyrightStuff) {
    SetTextAlpha(copyright.get(), engine::Mathf::SmoothStep(0.0f, kCopyrightAlpha, p));
    SetTextRise(copyright.get(), engine::Mathf::SmoothStep(kCopyrightStartOffset, kRisenOffset, p));
    if (!done) return;
    fadingInCopyrightStuff = false;
    // The pause is 0.9 * 1.4 = 1.26 seconds, during which all the texts stay visible.
    Invoke("FadeOut", duration * kPauseBeforeFadeOutFactor);
  } else {
    SetLogoAlpha(engine::Mathf::SmoothStep(kLogoAlpha, 0.0f, p));
    const float textAlpha = engine::Mathf::SmoothStep(kCopyrightAlpha, 0.0f, p);
    SetTextAlpha(version.get(), textAlpha);
    SetTextAlpha(copyright.get(), textAlpha);
    if (canvasGroup) canvasGroup->SetAlpha(engine::Mathf::SmoothStep(1.0f, 0.0f, p));
    if (!done) return;
    // Happens once, because the component is disabled right after it.
    StartLoadingGameScene();
  }
  SetEnabled(false);
}

void TitleLogo::FadeInVersionStuff() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  fadingInVersionStuff = true;
  SetEnabled(true);
}

void TitleLogo::FadeInCopyrightStuff() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  fadingInCopyrightStuff = true;
  SetEnabled(true);
}

// Sets no flag: with all three cleared by the earlier phases, Update falls through to its last
// branch.
void TitleLogo::FadeOut() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
  SetEnabled(true);
}

void TitleLogo::StartLoadingGameScene() {
  if (engine::GameObject* timerObject = engine::GameObject::FindWithTag(tags::kTitleLoadingTimer)) {
    if (auto* timer = timerObject->GetComponent<TitleLoadingTimer>()) {
      // TitleLoadingTimer subtracts this from its arrival time in the next scene, so it is set
      // just before the load is requested.
      timer->startTime = engine::Time::time();
    }
  }
  asyncOperation = engine::SceneManager::LoadSceneAsync(kGameScene);
  // In dev testing the scene is held from the start, and ShowIndicator then schedules no release.
  if (asyncOperation) asyncOperation->allowSceneActivation = !DevTesting();
  // The bar fills over a stored duration, so without one, or off Android, the soul rotator is
  // shown instead.
  if (MarkerPresent(tags::kIsAndroid) &&
      engine::PlayerPrefs::HasKey(PrefKeys::TitleLoadingTimerDuration)) {
    Invoke("ShowLoadingBar", kLoadingBarDelay);
  } else {
    Invoke("ShowSoulRotator", kSoulRotatorDelay);
  }
}

void TitleLogo::ShowLoadingBar() {
  ShowIndicator(loadingBar.get());
}

void TitleLogo::ShowSoulRotator() {
  // The note appears only together with a rotator that is still hidden, so this test has to come
  // before ShowIndicator activates it. Fire TV devices get the rotator without the note.
  if (soulRotator && !soulRotator->activeSelf() && androidLoadingText &&
      MarkerPresent(tags::kIsAndroid) && !MarkerPresent(tags::kIsAmazonFireTv)) {
    androidLoadingText->SetActive(true);
  }
  ShowIndicator(soulRotator.get());
}

void TitleLogo::ShowIndicator(engine::GameObject* indicator) {
  // An indicator that is already visible returns here, so the hold is not started again.
  if (!indicator || indicator->activeSelf()) return;
  indicator->SetActive(true);
  // Stops the switch even if loading finishes meanwhile. A rotator shown 1.5 seconds after the
  // load began releases the scene at 2.5 seconds at the earliest.
  if (asyncOperation) asyncOperation->allowSceneActivation = false;
  if (!DevTesting()) Invoke("AllowSceneActivation", kIndicatorHold);
}

void TitleLogo::AllowSceneActivation() {
  if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

// An alpha of 0.25 is drawn as 0.5. The logo, the subtitle and the name all get the same drawn
// value, so they fade as one.
void TitleLogo::SetLogoAlpha(float alpha) {
  // The logo's alpha runs 0 to 0.5, and 0.5 is the picture at full strength (the way the
  // game's old screen textures drew it), so it is drawn at twice its value.
  const float drawn = alpha / kLogoAlpha;
  auto apply = [drawn](engine::ScreenTexture* texture) {
    if (!texture) return;
    engine::Color c = texture->color();
    c.a = drawn;
    texture->SetColor(c);
  };
  apply(gameObject()->GetComponent<engine::ScreenTexture>());
  apply(kelmSubtitleTexture.get());
  SetTextAlpha(logoName.get(), drawn);
}

}  // namespace game
