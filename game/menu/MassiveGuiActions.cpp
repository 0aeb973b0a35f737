/*
 * Turns a confirmed menu row into its effect. FindRowAction looks the row's action up in a fixed
 * table whose entries act directly or hand over to a method here, while RunDeveloperAction keeps
 * tables of its own for console operations. Paths that leave the game share one pattern: show the
 * black overlay, then have Invoke call the load or the quit by name once the fade has run. Co-op
 * and challenge starts also leave tagged marker objects that outlive the scene change. Most of the
 * managers reached from here may be absent, so they are tested for null before use.
 */
#include "game/menu/MassiveGui.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/Tutorial.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/FpsManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/FontSizeHelper.h"
#include "game/hud/HeroUI.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/input/AutomaticDeviceSelectionManager.h"
#include "game/input/EditControls.h"
#include "game/input/HeroInput.h"
#include "game/input/InputDeviceReassigner.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileButtonPositionEditor.h"
#include "game/input/MobileInputTypeHandler.h"
#include "game/items/Outfit.h"
#include "game/items/Shield.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiCommon.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/Punisher.h"
#include "game/progression/QuickRestart.h"
#include "game/savedrun/GameSaver.h"

namespace game {
namespace {

using namespace massive_gui;
using Action = MassiveGuiPanelItemAction;

// Quitting waits this much after the fade to black.
constexpr float kQuitAfterFade = 0.1f;

// A new game wipes only the one-player run.
constexpr int kSingleplayerSaveSlot = 1;

// Without a settings manager this does nothing, so a caller may go on to load a scene either way.
void SaveSettings() {
  if (SettingsManager::Global) SettingsManager::Global->SaveSettings();
}

// Both new-game paths ask this before deleting a saved run: when it is true, the save file stays.
bool CheatsShown(const MyUI* ui) {
  return DevConsole::CheatsUsed(ui);
}

// What a language row says when its translation is not part of this build.
constexpr const char* kLanguageNotShipped = "%LANGUAGE% is not included in this build yet.";

}  // namespace

// Returns null for an action that has no line in the table, so the caller has to test the result.
// The table is static, which keeps the returned pointer valid after the call. Its lambdas capture
// nothing, as they must to convert to plain function pointers, and receive the menu and the row as
// arguments instead.
const MassiveGui::RowAction* MassiveGui::FindRowAction(MassiveGuiPanelItemAction action) {
  // What confirming each row that is neither a settings row nor a developer row does. A new
  // kind of row adds its action and one line here.
  static const RowAction kRowActions[] = {
      {Action::None,
       [](MassiveGui& m, MassiveGuiPanelItem& row) {
         // Rows without an action of their own come in two kinds. The two volume rows are told
         // apart by their address, not by a flag on the row; any other row opens the page it
         // points to, and one without a page does nothing.
         VolumeManager* volume = VolumeManager::Global.get();
         // Confirm walks a level up and wraps from full to silent.
         if (volume && (&row == m.musicPanelItem.get() || &row == m.soundEffectsPanelItem.get())) {
           const bool music = &row == m.musicPanelItem.get();
           // A reference, so that the wrap below writes into the manager's own level before
           // StepVolume works on it.
           int32_t& level = music ? volume->musicLevel : volume->sfxLevel;
           // From full it wraps to silent: lowering from 0 keeps 0, applied and stored as any
           // step.
           const bool wrap = level == VolumeManager::kMaxLevel;
           if (wrap) level = 0;
           m.StepVolume(&row, wrap ? -1 : 1);
         } else if (row.categoryToActivate) {
           m.PlaySelectSound();
           row.categoryToActivate->SetAsCurrentCategory();
         }
       }},
      {Action::CreateNewGame,
       [](MassiveGui& m, MassiveGuiPanelItem&) { m.OnUserSelectedToStartNewSingleplayerGame(); }},
      {Action::ExitGame, [](MassiveGui& m, MassiveGuiPanelItem&) { m.Quit(); }},
      {Action::ReturnToParentMenu,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         // A page without a parent is the top of its tree; there the row has no effect.
         if (m.currentCategory && m.currentCategory->parentCategory) {
           m.currentCategory->parentCategory->SetAsCurrentCategory();
         }
       }},
      {Action::CreateNewLocalCoopGame,
       [](MassiveGui& m, MassiveGuiPanelItem&) { m.StartCoopGame(false); }},
      {Action::CreateNewKeyboardCoopGame,
       [](MassiveGui& m, MassiveGuiPanelItem&) { m.StartCoopGame(true); }},
      {Action::RaiseMusicLevel,
       [](MassiveGui&, MassiveGuiPanelItem&) {
         if (VolumeManager::Global) VolumeManager::Global->RaiseMusicLevel();
       }},
      {Action::LowerMusicLevel,
       [](MassiveGui&, MassiveGuiPanelItem&) {
         if (VolumeManager::Global) VolumeManager::Global->LowerMusicLevel();
       }},
      {Action::RaiseSfxLevel,
       [](MassiveGui&, MassiveGuiPanelItem&) {
         if (VolumeManager::Global) VolumeManager::Global->RaiseSfxLevel();
       }},
      {Action::LowerSfxLevel,
       [](MassiveGui&, MassiveGuiPanelItem&) {
         if (VolumeManager::Global) VolumeManager::Global->LowerSfxLevel();
       }},
      {Action::SetResolution,
       [](MassiveGui& m, MassiveGuiPanelItem& row) { m.SetResolution(row); }},
      {Action::ToggleFullScreen,
       [](MassiveGui&, MassiveGuiPanelItem&) {
         engine::Screen::SetFullScreen(!engine::Screen::fullScreen());
       }},
      {Action::TogglePunishment,
       [](MassiveGui& m, MassiveGuiPanelItem& row) {
         m.TogglePunishment(&row);
         m.PlaySelectSound();
       }},
      {Action::EditControls,
       [](MassiveGui& m, MassiveGuiPanelItem&) { m.EditControlsOf(m.hero.get()); }},
      {Action::EditControlsForKeyboardCoopPlayer,
       [](MassiveGui& m, MassiveGuiPanelItem& row) {
         // The row may carry no hero; EditControlsOf ignores a null target and leaves the menu
         // open.
         m.EditControlsOf(row.keyboardCoopHero.get());
       }},
      {Action::ReassignController,
       [](MassiveGui& m, MassiveGuiPanelItem& row) { m.ReassignController(row); }},
      {Action::ShowPlayerColumns,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         const MyUI* ui = UIOf(m.hero.get());
         // Leaving before the sound and the slide keeps the menu open when there are no columns to
         // show.
         if (!ui || !ui->playerColumnManager) return;
         m.PlaySelectSound();
         ui->playerColumnManager->ShowColumns(m.hero.get());
         m.SlideDown();
       }},
      {Action::ChangeFontSize,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         const MyUI* ui = UIOf(m.hero.get());
         if (ui && ui->fontSizeHelper) ui->fontSizeHelper->IncrementFontSize();
       }},
      {Action::ToggleFpsCounter,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         if (FpsManager::Global) FpsManager::Global->ToggleFpsCounter();
         m.PlaySelectSound();
       }},
      {Action::RestartAshcrondel,
       [](MassiveGui&, MassiveGuiPanelItem&) {
         SaveSettings();
         engine::SceneManager::LoadScene("Dungeon-Day14");
         // This row leaves the menu without SlideDownAndResumeGame, so it has to set normal speed
         // itself.
         TimeScaleHelper::SetTimeScale(1.0f);
       }},
      {Action::Resume, [](MassiveGui& m, MassiveGuiPanelItem&) { m.SlideDownAndResumeGame(); }},
      {Action::Purchase, [](MassiveGui& m, MassiveGuiPanelItem& row) { m.Purchase(&row); }},
      {Action::Sell, [](MassiveGui& m, MassiveGuiPanelItem& row) { m.Sell(&row); }},
      {Action::Equip, [](MassiveGui& m, MassiveGuiPanelItem& row) { m.EquipFromRow(&row); }},
      {Action::SlideDown,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         m.SlideDown();
         m.SelectFirstRow();
       }},
      {Action::ShowTutorial,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         // SlideDown does not touch the time scale, so the tutorial would otherwise begin at
         // whatever speed the menu was running under.
         TimeScaleHelper::SetTimeScale(1.0f);
         MyUI* ui = UIOf(m.hero.get());
         if (ui && ui->tutorial) ui->tutorial->BeginTutorial();
         m.SelectFirstRow();
         m.SlideDown();
       }},
      {Action::ShowHighScores,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         MyUI* ui = UIOf(m.hero.get());
         // The hero is needed for the score as well as for the call; without one the menu still
         // slides away.
         if (ui && ui->highScoresGUI && m.hero) {
           ui->highScoresGUI->ShowHighScores(m.hero->kittensSacrificed, m.hero.get());
         }
         m.SlideDown();
       }},
      {Action::ShowSteamLeaderboards,
       [](MassiveGui& m, MassiveGuiPanelItem&) {
         // No store overlay is part of this build, so there is never a Steam manager to open it.
         const MyUI* ui = UIOf(m.hero.get());
         if (!ui || !ui->steamManager) {
           m.ShowAlert(T("MassiveGui_ErrorNotLoggedIntoSteam"), kAlertColorRed);
         }
       }},
      {Action::StartChallenge,
       [](MassiveGui& m, MassiveGuiPanelItem& row) { m.StartChallenge(&row); }},
      {Action::RepositionMobileButtons,
       [](MassiveGui& m, MassiveGuiPanelItem&) { m.RepositionMobileButtons(); }},
      {Action::SetLanguage, [](MassiveGui& m, MassiveGuiPanelItem& row) { m.SetLanguage(&row); }},
  };
  // The search stops at the first match, so a second line for the same action would never run.
  const auto* found =
      std::find_if(std::begin(kRowActions), std::end(kRowActions),
                   [action](const RowAction& each) { return each.action == action; });
  return found == std::end(kRowActions) ? nullptr : found;
}

