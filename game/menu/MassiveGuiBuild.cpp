/*
 * Builds the pages and rows of the in-game menu: main menu, new game, options, inventory and
 * challenges. Init runs the builders in a fixed order, since later ones link to pages and rows
 * that earlier ones stored in member fields. A page gets its place in the tree from parentCategory
 * and is opened by a row whose categoryToActivate points to it; a row that does something itself
 * carries an action and the data for it. Markers, ThisPlatform checks and the touch flag decide
 * which rows a device gets. Texts are looked up while building, so they follow the language of
 * that moment.
 */
#include "game/core/PlatformMarkers.h"
#include "game/menu/MassiveGui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenElement.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/NewsParser.h"
#include "game/core/text/StringManager.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/ThisPlatform.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/input/EditControls.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileScreenResizer.h"
#include "game/input/ScreenSizeInfo.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiCommon.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {
namespace {

using namespace massive_gui;
using Action = MassiveGuiPanelItemAction;

// A completion time below this means not completed.
constexpr double kCompletedAfter = 1.0;

// The compare-by attributes offered, in order.
constexpr struct {
  // The caption is a text id, looked up when the row is built. The type number is what the row
  // hands on in autoEquip_EquipmentAttributeType, so a changed number changes what gets selected,
  // not just a label.
  const char* caption;
  int type;
} kCompareBy[] = {
    {"MassiveGui_ItemRarity_Caps", 501},
    {"MassiveGui_TotalAttributePoints_Caps", 502},
    {"MassiveGui_BaseDamage_Caps", 101},
    {"MassiveGui_CritChance_Caps", 102},
    {"MassiveGui_MaxHealth_Caps", 103},
    {"MassiveGui_MovementSpeed_Caps", 104},
    {"MassiveGui_AllResistances_Caps", 201},
    {"MassiveGui_AcidResistance_Caps", 202},
    {"MassiveGui_FireResistance_Caps", 203},
    {"MassiveGui_LightningResistance_Caps", 204},
    {"MassiveGui_PhysicalResistance_Caps", 205},
    {"MassiveGui_ExplosionDamage_Caps", 301},
    {"MassiveGui_MeleeDamage_Caps", 308},
    {"MassiveGui_HealthRegen_Caps", 302},
    {"MassiveGui_CoinFind_Caps", 303},
    {"MassiveGui_HealthFind_Caps", 304},
    {"MassiveGui_ReducedStunDuration_Caps", 306},
    {"MassiveGui_HealthOnKill_Caps", 309},
    {"MassiveGui_AxeDamage_Caps", 401},
    {"MassiveGui_EmeraldDaggerDamage_Caps", 402},
    {"MassiveGui_FlamethrowerDamage_Caps", 403},
    {"MassiveGui_GrenadeDamage_Caps", 404},
    {"MassiveGui_IceWandDamage_Caps", 405},
    {"MassiveGui_KatanaDamage_Caps", 406},
    {"MassiveGui_RocketLauncherDamage_Caps", 407},
    {"MassiveGui_SpikedClubDamage_Caps", 408},
};

// Each amount makes one row in this order; 4 is labelled "4x" and stored in the row as the number
// 4.
constexpr int kAntiAliasingAmounts[] = {0, 2, 4, 8};

// Compared as exact strings with what GetAspectRatioFromResolution returns. A screen mode whose
// ratio is not spelled like one of these, such as "21:9", gets no row.
constexpr const char* kAcceptedRatios[] = {"4:3", "16:9", "16:10", "5:4", "3:2"};
// Tall (4:3) phone screens list no size below this height.
constexpr float kSmallestFourThreeScreenHeight = 700.0f;

// The maker's name in the About text (ours to choose).
constexpr const char* kCreditName = "the Ashcrondel team";

}  // namespace

// Sets the hero first, because the builders below read it for the leaderboards row, the news feed,
// the version text and the challenge breadcrumbs. A null hero is allowed: it counts as a device
// without touch, and those parts check for it.
void MassiveGui::Init(Hero* newHero) {
  hero = newHero;
  const bool touch = newHero && newHero->mobileButtonArea;

  // This page has to exist before CreateChallengeItems runs, as that method returns without adding
  // a row when challengesCat is unset.
  challengesCat =
      CreateCategory(T("MassiveGui_Challenges"), T("Character_SamuelKeeperOfChallenges"));
  CreateChallengeItems();

  BuildMainMenu();
  mainCat->SetAsCurrentCategory();

  newGameCat = CreateCategory(T("MassiveGui_NewGame"), T("MassiveGui_NewGame"));
  // The parent link is what the breadcrumb trail walks, so this page shows the main menu's name in
  // front of its own.
  newGameCat->parentCategory = mainCat;
  {
    MassiveGuiPanelItem* single =
        Row(newGameCat.get(), T("MassiveGui_StartSingleplayerGame").c_str(),
            T("MassiveGui_CreateAGameForOnePlayer").c_str(), "MassiveGui_CreateSingleplayerGame",
            "MassiveGui_CreateSingleplayerGame_Caps");
    single->action = Action::CreateNewGame;
    const bool coopPlatform = MarkerPresent(tags::kIsDesktop) || ThisPlatform::IsWiiU() ||
                              ThisPlatform::IsTvOS() || ThisPlatform::IsIOS();
    if (coopPlatform) {
      // The opening lines are shared by both co-op rows; each row then adds its own bullet points.
      const std::string intro = T("MassiveGui_CreateLocalGameForTwoThreeOrFourPlayers") + "\n\n" +
                                T("MassiveGui_Note_Colon");
      std::string coop = intro + "\n \u2022 " +
                         T("MassiveGui_AtLeastOneGamepadControllerIsRequired") + "\n \u2022 " +
                         T("MassiveGui_OnePersonCanUseAKeyboardIfNeeded") + "\n \u2022 " +
                         T("MassiveGui_YoullShareTheSameScreen");
      // The translated strings can hold a %NEWLINE% mark, which is turned into a real line break
      // once the whole text is put together.
      coop = ReplaceAll(coop, "%NEWLINE%", "\n");
      Row(newGameCat.get(), T("MassiveGui_StartLocalCoopGame").c_str(), coop.c_str(),
          "MassiveGui_CreateLocalCoopGame", "MassiveGui_CreateLocalCoopGame_Caps")
          ->action = Action::CreateNewLocalCoopGame;
      // coopPlatform already holds here, so leaving out these three platforms means the keyboard
      // co-op row appears only where the desktop marker is present.
      if (!ThisPlatform::IsWiiU() && !ThisPlatform::IsTvOS() && !ThisPlatform::IsIOS()) {
        const std::string keyboard = intro + "\n \u2022 " +
                                     T("MassiveGui_YoullShareTheSameScreen") + "\n \u2022 " +
                                     T("MassiveGui_EachPlayerWillNeedToEditTheirControls");
        Row(newGameCat.get(), T("MassiveGui_StartKeyboardCoopGame").c_str(), keyboard.c_str(),
            "MassiveGui_CreateKeyboardCoopGame", "MassiveGui_CreateKeyboardCoopGame_Caps")
            ->action = Action::CreateNewKeyboardCoopGame;
      }
    }
  }
  // The row that opens this page was added by BuildMainMenu, before newGameCat existed. It is
  // found again by its text, so both places must use the same string id; with a different one the
  // row would open nothing.
  for (const engine::Ref<MassiveGuiPanelItem>& row : mainCat->items) {
    if (row && row->textOrig == T("MassiveGui_NewGame_Dots")) row->categoryToActivate = newGameCat;
  }

  // Made before BuildOptions, which gives this page its parent and, on desktop outside keyboard
  // co-op, adds the row that opens it.
  inputTypeCat = CreateCategory(T("MassiveGui_DeviceType"), T("MassiveGui_DeviceType"));
  Row(inputTypeCat.get(), T("MassiveGui_KeyboardAndMouse_Title").c_str(),
      T("MassiveGui_UseAKeyboardAndMouseToControlYourPlayer").c_str(),
      "MassiveGui_UseKeyboardAndMouse", "MassiveGui_UseKeyboardAndMouse_Caps")
      ->action = Action::UseKeyboard;
  Row(inputTypeCat.get(), T("MassiveGui_XboxGamepad_Caps").c_str(),
      T("MassiveGui_UseAnXboxlikeGameToControlYourPlayer").c_str(), "MassiveGui_UseXboxGamepad",
      "MassiveGui_UseXboxGamepad_Caps")
      ->action = Action::UseXboxGamepad;
  Row(inputTypeCat.get(), T("MassiveGui_PlayStationGamepad_Caps").c_str(),
      T("MassiveGui_UseAPlayStationlikeGameToControlYourPlayer").c_str(),
      "MassiveGui_UsePlayStationGamepad", "MassiveGui_UsePlayStationGamepad_Caps")
      ->action = Action::UsePlayStationGamepad;

  // Runs after BuildMainMenu and the device page because it uses mainCat and inputTypeCat
  // directly.
  BuildOptions(touch);
  BuildInventory();
}

