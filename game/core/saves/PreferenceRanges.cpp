#include "game/core/saves/PreferenceRanges.h"

#include <cstdint>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/saves/PrefKeys.h"
#include "game/progression/Scorekeeper.h"

namespace game {
namespace {

struct IntRange {
  std::string key;
  int32_t low;
  int32_t high;
};

// Chosen: a screen side no device has, and a load far longer than any.
constexpr int32_t kLargestScreenSide = 16384;
constexpr int32_t kLongestLoadSeconds = 3600;
// Chosen: above any refresh rate the frame-rate rows offer.
constexpr int32_t kHighestTargetFPS = 1000;
constexpr int32_t kHighestRoom = 1'000'000;
// The item comparison's choices run from the first attribute kind to the two internal ones.
constexpr int32_t kFirstAttributeType = 101;
constexpr int32_t kLastAttributeType = 502;

}  // namespace

void ConstrainStoredPreferences() {
  using namespace PrefKeys;
  const IntRange ints[] = {
      // Markers hold 1 once written.
      {Alpha194Initialised.key, 0, 1},
      {FinishedTutorial.key, 0, 1},
      {Version303_Initialised.key, 0, 1},
      {MobileScreenHasBeenHalved.key, 0, 1},
      {TitleLoadingTimerDuration, -1, kLongestLoadSeconds},
      // Switches of 1 and -1 (0 is set to 1 when a run starts).
      {enableMusic.key, OffMinusOne, On},
      {enableSoundEffects.key, OffMinusOne, On},
      {AutoEquipBetterLoot.key, OffMinusOne, On},
      {UpDownNavigatesWeaponWheel.key, OffMinusOne, On},
      {AutomaticallySelectControllerIfDetected.key, OffMinusOne, On},
      // Switches of 1 and 0.
      {AllowScorchMarks.key, Off, On},
      {EnableVsync.key, Off, On},
      {ShowFPS.key, Off, On},
      {EnableXInput.key, Off, On},
      {MusicVolumeLevel.key, 0, MaxVolumeLevel},
      {SfxVolumeLevel.key, 0, MaxVolumeLevel},
      {ChosenItemComparisonAttributeType.key, kFirstAttributeType, kLastAttributeType},
      {DecalLimitNotches.key, 0, MaxDecalLimitNotches},
      {AntiAliasingAmount.key, 0, MaxAntiAliasingAmount},
      {TargetFPS.key, -1, kHighestTargetFPS},
      {Mobile_ChosenScreenWidth, 0, kLargestScreenSide},
      {Mobile_ChosenScreenHeight, 0, kLargestScreenSide},
      {MobileScreenMaxWidth, 0, kLargestScreenSide},
      {MobileScreenMaxHeight, 0, kLargestScreenSide},
      {FontScale.key, 1, MaxFontScale},
      {Scorekeeper::kBestRoomPref, 0, kHighestRoom},
  };
  for (const IntRange& range : ints) {
    engine::PlayerPrefs::ConstrainInt(range.key, range.low, range.high);
  }
  for (int hero = 0; hero < HeroesWithVibrationKeys; ++hero) {
    engine::PlayerPrefs::ConstrainInt(HeroAllowVibration(hero), Off, On);
  }
  // Touch-layout places are fractions of the screen.
  for (const char* key : {MobileButtonsHorizontalPercentage, MobileButtonGroupVerticalPercentage,
                          MobileInteractButtonVerticalPercentage}) {
    engine::PlayerPrefs::ConstrainFloat(key, 0.0f, 1.0f);
  }
}

}  // namespace game