// An empty page is left as it is, since front() on an empty vector is undefined.
void MassiveGui::SelectFirstRow() {
  if (currentCategory && !currentCategory->items.empty()) {
    currentCategory->SetSelectedItem(currentCategory->items.front().get());
  }
}

// Prepares the co-op start and leaves the fade and the load to CreateNewGame. The marker has to
// match the chosen mode before that: a keyboard game ends up with one fresh marker, a gamepad game
// with none, even if an earlier choice had left one behind.
void MassiveGui::StartCoopGame(bool keyboardCoop) {
  if (engine::GameObject* old = engine::GameObject::FindWithTag(tags::kKeyboardCoop)) {
    // Gone at once, so the set-up scene cannot find it; a fresh one is made below.
    old->SetTag(tags::kUntagged);
    Destroy(old);
  }
  if (keyboardCoop) {
    engine::GameObject* marker = engine::GameObject::Create("KEYBOARD_COOP");
    marker->SetTag(tags::kKeyboardCoop);
    // The marker is made in the current scene and read after the next one loads, so it must not be
    // destroyed with the scene.
    engine::Object::DontDestroyOnLoad(marker);
  }
  // Set before CreateNewGame, which reads it to choose between the co-op set-up and the game
  // scene.
  loadLocalCoopScene = true;
  PlaySelectSound();
  const GameInfo* game = GameInfo::global.get();
  const MyUI* ui = UIOf(hero.get());
  // The number of heroes doubles as the save slot: a game with two heroes deletes slot 2. With a
  // single hero nothing is deleted, so starting co-op from a one-player game keeps the run in slot
  // 1.
  if (game && game->heroes.size() > 1 && !CheatsShown(ui)) {
    GameSaver::DeleteSavedGameFile(static_cast<int>(game->heroes.size()));
  }
  CreateNewGame();
}