// Fills the main page from top to bottom in the order of the calls. Options has to stay the first
// row, because BuildOptions links its page to whichever row is at the front. The Options and New
// Game rows leave here without a target; BuildOptions and Init supply them once those pages exist.
void MassiveGui::BuildMainMenu() {
  // Without a language manager the text counts as English, so no second label is added.
  const bool english =
      !LanguageManager::Global || LanguageManager::Global->currentLanguage == Language::English;
  mainCat = CreateCategory("Ashcrondel", T("MassiveGui_MainMenu"));
  MassiveGuiCategory* main = mainCat.get();
  std::string options = T("MassiveGui_Options_Dots");
  // In other languages the English word follows the translated one, so the way to the language
  // page can be found by a player who cannot read the current language.
  if (!english) options += " (Options)";
  Row(main, options.c_str(), T("MassiveGui_AdjustYourGamePreferences").c_str(),
      "MassiveGui_EditGameOptions", "MassiveGui_EditGameOptions_Caps");
  Row(main, T("MassiveGui_HighScores").c_str(), T("MassiveGui_ViewTheStatsOfYourBestRuns").c_str(),
      "MassiveGui_ViewHighScores", "MassiveGui_ViewHighScores_Caps")
      ->action = Action::ShowHighScores;
  // The page and its row exist only when there is an achievement manager. One row is added per
  // achievement, in the manager's order.
  if (const LocalAchievementManager* achievements = LocalAchievementManager::Get()) {
    MassiveGuiCategory* page =
        CreateCategory(T("MassiveGui_Achievements"), T("MassiveGui_Achievements"));
    page->parentCategory = mainCat;
    Row(main, T("MassiveGui_Achievements").c_str(),
        T("MassiveGui_ViewYourLocalAchievements").c_str(), "MassiveGui_ViewAchievements",
        "MassiveGui_ViewAchievements_Caps")
        ->categoryToActivate = page;
    for (size_t i = 0; i < achievements->achievements.size(); ++i) {
      const std::string title = LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(
          achievements->achievements[i].title)[0];
      // The right panel writes the achievement's text in place of the placeholder.
      Row(page, title.c_str(), "%ACHIEVEMENT%", nullptr, nullptr)->localAchievementIndex =
          static_cast<int>(i);
    }
  }
  Row(main, T("MassiveGui_Tutorial").c_str(), T("MassiveGui_DisplayTutorialText").c_str(),
      "MassiveGui_DisplayTutorial", "MassiveGui_DisplayTutorial_Caps")
      ->action = Action::ShowTutorial;
  // iOS and tvOS get the Game Center row. Elsewhere the Steam row needs a hero whose UI has a
  // steamManager; without one there is no leaderboards row at all.
  if (ThisPlatform::IsIOS() || ThisPlatform::IsTvOS()) {
    Row(main, T("MassiveGui_Leaderboards").c_str(),
        T("MassiveGui_DisplayAshcrondelGameCenterLeaderboards").c_str(),
        "MassiveGui_ShowLeaderboards", "MassiveGui_ShowLeaderboards_Caps")
        ->action = Action::ShowIosLeaderboards;
  } else if (hero && hero->ui && hero->ui->steamManager) {
    Row(main, T("MassiveGui_Leaderboards").c_str(),
        T("MassiveGui_DisplayAshcrondelSteamLeaderboards").c_str(), "MassiveGui_ShowLeaderboards",
        "MassiveGui_ShowLeaderboards_Caps")
        ->action = Action::ShowSteamLeaderboards;
  }
  newsCat = CreateCategory(T("MassiveGui_TipsAndTricks_Caps_Dots"),
                           T("MassiveGui_TipsAndTricks_Caps_Dots"));
  newsCat->parentCategory = mainCat;
  newsPanelItem = Row(main, T("MassiveGui_TipsAndTricks_Caps_Dots").c_str(),
                      T("MassiveGui_ViewGameplayTipsAndTricks").c_str(),
                      "MassiveGui_ViewTipsAndTricks_Small", "MassiveGui_ViewTipsAndTricks");
  newsPanelItem->categoryToActivate = newsCat;
  // A parser found earlier is kept and not initialised again. Otherwise a feed object already in
  // the scene is looked up by its tag, and the prefab is instantiated only when there is none. If
  // the prefab or the component is missing, newsParser stays null and the rest of the menu is
  // still built.
  if (!newsParser) {
    engine::GameObject* feed = engine::GameObject::FindWithTag(tags::kNewsParser);
    if (!feed) {
      const PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
      if (engine::GameObject* prefab = prefabs ? prefabs->newsParser() : nullptr) {
        feed = engine::Instantiate(prefab);
      }
    }
    newsParser = feed ? feed->GetComponent<NewsParser>() : nullptr;
    if (newsParser) newsParser->Init(hero.get());
  }

  // The size tag opened here is closed after the build date, so a line added to this text belongs
  // before that closing tag to keep the small print size.
  std::string about = "<size=24>Ashcrondel</size>\n   <size=16>";
  // The version text hangs on the hero's level creator. If a link in that chain is missing, the
  // number and the date become empty strings and the row is still added.
  const VersionChecker* version =
      hero && hero->levelCreator ? hero->levelCreator->versionChecker.get() : nullptr;
  about += ReplaceAll(T("TitleScreen_VersionNumber"), "%NUMBER%",
                      version ? version->FullVersionString() : "");
  about += "\n   " + ReplaceAll(T("MassiveGui_CreatedByX"), "%NAME%", kCreditName);
  about += "\n   " +
           ReplaceAll(T("MassiveGui_BuiltOnDate"), "%DATE%", version ? version->dateText : "") +
           "</size>";
  aboutPanelItem = Row(main, T("MassiveGui_About").c_str(), about.c_str(), nullptr, nullptr);

  // Shared by the save row and the exit row, so both describe saving in the same words.
  const std::string bullets = "\n\n \u2022 " + T("MassiveGui_YourGameIsAutomaticallySaved") +
                              "\n\n \u2022 " +
                              T("MassiveGui_YourSaveFileIsLoadedWheneverAshcrondelStarts") +
                              "\n\n \u2022 " + T("MassiveGui_YourSaveFileWillBeDeletedIfYouDie");
  Row(main, T("MassiveGui_SaveGame").c_str(),
      (T("MassiveGui_SavingAndLoadingIsHandledAutomatically") + bullets).c_str(), nullptr, nullptr);
  // Has no target yet. Init finds this row by its text and links it to the new game page.
  Row(main, T("MassiveGui_NewGame_Dots").c_str(), T("MassiveGui_SelectWhichGameMode").c_str(),
      "MassiveGui_ChooseAGameType", "MassiveGui_ChooseGameType");
  if (MarkerPresent(tags::kIsDesktop) || MarkerPresent(tags::kIsAndroid)) {
    // The Fire TV marker is tested before the Android one because a device can carry both; in the
    // other order such a device would be named as plain Android.
    const std::string platform =
        MarkerPresent(tags::kIsAmazonFireTv) ? std::string("Amazon Fire TV")
        : MarkerPresent(tags::kIsAndroid)    ? T("MassiveGui_Platform_AndroidEnvironment")
                                             : T("MassiveGui_Platform_Desktop");
    const std::string detail =
        ReplaceAll(T("MassiveGui_ExitTheDungeonsAndReturn"), "%PLATFORM%", platform) + "\n\n" +
        T("MassiveGui_Note") + " - " + T("MassiveGui_SavingAndLoadingIsHandledAutomatically") +
        bullets;
    MassiveGuiPanelItem* exit =
        Row(main, T("MassiveGui_ExitAshcrondel").c_str(), detail.c_str(), nullptr, nullptr);
    // The button texts repeat the row's own title, which is already translated, and that is why no
    // text ids are passed to Row above.
    exit->actionText = exit->textOrig;
    exit->mobileActionText = exit->textOrig;
    exit->action = Action::ExitGame;
  }
}

