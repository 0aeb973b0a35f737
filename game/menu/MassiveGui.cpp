#include "game/menu/MassiveGui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/CameraContainer.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/core/HeroStats.h"
#include "game/core/LanguageInfoClass.h"
#include "game/core/LanguageManager.h"
#include "game/core/NewsParser.h"
#include "game/core/NumberHelper.h"
#include "game/core/PlayerPrefsManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefabMaster.h"
#include "game/core/SettingsManager.h"
#include "game/core/StringManager.h"
#include "game/core/StringReplace.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/Tutorial.h"
#include "game/core/VolumeManager.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/DevHelper.h"
#include "game/devtools/FpsManager.h"
#include "game/devtools/ThisPlatform.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/BigRoomText.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/FontSizeHelper.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/input/AutomaticDeviceSelectionManager.h"
#include "game/input/CursorManager.h"
#include "game/input/EditControls.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"
#include "game/input/InputDeviceReassigner.h"
#include "game/input/MimAction.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileButtonPositionEditor.h"
#include "game/input/MobileInputTypeHandler.h"
#include "game/input/MobileMovementArea.h"
#include "game/input/MobileScreenResizer.h"
#include "game/input/ScreenSizeInfo.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Garment.h"
#include "game/items/Hat.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Outfit.h"
#include "game/items/RarityNames.h"
#include "game/items/Shield.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelSlot.h"
#include "game/menu/MassiveGuiAlert.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemSelector.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Coin.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/LocalAchievementManager.h"
#include "game/progression/Merchant.h"
#include "game/progression/MerchantValue.h"
#include "game/progression/Punisher.h"
#include "game/progression/QuickRestart.h"
#include "game/savedrun/GameSaver.h"

namespace game {
namespace {

using Action = MassiveGuiPanelItemAction;

constexpr const char* kWhiteHex = "#ffffff";
// A completion time below this means not completed.
constexpr double kCompletedAfter = 1.0;

// The surcharge on goods of rarity 3 to 7.
constexpr int kRaritySurcharges[] = {200, 800, 1800, 3200, 5000};
constexpr int kFirstRarityWithSurcharge = 3;
// The detail text of an item row.
constexpr float kItemDetailLineSpacing = 1.25f;

// The window's size: its margins to the screen's edges, and its largest size at font scale 1.
constexpr int kScreenMargin = 75;
constexpr int kSmallScreenMargin = 25;
// A screen layer this short gets the compact frame and loses the traits and statistics rows.
// It is the layer's height, not the window's: the forms ask whether the full form has room in
// the pixels it is laid out in, and the scaled layer keeps 720 of them on short windows too.
constexpr int kSmallScreenHeight = 480;
constexpr int kWidestWindow = 1024;
constexpr int kTallestWindow = 768;
// Touch controls take a twentieth of the screen's height at the bottom.
constexpr float kTouchShare = 0.05f;
// Margins inside the window, in pixels.
constexpr float kPanelMargin = 25.0f;
constexpr float kLeftPanelShare = 0.33f;
constexpr float kCrumbDrop = 15.0f;
constexpr float kTitleX = 57.0f;
constexpr float kTitleXWithWideIcon = 73.0f;
constexpr float kShieldIconShift = 9.0f;
constexpr float kTitleIconDrop = 34.0f;
constexpr float kActionsX = 15.0f;
constexpr float kActionsRise = 19.0f;
constexpr engine::Vector2 kTitleShadow{2.0f, -2.0f};
// A long title gives way to the actions line down to this size, and keeps this far from it
// (chosen).
constexpr int kSmallestTitle = 12;
constexpr float kTitleClearance = 10.0f;
// Key repeat on real time.
constexpr float kFirstRepeat = 0.18f;
constexpr float kRepeat = 0.08f;
// Quitting waits this much after the fade to black.
constexpr float kQuitAfterFade = 0.1f;
// A new game wipes only the one-player run.
constexpr int kSingleplayerSaveSlot = 1;
// The compare-by attributes offered, in order.
constexpr struct {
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
constexpr int kAntiAliasingAmounts[] = {0, 2, 4, 8};
constexpr const char* kAcceptedRatios[] = {"4:3", "16:9", "16:10", "5:4", "3:2"};
// Tall (4:3) phone screens list no size below this height.
constexpr float kSmallestFourThreeScreenHeight = 700.0f;
// The maker's name in the About text (ours to choose).
constexpr const char* kCreditName = "the Ashcrondel team";

std::string T(const char* id) {
  return LanguageManager::GetString(id);
}

bool Marker(const char* tag) {
  return engine::GameObject::FindWithTag(tag) != nullptr;
}

float Width(const engine::Ref<engine::ScreenTexture>& t) {
  return t ? t->pixelInset().width : 0.0f;
}
float Height(const engine::Ref<engine::ScreenTexture>& t) {
  return t ? t->pixelInset().height : 0.0f;
}
engine::Rect RectOf(const engine::Ref<engine::ScreenTexture>& t) {
  return t ? t->pixelInset() : engine::Rect{};
}
float TextHeight(const engine::Ref<engine::ScreenText>& t) {
  return t ? t->GetScreenRect().height : 0.0f;
}

void Play(const engine::Ref<engine::AudioSource>& sound) {
  if (sound && VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound.get());
}

// A two-state preference: `on` when it was anything else, `off` when it was `on`.
void FlipPref(const char* key, int32_t on, int32_t off) {
  engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key) == on ? off : on);
  PlayerPrefsManager::SavePlayerPrefs();
}

// The hero's place in the game's hero list, 0 when it has none.
int HeroIndexOf(const Hero* hero) {
  const GameInfo* info = GameInfo::global.get();
  if (!info) return 0;
  for (size_t i = 0; i < info->heroes.size(); ++i) {
    if (info->heroes[i].get() == hero) return static_cast<int>(i);
  }
  return 0;
}

void SaveSettings() {
  if (SettingsManager::Global) SettingsManager::Global->SaveSettings();
}

bool CheatsShown(const MyUI* ui) {
  return DevConsole::CheatsUsed(ui);
}

std::string ItemNameOf(const engine::GameObject& object) {
  if (const auto* item = object.GetComponent<InventoryItem>()) return item->GetItemName();
  if (const auto* attributes = object.GetComponent<EquipmentAttributes>()) {
    return attributes->GetFinalName();
  }
  return object.name();
}

// What a language row says when its translation is not part of this build.
constexpr const char* kLanguageNotShipped = "%LANGUAGE% is not included in this build yet.";

// The text of a price line with the price written in the language's grouping.
std::string CoinText(const char* id, int coins) {
  std::string text = ReplaceAll(T(id), "%NUMBER%", NumberHelper::NumberFormat(coins));
  if (LanguageManager::Global && LanguageManager::Global->currentLanguage == Language::Russian) {
    text =
        ReplaceAll(text, "%RUSSIAN_COIN%", LanguageManager::GetRussianCoinStringFromCoins(coins));
  }
  return text;
}

// The sell price a row shows: the whole part of the share of the home price. The sale itself
// rounds, so the two can differ by a coin.
int ShownSellPrice(int homePrice) {
  return static_cast<int>(MassiveGui::MerchantSellReduction * static_cast<float>(homePrice));
}

}  // namespace

bool MassiveGui::HasPicture(const engine::Sprite& sprite) {
  return sprite.name != engine::Sprite{}.name;
}

bool MassiveGui::CurrentCategoryIsMainCategory() const {
  return currentCategory && currentCategory.get() == mainCat.get();
}

MassiveGuiCategory* MassiveGui::CreateCategory(const std::string& name,
                                               const std::string& breadcrumbName) {
  engine::GameObject* parent = categoriesContainer ? categoriesContainer.get() : gameObject();
  engine::GameObject* page = engine::GameObject::Create(name, parent);
  page->SetActive(false);
  auto* category = page->AddComponent<MassiveGuiCategory>();
  category->massiveGui = this;
  categories.emplace_back(category);
  if (categories.size() == 1) currentCategory = category;
  category->categoryName = name;
  category->breadcrumbName = breadcrumbName;
  return category;
}

MassiveGuiPanelItem* MassiveGui::Row(MassiveGuiCategory* category, const char* label,
                                     const char* detail, const char* actionTextId,
                                     const char* mobileTextId) {
  if (!leftPanel || !category) return nullptr;
  MassiveGuiPanelItem* row =
      leftPanel->CreateItem(label, kWhiteHex, detail ? detail : "", nullptr, category, nullptr);
  if (actionTextId) row->actionText = T(actionTextId);
  if (mobileTextId) row->mobileActionText = T(mobileTextId);
  return row;
}

