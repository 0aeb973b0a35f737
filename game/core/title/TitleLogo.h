#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class ScreenText;
class ScreenTexture;
struct AsyncOperation;
}  // namespace engine

namespace game {

class VersionChecker;

// The title sequence: the logo fades in, the version line and the credit line rise in, all of
// it fades out, then the game scene loads in the background behind a loading indicator. The
// logo is the screen texture on this object.
class TitleLogo : public engine::Behaviour {
  ENGINE_COMPONENT(TitleLogo)

 public:
  // Length of each fade, and of the pause after the logo.
  static constexpr float duration = 0.9f;
  static constexpr const char* kGameScene = "Dungeon-Day14";

  engine::Ref<engine::ScreenTexture> guiTexture_title;
  engine::Ref<engine::CanvasGroup> vextalHealthGroup;
  engine::Ref<engine::GameObject> canvasObject;
  // Shown only in Japanese; takes the logo's colour during the fades.
  engine::Ref<engine::ScreenTexture> kelmSubtitleTexture;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool fadingIn = false;
  SmoothStepHelper ssh;
  bool fadingInVersionStuff = false;
  bool fadingInCopyrightStuff = false;
  engine::Ref<engine::ScreenText> version;
  engine::Ref<engine::ScreenText> copyright;
  engine::Ref<engine::AudioSource> dingSound;
  engine::Ref<VersionChecker> versionChecker;
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  engine::Ref<engine::ScreenText> loadingText;
  // The version line's starting vertical pixel offset (chosen in the scene).
  float pixelOffsetFloat = 0.0f;
  engine::Ref<engine::GameObject> soulRotator;
  engine::Ref<engine::GameObject> loadingBar;
  engine::Ref<engine::GameObject> androidLoadingText;
  bool hasBegun = false;
  // The game's name drawn over the logo; follows the logo's colour (our addition to the look).
  engine::Ref<engine::ScreenText> logoName;

  void Awake() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;

  void RebuildVersionString();

  // Called by name after delays.
  void DoSplashScreenCheck();
  void Begin();
  void FadeInVersionStuff();
  void FadeInCopyrightStuff();
  void FadeOut();
  void ShowLoadingBar();
  void ShowSoulRotator();
  void AllowSceneActivation();

 private:
  void SetLogoAlpha(float alpha);
  void StartLoadingGameScene();
  // Shows an indicator and holds the scene switch for at least a second.
  void ShowIndicator(engine::GameObject* indicator);
};

}  // namespace game