// Builds the options tree under the main menu and hands the game and input pages to their own
// builders at the end. Rows appear in the order of the calls, so the input page holds the touch or
// edit controls rows first and the rows from BuildInputOptions after them.
void MassiveGui::BuildOptions(bool touch) {
  const bool english =
      !LanguageManager::Global || LanguageManager::Global->currentLanguage == Language::English;
  const bool desktop = MarkerPresent(tags::kIsDesktop);
  MassiveGuiCategory* options = CreateCategory(T("MassiveGui_Options"), T("MassiveGui_Options"));
  options->parentCategory = mainCat;
  languagesCat = CreateCategory(T("Language_Language"), T("Language_Language"));
  languagesCat->parentCategory = options;
  std::string language = T("Language_Language_Dots");
  // As with the Options row, the English word is kept beside the translated label.
  if (!english) language += " (Language)";
  Row(options, language.c_str(), T("Language_ChangeTheLanguage").c_str(), "Language_ChangeLanguage",
      "Language_ChangeLanguage_Caps")
      ->categoryToActivate = languagesCat;
  BuildLanguages();

  // Makes a page under Options together with the row that opens it, and returns the page so that
  // its rows can be added later. Calling it in a different order changes the order of the rows in
  // Options.
  auto optionsRow = [&](const std::string& name, const std::string& crumb, const char* label,
                        const char* detail, const char* actionId, const char* mobileId) {
    MassiveGuiCategory* category = CreateCategory(name, crumb);
    category->parentCategory = options;
    Row(options, T(label).c_str(), T(detail).c_str(), actionId, mobileId)->categoryToActivate =
        category;
    return category;
  };
  // Stays null on devices that are neither desktop nor allowed by AllowVideoOptionsOnMobile.
  // Everything that adds to the video page therefore sits under the check for it further down.
  MassiveGuiCategory* video = nullptr;
  if (desktop || AllowVideoOptionsOnMobile()) {
    video = optionsRow(T("MassiveGui_VideoOptions_Caps"), T("MassiveGui_Video"),
                       "MassiveGui_VideoOptions_Caps_Dots", "MassiveGui_EditTheVideoOptions",
                       "MassiveGui_VideoOptions_Dots", "MassiveGui_VideoOptions_Caps_Dots");
  }
  MassiveGuiCategory* audio =
      optionsRow(T("MassiveGui_AudioOptions_Caps"), T("MassiveGui_Audio"),
                 "MassiveGui_AudioOptions_Caps_Dots", "MassiveGui_EditTheAudioOptions",
                 "MassiveGui_AudioOptions_Dots", "MassiveGui_AudioOptions_Caps_Dots");
  inputOptionsCat =
      optionsRow(T("MassiveGui_InputOptions_Caps"), T("MassiveGui_Input"),
                 "MassiveGui_InputOptions_Caps_Dots", "MassiveGui_EditTheInputOptions",
                 "MassiveGui_InputOptions_Dots", "MassiveGui_InputOptions_Caps_Dots");
  MassiveGuiCategory* game =
      optionsRow(T("MassiveGui_GameOptions_Caps"), T("MassiveGui_Game"),
                 "MassiveGui_GameOptions_Caps_Dots", "MassiveGui_EditTheGameOptions",
                 "MassiveGui_GameOptions_Dots", "MassiveGui_GameOptions_Caps_Dots");

  // Input options, first part.
  if (touch) CreateTouchRows();
  inputTypeCat->parentCategory = inputOptionsCat;
  // Touch devices get their movement and button rows in place of the edit controls row, never both
  // from this method.
  if (!touch) CreatePanelItemForEditControls();

  // The two volume rows get no action here; they are kept in member fields so that they can be
  // told apart from ordinary rows.
  musicPanelItem = Row(audio, T("MassiveGui_MusicVolume_Caps").c_str(),
                       T("MassiveGui_AdjustTheMusicVolume").c_str(), "MassiveGui_AdjustMusicVolume",
                       "MassiveGui_AdjustMusicVolume_Caps");
  soundEffectsPanelItem = Row(audio, T("MassiveGui_SoundEffectVolume_Caps").c_str(),
                              T("MassiveGui_AdjustTheSoundEffectVolume").c_str(),
                              "MassiveGui_AdjustSfxVolume", "MassiveGui_AdjustSfxVolume_Caps");

  if (video) {
    // One page serves both kinds of device: desktop fills it with the modes the screen reports,
    // the other branch with sizes stepped down from the device's maximum.
    MassiveGuiCategory* resolutions = CreateCategory(T("MassiveGui_ScreenResolution_Caps"),
                                                     T("MassiveGui_ScreenResolution_Caps"));
    resolutions->parentCategory = video;
    if (desktop) {
      Row(video, T("MassiveGui_ScreenResolution_Caps_Dots").c_str(),
          T("MassiveGui_AdjustTheScreenResolution").c_str(), "MassiveGui_ViewResolutions",
          "MassiveGui_ViewResolutions_Caps")
          ->categoryToActivate = resolutions;
      Row(video, T("MassiveGui_ToggleFullscreen_Caps").c_str(),
          T("MassiveGui_SwitchBetweenFullscreenAndWindowedMode").c_str(),
          "MassiveGui_ToggleFullscreen_Caps", "MassiveGui_ToggleFullscreen_Caps")
          ->action = Action::ToggleFullScreen;
      // Each mode becomes a row unless its ratio is refused. The same width and height can come up
      // more than once with different refresh rates, and the label then tells them apart.
      for (const engine::Resolution& r : engine::Screen::resolutions()) {
        const std::string ratio = MassiveGuiPanelItem::GetAspectRatioFromResolution(r);
        if (std::find(std::begin(kAcceptedRatios), std::end(kAcceptedRatios), ratio) ==
            std::end(kAcceptedRatios)) {
          continue;
        }
        std::string label =
            std::to_string(r.width) + " \u00d7 " + std::to_string(r.height) + "  (" + ratio;
        // A rate of 0 is left out. 1920 by 1080 at 60 gives "1920 × 1080  (16:9, 60 Hz)", and with
        // no known rate "1920 × 1080  (16:9)".
        if (r.refreshRate > 0) label += ", " + std::to_string(r.refreshRate) + " Hz";
        label += ")";
        MassiveGuiPanelItem* row = Row(
            resolutions, label.c_str(),
            ReplaceAll(T("MassiveGui_ChangeScreenResolutionToRESOLUTION"), "%RESOLUTION%", label)
                .c_str(),
            "MassiveGui_ChangeResolution", "MassiveGui_ChangeResolution_Caps");
        // The row carries the label as well as the mode itself, so the action does not have to
        // read the numbers back out of the text.
        row->action = Action::SetResolution;
        row->resolutionString = label;
        row->resolution = r;
      }
      MassiveGuiCategory* fps = CreateCategory(T("MassiveGui_TargetFramerate_Caps"),
                                               T("MassiveGui_TargetFramerate_Caps"));
      fps->parentCategory = video;
      Row(video, T("MassiveGui_TargetFramerate_Caps").c_str(),
          T("MassiveGui_SetTheTargetFramerate").c_str(), "MassiveGui_SetTargetFramerate_Dots",
          "MassiveGui_SetTargetFramerate_Caps_Dots")
          ->categoryToActivate = fps;
      Row(fps, T("MassiveGui_60FPS").c_str(),
          T("MassiveGui_SetTheTargetFramerateTo60FramesPerSecond").c_str(),
          "MassiveGui_SetTargetFramerate", "MassiveGui_SetTargetFramerate_Caps")
          ->action = Action::SetTargetFps_Sixty;
      Row(fps, T("MassiveGui_MaximumFPS").c_str(),
          T("MassiveGui_SetTheTargetFramerateToTheMaximumAmount").c_str(),
          "MassiveGui_SetTargetFramerate", "MassiveGui_SetTargetFramerate_Caps")
          ->action = Action::SetTargetFps_NegativeOne;
      MassiveGuiCategory* aa =
          CreateCategory(T("MassiveGui_AntiAliasing"), T("MassiveGui_AntiAliasing"));
      aa->parentCategory = video;
      Row(video, T("MassiveGui_AntiAliasing_Dots").c_str(),
          T("MassiveGui_SetTheAntiAliasingAmount").c_str(), "MassiveGui_SetAntiAliasing_Dots",
          "MassiveGui_SetAntiAliasing_Caps_Dots")
          ->categoryToActivate = aa;
      // The amount is part of every text of these rows, so the button texts are filled in by hand
      // after Row instead of being passed as ids. For 8 the %AMOUNT% mark becomes "8x" in all four
      // strings.
      for (int amount : kAntiAliasingAmounts) {
        const std::string a = std::to_string(amount) + "x";
        MassiveGuiPanelItem* row =
            Row(aa, ReplaceAll(T("MassiveGui_AmountAntiAliasing"), "%AMOUNT%", a).c_str(),
                ReplaceAll(T("MassiveGui_UseAmountAntiAliasing_Period"), "%AMOUNT%", a).c_str(),
                nullptr, nullptr);
        row->actionText = ReplaceAll(T("MassiveGui_UseAmountAntiAliasing"), "%AMOUNT%", a);
        row->mobileActionText =
            ReplaceAll(T("MassiveGui_UseAmountAntiAliasing_Caps"), "%AMOUNT%", a);
        row->action = Action::SetAntiAliasing;
        row->antiAliasingAmount = amount;
      }
    } else {
      // Without the desktop marker there is no fullscreen, frame rate or anti-aliasing row, just
      // this one row leading to the list of sizes.
      Row(video, T("MassiveGui_TextScreenSize_Caps").c_str(),
          (T("MassiveGui_AdjustTheScreenResolution") + " " +
           T("MassiveGui_ThisWillChangeTheTextSize"))
              .c_str(),
          "MassiveGui_AdjustTheTextScreenSize", "MassiveGui_AdjustTextScreenSize_Caps")
          ->categoryToActivate = resolutions;
      BuildMobileScreenSizeRows(resolutions);
    }
  }

  // Writes the default only when the key is missing, so a choice the player made earlier is kept.
  // It is saved at once, before the game options page with its scorch marks row is built.
  if (!engine::PlayerPrefs::HasKey(PrefKeys::AllowScorchMarks.key)) {
    engine::PlayerPrefs::SetInt(PrefKeys::AllowScorchMarks.key,
                                PrefKeys::AllowScorchMarks.defaultValue);
    PlayerPrefsManager::SavePlayerPrefs();
  }
  BuildGameOptions(game);
  BuildInputOptions(touch);
  // Links the Options row made by BuildMainMenu, recognised only by being first in the list; a row
  // added above it would open this page instead. Inside the loop the list cannot be empty, so
  // calling front is valid.
  for (const engine::Ref<MassiveGuiPanelItem>& row : mainCat->items) {
    if (row && row == mainCat->items.front()) row->categoryToActivate = options;
  }
}