void MassiveGui::Init(Hero* newHero) {
  hero = newHero;
  const bool touch = newHero && newHero->mobileButtonArea;

  challengesCat =
      CreateCategory(T("MassiveGui_Challenges"), T("Character_SamuelKeeperOfChallenges"));
  CreateChallengeItems();

  BuildMainMenu();
  mainCat->SetAsCurrentCategory();

  newGameCat = CreateCategory(T("MassiveGui_NewGame"), T("MassiveGui_NewGame"));
  newGameCat->parentCategory = mainCat;
  {
    MassiveGuiPanelItem* single =
        Row(newGameCat.get(), T("MassiveGui_StartSingleplayerGame").c_str(),
            T("MassiveGui_CreateAGameForOnePlayer").c_str(), "MassiveGui_CreateSingleplayerGame",
            "MassiveGui_CreateSingleplayerGame_Caps");
    single->action = Action::CreateNewGame;
    const bool coopPlatform = Marker("IS_DESKTOP") || ThisPlatform::IsWiiU() ||
                              ThisPlatform::IsTvOS() || ThisPlatform::IsIOS();
    if (coopPlatform) {
      const std::string intro = T("MassiveGui_CreateLocalGameForTwoThreeOrFourPlayers") + "\n\n" +
                                T("MassiveGui_Note_Colon");
      std::string coop = intro + "\n \u2022 " +
                         T("MassiveGui_AtLeastOneGamepadControllerIsRequired") + "\n \u2022 " +
                         T("MassiveGui_OnePersonCanUseAKeyboardIfNeeded") + "\n \u2022 " +
                         T("MassiveGui_YoullShareTheSameScreen");
      coop = ReplaceAll(coop, "%NEWLINE%", "\n");
      Row(newGameCat.get(), T("MassiveGui_StartLocalCoopGame").c_str(), coop.c_str(),
          "MassiveGui_CreateLocalCoopGame", "MassiveGui_CreateLocalCoopGame_Caps")
          ->action = Action::CreateNewLocalCoopGame;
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
  for (const engine::Ref<MassiveGuiPanelItem>& row : mainCat->items) {
    if (row && row->textOrig == T("MassiveGui_NewGame_Dots")) row->categoryToActivate = newGameCat;
  }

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

  BuildOptions(touch);
  BuildInventory();
}

void MassiveGui::BuildMainMenu() {
  const bool english =
      !LanguageManager::Global || LanguageManager::Global->currentLanguage == Language::English;
  mainCat = CreateCategory("Ashcrondel", T("MassiveGui_MainMenu"));
  MassiveGuiCategory* main = mainCat.get();
  std::string options = T("MassiveGui_Options_Dots");
  if (!english) options += " (Options)";
  Row(main, options.c_str(), T("MassiveGui_AdjustYourGamePreferences").c_str(),
      "MassiveGui_EditGameOptions", "MassiveGui_EditGameOptions_Caps");
  Row(main, T("MassiveGui_HighScores").c_str(), T("MassiveGui_ViewTheStatsOfYourBestRuns").c_str(),
      "MassiveGui_ViewHighScores", "MassiveGui_ViewHighScores_Caps")
      ->action = Action::ShowHighScores;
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
  if (!newsParser) {
    engine::GameObject* feed = engine::GameObject::FindWithTag("NewsParser");
    if (!feed) {
      const PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
      if (engine::GameObject* prefab = prefabs ? prefabs->newsParser() : nullptr) {
        feed = engine::Instantiate(prefab);
      }
    }
    newsParser = feed ? feed->GetComponent<NewsParser>() : nullptr;
    if (newsParser) newsParser->Init(hero.get());
  }

  std::string about = "<size=24>Ashcrondel</size>\n   <size=16>";
  const VersionChecker* version =
      hero && hero->levelCreator ? hero->levelCreator->versionChecker.get() : nullptr;
  about += ReplaceAll(T("TitleScreen_VersionNumber"), "%NUMBER%",
                      version ? version->FullVersionString() : "");
  about += "\n   " + ReplaceAll(T("MassiveGui_CreatedByX"), "%NAME%", kCreditName);
  about += "\n   " +
           ReplaceAll(T("MassiveGui_BuiltOnDate"), "%DATE%", version ? version->dateText : "") +
           "</size>";
  aboutPanelItem = Row(main, T("MassiveGui_About").c_str(), about.c_str(), nullptr, nullptr);

  const std::string bullets = "\n\n \u2022 " + T("MassiveGui_YourGameIsAutomaticallySaved") +
                              "\n\n \u2022 " +
                              T("MassiveGui_YourSaveFileIsLoadedWheneverAshcrondelStarts") +
                              "\n\n \u2022 " + T("MassiveGui_YourSaveFileWillBeDeletedIfYouDie");
  Row(main, T("MassiveGui_SaveGame").c_str(),
      (T("MassiveGui_SavingAndLoadingIsHandledAutomatically") + bullets).c_str(), nullptr, nullptr);
  Row(main, T("MassiveGui_NewGame_Dots").c_str(), T("MassiveGui_SelectWhichGameMode").c_str(),
      "MassiveGui_ChooseAGameType", "MassiveGui_ChooseGameType");
  if (Marker("IS_DESKTOP") || Marker("IS_ANDROID")) {
    const std::string platform = Marker("IS_AMAZON_FIRE_TV") ? std::string("Amazon Fire TV")
                                 : Marker("IS_ANDROID")
                                     ? T("MassiveGui_Platform_AndroidEnvironment")
                                     : T("MassiveGui_Platform_Desktop");
    const std::string detail =
        ReplaceAll(T("MassiveGui_ExitTheDungeonsAndReturn"), "%PLATFORM%", platform) + "\n\n" +
        T("MassiveGui_Note") + " - " + T("MassiveGui_SavingAndLoadingIsHandledAutomatically") +
        bullets;
    MassiveGuiPanelItem* exit =
        Row(main, T("MassiveGui_ExitAshcrondel").c_str(), detail.c_str(), nullptr, nullptr);
    exit->actionText = exit->textOrig;
    exit->mobileActionText = exit->textOrig;
    exit->action = Action::ExitGame;
  }
}

void MassiveGui::BuildOptions(bool touch) {
  const bool english =
      !LanguageManager::Global || LanguageManager::Global->currentLanguage == Language::English;
  const bool desktop = Marker("IS_DESKTOP");
  MassiveGuiCategory* options = CreateCategory(T("MassiveGui_Options"), T("MassiveGui_Options"));
  options->parentCategory = mainCat;
  languagesCat = CreateCategory(T("Language_Language"), T("Language_Language"));
  languagesCat->parentCategory = options;
  std::string language = T("Language_Language_Dots");
  if (!english) language += " (Language)";
  Row(options, language.c_str(), T("Language_ChangeTheLanguage").c_str(), "Language_ChangeLanguage",
      "Language_ChangeLanguage_Caps")
      ->categoryToActivate = languagesCat;
  BuildLanguages();

  auto optionsRow = [&](const std::string& name, const std::string& crumb, const char* label,
                        const char* detail, const char* actionId, const char* mobileId) {
    MassiveGuiCategory* category = CreateCategory(name, crumb);
    category->parentCategory = options;
    Row(options, T(label).c_str(), T(detail).c_str(), actionId, mobileId)->categoryToActivate =
        category;
    return category;
  };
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
  if (!touch) CreatePanelItemForEditControls();

  musicPanelItem = Row(audio, T("MassiveGui_MusicVolume_Caps").c_str(),
                       T("MassiveGui_AdjustTheMusicVolume").c_str(), "MassiveGui_AdjustMusicVolume",
                       "MassiveGui_AdjustMusicVolume_Caps");
  soundEffectsPanelItem = Row(audio, T("MassiveGui_SoundEffectVolume_Caps").c_str(),
                              T("MassiveGui_AdjustTheSoundEffectVolume").c_str(),
                              "MassiveGui_AdjustSfxVolume", "MassiveGui_AdjustSfxVolume_Caps");

  if (video) {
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
      for (const engine::Resolution& r : engine::Screen::resolutions()) {
        const std::string ratio = MassiveGuiPanelItem::GetAspectRatioFromResolution(r);
        if (std::find(std::begin(kAcceptedRatios), std::end(kAcceptedRatios), ratio) ==
            std::end(kAcceptedRatios)) {
          continue;
        }
        std::string label =
            std::to_string(r.width) + " \u00d7 " + std::to_string(r.height) + "  (" + ratio;
        if (r.refreshRate > 0) label += ", " + std::to_string(r.refreshRate) + " Hz";
        label += ")";
        MassiveGuiPanelItem* row = Row(
            resolutions, label.c_str(),
            ReplaceAll(T("MassiveGui_ChangeScreenResolutionToRESOLUTION"), "%RESOLUTION%", label)
                .c_str(),
            "MassiveGui_ChangeResolution", "MassiveGui_ChangeResolution_Caps");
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
      Row(video, T("MassiveGui_TextScreenSize_Caps").c_str(),
          (T("MassiveGui_AdjustTheScreenResolution") + " " +
           T("MassiveGui_ThisWillChangeTheTextSize"))
              .c_str(),
          "MassiveGui_AdjustTheTextScreenSize", "MassiveGui_AdjustTextScreenSize_Caps")
          ->categoryToActivate = resolutions;
      BuildMobileScreenSizeRows(resolutions);
    }
  }

  if (!engine::PlayerPrefs::HasKey("AllowScorchMarks")) {
    engine::PlayerPrefs::SetInt("AllowScorchMarks", 1);
    PlayerPrefsManager::SavePlayerPrefs();
  }
  BuildGameOptions(game);
  BuildInputOptions(touch);
  for (const engine::Ref<MassiveGuiPanelItem>& row : mainCat->items) {
    if (row && row == mainCat->items.front()) row->categoryToActivate = options;
  }
}

void MassiveGui::BuildLanguages() {
  LanguageManager* languages = LanguageManager::Global.get();
  if (!languages) return;
  for (const std::string& file : languages->GetArrayOfLanguageFilenamesOnAndroid()) {
    const Language language = LanguageManager::GetLanguageEnumFromFilenameWithoutExtension(file);
    if (language == Language::Null) continue;
    auto info = languages->dictionary_languageEnums_languageInfoClasses.find(language);
    if (info == languages->dictionary_languageEnums_languageInfoClasses.end()) continue;
    const bool current = language == languages->currentLanguage;
    std::string detail = T("Language_PlayAshcrondelInLanguage") + "\n\n";
    auto translator = languages->dictionary_languages_translatorNames.find(language);
    if (translator != languages->dictionary_languages_translatorNames.end()) {
      detail += ReplaceAll(T("Language_TranslatedByTranslatorName"), "%TRANSLATOR_NAME%",
                           translator->second) +
                "\n\n";
    }
    if (language == Language::Slovenian)
      detail += T("Language_TranslationMayNotBeAccurate") + "\n\n";
    std::string name = current ? info->second.nativeString : info->second.GetFancyDualString();
    if (!current && language == Language::Finnish) {
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    detail = ReplaceAll(detail, "%LANGUAGE%", name);
    detail += "<color=#d1920b>" + T("Note_SelectingThisLanguageWillRestartAshcrondel");
    detail = ReplaceAll(detail, "%NEWLINE%", "\n") + "</color>";
    std::string label = file;
    if (!current) label += " (" + info->second.nativeString + ")";
    MassiveGuiPanelItem* row = Row(languagesCat.get(), label.c_str(), detail.c_str(),
                                   "Language_ChangeLanguage", "Language_ChangeLanguage_Caps");
    row->action = Action::SetLanguage;
    row->languageToUse = language;
  }
}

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
  for (const auto& entry : kCompareBy) {
    const std::string caption = T(entry.caption);
    const std::string label = T("MassiveGui_CompareBy_Colon") + " " + caption;
    std::string detail;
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

void MassiveGui::BuildInputOptions(bool touch) {
  MassiveGuiCategory* input = inputOptionsCat.get();
  const bool fireTv = Marker("IS_AMAZON_FIRE_TV");
  const bool apple = ThisPlatform::IsIOS() || ThisPlatform::IsTvOS() || ThisPlatform::IsWiiU();
  engine::GameObject* newGameInfo = engine::GameObject::Find("/NewGameInfo");
  if (!apple && !touch && !Marker("KEYBOARD_COOP") && !fireTv && newGameInfo) {
    MassiveGuiCategory* assign = CreateCategory(T("MassiveGui_InputDeviceAssignment_Caps"),
                                                T("MassiveGui_InputDeviceAssignment_Caps"));
    assign->parentCategory = input;
    Row(input, T("MassiveGui_AssignInputDevices_Dots").c_str(),
        T("MassiveGui_ReassignInputDevicesForSpecificPlayers").c_str(),
        "MassiveGui_ChooseAPlayer_Dots", "MassiveGui_ChooseAPlayer_Caps_Dots")
        ->categoryToActivate = assign;
    if (const auto* info = newGameInfo->GetComponent<GameInfo>()) {
      for (size_t i = 0; i < info->playerInputTypes.size(); ++i) {
        const std::string n = std::to_string(i + 1);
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
  }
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

void MassiveGui::CreatePanelItemForEditControls() {
  MassiveGuiCategory* input = inputOptionsCat.get();
  if (!input) return;
  if (Marker("KEYBOARD_COOP")) {
    keyboardCoopControls_ChoosePlayerCat =
        CreateCategory(T("MassiveGui_Controls"), T("MassiveGui_Controls"));
    Row(input, T("MassiveGui_EditControls_Dots").c_str(),
        T("MassiveGui_EditTheKeyboardMappingsForAPlayer").c_str(), "MassiveGui_ChooseAPlayer_Dots",
        "MassiveGui_ChooseAPlayer")
        ->categoryToActivate = keyboardCoopControls_ChoosePlayerCat;
    if (const GameInfo* info = GameInfo::global.get()) {
      for (size_t i = 0; i < info->heroes.size(); ++i) {
        const std::string n = std::to_string(i + 1);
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
  if (Marker("IS_DESKTOP")) {
    std::string detail = T("MassiveGui_ChooseBetween");
    for (const char* id : {"MassiveGui_KeyboardAndMouse", "MassiveGui_XboxGamepad",
                           "MassiveGui_PlayStationGamepad"}) {
      detail += "\n \u2022 " + T(id);
    }
    Row(input, T("MassiveGui_DeviceType_Dots").c_str(), detail.c_str(),
        "MassiveGui_ChooseDeviceType", "MassiveGui_ChooseDeviceType_Caps")
        ->categoryToActivate = inputTypeCat;
  }
  Row(input, T("MassiveGui_EditControls_Dots").c_str(),
      T(Marker("IS_AMAZON_FIRE_TV") ? "MassiveGui_EditYourFireGameControllerButtonActions"
                                    : "MassiveGui_EditYourKeyBindingsOrGamepadButtonActions")
          .c_str(),
      "MassiveGui_EditControls_Small", "MassiveGui_EditControls")
      ->action = Action::EditControls;
}

void MassiveGui::UpdateUnreadNewsCount() {
  if (newsCat && !newsCat->items.empty() && newsPanelItem) {
    newsPanelItem->SetText(T("MassiveGui_TipsAndTricks_Caps_Dots"), kWhiteHex);
  }
}

void MassiveGui::BuildMobileScreenSizeRows(MassiveGuiCategory* resolutions) {
  const int W = ScreenSizeInfo::mobileScreenMaxWidth;
  const int H = ScreenSizeInfo::mobileScreenMaxHeight;
  engine::Log("Mobile max res: " + std::to_string(W) + " x " + std::to_string(H));
  // Tall screens keep their text readable by stopping the list earlier.
  const float smallest =
      ScreenIsFourThree() ? kSmallestFourThreeScreenHeight : MobileScreenResizer::kSmallestHeight;
  for (const engine::Vector2 size :
       MobileScreenResizer::StepDownSizes(static_cast<float>(W), static_cast<float>(H), smallest)) {
    const std::string label = std::to_string(static_cast<int>(std::nearbyint(size.x))) +
                              " \u00d7 " + std::to_string(static_cast<int>(std::nearbyint(size.y)));
    MassiveGuiPanelItem* row =
        Row(resolutions, label.c_str(),
            ReplaceAll(T("MassiveGui_ChangeScreenResolutionToRESOLUTION"), "%RESOLUTION%", label)
                .c_str(),
            "MassiveGui_ChangeResolution", "MassiveGui_ChangeResolution_Caps");
    row->action = Action::SetResolution;
    row->useMobileScreenSize = true;
    row->mobileScreenSize = size;
  }
}

bool MassiveGui::AllowVideoOptionsOnMobile() const {
  return (Marker("IS_ANDROID") && !Marker("IS_AMAZON_FIRE_TV")) || Marker("IS_IOS");
}

bool MassiveGui::ScreenIsFourThree() {
  const int w = engine::Screen::width();
  return w > 0 && static_cast<float>(engine::Screen::height()) / static_cast<float>(w) >= 0.7f;
}

void MassiveGui::BuildInventory() {
  inventoryCat = CreateCategory(T("MassiveGui_Inventory"), T("MassiveGui_Inventory"));
  inventoryCat->iconTexture = titleTextureInventory;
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
    rows.push_back(row);
  }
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
    rows[i]->categoryToActivate = category;
  }
}

void MassiveGui::UpdatePositions() {
  using P = MassiveGuiPanel;
  if (!background) return;
  // The menu is laid out in the screen layer's pixels, so it scales with the HUD.
  const engine::Vector2 layout = engine::ScreenElement::ScreenSize();
  const int W = static_cast<int>(layout.x);
  const int H = static_cast<int>(layout.y);
  const int S = FontSizeHelper::fontScale;
  const bool touch = hero && hero->mobileButtonArea;
  // The title starts each pass at the scale's size; FitTitle below shrinks a long one.
  const int titleSize = FontSizeHelper::menuTitleFontSize * S;
  for (engine::ScreenText* t : {titleText.get(), titleTextShadow.get()}) {
    if (t && t->fontSize() != titleSize) t->SetFontSize(titleSize);
  }
  const float crumbH = breadcrumbTrail ? TextHeight(breadcrumbTrail->text) : 0.0f;
  const float titleH = TextHeight(titleText);

  // 1. The window.
  const int widthPixels = std::min(W - kScreenMargin, kWidestWindow * S);
  const int heightPixels = H <= kSmallScreenHeight
                               ? H - kSmallScreenMargin
                               : std::min(H - kScreenMargin, kTallestWindow * S);
  const float width = static_cast<float>(widthPixels);
  float height = static_cast<float>(heightPixels);
  if (touch) height -= kTouchShare * static_cast<float>(H);
  float y = 0.5f * static_cast<float>(H) - 0.5f * height;
  if (touch) y += 0.5f * kTouchShare * static_cast<float>(H);
  const engine::Rect B{0.5f * static_cast<float>(W) - 0.5f * width, y, width, height};
  background->SetPixelInset(B);

  // 2. Its borders and shadows.
  const float tBorderLeft = Width(borderLeft);
  P::Place(borderTop.get(), B.x - tBorderLeft, B.y + B.height, B.width + 2.0f * tBorderLeft, {});
  P::Place(borderRight.get(), B.x + B.width, B.y, {}, B.height);
  P::Place(borderBottom.get(), B.x + B.width, B.y, -B.width, {});
  P::Place(borderLeft.get(), B.x - tBorderLeft, B.y + B.height, {}, -B.height);
  const float tBorderBottom = Height(borderBottom);
  P::Place(innerShadowTop.get(), B.x, B.y + B.height - Height(innerShadowTop), B.width, {});
  P::Place(innerShadowRight.get(), B.x + B.width, B.y + tBorderBottom, {},
           B.height - tBorderBottom);
  P::Place(innerShadowBottom.get(), B.x, B.y + tBorderBottom, B.width, {});
  P::Place(innerShadowLeft.get(), B.x, B.y + tBorderBottom, {}, B.height - tBorderBottom);
  const engine::Rect top = RectOf(borderTop);
  const engine::Rect right = RectOf(borderRight);
  const engine::Rect bottom = RectOf(borderBottom);
  const engine::Rect left = RectOf(borderLeft);
  P::Place(outerShadowTop.get(), top.x, top.y + top.height, top.width, {});
  P::Place(outerShadowRight.get(), right.x + right.width, right.y, {}, right.height + top.height);
  P::Place(outerShadowBottom.get(), bottom.x - std::abs(bottom.width) - tBorderLeft,
           bottom.y - Height(outerShadowBottom), std::abs(bottom.width) + 2.0f * tBorderLeft, {});
  P::Place(outerShadowLeft.get(), left.x - Width(outerShadowLeft), B.y, {},
           std::abs(left.height) + tBorderBottom);
  P::Place(cornerShadowTopRight.get(), top.x + top.width, top.y + top.height, {}, {});
  P::Place(cornerShadowBottomRight.get(), RectOf(cornerShadowTopRight).x,
           bottom.y - Height(cornerShadowBottomRight), {}, {});
  P::Place(cornerShadowBottomLeft.get(), left.x - Width(cornerShadowBottomLeft),
           RectOf(cornerShadowBottomRight).y, {}, {});
  P::Place(cornerShadowTopLeft.get(), RectOf(cornerShadowBottomLeft).x, RectOf(outerShadowTop).y,
           {}, {});

  // 3, 4. The breadcrumb and the title under it.
  const engine::Vector2 crumb{B.x + kPanelMargin, top.y - kCrumbDrop};
  if (breadcrumbTrail && breadcrumbTrail->text) breadcrumbTrail->text->SetPixelOffset(crumb);
  if (breadcrumbTrail && breadcrumbTrail->textShadow) {
    breadcrumbTrail->textShadow->SetPixelOffset(crumb + kTitleShadow);
  }
  engine::Vector2 title{B.x + kTitleX, crumb.y - crumbH - kCrumbDrop + 2.0f};

  // 5 to 8. The two panels.
  engine::Rect Pl{B.x + kPanelMargin, B.y + kPanelMargin, kLeftPanelShare * B.width - kPanelMargin,
                  B.height - 30.0f - titleH - 30.0f - kPanelMargin};
  MassiveGuiPanel* lp = leftPanel.get();
  MassiveGuiPanel* rp = rightPanel.get();
  if (lp && lp->background) {
    lp->background->SetPixelInset(Pl);
    const float tRight = Width(lp->borderRight);
    P::Place(lp->borderTop.get(), Pl.x - tRight, Pl.y + Pl.height, Pl.width + 2.0f * tRight, {});
    P::Place(lp->borderRight.get(), Pl.x + Pl.width, Pl.y, {}, Pl.height);
    P::Place(lp->borderBottom.get(), Pl.x + Pl.width, Pl.y, -Pl.width, {});
    P::Place(lp->borderLeft.get(), Pl.x - Width(lp->borderLeft), Pl.y + Pl.height, {}, -Pl.height);
    const engine::Rect lt = RectOf(lp->borderTop);
    const engine::Rect lr = RectOf(lp->borderRight);
    const engine::Rect lb = RectOf(lp->borderBottom);
    const engine::Rect ll = RectOf(lp->borderLeft);
    P::Place(lp->shadowTop.get(), lt.x, lt.y + lt.height, lt.width, {});
    P::Place(lp->shadowRight.get(), lr.x + lr.width, lr.y, {}, lr.height);
    P::Place(lp->shadowBottom.get(), lb.x - std::abs(lb.width), Pl.y - Height(lp->shadowBottom),
             std::abs(lb.width), {});
    P::Place(lp->shadowLeft.get(), ll.x - Width(lp->shadowLeft), ll.y - std::abs(ll.height), {},
             std::abs(ll.height));
  }
  if (lp && rp && rp->background) {
    engine::Rect Q;
    Q.width = B.width - Pl.width - 75.0f;
    Q.x = right.x - kPanelMargin - Q.width;
    Q.y = Pl.y;
    Q.height = Pl.height;
    rp->background->SetPixelInset(Q);
    P::Place(rp->borderTop.get(), Q.x, RectOf(lp->borderTop).y, Q.width + Width(rp->borderRight),
             {});
    P::Place(rp->borderRight.get(), Q.x + Q.width, RectOf(lp->borderRight).y, {},
             RectOf(lp->borderRight).height);
    P::Place(rp->borderBottom.get(), RectOf(rp->borderRight).x, RectOf(lp->borderBottom).y,
             Width(rp->borderLeft) - RectOf(rp->borderTop).width, {});
    P::Place(rp->borderLeft.get(), Q.x, RectOf(lp->borderLeft).y, {},
             -RectOf(rp->borderRight).height);
    P::Place(rp->shadowTop.get(), RectOf(rp->borderTop).x, RectOf(lp->shadowTop).y,
             RectOf(rp->borderTop).width, {});
    P::Place(rp->shadowRight.get(), RectOf(rp->borderRight).x + Width(rp->borderRight),
             RectOf(lp->borderRight).y, {}, RectOf(rp->borderRight).height);
    P::Place(rp->shadowBottom.get(), RectOf(rp->shadowTop).x, RectOf(lp->shadowBottom).y,
             RectOf(rp->shadowTop).width, {});
    P::Place(rp->shadowLeft.get(), RectOf(rp->borderLeft).x - Width(rp->shadowLeft),
             RectOf(lp->shadowLeft).y, {}, RectOf(lp->shadowLeft).height);
  }

  // 9 to 11. The title and its icon.
  engine::Vector2 icon{Pl.x, title.y - kTitleIconDrop};
  const MassiveGuiCategory* category = currentCategory.get();
  const std::string iconName = category ? category->iconTexture.name : std::string();
  if (category && HasPicture(category->iconTexture) &&
      (iconName == titleTextureInventory.name || iconName == titleTextureWeapons.name)) {
    title.x = B.x + kTitleXWithWideIcon;
  } else if (category && HasPicture(category->iconTexture) &&
             iconName == titleTextureShields.name) {
    icon.x -= kShieldIconShift;
  } else {
    title.x = crumb.x;
  }
  if (category) {
    title.x += static_cast<float>(category->titleTextXOffset);
    icon.x += static_cast<float>(category->titleIconXOffset);
  }
  if (titleText) titleText->SetPixelOffset(title);
  if (titleTextShadow) titleTextShadow->SetPixelOffset(title + kTitleShadow);
  P::Place(titleIcon.get(), icon.x, icon.y, {}, {});

  // 12. The rows.
  if (leftPanel) {
    leftPanel->UpdateItemPositions();
    if (leftPanel->selector) leftPanel->selector->UpdatePosition();
  }

  // 13. The actions line above the right panel.
  const float actionsX = rp ? RectOf(rp->borderRight).x + kActionsX : B.x + B.width;
  const engine::Vector2 at{actionsX, Pl.y + Pl.height + kActionsRise};
  if (actions) actions->SetPixelOffset(at);
  if (actionsShadow) actionsShadow->SetPixelOffset(at + kTitleShadow);
  if (rightPanel) rightPanel->UpdateDetails(hero.get());
  FitTitle();

  // 14.
  if (!background->gameObject()->activeSelf()) background->gameObject()->SetActive(true);
}

void MassiveGui::FitTitle() {
  if (!titleText || !actions) return;
  const float clear = actions->GetScreenRect().xMin() - kTitleClearance;
  int size = titleText->fontSize();
  while (size > kSmallestTitle && titleText->GetScreenRect().xMax() > clear) {
    titleText->SetFontSize(--size);
    if (titleTextShadow) titleTextShadow->SetFontSize(size);
  }
}

void MassiveGui::UpdateActionsText() {
  if (!actions) return;
  Hero* h = hero.get();
  std::string line;
  const MassiveGuiPanelItem* row = currentCategory ? currentCategory->selectedItem.get() : nullptr;
  const bool touch = h && h->mobileButtonArea;
  const bool keyboard = !h || h->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
  if (row && !row->actionText.empty()) {
    std::string key;
    if (!touch && (row == musicPanelItem.get() || row == soundEffectsPanelItem.get())) {
      key = T("MassiveGui_Left") + "/" + T("MassiveGui_Right");
    } else if (!keyboard && h && h->input.confirm) {
      key = h->input.confirm->GetDisplayName(h);
    } else if (touch) {
      key = T("MassiveGui_Confirm");
    } else if (h && h->input.interact) {
      key = h->input.interact->GetDisplayName(h);
    }
    line = "[" + key + "] <color=" + Coin::fontColor + ">" + row->actionText + "</color>\n";
  }
  std::string cancel;
  if (keyboard) {
    cancel = T(touch ? "MassiveGui_Back" : "MassiveGui_Esc");
  } else if (h && h->input.goBack) {
    cancel = h->input.goBack->GetDisplayName(h);
  }
  std::string navigate = "[%UP%/%DOWN%/%CANCEL%] <color=#00deff>%NAVIGATE%</color>";
  navigate = ReplaceAll(navigate, "%UP%", T("MassiveGui_Up"));
  navigate = ReplaceAll(navigate, "%DOWN%", T("MassiveGui_Down"));
  navigate = ReplaceAll(navigate, "%CANCEL%", cancel);
  navigate = ReplaceAll(navigate, "%NAVIGATE%", T("MassiveGui_Navigate"));
  for (int i = 0; i < 9; ++i) navigate += "\u00a0";
  line += navigate;
  actions->SetText(line);
  if (actionsShadow) {
    actionsShadow->SetText(ReplaceAll(ReplaceAll(line, "<color=#00deff>", "<color=#000000>"),
                                      std::string("<color=") + Coin::fontColor + ">",
                                      "<color=#000000>"));
  }
}

void MassiveGui::SetHeight(float screenHeights) {
  engine::Vector3 p = transform()->localPosition();
  p.y = screenHeights;
  transform()->SetLocalPosition(p);
}

void MassiveGui::SlideUp() {
  MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (ui && ui->savedGameLoadedOkay && ui->savedGameLoadedOkay->activeSelf()) {
    ui->savedGameLoadedOkay->SetActive(false);
  }
  if (ui && ui->tutorial && currentCategory && currentCategory == inventoryCat &&
      ui->tutorial->enabled() && ui->tutorial->position == 5) {
    ui->tutorial->inventoryHasBeenShown = true;
  }
  slidingUp = true;
  slidingDown = false;
  SetHeight(-1.0f);
  sshSlide = SmoothStepHelperRealTime::CreateWithDuration(kSlideSeconds);
  gameObject()->SetActive(true);
  Play(slideUpSound);
  if (ui && ui->bigRoomText && ui->bigRoomText->gameObject()->activeSelf() &&
      ui->bigRoomText->isShowing) {
    ui->bigRoomText->Hide();
  }
}

void MassiveGui::SlideDown() {
  CursorManager::LockCursorToWindow(true);
  slidingDown = true;
  slidingUp = false;
  sshSlide = SmoothStepHelperRealTime::CreateWithDuration(kSlideSeconds);
  Play(slideDownSound);
  slideDownFrameNumber = engine::Time::frameCount();
  const GameInfo* info = GameInfo::global.get();
  if (info && info->heroes.size() == 1 && hero && hero->inventory) {
    hero->inventory->UpdateEquipmentText(false);
  }
}

void MassiveGui::SlideDownAndResumeGame() {
  TimeScaleHelper::SetTimeScale(1.0f);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  SlideDown();
}

void MassiveGui::Slide() {
  if (slidingUp) {
    SetHeight(engine::Mathf::SmoothStep(-1.0f, 0.0f, sshSlide.GetPercentage()));
    if (sshSlide.IsDone()) slidingUp = false;
  } else if (slidingDown) {
    SetHeight(engine::Mathf::SmoothStep(0.0f, -1.0f, sshSlide.GetPercentage()));
    if (sshSlide.IsDone()) {
      slidingDown = false;
      if (alert && alert->gameObject()->activeSelf()) alert->gameObject()->SetActive(false);
      gameObject()->SetActive(false);
    }
  }
}

void MassiveGui::Update() {
  Slide();
  if (!gameObject()->activeSelf()) return;
  UpdatePositions();
  const ChallengeManager* challenges = ChallengeManager::Get();
  if (challenges && challenges->transitioningIntoChallenge) return;
  // The controls screen opens over the menu while it slides away: its keys are the screen's.
  const MyUI* theUi = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (theUi && theUi->editControls && theUi->editControls->gameObject()->activeSelf()) return;
  HandleInput();
}

// A hero who falls switches the menu off at once, maybe halfway through a slide; a slide left
// marked as running would keep the menu from ever opening again.
void MassiveGui::OnDisable() {
  slidingUp = false;
  slidingDown = false;
}

void MassiveGui::HandleInput() {
  Hero* h = hero.get();
  MassiveGuiCategory* category = currentCategory.get();
  if (!category) return;
  const MyUI* ui = h && h->ui ? h->ui.get() : nullptr;
  if (ui && ui->devConsole && ui->devConsole->IsOpen()) return;
  using engine::Input;
  namespace key = engine::KeyCode;
  const bool keys = !slidingDown;
  const bool upPressed = (keys && (Input::GetKeyDown('w') || Input::GetKeyDown(key::UpArrow))) ||
                         HeroInput::GetActionDown(MimAction::MoveUp, h) ||
                         HeroInput::GetActionDown(MimAction::PrevItem, h);
  const bool upHeld = (keys && (Input::GetKey('w') || Input::GetKey(key::UpArrow))) ||
                      HeroInput::GetAction(MimAction::MoveUp, h) ||
                      HeroInput::GetAction(MimAction::PrevItem, h);
  const bool downPressed =
      (keys && (Input::GetKeyDown('s') || Input::GetKeyDown(key::DownArrow))) ||
      HeroInput::GetActionDown(MimAction::MoveDown, h) ||
      HeroInput::GetActionDown(MimAction::NextItem, h);
  const bool downHeld = (keys && (Input::GetKey('s') || Input::GetKey(key::DownArrow))) ||
                        HeroInput::GetAction(MimAction::MoveDown, h) ||
                        HeroInput::GetAction(MimAction::NextItem, h);
  const bool left = (keys && (Input::GetKeyDown('a') || Input::GetKeyDown(key::LeftArrow))) ||
                    HeroInput::GetActionDown(MimAction::MoveLeft, h);
  const bool right = (keys && (Input::GetKeyDown('d') || Input::GetKeyDown(key::RightArrow))) ||
                     HeroInput::GetActionDown(MimAction::MoveRight, h);
  const bool keyboard = !h || h->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
  const bool confirm = Input::GetKeyDown(Game::GetReturnKeyCode()) ||
                       (!slidingDown && HeroInput::GetActionDown(MimAction::Confirm, h)) ||
                       (keyboard && HeroInput::GetActionDown(MimAction::Interact, h));

  const float now = engine::Time::realtimeSinceStartup();
  int move = 0;
  if (upPressed) {
    // A press too soon after the last one moves nothing, and Down is not looked at.
    if (keyboard || now >= timeLastPressedKeyDown + keyDownTimeLimit) {
      timeLastPressedKeyDown = now;
      lastTimeMovedUp = now + kFirstRepeat;
      move = -1;
    }
  } else if (upHeld && now >= lastTimeMovedUp + kRepeat) {
    lastTimeMovedUp = now;
    move = -1;
  } else if (downPressed) {
    if (keyboard || now >= timeLastPressedKeyDown + keyDownTimeLimit) {
      timeLastPressedKeyDown = now;
      lastTimeMovedDown = now + kFirstRepeat;
      move = 1;
    }
  } else if (downHeld && now >= lastTimeMovedDown + kRepeat) {
    lastTimeMovedDown = now;
    move = 1;
  }

  const int count = static_cast<int>(category->items.size());
  const int a = category->IndexOf(category->selectedItem.get());
  if (move != 0) {
    if (a < 0) return;
    const int next = (a + move + count) % count;
    if (next == a) return;
    category->SetSelectedItem(category->items[static_cast<size_t>(next)].get());
    if (leftPanel) Play(leftPanel->itemUpDownSound);
  } else if (left || right) {
    StepVolume(category->selectedItem.get(), right ? 1 : -1);
  } else if (confirm && a >= 0) {
    Confirm(category->items[static_cast<size_t>(a)].get());
    if (currentCategory.get() != category) return;
  }
  if (rightPanel) rightPanel->UpdateDetails(h);
}

void MassiveGui::StepVolume(const MassiveGuiPanelItem* row, int step) {
  VolumeManager* volume = VolumeManager::Global.get();
  if (!row || !volume) return;
  if (row == musicPanelItem.get()) {
    step > 0 ? volume->RaiseMusicLevel() : volume->LowerMusicLevel();
  } else if (row == soundEffectsPanelItem.get()) {
    step > 0 ? volume->RaiseSfxLevel() : volume->LowerSfxLevel();
  }
}

void MassiveGui::PlaySelectSound() {
  if (leftPanel) Play(leftPanel->itemSelectSound);
}

void MassiveGui::Confirm(MassiveGuiPanelItem* row) {
  if (!row) return;
  VolumeManager* volume = VolumeManager::Global.get();
  SavedSettings* settings =
      SettingsManager::Global ? &SettingsManager::Global->savedSettings : nullptr;
  switch (row->action) {
    case Action::None:
      // Confirm walks a level up and wraps from full to silent.
      if (volume && (row == musicPanelItem.get() || row == soundEffectsPanelItem.get())) {
        const bool music = row == musicPanelItem.get();
        int32_t& level = music ? volume->musicLevel : volume->sfxLevel;
        // From full it wraps to silent: lowering from 0 keeps 0, applied and stored as any step.
        const bool wrap = level == VolumeManager::kMaxLevel;
        if (wrap) level = 0;
        StepVolume(row, wrap ? -1 : 1);
      } else if (row->categoryToActivate) {
        if (leftPanel) Play(leftPanel->itemSelectSound);
        row->categoryToActivate->SetAsCurrentCategory();
      }
      return;
    case Action::CreateNewGame:
      OnUserSelectedToStartNewSingleplayerGame();
      return;
    case Action::ExitGame:
      Quit();
      return;
    case Action::ReturnToParentMenu:
      if (currentCategory && currentCategory->parentCategory) {
        currentCategory->parentCategory->SetAsCurrentCategory();
      }
      return;
    case Action::CreateNewLocalCoopGame:
    case Action::CreateNewKeyboardCoopGame: {
      if (engine::GameObject* old = engine::GameObject::FindWithTag("KEYBOARD_COOP")) {
        // Gone at once, so the set-up scene cannot find it; a fresh one is made below.
        old->SetTag("Untagged");
        Destroy(old);
      }
      if (row->action == Action::CreateNewKeyboardCoopGame) {
        engine::GameObject* marker = engine::GameObject::Create("KEYBOARD_COOP");
        marker->SetTag("KEYBOARD_COOP");
        engine::Object::DontDestroyOnLoad(marker);
      }
      loadLocalCoopScene = true;
      if (leftPanel) Play(leftPanel->itemSelectSound);
      const GameInfo* game = GameInfo::global.get();
      const MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
      if (game && game->heroes.size() > 1 && !CheatsShown(ui)) {
        GameSaver::DeleteSavedGameFile(static_cast<int>(game->heroes.size()));
      }
      CreateNewGame();
      return;
    }
    case Action::RaiseMusicLevel:
      if (volume) volume->RaiseMusicLevel();
      return;
    case Action::LowerMusicLevel:
      if (volume) volume->LowerMusicLevel();
      return;
    case Action::RaiseSfxLevel:
      if (volume) volume->RaiseSfxLevel();
      return;
    case Action::LowerSfxLevel:
      if (volume) volume->LowerSfxLevel();
      return;
    case Action::SetResolution:
      if (row->useMobileScreenSize) {
        const int w = static_cast<int>(std::nearbyint(row->mobileScreenSize.x));
        const int h = static_cast<int>(std::nearbyint(row->mobileScreenSize.y));
        engine::Log("Setting resolution to " + std::to_string(w) + " x " + std::to_string(h));
        engine::Screen::SetResolution(w, h, true);
        engine::PlayerPrefs::SetInt(PrefKeys::Mobile_ChosenScreenWidth, w);
        engine::PlayerPrefs::SetInt(PrefKeys::Mobile_ChosenScreenHeight, h);
        PlayerPrefsManager::SavePlayerPrefs();
        PlaySelectSound();
      } else {
        engine::Screen::SetResolution(row->resolution.width, row->resolution.height,
                                      engine::Screen::fullScreen());
      }
      return;
    case Action::ToggleFullScreen:
      engine::Screen::SetFullScreen(!engine::Screen::fullScreen());
      return;
    case Action::TogglePunishment:
      TogglePunishment(row);
      PlaySelectSound();
      return;
    case Action::ToggleAutoEquipOnOrOff:
      FlipPref(PrefKeys::AutoEquipBetterLoot.key, PrefKeys::On, PrefKeys::OffMinusOne);
      PlaySelectSound();
      return;
    case Action::SelectAttributeForItemComparison:
      engine::PlayerPrefs::SetInt(PrefKeys::ChosenItemComparisonAttributeType.key,
                                  row->autoEquip_EquipmentAttributeType);
      PlayerPrefsManager::SavePlayerPrefs();
      PlaySelectSound();
      return;
    case Action::ToggleAutomaticControllerInputSelection:
      AutomaticDeviceSelectionManager::SetSettingValue(
          AutomaticDeviceSelectionManager::SettingValue() == PrefKeys::On ? PrefKeys::OffMinusOne
                                                                          : PrefKeys::On);
      PlaySelectSound();
      return;
    case Action::EditControls:
    case Action::EditControlsForKeyboardCoopPlayer: {
      MyUI* theUi = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
      Hero* target = row->action == Action::EditControls ? hero.get() : row->keyboardCoopHero.get();
      if (theUi && theUi->editControls && target) {
        theUi->editControls->ShowControls(target);
        SlideDown();
      }
      return;
    }
    case Action::ReassignController: {
      const GameInfo* info = GameInfo::global.get();
      const int index = row->heroIndexForControllerAssignment;
      Hero* target = info && index >= 0 && static_cast<size_t>(index) < info->heroes.size()
                         ? info->heroes[static_cast<size_t>(index)].get()
                         : hero.get();
      const MyUI* theUi = MyUI::GetUI();
      InputDeviceReassigner* prompt = theUi ? theUi->inputDeviceReassigner.get() : nullptr;
      if (!target || !prompt) return;
      PlaySelectSound();
      SlideDown();
      prompt->Open(target, index >= 0 ? index : HeroIndexOf(target));
      return;
    }
    case Action::ToggleUpDownNavigatesWeaponWheel:
      FlipPref(PrefKeys::UpDownNavigatesWeaponWheel.key, PrefKeys::On, PrefKeys::OffMinusOne);
      PlaySelectSound();
      return;
    case Action::ChangeFontSize: {
      const MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
      if (ui && ui->fontSizeHelper) ui->fontSizeHelper->IncrementFontSize();
      return;
    }
    case Action::SetAntiAliasing:
      engine::QualitySettings::SetAntiAliasing(row->antiAliasingAmount);
      engine::PlayerPrefs::SetInt(PrefKeys::AntiAliasingAmount.key, row->antiAliasingAmount);
      PlayerPrefsManager::SavePlayerPrefs();
      PlaySelectSound();
      return;
    case Action::AllowVibration:
      FlipPref(PrefKeys::HeroAllowVibration(HeroIndexOf(hero.get())).c_str(), PrefKeys::On,
               PrefKeys::Off);
      PlaySelectSound();
      return;
    case Action::InvertDPadXAxis:
    case Action::InvertDPadYAxis:
    case Action::InvertThumbstickXAxis:
    case Action::InvertThumbstickYAxis: {
      Hero* h = hero.get();
      if (!h) return;
      HeroInput& input = h->input;
      bool& flag = row->action == Action::InvertDPadXAxis         ? input.invertDPadXAxis
                   : row->action == Action::InvertDPadYAxis       ? input.invertDPadYAxis
                   : row->action == Action::InvertThumbstickXAxis ? input.invertThumbstickXAxis
                                                                  : input.invertThumbstickYAxis;
      flag = !flag;
      HeroInput::SaveInputToFile(h);
      PlaySelectSound();
      return;
    }
    case Action::ToggleXInput:
      DevHelper::ToggleXInputPlayerPref();
      PlaySelectSound();
      ShowAlert(T(engine::PlayerPrefs::GetInt(PrefKeys::EnableXInput.key) == 1
                      ? "MassiveGui_XInputENABLED"
                      : "MassiveGui_XInputDISABLED") +
                    "\n" + T("MassiveGui_RestartAshcrondelToApply"),
                kAlertColorNormal);
      return;
    case Action::ToggleFpsCounter:
      if (FpsManager::Global) FpsManager::Global->ToggleFpsCounter();
      PlaySelectSound();
      return;
    case Action::SetTargetFps_NegativeOne:
      FpsManager::SetTargetFps(-1);
      PlaySelectSound();
      return;
    case Action::SetTargetFps_Thirty:
      FpsManager::SetTargetFps(30);
      PlaySelectSound();
      return;
    case Action::SetTargetFps_Sixty:
      FpsManager::SetTargetFps(60);
      PlaySelectSound();
      return;
    case Action::ToggleScorchMarks: {
      const char* key = PrefKeys::AllowScorchMarks.key;
      if (engine::PlayerPrefs::HasKey(key)) {
        const bool wasOn = engine::PlayerPrefs::GetInt(key) == 1;
        ShowAlert(T(wasOn ? "MassiveGui_ScorchMarksOFF" : "MassiveGui_ScorchMarksON"),
                  kAlertColorNormal);
        engine::PlayerPrefs::SetInt(key, wasOn ? 0 : 1);
      } else {
        engine::PlayerPrefs::SetInt(key, 1);
      }
      PlayerPrefsManager::SavePlayerPrefs();
      PlaySelectSound();
      return;
    }
    case Action::ToggleAllowBlood:
      if (!settings) return;
      settings->allowBlood = !settings->allowBlood;
      ShowAlert(T(settings->allowBlood ? "MassiveGui_BloodENABLED" : "MassiveGui_BloodDISABLED"),
                kAlertColorNormal);
      SaveSettings();
      PlaySelectSound();
      return;
    case Action::ToggleLockCursorToWindow:
      if (!settings) return;
      settings->lockCursorToWindow = !settings->lockCursorToWindow;
      CursorManager::LockCursorToWindow(settings->lockCursorToWindow);
      SaveSettings();
      PlaySelectSound();
      return;
    case Action::RestartAshcrondel:
      SaveSettings();
      engine::SceneManager::LoadScene("Dungeon-Day14");
      TimeScaleHelper::SetTimeScale(1.0f);
      return;
    case Action::Resume:
      SlideDownAndResumeGame();
      return;
    case Action::Purchase:
      Purchase(row);
      return;
    case Action::Sell:
      Sell(row);
      return;
    case Action::Equip:
      EquipFromRow(row);
      return;
    case Action::SlideDown:
      SlideDown();
      if (currentCategory && !currentCategory->items.empty()) {
        currentCategory->SetSelectedItem(currentCategory->items.front().get());
      }
      return;
    case Action::ShowTutorial: {
      TimeScaleHelper::SetTimeScale(1.0f);
      MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
      if (ui && ui->tutorial) ui->tutorial->BeginTutorial();
      if (currentCategory && !currentCategory->items.empty()) {
        currentCategory->SetSelectedItem(currentCategory->items.front().get());
      }
      SlideDown();
      return;
    }
    case Action::ShowHighScores: {
      MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
      if (ui && ui->highScoresGUI && hero) {
        ui->highScoresGUI->ShowHighScores(hero->kittensSacrificed, hero.get());
      }
      SlideDown();
      return;
    }
    case Action::UseKeyboard:
      UseInputType(LocalCoopSetupInputType::Keyboard);
      return;
    case Action::UseXboxGamepad:
    case Action::UsePlayStationGamepad:
      if (!AControllerIsConnected()) {
        DisplayNoControllerDetectedAlert(hero.get());
        return;
      }
      UseInputType(row->action == Action::UseXboxGamepad ? LocalCoopSetupInputType::Xbox
                                                         : LocalCoopSetupInputType::PlayStation);
      return;
    case Action::ShowSteamLeaderboards: {
      // No store overlay is part of this build, so there is never a Steam manager to open it.
      const MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
      if (!ui || !ui->steamManager) {
        ShowAlert(T("MassiveGui_ErrorNotLoggedIntoSteam"), kAlertColorRed);
      }
      return;
    }
    case Action::StartChallenge:
      StartChallenge(row);
      return;
    case Action::ChangeMobileMovementType:
      ChangeMobileMovementType();
      return;
    case Action::RepositionMobileButtons:
      RepositionMobileButtons();
      return;
    case Action::SetLanguage:
      SetLanguage(row);
      return;
    default:
      if (RunDeveloperAction(row)) return;
      if (static_cast<int>(row->action) > static_cast<int>(Action::Resume)) {
        engine::LogWarning("WARNING: NO CASE SET FOR " + std::string(ToString(row->action)));
      }
      return;
  }
}

void MassiveGui::OnUserSelectedToStartNewSingleplayerGame() {
  if (engine::GameObject* marker = engine::GameObject::FindWithTag("KEYBOARD_COOP")) {
    Destroy(marker);
  }
  if (leftPanel) Play(leftPanel->itemSelectSound);
  if (engine::GameObject* info = engine::GameObject::Find("/NewGameInfo")) Destroy(info);
  const GameInfo* game = GameInfo::global.get();
  const MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (game && game->heroes.size() == 1 && !CheatsShown(ui)) {
    GameSaver::DeleteSavedGameFile(kSingleplayerSaveSlot);
  }
  CreateNewGame();
}

void MassiveGui::CreateNewGame() {
  LevelCreator* creator =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::GetLevelCreator();
  if (!creator || creator->state != LevelCreatorState::Idle) return;
  MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (ui && ui->cameraContainer) ui->cameraContainer->SetEnabled(false);
  TimeScaleHelper::SetTimeScale(1.0f);
  engine::AudioListener::SetPause(false);
  if (engine::GameObject* modifier = engine::GameObject::FindWithTag("LevelModifier")) {
    Destroy(modifier);
  }
  creator->state = LevelCreatorState::CreatingLevel;
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  if (loadLocalCoopScene) {
    Invoke("LoadLocalCoopSetupScene", BigBlackScreenOverlay::duration);
  } else {
    creator->Invoke("LoadNewLevel", BigBlackScreenOverlay::duration);
  }
  PlayerPrefsManager::SavePlayerPrefs();
  if (hero && hero->isAlive) SetEnabled(false);
  if (ChallengeManager* challenges = ChallengeManager::Get()) Destroy(challenges->gameObject());
}

void MassiveGui::Quit() {
  if (leftPanel) Play(leftPanel->itemSelectSound);
  MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (ui && ui->cameraContainer) ui->cameraContainer->SetEnabled(false);
  engine::Time::SetTimeScale(1.0f);
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  Invoke("ExecuteQuit", BigBlackScreenOverlay::duration + kQuitAfterFade);
  SetEnabled(false);
}

void MassiveGui::ExecuteQuit() {
  engine::Log("Quitting Ashcrondel.");
  engine::Application::Quit();
}

void MassiveGui::LoadLocalCoopSetupScene() {
  if (engine::Engine::Current()->scenes().RequestLoad("LocalCoopSetup")) return;
  // Without the co-op set-up in this build the new game starts as it stands, rather than
  // leaving the player on a black screen.
  engine::Log("No scene LocalCoopSetup in this build: loading the game scene.");
  if (LevelCreator* creator = LevelCreator::GetLevelCreator()) creator->LoadNewLevel();
}

const engine::MethodTable& MassiveGui::Methods() const {
  static const engine::MethodTable table{
      engine::Method("ExecuteQuit", &MassiveGui::ExecuteQuit),
      engine::Method("LoadLocalCoopSetupScene", &MassiveGui::LoadLocalCoopSetupScene)};
  return table;
}

void MassiveGui::DumpFields(engine::Fields& f) const {
  f.Add("currentCategory", currentCategory ? currentCategory->categoryName : std::string());
  f.Add("slidingUp", slidingUp);
  f.Add("slidingDown", slidingDown);
  f.Add("height", transform()->localPosition().y);
  f.Add("breadcrumb",
        breadcrumbTrail && breadcrumbTrail->text ? breadcrumbTrail->text->text() : std::string());
  f.Add("actions", actions ? actions->text() : std::string());
  if (background) {
    const engine::Rect r = background->pixelInset();
    f.Add("window", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                     static_cast<int>(r.width), static_cast<int>(r.height)});
  }
}

void MassiveGui::UpdateWeaponItems() {
  if (!weaponsCat || !hero || !hero->inventory) return;
  weaponsCat->DestroyPanelItems();
  for (const engine::Ref<InventoryItem>& item : hero->inventory->items) {
    if (!item || !item->GetComponent<Weapon2>() || item->gameObject()->CompareTag("FlagBanner")) {
      continue;
    }
    CreatePanelItemForEquippableObject(item->gameObject(), weaponsCat.get(), hero.get());
  }
  if (weaponsPanelItem) weaponsPanelItem->SetText(T("MassiveGui_Weapons_Dots"), kWhiteHex);
}

void MassiveGui::UpdatePotionItems() {
  if (!potionsCat || !hero || !hero->inventory) return;
  potionsCat->DestroyPanelItems();
  for (const engine::Ref<InventoryItem>& item : hero->inventory->items) {
    if (item && item->GetComponent<Consumable>()) {
      CreatePanelItemForEquippableObject(item->gameObject(), potionsCat.get(), hero.get());
    }
  }
}

template <class List>
void RebuildEquipmentList(MassiveGui& menu, MassiveGuiCategory* category, const List& list,
                          MassiveGuiPanelItem* opener, const char* openerLabel) {
  if (!category) return;
  category->DestroyPanelItems();
  for (const auto& piece : list) {
    if (piece)
      menu.CreatePanelItemForEquippableObject(piece->gameObject(), category, menu.hero.get());
  }
  if (opener) opener->SetText(LanguageManager::GetString(openerLabel), kWhiteHex);
}

void MassiveGui::UpdateOutfitItems() {
  if (hero && hero->em) {
    RebuildEquipmentList(*this, outfitCat.get(), hero->em->outfits, outfitsPanelItem.get(),
                         "MassiveGui_Outfits_Dots");
  }
}

void MassiveGui::UpdateShieldItems() {
  if (hero && hero->em) {
    RebuildEquipmentList(*this, shieldsCat.get(), hero->em->shields, shieldsPanelItem.get(),
                         "MassiveGui_Shields_Dots");
  }
}

void MassiveGui::UpdateHeadgearItems() {
  if (hero && hero->em) {
    RebuildEquipmentList(*this, headgearCat.get(), hero->em->hats, headgearPanelItem.get(),
                         "MassiveGui_Headgear_Dots");
  }
}

void MassiveGui::CreateChallengeItems() {
  ChallengeManager* manager = ChallengeManager::Get();
  if (!manager || !challengesCat || !leftPanel) return;
  challengesCat->DestroyPanelItems();
  for (const Challenge& challenge : manager->challenges) {
    MassiveGuiPanelItem* row = leftPanel->CreateItem(challenge.title, challenge.titleHexColor,
                                                     GetChallengeDetailText(challenge), nullptr,
                                                     challengesCat.get(), nullptr);
    row->action = MassiveGuiPanelItemAction::StartChallenge;
    row->challenge = challenge;
    row->actionText = LanguageManager::GetString("MassiveGui_StartChallenge");
    row->mobileActionText = LanguageManager::GetString("MassiveGui_StartChallenge_Caps");
  }
  manager->UpdateBreadcrumbs(hero.get());
}

std::string MassiveGui::GetChallengeDetailText(const Challenge& challenge) {
  auto text = [](const char* id) {
    return ReplaceAll(LanguageManager::GetString(id), "%CHALLENGE%", StringManager::Challenge());
  };
  std::string completed;
  if (challenge.timeAchieved >= kCompletedAfter) {
    const engine::DateTime date =
        engine::WallClock::FromUnix(static_cast<int64_t>(challenge.timeAchieved));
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

MassiveGuiPanelItem* MassiveGui::CreatePanelItemForEquippableObject(engine::GameObject* object,
                                                                    MassiveGuiCategory* category,
                                                                    Hero* owner) {
  if (!object || !leftPanel) return nullptr;
  const auto* attributes = object->GetComponent<EquipmentAttributes>();
  const auto* potion = object->GetComponent<Consumable>();
  std::string name;
  std::string detail;
  if (attributes) {
    name = attributes->GetFinalName();
    detail = attributes->detailedDescription;
  } else if (potion) {
    name = T(potion->stringIDForName.c_str());
    detail = potion->GetDescriptionForRightPanel();
  } else {
    name = ItemNameOf(*object);
    detail = "x_x";
  }
  Action action = Action::Equip;
  std::string actionText = T("MassiveGui_Equip");
  std::string mobileActionText = actionText;

  MassiveGuiCategory* root = category ? category->GetRootCategory() : nullptr;
  Merchant* merchant = root ? root->merchant.get() : nullptr;
  if (merchant &&
      (category == merchant->merchantItemsCat.get() || category == merchant->heroItemsCat.get())) {
    auto* value = object->GetComponent<MerchantValue>();
    if (!value) value = object->AddComponent<MerchantValue>();
    if (category == merchant->merchantItemsCat.get()) {
      value->coins = Merchant::GetPurchasePriceOfObject(object, merchant->type);
      const int price = value->coins + GetExtraCoinCostWhenBuyingSomething(attributes);
      actionText = CoinText("MassiveGui_PurchaseForXCoins_Caps", price);
      mobileActionText = T("MassiveGui_Purchase");
      action = Action::Purchase;
    } else {
      value->coins = Merchant::GetPurchasePriceOfObject(object, MerchantType::Home);
      actionText = CoinText(potion ? "MassiveGui_SellOneForXCoins" : "MassiveGui_SellForXCoins",
                            ShownSellPrice(value->coins));
      mobileActionText = T(potion ? "MassiveGui_SellOne" : "MassiveGui_Sell");
      action = Action::Sell;
    }
    detail += std::string("<size=9>\n\u00a0\n</size><color=") + Coin::fontColor + ">" + actionText +
              "</color>";
  }

  const auto* item = object->GetComponent<InventoryItem>();
  const auto* names = object->GetComponent<RarityNames>();
  const std::string* flavourId = nullptr;
  if (item && !item->flavourString.empty()) {
    flavourId = &item->flavourStringID;
  } else if (names && !names->flavourString.empty()) {
    flavourId = &names->flavourStringID;
  }
  if (flavourId) {
    detail += "<size=15>\n\u00a0\n<color=" + flavourStringColor + ">" + T(flavourId->c_str()) +
              "</color></size>";
  }

  MassiveGuiPanelItem* row = leftPanel->CreateItem(
      name,
      attributes ? EquipmentAttributes::GetRarityHexColorFromInt(attributes->rarity)
                 : std::string(kWhiteHex),
      detail, object, category, owner);
  if (!row) return nullptr;
  row->action = action;
  row->actionText = actionText;
  row->mobileActionText = mobileActionText;
  row->descriptionLineSpacing = kItemDetailLineSpacing;
  row->ResizeForEquipment();
  return row;
}

int MassiveGui::GetExtraCoinCostWhenBuyingSomething(const EquipmentAttributes* attributes) {
  if (!attributes) return 0;
  const int index = attributes->rarity - kFirstRarityWithSurcharge;
  if (index < 0 || index >= static_cast<int>(std::size(kRaritySurcharges))) return 0;
  return kRaritySurcharges[index];
}

void MassiveGui::ShowAlert(const std::string& text, const std::string& hexColor) {
  alertText = text;
  alertColor = hexColor;
  if (alert) {
    alert->ShowAlert(text, hexColor == kAlertColorRed ? AlertColor::Red : AlertColor::Green,
                     hero.get());
  }
}

bool MassiveGui::AControllerIsConnected() const {
  const std::vector<std::string> pads = engine::Input::GetJoystickNames();
  const bool connected =
      std::any_of(pads.begin(), pads.end(), [](const std::string& name) { return !name.empty(); });
  engine::Log(std::string("A controller is connected: ") + (connected ? "True" : "False"));
  return connected;
}

void MassiveGui::DisplayNoControllerDetectedAlert(Hero* forHero) {
  alertText = T("MassiveGui_NoControllerConnected");
  alertColor = kAlertColorRed;
  if (alert) alert->ShowAlert(alertText, AlertColor::Red, forHero);
}

void MassiveGui::Purchase(MassiveGuiPanelItem* row) {
  engine::GameObject* ware = row->correspondingGameObject.get();
  Hero* h = hero.get();
  if (!ware || !h) return;
  const Punishments* punishments = Punisher::RunPunishmentsOf(h);
  if (punishments && punishments->NoAntiStunPotions() && ware->CompareTag("AntiStunPotion")) {
    ShowAlert(T("MassiveGui_NoAntiStunPotionsAllowed"), kAlertColorRed);
    return;
  }
  if (punishments && punishments->NoHealingPotions() && ware->CompareTag("HealthPotion")) {
    ShowAlert(T("MassiveGui_NoHealingPotionsAllowed"), kAlertColorRed);
    return;
  }
  const auto* value = ware->GetComponent<MerchantValue>();
  const int cost = (value ? value->coins : 0) +
                   GetExtraCoinCostWhenBuyingSomething(ware->GetComponent<EquipmentAttributes>());
  if (h->coins < cost) {
    ShowAlert(T("MassiveGui_InsufficientFunds"), kAlertColorRed);
    return;
  }
  h->SpendCoins(cost);
  if (h->stats) ++h->stats->itemsPurchased;
  HeroCollectablesText::UpdateCoinText(h);
  Play(h->coinSound);
  const bool potion = ware->GetComponent<Consumable>() != nullptr;
  if (auto* weapon = ware->GetComponent<Weapon2>(); weapon && h->inventory) {
    h->inventory->AddItemToInventory(weapon);
    h->inventory->Equip(ware, true);
  } else if (auto* shield = ware->GetComponent<Shield>()) {
    shield->Equip(h);
  } else if (auto* garment = ware->GetComponent<Garment>()) {
    garment->Equip(h);
  } else if (potion && h->inventory) {
    // The merchant's stack stays for sale; the hero carries a copy.
    engine::GameObject* copy = engine::Instantiate(ware);
    if (auto* bought = copy->GetComponent<Consumable>()) h->inventory->AddItemToInventory(bought);
  }
  MassiveGuiCategory* page = currentCategory.get();
  if (!potion && page) page->DestroySelectedItem();
  MassiveGuiCategory* root = page ? page->GetRootCategory() : nullptr;
  if (Merchant* merchant = root ? root->merchant.get() : nullptr) {
    if (!potion) {
      auto& wares = merchant->itemsForSale;
      wares.erase(std::remove(wares.begin(), wares.end(), engine::Ref<engine::GameObject>(ware)),
                  wares.end());
    }
    merchant->CreateHeroItemsCatAndPanelItems();
  }
  RefreshItemLists();
  ShowAlert(T("MassiveGui_PurchaseComplete"), kAlertColorNormal);
}

void MassiveGui::PayForSale(int homePrice) {
  // The sale and each hero's share round to the nearest coin, halves to the even neighbour.
  const double paid =
      std::nearbyint(static_cast<double>(homePrice) * static_cast<double>(MerchantSellReduction));
  std::vector<Hero*> heroes;
  if (const GameInfo* info = GameInfo::global.get()) {
    for (const engine::Ref<Hero>& each : info->heroes) {
      if (each) heroes.push_back(each.get());
    }
  }
  if (heroes.empty() && hero) heroes.push_back(hero.get());
  if (heroes.empty()) return;
  const int share = static_cast<int>(std::nearbyint(paid / static_cast<double>(heroes.size())));
  for (Hero* each : heroes) each->GiveCoins(share);
}

void MassiveGui::Sell(MassiveGuiPanelItem* row) {
  engine::GameObject* item = row->correspondingGameObject.get();
  Hero* h = hero.get();
  if (!item || !h) return;
  const EquipmentManager* em = h->em.get();
  Inventory* inventory = h->inventory.get();
  if (item->GetComponent<Weapon2>() && inventory &&
      std::count_if(inventory->items.begin(), inventory->items.end(),
                    [](const engine::Ref<InventoryItem>& each) {
                      return each && each->GetComponent<Weapon2>();
                    }) == 1) {
    ShowAlert(T("MassiveGui_CantSellYourOnlyWeapon"), kAlertColorRed);
    return;
  }
  if (item->GetComponent<Shield>() && em && em->shields.size() == 1) {
    ShowAlert(T("MassiveGui_CantSellYourOnlyShield"), kAlertColorRed);
    return;
  }
  if (item->GetComponent<Outfit>() && em && em->outfits.size() == 1) {
    ShowAlert(T("MassiveGui_CantSellYourOnlyOutfit"), kAlertColorRed);
    return;
  }

  PayForSale(Merchant::GetPurchasePriceOfObject(item, MerchantType::Home));
  if (h->stats) ++h->stats->itemsSold;
  HeroCollectablesText::UpdateCoinText(h);
  Play(h->coinSound);

  if (auto* potion = item->GetComponent<Consumable>()) {
    potion->quantity -= 1;
    if (potion->quantity > 0) {
      const auto* value = item->GetComponent<MerchantValue>();
      row->detailText =
          potion->GetDescriptionForRightPanel() + "\n\n<color=" + Coin::fontColor + ">" +
          CoinText("MassiveGui_SellOneForXCoins", ShownSellPrice(value ? value->coins : 0)) +
          "</color>";
      if (rightPanel) rightPanel->UpdateDetails(h);
      RefreshItemLists();
      ShowAlert(T("MassiveGui_TransactionComplete"), kAlertColorNormal);
      return;
    }
    if (inventory) inventory->RemoveItem(item);
  }
  if (auto* weapon = item->GetComponent<Weapon2>()) RemoveSoldWeapon(weapon);
  RemoveSoldGear(item);

  if (currentCategory) currentCategory->DestroySelectedItem();
  if (auto* sold = item->GetComponent<InventoryItem>(); sold && inventory) {
    inventory->RemoveItem(item);
    if (inventory->equippedItem.get() == sold && !inventory->items.empty() &&
        inventory->items.front()) {
      inventory->Equip(inventory->items.front()->gameObject(), true);
    }
    const MyUI* ui = h->ui ? h->ui.get() : nullptr;
    if (ui && ui->weaponWheel) ui->weaponWheel->RemoveInventoryItemFromWheel(sold);
  }
  Destroy(item);
  RefreshItemLists();
  ShowAlert(T("MassiveGui_TransactionComplete"), kAlertColorNormal);
}

void MassiveGui::RemoveSoldWeapon(InventoryItem* weapon) {
  Hero* h = hero.get();
  Inventory* inventory = h ? h->inventory.get() : nullptr;
  if (!inventory) return;
  const MyUI* ui = h->ui ? h->ui.get() : MyUI::GetUI();
  WeaponWheel* wheel = ui ? ui->weaponWheel.get() : nullptr;
  const GameInfo* info = GameInfo::global.get();
  const bool refill = wheel && info && info->heroes.size() == 1 && Hero::AutoEquipBetterLoot();

  // With auto-equip the wheel keeps one weapon of each kind, the best; note where this one sat.
  WeaponWheelSlot* soldSlot = nullptr;
  int slotsOfKind = 0;
  if (refill) {
    for (const engine::Ref<WeaponWheelSlot>& slot : wheel->slots) {
      const InventoryItem* held = slot ? slot->correspondingInventoryItem.get() : nullptr;
      if (!held) continue;
      if (held == weapon) soldSlot = slot.get();
      if (held->CompareTag(weapon->tag())) ++slotsOfKind;
    }
  }
  auto& items = inventory->items;
  std::erase_if(items,
                [weapon](const engine::Ref<InventoryItem>& each) { return each.get() == weapon; });
  if (!soldSlot || slotsOfKind != 1) return;

  InventoryItem* pick = nullptr;
  int indicator = 0;
  int highest = 0;
  for (const engine::Ref<InventoryItem>& each : items) {
    if (!each || !each->CompareTag(weapon->tag())) continue;
    if (!pick) {
      pick = each.get();
      continue;
    }
    indicator = HeroEquipmentText::GetBetterOrWorseIndicatorValue(
        indicator, pick->GetComponent<EquipmentAttributes>(),
        each->GetComponent<EquipmentAttributes>(), highest);
    if (indicator == 1) pick = each.get();
  }
  if (pick) wheel->AddInventoryItemToWheel(pick, soldSlot);
}

void MassiveGui::RemoveSoldGear(engine::GameObject* item) {
  Hero* h = hero.get();
  EquipmentManager* em = h ? h->em.get() : nullptr;
  if (!em) return;
  auto drop = [](auto& list, const auto* piece) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [piece](const auto& each) { return each.get() == piece; }),
               list.end());
  };
  if (auto* outfit = item->GetComponent<Outfit>()) {
    drop(em->outfits, outfit);
    if (h->outfit.get() == outfit && !em->outfits.empty() && em->outfits.front()) {
      em->outfits.front()->Equip(h);
    }
  } else if (auto* shield = item->GetComponent<Shield>()) {
    drop(em->shields, shield);
    if (h->shield.get() == shield && !em->shields.empty() && em->shields.front()) {
      em->shields.front()->Equip(h);
    }
  } else if (auto* hat = item->GetComponent<Hat>()) {
    drop(em->hats, hat);
    if (!em->hats.empty() && em->hats.front()) em->hats.front()->Equip(h);
  }
}

void MassiveGui::RefreshItemLists() {
  UpdateWeaponItems();
  UpdatePotionItems();
  UpdateShieldItems();
  UpdateOutfitItems();
  UpdateHeadgearItems();
}

void MassiveGui::EquipFromRow(const MassiveGuiPanelItem* row) {
  engine::GameObject* item = row->correspondingGameObject.get();
  Hero* h = hero.get();
  if (!item || !h) return;
  const char* message = "MassiveGui_ItemEquipped";
  if (auto* outfit = item->GetComponent<Outfit>()) {
    outfit->Equip(h);
    message = "MassiveGui_OutfitEquipped";
  } else if (auto* shield = item->GetComponent<Shield>()) {
    shield->Equip(h);
    message = "MassiveGui_ShieldEquipped";
  } else if (auto* hat = item->GetComponent<Hat>()) {
    hat->Equip(h);
    message = "MassiveGui_HeadgearEquipped";
  } else if (h->inventory) {
    h->inventory->Equip(item, true);
  }
  ShowAlert(T(message), kAlertColorNormal);
  if (const auto* names = item->GetComponent<RarityNames>()) Play(names->equipSound);
}

void MassiveGui::UseInputType(LocalCoopSetupInputType type) {
  Hero* h = hero.get();
  GameInfo* info = h && h->ui && h->ui->gameInfo ? h->ui->gameInfo.get() : GameInfo::global.get();
  if (!h || !info || h->player.number < 1) return;
  const size_t index = static_cast<size_t>(h->player.number - 1);
  if (type == LocalCoopSetupInputType::Keyboard && info->heroes.size() == 1 &&
      h->GetPlayerInputType() != LocalCoopSetupInputType::Keyboard) {
    AutomaticDeviceSelectionManager::SetSettingValue(PrefKeys::OffMinusOne);
  }
  if (info->playerInputTypes.size() <= index) {
    info->playerInputTypes.resize(index + 1, LocalCoopSetupInputType::Keyboard);
  }
  info->playerInputTypes[index] = type;
  PlaySelectSound();
  if (h->interactionText) h->interactionText->UpdateButtonMaterial(h);
  HeroInput::SaveInputToFile(h);
}

void MassiveGui::SetLanguage(const MassiveGuiPanelItem* row) {
  LanguageManager* languages = LanguageManager::Global.get();
  SettingsManager* settings = SettingsManager::Global.get();
  if (!languages || !settings) return;
  // Only the translations shipped with this build can be switched to; the others stay listed
  // so that a player sees what is coming, and say so when chosen.
  if (!languages->HasLanguageFile(row->languageToUse)) {
    ShowAlert(ReplaceAll(kLanguageNotShipped, "%LANGUAGE%", row->textOrig), kAlertColorRed);
    return;
  }
  settings->savedSettings.language = row->languageToUse;
  languages->LoadLanguageIntoDictionary(row->languageToUse, false);
  settings->SaveSettings();
  if (ChallengeManager* challenges = ChallengeManager::Get()) challenges->ReapplyLanguageStrings();
  TimeScaleHelper::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene("Dungeon-Day14");
}

void MassiveGui::ChangeMobileMovementType() {
  SettingsManager* settings = SettingsManager::Global.get();
  if (!settings) return;
  MobileMovementTouchType& type = settings->savedSettings.mobileMovementTouchType;
  if (type == MobileMovementTouchType::Static) {
    PlaySelectSound();
    ShowAlert(T("MassiveGui_SliderMovementEnabled_Caps"), kAlertColorNormal);
    type = MobileMovementTouchType::Slider;
  } else if (type == MobileMovementTouchType::Slider) {
    PlaySelectSound();
    ShowAlert(T("MassiveGui_StaticMovementEnabled_Caps"), kAlertColorNormal);
    type = MobileMovementTouchType::Static;
  }
  settings->SaveSettings();
  if (MobileMovementArea::Global) MobileMovementArea::Global->OnMovementTypeChanged();
}

void MassiveGui::RepositionMobileButtons() {
  Hero* h = hero.get();
  // The editor arranges the touch controls, so touch play starts if it was not on.
  if (MobileInputTypeHandler* handler = MobileInputTypeHandler::Find()) {
    handler->ActivateTouchScreen();
  }
  MobileButtonArea* area = h ? h->mobileButtonArea.get() : nullptr;
  if (area && area->mobileButtonPositionEditor) {
    area->mobileButtonPositionEditor->gameObject()->SetActive(true);
  }
  PlaySelectSound();
  SlideDown();
}

void MassiveGui::StartChallenge(const MassiveGuiPanelItem* row) {
  ChallengeManager* challenges = ChallengeManager::Get();
  if (!challenges) return;
  challenges->transitioningIntoChallenge = true;
  engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
  marker->SetTag("QUICK_RESTART");
  engine::Object::DontDestroyOnLoad(marker);
  marker->AddComponent<QuickRestart>()->kittensToKill = 0;
  challenges->SetCurrentChallenge(row->challenge);
  PlaySelectSound();
  MyUI* ui = hero && hero->ui ? hero->ui.get() : MyUI::GetUI();
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  LevelCreator* creator =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::GetLevelCreator();
  if (creator) creator->Invoke("LoadNewLevel", BigBlackScreenOverlay::duration);
}

bool MassiveGui::RunDeveloperAction(const MassiveGuiPanelItem* row) {
  DevConsole* console = DevConsole::Global.get();
  if (!console) return false;
  std::string alertLine;
  switch (row->action) {
    case Action::SkipRoom:
      console->SkipRoom();
      alertLine = "Ready to skip";
      break;
    case Action::ForceItemRarity3:
    case Action::ForceItemRarity4:
    case Action::ForceItemRarity5:
    case Action::ForceItemRarity6:
    case Action::ForceItemRarity7: {
      const int rarity = row->action == Action::ForceItemRarity3   ? 3
                         : row->action == Action::ForceItemRarity4 ? 4
                         : row->action == Action::ForceItemRarity5 ? 5
                         : row->action == Action::ForceItemRarity6 ? 6
                                                                   : 7;
      console->forceItemRarity = rarity;
      alertLine = "Item rarity set to " + std::to_string(rarity);
      break;
    }
    case Action::SetRoomKidnapping:
      console->SetRoomKidnapping(hero.get());
      alertLine = "Set Room Kidnapping";
      break;
    case Action::SetRoomHydra:
      console->SetRoomHydra();
      alertLine = "Set Room Hydra";
      break;
    case Action::SetRoomDidor:
      console->SetRoomDidor();
      alertLine = "Set Room Didor";
      break;
    case Action::GiveAllWeapons:
      console->GiveAllWeapons();
      alertLine = "Give All Weapons";
      break;
    case Action::SpawnChestWithHeadgear:
      console->SpawnChestWithHeadgear();
      alertLine = "Spawn Chest With Headgear";
      break;
    case Action::SpawnChestWithOutfit:
      console->SpawnChestWithOutfit();
      alertLine = "Spawn Chest With Outfit";
      break;
    case Action::SpawnChestWithShield:
      console->SpawnChestWithShield();
      alertLine = "Spawn Chest With Shield";
      break;
    case Action::SpawnChestWithAxe:
      console->SpawnChestWithAxe();
      alertLine = "Spawn Chest With Axe";
      break;
    case Action::SpawnChestWithClub:
      console->SpawnChestWithClub();
      alertLine = "Spawn Chest With Club";
      break;
    case Action::SetRoomCTF:
      console->SetRoomCTF();
      alertLine = "Set Room CTF";
      break;
    case Action::MaxSouls:
      console->MaxSouls();
      alertLine = "Max Souls";
      break;
    case Action::SetRoomZaeries:
      console->SetRoomZaeries();
      alertLine = "Set Room Zaeries";
      break;
    case Action::MaxHealthUp:
      console->MaxHealthUp();
      alertLine = "Max Health Up";
      break;
    case Action::SetMonsterDensity:
      console->monstersToSpawn = row->setMonsterDensity;
      alertLine = "Monster Density: " + std::to_string(row->setMonsterDensity);
      break;
    default:
      return false;
  }
  ShowAlert(alertLine, kAlertColorNormal);
  return true;
}

void MassiveGui::TogglePunishment(MassiveGuiPanelItem* item) {
  Punishment* entry = item ? item->punishment() : nullptr;
  Punisher* punisher = entry ? item->punisher.get() : nullptr;
  if (!entry || !punisher) return;
  entry->isEnabled = !entry->isEnabled;
  item->textOrig = Punisher::RowName(*entry);
  item->textColor = entry->isEnabled ? kWhiteHex : punisher->deactivatedColor;
  punisher->UpdatePunishmentItems();
  if (MassiveGuiCategory* category = punisher->punishmentsCat.get()) {
    const int at = category->IndexOf(item);
    if (at >= 0) category->SetSelectedItem(category->items[static_cast<size_t>(at)].get());
  }
  ShowAlert(LanguageManager::GetString(entry->isEnabled ? "MassiveGui_PunishmentACTIVATED"
                                                        : "MassiveGui_PunishmentDEACTIVATED"),
            kAlertColorNormal);
  punisher->UpdateBreadcrumb();
  if (punisher->punishmentsCat) punisher->punishmentsCat->SetAsCurrentCategory();
  punisher->finalPunishments.TogglePunishment(*entry);
}

}  // namespace game
