#include "game/core/title/TitleLoadingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/saves/PrefKeys.h"

namespace game {
namespace {

// Margins of the bar and of its backing to the screen's width, in pixels.
constexpr float kBehindMargin = 60.0f;
constexpr float kBarMargin = 75.0f;
constexpr float kSoulDepth = 10.0f;

void SetWidth(engine::ScreenTexture* texture, float width) {
  if (!texture) return;
  engine::Rect inset = texture->pixelInset();
  inset.width = width;
  texture->SetPixelInset(inset);
}

}  // namespace

void TitleLoadingBar::OnEnable() {
  const float screenWidth = static_cast<float>(engine::Screen::width());
  SetWidth(loadingBarBehind.get(), screenWidth - kBehindMargin);
  SetWidth(loadingBar.get(), 0.0f);
  timeStartedLoading = engine::Time::time();
  playerPrefsTimerDuration =
      static_cast<float>(engine::PlayerPrefs::GetInt(PrefKeys::TitleLoadingTimerDuration, 0));
  endTime = timeStartedLoading + playerPrefsTimerDuration;
  if (soul) soul->SetActive(true);
  Update();
}

float TitleLoadingBar::Progress() const {
  // A stored duration of 0 (a load of one to two seconds) fills the bar at once instead of
  // dividing by zero; a negative one (under a second) leaves it empty.
  if (playerPrefsTimerDuration == 0.0f) return 1.0f;
  return engine::Mathf::Clamp01((engine::Time::time() - timeStartedLoading) /
                                playerPrefsTimerDuration);
}

void TitleLoadingBar::Update() {
  const float screenWidth = static_cast<float>(engine::Screen::width());
  SetWidth(loadingBar.get(), engine::Mathf::SmoothStep(0.0f, screenWidth - kBarMargin, Progress()));
  if (!soul || !loadingBar) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Rect bar = loadingBar->GetScreenRect();
  engine::Vector3 world = camera->ScreenToWorldPoint({bar.x + bar.width, bar.y + 1.0f, kSoulDepth});
  world.z = kSoulDepth;
  soul->transform()->SetPosition(world);
}

}  // namespace game
