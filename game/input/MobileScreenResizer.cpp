/*
 * Stores the native size in the preferences, then requests at most one full-screen resolution. The
 * cases are tried in order: the Fire TV marker beats a chosen size, and both beat the pixel count.
 * The preferences are saved after the branches, so what a branch writes is included.
 */
#include "game/input/MobileScreenResizer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Tags.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/input/ScreenSizeInfo.h"

namespace game {
namespace {

constexpr const char* kFireTvMarker = tags::kIsAmazonFireTv;
constexpr int kSteps = 9;
constexpr float kStep = 0.1f;

void SetFullScreenResolution(int width, int height) {
  engine::Screen::SetResolution(width, height, true);
}

}  // namespace

std::vector<engine::Vector2> MobileScreenResizer::StepDownSizes(float width, float height,
                                                                float minHeight) {
  std::vector<engine::Vector2> sizes{{width, height}};
  for (int n = kSteps; n >= 1; --n) {
    const float f = static_cast<float>(n) * kStep;
    if (f * height < minHeight) break;
    sizes.push_back({f * width, f * height});
  }
  return sizes;
}

void MobileScreenResizer::Awake() {
  const int W = engine::Screen::width();
  const int H = engine::Screen::height();
  engine::PlayerPrefs::SetInt(PrefKeys::MobileScreenMaxWidth, W);
  engine::PlayerPrefs::SetInt(PrefKeys::MobileScreenMaxHeight, H);

  // Both halves of the chosen size must be stored; one alone is ignored.
  const bool chosen = engine::PlayerPrefs::HasKey(PrefKeys::Mobile_ChosenScreenWidth) &&
                      engine::PlayerPrefs::HasKey(PrefKeys::Mobile_ChosenScreenHeight);
  if (engine::GameObject::FindWithTag(kFireTvMarker)) {
    SetFullScreenResolution(kFireTvWidth, kFireTvHeight);
  } else if (chosen) {
    SetFullScreenResolution(engine::PlayerPrefs::GetInt(PrefKeys::Mobile_ChosenScreenWidth),
                            engine::PlayerPrefs::GetInt(PrefKeys::Mobile_ChosenScreenHeight));
  } else if (static_cast<long long>(W) * H > kHalvingPixels) {
    // 1920 x 1080 has 2,073,600 pixels and stays just under the limit, while 2560 x 1440 becomes
    // 1280 x 720.
    SetFullScreenResolution(static_cast<int>(static_cast<float>(W) * 0.5f),
                            static_cast<int>(static_cast<float>(H) * 0.5f));
    engine::PlayerPrefs::SetInt(PrefKeys::MobileScreenHasBeenHalved.key,
                                PrefKeys::MobileScreenHasBeenHalved.defaultValue);
    if (engine::GameObject* info = engine::GameObject::FindWithTag(ScreenSizeInfo::kTag)) {
      info->SendMessage("SetMobileScreenHasBeenHalvedToTrue");
    }
  } else {
    const std::vector<engine::Vector2> sizes =
        StepDownSizes(static_cast<float>(W), static_cast<float>(H), kSmallestHeight);
    if (sizes.size() >= 2) {
      // Takes the last size but one: 1152 x 648 for a 1920 x 1080 screen. With two entries that is
      // the native size, and with one the resolution is left alone.
      const engine::Vector2 size = sizes[sizes.size() - 2];
      const int w = static_cast<int>(std::nearbyint(size.x));
      const int h = static_cast<int>(std::nearbyint(size.y));
      engine::Log("Setting resolution to " + std::to_string(w) + " x " + std::to_string(h));
      SetFullScreenResolution(w, h);
    }
  }
  PlayerPrefsManager::SavePlayerPrefs();
  engine::Application::SetEnvironmentVariable(kSerializerSwitch, "yes");
}

}  // namespace game