// Adds one row per language file. A file whose name maps to no known language, or whose language
// has no info entry, is skipped without a row. languagesCat must already be set, which
// BuildOptions does just before the call.
void MassiveGui::BuildLanguages() {
  LanguageManager* languages = LanguageManager::Global.get();
  if (!languages) return;
  // In spite of its name this list is used here on every platform, as no marker is checked first.
  for (const std::string& file : languages->GetArrayOfLanguageFilenamesOnAndroid()) {
    const Language language = LanguageManager::GetLanguageEnumFromFilenameWithoutExtension(file);
    if (language == Language::Null) continue;
    auto info = languages->dictionary_languageEnums_languageInfoClasses.find(language);
    if (info == languages->dictionary_languageEnums_languageInfoClasses.end()) continue;
    // The current language is shown by its native name alone, while the others get the dual string
    // in the details and the native name in brackets on the label.
    const bool current = language == languages->currentLanguage;
    std::string detail = T("Language_PlayAshcrondelInLanguage") + "\n\n";
    auto translator = languages->dictionary_languages_translatorNames.find(language);
    // The credit line is added only for languages that have a translator entry; the rest go
    // straight on to the notes.
    if (translator != languages->dictionary_languages_translatorNames.end()) {
      detail += ReplaceAll(T("Language_TranslatedByTranslatorName"), "%TRANSLATOR_NAME%",
                           translator->second) +
                "\n\n";
    }
    if (language == Language::Slovenian)
      detail += T("Language_TranslationMayNotBeAccurate") + "\n\n";
    std::string name = current ? info->second.nativeString : info->second.GetFancyDualString();
    // The Finnish name is put in lower case byte by byte. Taking each byte as unsigned char
    // matters, since std::tolower is undefined for negative values, which bytes above 127 would
    // become where char is signed.
    if (!current && language == Language::Finnish) {
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    // The language name goes in before the restart note is added, so a %LANGUAGE% mark in that
    // note would stay as it is. The %NEWLINE% marks are replaced after it and so cover the whole
    // text.
    detail = ReplaceAll(detail, "%LANGUAGE%", name);
    detail += "<color=#d1920b>" + T("Note_SelectingThisLanguageWillRestartAshcrondel");
    detail = ReplaceAll(detail, "%NEWLINE%", "\n") + "</color>";
    // The label starts with the file name. A file called German with the native name Deutsch reads
    // "German (Deutsch)", or just "German" while it is the current language.
    std::string label = file;
    if (!current) label += " (" + info->second.nativeString + ")";
    MassiveGuiPanelItem* row = Row(languagesCat.get(), label.c_str(), detail.c_str(),
                                   "Language_ChangeLanguage", "Language_ChangeLanguage_Caps");
    row->action = Action::SetLanguage;
    row->languageToUse = language;
  }
}

// Adds the scorch marks switch and the page for auto-equip and item comparison. That page and the
// row leading to it are kept in member fields, unlike the other rows added here.
void MassiveGui::BuildGameOptions(MassiveGuiCategory* game) {
  Row(game, T("MassiveGui_ScorchMarks_Caps").c_str(),
      T("MassiveGui_AllowScorchMarkWallDecalsSentence").c_str(), "MassiveGui_ToggleScorchMarks",
      "MassiveGui_ToggleScorchMarks_Caps")
      ->action = Action::ToggleScorchMarks;
  autoEquipCat = CreateCategory(T("MassiveGui_AutoEquipAndItemComparison_Caps"),
                                T("MassiveGui_AutoEquipAndItemComparison_Caps"));
  autoEquipCat->parentCategory = game;
  autoEquipPanelItem = Row(game, T("MassiveGui_AutoEquipAndItemComparison_Caps_Dots").c_str(),
                           T("MassiveGui_ToggleAutoEquipOnOrOffAndChoose").c_str(),
                           "MassiveGui_ViewAndAdjust", "MassiveGui_ViewAndAdjust_Caps");
  autoEquipPanelItem->categoryToActivate = autoEquipCat;
  Row(autoEquipCat.get(), "Auto-equip better loot: ON/OFF",
      (T("MassiveGui_ChooseWhetherOrNotToAutomaticallyEquip") + "\n\n" +
       T("MassiveGui_LootUpgradesAreComparedBy"))
          .c_str(),
      "MassiveGui_ToggleOnOff", "MassiveGui_ToggleOnOff_Caps")
      ->action = Action::ToggleAutoEquipOnOrOff;
  // One row per table entry, in table order, all with the same action; the type number is what
  // sets them apart when one is chosen.
  for (const auto& entry : kCompareBy) {
    const std::string caption = T(entry.caption);
    const std::string label = T("MassiveGui_CompareBy_Colon") + " " + caption;
    std::string detail;
    // These two types compare by attribute points and by stars and have whole sentences of their
    // own. The rest put their caption into a common sentence, so type 102 gets its critical chance
    // caption in place of %ATTRIBUTE_TYPE%.
    if (entry.type == 502) {
      detail = T("MassiveGui_CompareItemsByAttributePoints");
    } else if (entry.type == 501) {
      detail = T("MassiveGui_CompareItemsByNumberOfStars");
    } else {
      detail =
          ReplaceAll(T("MassiveGui_CompareItemsByATTRIBUTE_TYPE"), "%ATTRIBUTE_TYPE%", caption);
    }
    MassiveGuiPanelItem* row = Row(autoEquipCat.get(), label.c_str(), detail.c_str(),
                                   "MassiveGui_Select", "MassiveGui_Select");
    row->defaultTextString = label;
    row->action = Action::SelectAttributeForItemComparison;
    row->autoEquip_EquipmentAttributeType = entry.type;
  }
}

// Adds the second part of the input page, below what BuildOptions has already put there. It first
// offers device assignment where several checks allow it, then the gamepad switches, which touch
// devices and Fire TV do not get.
void MassiveGui::BuildInputOptions(bool touch) {
  MassiveGuiCategory* input = inputOptionsCat.get();
  const bool fireTv = MarkerPresent(tags::kIsAmazonFireTv);
  // Covers Wii U as well as iOS and tvOS, so it is wider than its name. On all three the
  // assignment page is left out.
  const bool apple = ThisPlatform::IsIOS() || ThisPlatform::IsTvOS() || ThisPlatform::IsWiiU();
  // The leading slash asks for an object at the root of the scene. Without it there is no
  // assignment page and no player colours row.
  engine::GameObject* newGameInfo = engine::GameObject::Find("/NewGameInfo");
  if (!apple && !touch && !MarkerPresent(tags::kKeyboardCoop) && !fireTv && newGameInfo) {
    MassiveGuiCategory* assign = CreateCategory(T("MassiveGui_InputDeviceAssignment_Caps"),
                                                T("MassiveGui_InputDeviceAssignment_Caps"));
    assign->parentCategory = input;
    Row(input, T("MassiveGui_AssignInputDevices_Dots").c_str(),
        T("MassiveGui_ReassignInputDevicesForSpecificPlayers").c_str(),
        "MassiveGui_ChooseAPlayer_Dots", "MassiveGui_ChooseAPlayer_Caps_Dots")
        ->categoryToActivate = assign;
    // The player lists are read from the component on this object, not from GameInfo::global as in
    // the edit controls rows. If the component is missing, the assignment page is still there but
    // has no rows.
    const auto* info = newGameInfo->GetComponent<GameInfo>();
    if (info) {
      // Players are counted from 1 in the texts and from 0 in the stored index, so the row for
      // player 2 carries index 1.
      for (size_t i = 0; i < info->playerInputTypes.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The list of names may be shorter than the list of input types; a player beyond its end
        // gets an empty name instead of a read past the end.
        const std::string name = i < info->playerNames.size() ? info->playerNames[i] : "";
        std::string detail =
            ReplaceAll(T("MassiveGui_ChooseWhichInputDevicePlayerXNameWillUse"), "%NUMBER%", n);
        detail = ReplaceAll(detail, "%PLAYER_NAME%", name);
        MassiveGuiPanelItem* row =
            Row(assign,
                ReplaceAll(T("MassiveGui_AssignInputDeviceForPlayerX_Dots"), "%NUMBER%", n).c_str(),
                detail.c_str(), "MassiveGui_AssignInputDevice_Dots",
                "MassiveGui_AssignInputDevice_Caps_Dots");
        row->action = Action::ReassignController;
        row->heroIndexForControllerAssignment = static_cast<int>(i);
      }
    }
    // A co-op party can change its colours and looks on the player columns screen.
    if (info && info->playerInputTypes.size() > 1) {
      // Goes on the input page itself, not on the assignment page, and only when there are at
      // least two entries in playerInputTypes.
      Row(input, T("MassiveGui_PlayerColours_Dots").c_str(),
          T("MassiveGui_EachPlayerPicksAColourALookAndASkinTone").c_str(),
          "MassiveGui_ChoosePlayerColours", "MassiveGui_ChoosePlayerColours")
          ->action = Action::ShowPlayerColumns;
    }
  }
  // The early return keeps every row below from touch devices and Fire TV, so a setting that those
  // devices need has to be added above it.
  if (touch || fireTv) return;
  autoSelectControllerInputPanelItem =
      Row(input, T("MassiveGui_AutomaticDeviceSelection_Caps").c_str(),
          T("PanelRight_DuringSingleplayerAutoSelectWhichInputDevice").c_str(),
          "MassiveGui_ToggleOnOff", "MassiveGui_ToggleOnOff_Caps");
  autoSelectControllerInputPanelItem->action = Action::ToggleAutomaticControllerInputSelection;
  upDownNavigatesWeaponWheelPanelItem =
      Row(input, T("MassiveGui_UpDownBehaviour_Caps").c_str(),
          T("PanelRight_WhenPressingUpOrDownToQuicklySwitchItems").c_str(), "MassiveGui_Toggle",
          "MassiveGui_Toggle");
  upDownNavigatesWeaponWheelPanelItem->action = Action::ToggleUpDownNavigatesWeaponWheel;
  // Each line ties a label and its sentence to one action. A new inversion needs just one more
  // line, plus its two text ids and an action.
  const struct {
    const char* label;
    const char* detail;
    Action action;
  } inversions[] = {
      {"MassiveGui_InvertDPadXAxis", "MassiveGui_InvertDPadXAxis_Sentence",
       Action::InvertDPadXAxis},
      {"MassiveGui_InvertDPadYAxis", "MassiveGui_InvertDPadYAxis_Sentence",
       Action::InvertDPadYAxis},
      {"MassiveGui_InvertThumbstickXAxis", "MassiveGui_InvertThumbstickXAxis_Sentence",
       Action::InvertThumbstickXAxis},
      {"MassiveGui_InvertThumbstickYAxis", "MassiveGui_InvertThumbstickYAxis_Sentence",
       Action::InvertThumbstickYAxis},
  };
  for (const auto& inversion : inversions) {
    Row(input, T(inversion.label).c_str(), T(inversion.detail).c_str(), "MassiveGui_Toggle",
        "MassiveGui_Toggle")
        ->action = inversion.action;
  }
}

// Can be called more than once: the flag makes later calls do nothing, so the two rows are not
// added twice. The flag is set only after the check for the input page, so a call that comes
// before that page exists does not use up the one chance.
void MassiveGui::CreateTouchRows() {
  if (touchRowsCreated || !inputOptionsCat) return;
  touchRowsCreated = true;
  Row(inputOptionsCat.get(), T("MassiveGui_MovementType_Colon").c_str(),
      (T("MassiveGui_ChangeYourMovementInputType") + "\n\n" + T("MassiveGui_SLIDER") + "\n\n" +
       T("MassiveGui_STATIC"))
          .c_str(),
      "MassiveGui_ChangeMovementType", "MassiveGui_ChangeMovementType_Caps")
      ->action = Action::ChangeMobileMovementType;
  Row(inputOptionsCat.get(), T("MassiveGui_ButtonPositions_Caps_Dots").c_str(),
      T("MassiveGui_RepositionTheInteractShieldEtcButtons").c_str(),
      "MassiveGui_ButtonPositions_Dots", "MassiveGui_EditButtonPositions_Caps")
      ->action = Action::RepositionMobileButtons;
}

// Chooses between two layouts. In keyboard co-op, one row leads to a page with a row per player,
// and the method returns there. Otherwise there is a single edit controls row, with a device type
// row above it on desktop.
void MassiveGui::CreatePanelItemForEditControls() {
  MassiveGuiCategory* input = inputOptionsCat.get();
  if (!input) return;
  if (MarkerPresent(tags::kKeyboardCoop)) {
    keyboardCoopControls_ChoosePlayerCat =
        CreateCategory(T("MassiveGui_Controls"), T("MassiveGui_Controls"));
    Row(input, T("MassiveGui_EditControls_Dots").c_str(),
        T("MassiveGui_EditTheKeyboardMappingsForAPlayer").c_str(), "MassiveGui_ChooseAPlayer_Dots",
        "MassiveGui_ChooseAPlayer")
        ->categoryToActivate = keyboardCoopControls_ChoosePlayerCat;
    // Makes rows for the heroes present at this moment, each tied to its own hero. With no
    // GameInfo the page stays empty.
    if (const GameInfo* info = GameInfo::global.get()) {
      for (size_t i = 0; i < info->heroes.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // The player's number is part of the texts, so the button texts are set after the call and
        // null is passed for both ids.
        MassiveGuiPanelItem* row = Row(
            keyboardCoopControls_ChoosePlayerCat.get(),
            ReplaceAll(T("MassiveGui_EditControlsForPlayerX_Caps"), "%NUMBER%", n).c_str(),
            ReplaceAll(T("MassiveGui_EditTheKeyboardMappingsForPlayerX"), "%NUMBER%", n).c_str(),
            nullptr, nullptr);
        row->actionText = ReplaceAll(T("MassiveGui_EditControlsForPlayerX"), "%NUMBER%", n);
        row->mobileActionText = ReplaceAll(T("MassiveGui_EditControls"), "%NUMBER%", n);
        row->action = Action::EditControlsForKeyboardCoopPlayer;
        row->keyboardCoopHero = info->heroes[i];
      }
    }
    return;
  }
  // The device type page built in Init gets its opening row only here; on other devices the page
  // exists but this method adds no way into it.
  if (MarkerPresent(tags::kIsDesktop)) {
    std::string detail = T("MassiveGui_ChooseBetween");
    for (const char* id : {"MassiveGui_KeyboardAndMouse", "MassiveGui_XboxGamepad",
                           "MassiveGui_PlayStationGamepad"}) {
      detail += "\n \u2022 " + T(id);
    }
    Row(input, T("MassiveGui_DeviceType_Dots").c_str(), detail.c_str(),
        "MassiveGui_ChooseDeviceType", "MassiveGui_ChooseDeviceType_Caps")
        ->categoryToActivate = inputTypeCat;
  }
  // The action is the same on all devices; only the description differs, naming the Fire game
  // controller where that marker is present.
  Row(input, T("MassiveGui_EditControls_Dots").c_str(),
      T(MarkerPresent(tags::kIsAmazonFireTv)
            ? "MassiveGui_EditYourFireGameControllerButtonActions"
            : "MassiveGui_EditYourKeyBindingsOrGamepadButtonActions")
          .c_str(),
      "MassiveGui_EditControls_Small", "MassiveGui_EditControls")
      ->action = Action::EditControls;
}

// Puts the plain title back on the tips row in white. It does nothing until the news page has at
// least one item, and it writes no number into the text.
void MassiveGui::UpdateUnreadNewsCount() {
  if (newsCat && !newsCat->items.empty() && newsPanelItem) {
    newsPanelItem->SetText(T("MassiveGui_TipsAndTricks_Caps_Dots"), kWhiteHex);
  }
}

// Fills the size page for devices without the desktop marker, starting from the maximum size held
// in ScreenSizeInfo. Those two values must be set before the menu is built, because the whole list
// is worked out from them.
void MassiveGui::BuildMobileScreenSizeRows(MassiveGuiCategory* resolutions) {
  const int W = ScreenSizeInfo::mobileScreenMaxWidth;
  const int H = ScreenSizeInfo::mobileScreenMaxHeight;
  engine::Log("Mobile max res: " + std::to_string(W) + " x " + std::to_string(H));
  // Tall screens keep their text readable by stopping the list earlier.
  const float smallest =
      ScreenIsFourThree() ? kSmallestFourThreeScreenHeight : MobileScreenResizer::kSmallestHeight;
  for (const engine::Vector2 size :
       MobileScreenResizer::StepDownSizes(static_cast<float>(W), static_cast<float>(H), smallest)) {
    // Only the label is rounded to whole pixels: a size of 1280 by 719.6 reads "1280 × 720", while
    // the row keeps the exact values.
    const std::string label = std::to_string(static_cast<int>(std::nearbyint(size.x))) +
                              " \u00d7 " + std::to_string(static_cast<int>(std::nearbyint(size.y)));
    MassiveGuiPanelItem* row =
        Row(resolutions, label.c_str(),
            ReplaceAll(T("MassiveGui_ChangeScreenResolutionToRESOLUTION"), "%RESOLUTION%", label)
                .c_str(),
            "MassiveGui_ChangeResolution", "MassiveGui_ChangeResolution_Caps");
    row->action = Action::SetResolution;
    // The action is shared with the desktop rows, so this flag marks that the size is in
    // mobileScreenSize and not in resolution.
    row->useMobileScreenSize = true;
    row->mobileScreenSize = size;
  }
}

// Android counts only without the Fire TV marker, while iOS always counts. BuildOptions asks this
// when the desktop marker is missing, so a Fire TV gets no video page.
bool MassiveGui::AllowVideoOptionsOnMobile() const {
  return (MarkerPresent(tags::kIsAndroid) && !MarkerPresent(tags::kIsAmazonFireTv)) ||
         MarkerPresent(tags::kIsIos);
}

// Divides height by width: 768 / 1024 = 0.75 passes, 1080 / 1920 = 0.5625 does not, and neither
// does a 3:2 screen at about 0.67. A screen held upright passes too. A width of 0 gives false
// before the division is reached.
bool MassiveGui::ScreenIsFourThree() {
  const int w = engine::Screen::width();
  return w > 0 && static_cast<float>(engine::Screen::height()) / static_cast<float>(w) >= 0.7f;
}

// Works from one table in two passes: the first adds the rows, the second makes the pages and
// links each to its row. The traits and statistics rows come in between, so they stand below the
// five lists on the page.
void MassiveGui::BuildInventory() {
  inventoryCat = CreateCategory(T("MassiveGui_Inventory"), T("MassiveGui_Inventory"));
  inventoryCat->iconTexture = titleTextureInventory;
  // The category and row entries point at member fields to be filled in. A null row means the row
  // is not kept in a field, and a null icon leaves the page with the texture it was created with.
  // Potions has neither; outfits and headgear have no icon.
  const struct {
    const char* label;
    const char* detail;
    const char* actionId;
    const char* mobileId;
    const char* name;
    engine::Ref<MassiveGuiCategory>* category;
    engine::Ref<MassiveGuiPanelItem>* row;
    const engine::Sprite* icon;
  } lists[] = {
      {"MassiveGui_Weapons_Dots", "MassiveGui_ViewYourWeapons_Period", "MassiveGui_ViewYourWeapons",
       "MassiveGui_ViewYourWeapons_Caps", "MassiveGui_Weapons", &weaponsCat, &weaponsPanelItem,
       &titleTextureWeapons},
      {"MassiveGui_Potions_Dots", "MassiveGui_ViewYourPotions_Period", "MassiveGui_ViewYourPotions",
       "MassiveGui_ViewYourPotions_Caps", "MassiveGui_Potions", &potionsCat, nullptr, nullptr},
      {"MassiveGui_Shields_Dots", "MassiveGui_ViewYourShields_Period", "MassiveGui_ViewYourShields",
       "MassiveGui_ViewYourShields_Caps", "MassiveGui_Shields", &shieldsCat, &shieldsPanelItem,
       &titleTextureShields},
      {"MassiveGui_Outfits_Dots", "MassiveGui_ViewYourOutfits_Period", "MassiveGui_ViewYourOutfits",
       "MassiveGui_ViewYourOutfits_Caps", "MassiveGui_Outfits", &outfitCat, &outfitsPanelItem,
       nullptr},
      {"MassiveGui_Headgear_Dots", "MassiveGui_ViewYourHeadgear_Period",
       "MassiveGui_ViewYourHeadgear", "MassiveGui_ViewYourHeadgear_Caps", "MassiveGui_Headgear",
       &headgearCat, &headgearPanelItem, nullptr},
  };
  std::vector<MassiveGuiPanelItem*> rows;
  for (const auto& list : lists) {
    MassiveGuiPanelItem* row = Row(inventoryCat.get(), T(list.label).c_str(),
                                   T(list.detail).c_str(), list.actionId, list.mobileId);
    if (list.row) *list.row = row;
    // Holds just the rows from the table, in table order, which is what lets the second loop pair
    // them by index. The two rows added next must stay out of it.
    rows.push_back(row);
  }
  // On screens no taller than kSmallScreenHeight these two rows are not made and their fields are
  // not set here, so code that uses them has to allow for that.
  if (engine::ScreenElement::ScreenSize().y > kSmallScreenHeight) {
    traitsPanelItem = Row(inventoryCat.get(), T("MassiveGui_Traits").c_str(),
                          ReplaceAll(T("MassiveGui_TheseAreYourTraits"), "%NEWLINE%", "\n").c_str(),
                          nullptr, nullptr);
    statsPanelItem = Row(inventoryCat.get(), T("MassiveGui_Statistics").c_str(),
                         T("MassiveGui_StatisticsForYourCurrentRun").c_str(), nullptr, nullptr);
  }
  for (size_t i = 0; i < std::size(lists); ++i) {
    const std::string name = T(lists[i].name);
    MassiveGuiCategory* category = CreateCategory(name, name);
    category->parentCategory = inventoryCat;
    if (lists[i].icon) category->iconTexture = *lists[i].icon;
    *lists[i].category = category;
    // The index matches because both loops run over the same table; row i opens the page made from
    // entry i.
    rows[i]->categoryToActivate = category;
  }
}

// Rebuilds the challenge rows from the manager's list. It does nothing without the manager, the
// page or the left panel, and in that case rows from an earlier call stay in place.
void MassiveGui::CreateChallengeItems() {
  ChallengeManager* manager = ChallengeManager::Get();
  if (!manager || !challengesCat || !leftPanel) return;
  // Clearing first is what lets this be called again; without it every further call would add the
  // whole list once more.
  challengesCat->DestroyPanelItems();
  for (const Challenge& challenge : manager->challenges) {
    // The detail text is put together now, so the highest room and the completion date in it are
    // those known at the time of this call.
    MassiveGuiPanelItem* row = leftPanel->CreateItem(challenge.title, challenge.titleHexColor,
                                                     GetChallengeDetailText(challenge), nullptr,
                                                     challengesCat.get(), nullptr);
    row->action = MassiveGuiPanelItemAction::StartChallenge;
    row->challenge = challenge;
    row->actionText = LanguageManager::GetString("MassiveGui_StartChallenge");
    row->mobileActionText = LanguageManager::GetString("MassiveGui_StartChallenge_Caps");
  }
  // Comes last, once the new rows are in place.
  manager->UpdateBreadcrumbs(hero.get());
}

// Puts the details together in fixed order: coloured title, highest room, completion state,
// description, then the notes about starting a new game and about achievements. It changes nothing
// in the challenge, so it can be called at any time.
std::string MassiveGui::GetChallengeDetailText(const Challenge& challenge) {
  // The two closing notes contain a %CHALLENGE% mark, which is filled with the word from
  // StringManager, not with the title of this challenge.
  auto text = [](const char* id) {
    return ReplaceAll(LanguageManager::GetString(id), "%CHALLENGE%", StringManager::Challenge());
  };
  std::string completed;
  // The time is a count of Unix seconds held as a floating-point number. A stored 0 falls below
  // the limit and reads as not yet completed, while 1 or more is turned into a date.
  if (challenge.timeAchieved >= kCompletedAfter) {
    const engine::DateTime date =
        engine::WallClock::FromUnix(static_cast<int64_t>(challenge.timeAchieved));
    // A date with a four-digit year takes 10 characters and the closing null, 11 of the 16 bytes.
    // Should a number come out longer, snprintf cuts the text off at the size given and does not
    // write past the end.
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
    completed = ReplaceAll(LanguageManager::GetString("PanelRight_CompletedOnDATE"), "%DATE%", day);
  } else {
    completed = LanguageManager::GetString("PanelRight_NotYetCompleted");
  }
  return "<color=" + challenge.titleHexColor + ">" + challenge.title + "</color>\n" +
         LanguageManager::GetString("PanelRight_HighestRoomReached") + " " +
         std::to_string(challenge.highestRoomReached) + "\n" + completed + "\n\n" +
         challenge.description + "\n\n" +
         text("PanelRight_SelectingThisChallengeWillBeginANewGame") + "\n" +
         text("PanelRight_AchievementsWillNotBeEarnedDuringChallenge");
}

}  // namespace game
