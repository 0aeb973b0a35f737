#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every key of the stored preferences, with the value the game takes when it is absent (or,
// for a marker, the value it holds once written). An absent integer reads as 0, so a switch
// is read by testing for the value that means on.
namespace game::PrefKeys {

// An integer preference and its default.
struct IntPref {
  const char* key;
  int32_t defaultValue;
};

// Switch values: some switches use 1 and -1, the others 1 and 0.
inline constexpr int32_t On = 1;
inline constexpr int32_t Off = 0;
inline constexpr int32_t OffMinusOne = -1;

// --- markers, present once something has happened
// All preferences have been wiped once, on the first start.
inline constexpr IntPref Alpha194Initialised{"Alpha194Initialised", 1};
inline constexpr IntPref FinishedTutorial{"FinishedTutorial", 1};
// The first-run decal default has been written.
inline constexpr IntPref Version303_Initialised{"Version303_Initialised", 1};
inline constexpr IntPref MobileScreenHasBeenHalved{"MobileScreenHasBeenHalved", 1};
// Whole seconds of the last title-to-game load, minus 1 (so 0 or -1 happen); absent until a
// load has been measured.
inline constexpr const char* TitleLoadingTimerDuration = "TitleLoadingTimerDuration";

// --- audio
// 1 on, -1 off; 0 or absent is set to 1 when a run starts.
inline constexpr IntPref enableMusic{"enableMusic", On};
inline constexpr IntPref enableSoundEffects{"enableSoundEffects", On};
// Levels 0 to 10.
inline constexpr int32_t MaxVolumeLevel = 10;
inline constexpr IntPref MusicVolumeLevel{"MusicVolumeLevel", 6};
inline constexpr IntPref SfxVolumeLevel{"SfxVolumeLevel", 10};

// --- items
// 1 on, -1 off.
inline constexpr IntPref AutoEquipBetterLoot{"AutoEquipBetterLoot", On};
// An equipment attribute type; 501 compares by rarity.
inline constexpr IntPref ChosenItemComparisonAttributeType{"ChosenItemComparisonAttributeType",
                                                           501};
// 1 yes, -1 no.
inline constexpr IntPref UpDownNavigatesWeaponWheel{"UpDownNavigatesWeaponWheel", OffMinusOne};

// --- video
// 0 to 10 notches of 50 decals, written once with Version303_Initialised: fewer on Fire TV and
// with touch controls, where drawing costs more.
inline constexpr IntPref DecalLimitNotches{"DecalLimitNotches", 8};
inline constexpr int32_t MaxDecalLimitNotches = 10;
inline constexpr int32_t DecalLimitNotchesOnFireTV = 2;
inline constexpr int32_t DecalLimitNotchesWithTouchControls = 6;
// 0, 2, 4 or 8 samples.
inline constexpr IntPref AntiAliasingAmount{"AntiAliasingAmount", 0};
inline constexpr int32_t MaxAntiAliasingAmount = 8;
// 1 on, 0 off; absent counts as on.
inline constexpr IntPref AllowScorchMarks{"AllowScorchMarks", On};
// 1 on, any other value off.
inline constexpr IntPref EnableVsync{"EnableVsync", On};
// -1 leaves the platform's own frame rate; phones and TV devices aim at 60.
inline constexpr IntPref TargetFPS{"TargetFPS", -1};
inline constexpr int32_t TargetFPSOnMobile = 60;
// 1 shows the frame counter at start.
inline constexpr IntPref ShowFPS{"ShowFPS", Off};

// --- gamepads and rumble
// 1 on, 0 off.
inline constexpr IntPref EnableXInput{"EnableXInput", On};
// 1 yes, -1 no.
inline constexpr IntPref AutomaticallySelectControllerIfDetected{
    "AutomaticallySelectControllerIfDetected", On};
// "Hero0_AllowVibration" to "Hero3_AllowVibration": 1 on, 0 off, all on at the first run.
inline constexpr int HeroesWithVibrationKeys = 4;
inline constexpr int32_t AllowVibrationDefault = On;
inline std::string HeroAllowVibration(int heroIndex) {
  return "Hero" + std::to_string(heroIndex) + "_AllowVibration";
}

// --- touch layout: screen fractions; absent keeps the layout's own values
inline constexpr const char* MobileButtonsHorizontalPercentage =
    "MobileButtonsHorizontalPercentage";
inline constexpr const char* MobileButtonGroupVerticalPercentage =
    "MobileButtonGroupVerticalPercentage";
inline constexpr const char* MobileInteractButtonVerticalPercentage =
    "MobileInteractButtonVerticalPercentage";

// --- screen size on mobile, in pixels
inline constexpr const char* Mobile_ChosenScreenWidth = "Mobile_ChosenScreenWidth";
inline constexpr const char* Mobile_ChosenScreenHeight = "Mobile_ChosenScreenHeight";
// The device's size before the resizer changed it; nothing reads them.
inline constexpr const char* MobileScreenMaxWidth = "MobileScreenMaxWidth";
inline constexpr const char* MobileScreenMaxHeight = "MobileScreenMaxHeight";

// --- text
// 1 to 3.
inline constexpr IntPref FontScale{"FontScale", 1};
inline constexpr int32_t MaxFontScale = 3;

// --- co-op set-up (strings)
// The name a player last entered, offered again.
inline std::string PreviousPlayerName(int playerNumber) {
  return "PreviousPlayerName" + std::to_string(playerNumber);
}
// A co-op player's PlayStation-style button mapping: the key-code name of the joystick
// button. `button` is one of PS3ControllerButtons.
inline constexpr std::string_view PS3ControllerButtons[] = {
    "Up",    "Down",   "Left", "Right", "Select", "Start", "Triangle", "Circle",
    "Cross", "Square", "L1",   "L2",    "L3",     "R1",    "R2",       "R3"};
inline std::string PS3ControllerButton(int playerNumber, std::string_view button) {
  return "Player" + std::to_string(playerNumber) + "_PS3Controller_" + std::string(button);
}

// --- tips (strings): a tip that has been viewed holds "1"
inline constexpr const char* NewsUpdateViewed = "1";
inline std::string NewsUpdate(std::string_view newsID) {
  return "NewsUpdate_" + std::string(newsID);
}

// --- scores
// Never written, so it reads 0.
inline constexpr IntPref highScoreRoomNumber{"highScoreRoomNumber", 0};

// Punishments store one key each (1 enabled, 0 disabled) under the key name set on the
// punishment itself.

}  // namespace game::PrefKeys