// Phone rows and desktop rows carry their size in different fields, and useMobileScreenSize tells
// which one is filled. A phone size is applied full screen and stored in the preferences; a
// desktop size keeps the current window mode and stores nothing here.
void MassiveGui::SetResolution(const MassiveGuiPanelItem& row) {
  if (row.useMobileScreenSize) {
    // The phone sizes are floating point, and a bare cast would cut off the fraction: 719.6
    // becomes 720 here, not 719. Under the default rounding mode a tie goes to the even number, so
    // 1280.5 becomes 1280.
    const int w = static_cast<int>(std::nearbyint(row.mobileScreenSize.x));
    const int h = static_cast<int>(std::nearbyint(row.mobileScreenSize.y));
    engine::Log("Setting resolution to " + std::to_string(w) + " x " + std::to_string(h));
    engine::Screen::SetResolution(w, h, true);
    engine::PlayerPrefs::SetInt(PrefKeys::Mobile_ChosenScreenWidth, w);
    engine::PlayerPrefs::SetInt(PrefKeys::Mobile_ChosenScreenHeight, h);
    PlayerPrefsManager::SavePlayerPrefs();
    PlaySelectSound();
  } else {
    engine::Screen::SetResolution(row.resolution.width, row.resolution.height,
                                  engine::Screen::fullScreen());
  }
}

// The UI is found through the menu's own hero even when the controls belong to another one. The
// menu slides away only if the controls screen was really shown.
void MassiveGui::EditControlsOf(Hero* target) {
  MyUI* theUi = UIOf(hero.get());
  if (theUi && theUi->editControls && target) {
    theUi->editControls->ShowControls(target);
    SlideDown();
  }
}

void MassiveGui::ReassignController(const MassiveGuiPanelItem& row) {
  const GameInfo* info = GameInfo::global.get();
  const int index = row.heroIndexForControllerAssignment;
  // An index outside the hero list falls back to the menu's own hero. With two heroes, 0 and 1
  // pick from the list, while -1 means the hero the menu serves. The sign is tested before the
  // cast, because -1 as size_t is a huge number.
  Hero* target = info && index >= 0 && static_cast<size_t>(index) < info->heroes.size()
                     ? info->heroes[static_cast<size_t>(index)].get()
                     : hero.get();
  const MyUI* theUi = MyUI::GetUI();
  InputDeviceReassigner* prompt = theUi ? theUi->inputDeviceReassigner.get() : nullptr;
  if (!target || !prompt) return;
  PlaySelectSound();
  SlideDown();
  // For a row without an index, the prompt gets the place of the hero chosen above, looked up in
  // the hero list.
  prompt->Open(target, index >= 0 ? index : HeroIndexOf(target));
}

// Clears what a co-op start may have left behind, the keyboard marker and the NewGameInfo object,
// before the new game begins. The saved run is deleted only when the running game has exactly one
// hero, so starting alone from a co-op game leaves the one-player save in place.
void MassiveGui::OnUserSelectedToStartNewSingleplayerGame() {
  if (engine::GameObject* marker = engine::GameObject::FindWithTag(tags::kKeyboardCoop)) {
    Destroy(marker);
  }
  if (leftPanel) Play(leftPanel->itemSelectSound);
  if (engine::GameObject* info = engine::GameObject::Find("/NewGameInfo")) Destroy(info);
  const GameInfo* game = GameInfo::global.get();
  const MyUI* ui = UIOf(hero.get());
  if (game && game->heroes.size() == 1 && !CheatsShown(ui)) {
    GameSaver::DeleteSavedGameFile(kSingleplayerSaveSlot);
  }
  CreateNewGame();
}

// Starts the fade and schedules the load. Both new-game paths end here, with the co-op one having
// set loadLocalCoopScene first. It does nothing unless the level creator is idle.
void MassiveGui::CreateNewGame() {
  LevelCreator* creator =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::GetLevelCreator();
  if (!creator || creator->state != LevelCreatorState::Idle) return;
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->cameraContainer) ui->cameraContainer->SetEnabled(false);
  // The new game is entered without resuming the old one, so normal speed and sound are restored
  // here.
  TimeScaleHelper::SetTimeScale(1.0f);
  engine::AudioListener::SetPause(false);
  if (engine::GameObject* modifier = engine::GameObject::FindWithTag(tags::kLevelModifier)) {
    Destroy(modifier);
  }
  // Closes the Idle test above: a second confirm during the fade returns at once, so the load is
  // not scheduled twice.
  creator->state = LevelCreatorState::CreatingLevel;
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  if (loadLocalCoopScene) {
    // Invoke finds the method by its name as text, so renaming LoadLocalCoopSetupScene, or
    // LoadNewLevel on the creator, means changing these strings too. The wait equals the overlay's
    // duration, so the scene changes behind a black screen.
    Invoke("LoadLocalCoopSetupScene", BigBlackScreenOverlay::duration);
  } else {
    creator->Invoke("LoadNewLevel", BigBlackScreenOverlay::duration);
  }
  PlayerPrefsManager::SavePlayerPrefs();
  // The delayed co-op call is already pending on this component and has to survive its being
  // disabled. When the hero is dead the menu stays enabled.
  if (hero && hero->isAlive) SetEnabled(false);
  // An ordinary new game must not carry on a challenge. StartChallenge does its own fade and load
  // for the same reason: coming through here would destroy the manager it has just set up.
  if (ChallengeManager* challenges = ChallengeManager::Get()) Destroy(challenges->gameObject());
}

// Follows the same fade as a new game, but what waits at its end is ExecuteQuit, called by name on
// this component.
void MassiveGui::Quit() {
  if (leftPanel) Play(leftPanel->itemSelectSound);
  MyUI* ui = UIOf(hero.get());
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
  // Called directly, not through Invoke: the fade had already run its time before this method was
  // reached.
  if (LevelCreator* creator = LevelCreator::GetLevelCreator()) creator->LoadNewLevel();
}

// Stores the input type for the menu's hero, then refreshes what depends on it. The button prompt
// and the saved input come last, so that both follow the new type.
void MassiveGui::UseInputType(LocalCoopSetupInputType type) {
  Hero* h = hero.get();
  GameInfo* info = h && h->ui && h->ui->gameInfo ? h->ui->gameInfo.get() : GameInfo::global.get();
  // Player numbers count from 1 and the list from 0, so player 1 uses slot 0. A number below 1 is
  // turned away before the subtraction, which would otherwise give a negative value and a huge
  // index.
  if (!h || !info || h->player.number < 1) return;
  const size_t index = static_cast<size_t>(h->player.number - 1);
  // The hero's previous type is compared here, so this has to stay ahead of the write below. Only
  // a lone player who changes to the keyboard from something else has automatic device selection
  // switched off.
  if (type == LocalCoopSetupInputType::Keyboard && info->heroes.size() == 1 &&
      h->GetPlayerInputType() != LocalCoopSetupInputType::Keyboard) {
    AutomaticDeviceSelectionManager::SetSettingValue(PrefKeys::OffMinusOne);
  }
  if (info->playerInputTypes.size() <= index) {
    // Slots skipped by the growth are filled with Keyboard. If the list holds one entry and player
    // 3 chooses, it grows to three: slot 1 becomes Keyboard, and slot 2 takes the chosen type just
    // below.
    info->playerInputTypes.resize(index + 1, LocalCoopSetupInputType::Keyboard);
  }
  info->playerInputTypes[index] = type;
  PlaySelectSound();
  if (h->interactionText) h->interactionText->UpdateButtonMaterial(h);
  HeroInput::SaveInputToFile(h);
}

// Switches the language by reloading the game scene, so that its texts are built again from the
// new dictionary. A language without a file is refused before anything is changed or saved.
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
  // Has to follow the dictionary load, or the challenges would take their texts from the old
  // language.
  if (ChallengeManager* challenges = ChallengeManager::Get()) challenges->ReapplyLanguageStrings();
  TimeScaleHelper::SetTimeScale(1.0f);
  engine::SceneManager::LoadScene("Dungeon-Day14");
}

// Touch play is switched on before the editor opens, and the menu then slides away to uncover the
// layout being edited.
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

// Runs its own fade and load. The transition flag, the restart marker and the chosen challenge are
// all in place before the load is scheduled, ready for the scene that follows.
void MassiveGui::StartChallenge(const MassiveGuiPanelItem* row) {
  ChallengeManager* challenges = ChallengeManager::Get();
  if (!challenges) return;
  challenges->transitioningIntoChallenge = true;
  engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
  marker->SetTag(tags::kQuickRestart);
  // The marker and its QuickRestart component must outlive the scene change, because the load
  // comes only after the fade.
  engine::Object::DontDestroyOnLoad(marker);
  marker->AddComponent<QuickRestart>()->kittensToKill = 0;
  challenges->SetCurrentChallenge(row->challenge);
  PlaySelectSound();
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  LevelCreator* creator =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::GetLevelCreator();
  if (creator) creator->Invoke("LoadNewLevel", BigBlackScreenOverlay::duration);
}

// Returns true only when the row's action was a developer one and was carried out. Without a
// console, or for any other action, it returns false and shows no alert, so the caller can tell
// that the row was not handled here.
bool MassiveGui::RunDeveloperAction(const MassiveGuiPanelItem& row) {
  DevConsole* console = DevConsole::Global.get();
  if (!console) return false;
  // The developer rows: each runs its console operation and says so.
  static const struct {
    Action action;
    void (*run)(DevConsole& console);
    const char* alert;
  } kOperations[] = {
      {Action::SkipRoom, [](DevConsole& c) { c.SkipRoom(); }, "Ready to skip"},
      {Action::SetRoomHydra, [](DevConsole& c) { c.SetRoomHydra(); }, "Set Room Hydra"},
      {Action::SetRoomDidor, [](DevConsole& c) { c.SetRoomDidor(); }, "Set Room Didor"},
      {Action::GiveAllWeapons, [](DevConsole& c) { c.GiveAllWeapons(); }, "Give All Weapons"},
      {Action::SpawnChestWithHeadgear, [](DevConsole& c) { c.SpawnChestWithHeadgear(); },
       "Spawn Chest With Headgear"},
      {Action::SpawnChestWithOutfit, [](DevConsole& c) { c.SpawnChestWithOutfit(); },
       "Spawn Chest With Outfit"},
      {Action::SpawnChestWithShield, [](DevConsole& c) { c.SpawnChestWithShield(); },
       "Spawn Chest With Shield"},
      {Action::SpawnChestWithAxe, [](DevConsole& c) { c.SpawnChestWithAxe(); },
       "Spawn Chest With Axe"},
      {Action::SpawnChestWithClub, [](DevConsole& c) { c.SpawnChestWithClub(); },
       "Spawn Chest With Club"},
      {Action::SetRoomCTF, [](DevConsole& c) { c.SetRoomCTF(); }, "Set Room CTF"},
      {Action::MaxSouls, [](DevConsole& c) { c.MaxSouls(); }, "Max Souls"},
      {Action::SetRoomZaeries, [](DevConsole& c) { c.SetRoomZaeries(); }, "Set Room Zaeries"},
      {Action::MaxHealthUp, [](DevConsole& c) { c.MaxHealthUp(); }, "Max Health Up"},
  };
  // These actions differ only in a number, so they share one assignment below: ForceItemRarity5
  // stores 5 and reports "Item rarity set to 5".
  static constexpr struct {
    Action action;
    int rarity;
  } kRarities[] = {
      {Action::ForceItemRarity3, 3}, {Action::ForceItemRarity4, 4}, {Action::ForceItemRarity5, 5},
      {Action::ForceItemRarity6, 6}, {Action::ForceItemRarity7, 7},
  };
  std::string alertLine;
  // Kidnapping needs the hero and density needs a value from the row. Neither fits the table's
  // functions, which are given the console alone, so both are handled before the lookups.
  if (row.action == Action::SetRoomKidnapping) {
    console->SetRoomKidnapping(hero.get());
    alertLine = "Set Room Kidnapping";
  } else if (row.action == Action::SetMonsterDensity) {
    console->monstersToSpawn = row.setMonsterDensity;
    alertLine = "Monster Density: " + std::to_string(row.setMonsterDensity);
  } else if (const auto* op = std::find_if(std::begin(kOperations), std::end(kOperations),
                                           [&](const auto& o) { return o.action == row.action; });
             op != std::end(kOperations)) {
    op->run(*console);
    alertLine = op->alert;
  } else if (const auto* r = std::find_if(std::begin(kRarities), std::end(kRarities),
                                          [&](const auto& o) { return o.action == row.action; });
             r != std::end(kRarities)) {
    console->forceItemRarity = r->rarity;
    alertLine = "Item rarity set to " + std::to_string(r->rarity);
  } else {
    return false;
  }
  // Reached only after one of the branches above has run; an unknown action has already returned.
  ShowAlert(alertLine, kAlertColorNormal);
  return true;
}

// Flips the entry first and derives everything else from its new state: the row's name and colour,
// the alert, the breadcrumb and the final punishments. An entry that was off turns on, its row
// becomes white and the alert says it was activated. A row without a punishment or a punisher
// changes nothing.
void MassiveGui::TogglePunishment(MassiveGuiPanelItem* item) {
  Punishment* entry = item ? item->punishment() : nullptr;
  Punisher* punisher = entry ? item->punisher.get() : nullptr;
  if (!entry || !punisher) return;
  entry->isEnabled = !entry->isEnabled;
  item->textOrig = Punisher::RowName(*entry);
  item->textColor = entry->isEnabled ? kWhiteHex : punisher->deactivatedColor;
  // The entry and the row are both used after this call, so the redraw has to keep the two objects
  // alive.
  punisher->UpdatePunishmentItems();
  if (MassiveGuiCategory* category = punisher->punishmentsCat.get()) {
    // Looked up after the redraw, so the selection stays on the same row even if its place has
    // changed. A negative index means the row is not on the page, and the selection is then left
    // alone.
    const int at = category->IndexOf(item);
    if (at >= 0) category->SetSelectedItem(category->items[static_cast<size_t>(at)].get());
  }
  ShowAlert(LanguageManager::GetString(entry->isEnabled ? "MassiveGui_PunishmentACTIVATED"
                                                        : "MassiveGui_PunishmentDEACTIVATED"),
            kAlertColorNormal);
  punisher->UpdateBreadcrumb();
  if (punisher->punishmentsCat) punisher->punishmentsCat->SetAsCurrentCategory();
  // Comes after the flip, so the entry passed on already carries its new state.
  punisher->finalPunishments.TogglePunishment(*entry);
}

}  // namespace game
