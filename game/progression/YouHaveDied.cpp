/*
 * Runs the death screen as a state machine driven by Update and by steps that Invoke starts by
 * name. Show finds the screen and ShowInstance resets it to phase -2, where input is ignored.
 * Phase -1 waits for a press, 0 reveals the results line by line, 1 waits again, 2 slides in the
 * high-score table and 3 takes the player's choice, which leads to CreateNewGame. The reveal steps
 * fill the shared score, so SaveScore has to follow the last of them. One helper, ssh, times first
 * the background fade and then the slide.
 */
#include "game/progression/YouHaveDied.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/camera/CameraContainer.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/SaveLoad.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/NumberHelper.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/VersionChecker.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MimAction.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileInputType.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/HighScoreList.h"
#include "game/progression/HighScoreSubmitter.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/Punisher.h"
#include "game/progression/QuickRestart.h"
#include "game/savedrun/GameSaver.h"

namespace game {

namespace {

// Presses are ignored for this long after the screen appears, so a button still being hammered in
// the fight does not skip ahead.
constexpr float kNoPressSeconds = 2.0f;
// Six of these steps lie between the first result and the last: 6 x 0.2 = 1.2 seconds, the length
// of the background fade. Update moves the fade on in phase 0, which ends with the last result, so
// a change to one time calls for a change to the other.
constexpr float kRevealStepSeconds = 0.2f;
constexpr float kBackgroundFadeSeconds = 1.2f;
constexpr float kBackgroundAlpha = 98.0f / 255.0f;
constexpr float kTableSlideSeconds = 1.5f;
constexpr float kSmallScreenHeight = 480.0f;
// Holds the table far out of the way until Update sets its first slide position.
constexpr float kTableParkedY = -999.0f;
// The second number of the kittens line: a count of 3 is shown as 3 / 9.
constexpr int kKittensInBasket = 9;
constexpr const char* kTutorialBlue = "00deff";

// Eases in and out and clamps input outside 0 to 1. At p = 0.25 the result is 0.0625 x 2.5 =
// 0.15625, at 0.5 it is 0.5.
float SmoothStep(float p) {
  if (p <= 0.0f) return 0.0f;
  if (p >= 1.0f) return 1.0f;
  return p * p * (3.0f - 2.0f * p);
}

bool CheatsShown(MyUI* ui) {
  return DevConsole::CheatsUsed(ui);
}

// No manager counts as no challenge, so after a true result ShowInstance and Choose can use
// ChallengeManager::Get() without a null check.
bool ChallengeBeingPlayed() {
  ChallengeManager* manager = ChallengeManager::Get();
  return manager && manager->currentChallenge.type != ChallengeType::None;
}

// The local date and time on the wall clock, which tests can pin.
engine::nrbf::DateTime LocalNow() {
  // The calendar fields are counted as they stand, with no time zone applied; the kind set below
  // marks the result as local time.
  const engine::DateTime now = engine::WallClock::Now();
  const std::chrono::sys_days day{std::chrono::year{now.year} /
                                  std::chrono::month{static_cast<unsigned>(now.month)} /
                                  std::chrono::day{static_cast<unsigned>(now.day)}};
  // Days since 1 January 1970 as seconds, plus the time of day: 2 January 1970 at 00:01:00 gives
  // 86400 + 60 = 86460. The day product needs 64 bits, as 32 overflow in 2038.
  const int64_t localSeconds = static_cast<int64_t>(day.time_since_epoch().count()) * 86'400 +
                               now.hour * 3600 + now.minute * 60 + now.second;
  engine::nrbf::DateTime when;
  when.ticks = engine::nrbf::DateTime::kUnixEpochTicks +
               localSeconds * engine::nrbf::DateTime::kTicksPerSecond;
  when.kind = engine::nrbf::DateTimeKind::Local;
  return when;
}

std::string Line(const char* id, const std::string& value) {
  return LanguageManager::GetString(id) + "  " + value;
}

// Gives the label shown for an action in hints. An action without a binding gets the name of
// KeyCode None, a keyboard player the name of the bound key, and other players the binding's
// display name.
std::string KeyNameOf(Hero& hero, MimAction action) {
  const HeroInputOption* binding = hero.input.Binding(action);
  if (!binding) return engine::KeyCode::Name(engine::KeyCode::None);
  if (hero.GetPlayerInputType() == LocalCoopSetupInputType::Keyboard) {
    return engine::KeyCode::Name(binding->keyboardKeyCode);
  }
  return binding->GetDisplayName(&hero);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return s;
}

void SetY(engine::Transform* t, float y) {
  engine::Vector3 p = t->position();
  p.y = y;
  t->SetPosition(p);
}

}  // namespace

int YouHaveDied::timesShown = 0;

// Invoke takes its target as a string, and this table ties those strings to methods, so the names
// passed on by ShowInstance and the reveal steps have to match the entries. ShowRoomsCleared is
// not listed because Update calls it directly.
const engine::MethodTable& YouHaveDied::Methods() const {
  static const engine::MethodTable table{
      engine::Method("SetPhaseToNegative1", &YouHaveDied::SetPhaseToNegative1),
      engine::Method("ShowSoulsAcquired", &YouHaveDied::ShowSoulsAcquired),
      engine::Method("ShowEnemiesSlain", &YouHaveDied::ShowEnemiesSlain),
      engine::Method("ShowEventsCompleted", &YouHaveDied::ShowEventsCompleted),
      engine::Method("ShowTimePlayed", &YouHaveDied::ShowTimePlayed),
      engine::Method("ShowKittensSacrificed", &YouHaveDied::ShowKittensSacrificed),
      engine::Method("ShowPunishmentsActivated", &YouHaveDied::ShowPunishmentsActivated)};
  return table;
}

void YouHaveDied::Show() {
  // Counted before the check below, so a call in a scene without a death screen counts too.
  ++timesShown;
  engine::Log("YouHaveDied.Show");
  MyUI* ui = MyUI::GetUI();
  if (!ui || !ui->youHaveDied) {
    engine::LogWarning("YouHaveDied: no death screen in this scene");
    return;
  }
  ui->youHaveDied->ShowInstance();
}

// Resets the screen and leaves it in phase -2 until the timed call to SetPhaseToNegative1. It also
// closes the run: the resumable save is deleted, a challenge is written out and the combat log is
// locked.
void YouHaveDied::ShowInstance() {
  MyUI* ui = MyUI::GetUI();
  phase = -2;
  hero = Hero::GetHero();
  const std::string title = LanguageManager::GetString("YouHaveDied_YouHaveDied");
  if (youHaveDiedTextComponent) youHaveDiedTextComponent->SetText(title);
  if (youHaveDiedTextComponentShadow) youHaveDiedTextComponentShadow->SetText(title);

  HighScoresGUI* table = ui ? ui->highScoresGUI.get() : nullptr;
  // The table gets its quick-restart prompt now, although it slides in much later. A lone hero
  // with a mobile button area gets the button; otherwise a text names the key for Interact, the
  // action Choose tests.
  if (hero && table) {
    const std::string key = KeyNameOf(*hero, MimAction::Interact);
    const size_t heroCount = GameInfo::global ? GameInfo::global->heroes.size() : 1;
    if (hero->mobileButtonArea && heroCount <= 1) {
      if (table->mobileQuickRestart) table->mobileQuickRestart->SetActive(true);
    } else if (table->quickRestart) {
      const std::string hint = ReplaceAll(
          LanguageManager::GetString("YouHaveDied_PressKeyForQuickRestartOrAnythingElse"),
          "%NEWLINE%", "\n");
      table->quickRestart->gameObject()->SetActive(true);
      table->quickRestart->SetText(ReplaceAll(
          hint, "%KEY%", std::string("<color=#") + kTutorialBlue + ">" + key + "</color>"));
      // The shadow repeats the hint with the bare key name, without the colour tag around it.
      if (table->quickRestartShadow) {
        table->quickRestartShadow->gameObject()->SetActive(true);
        table->quickRestartShadow->SetText(ReplaceAll(hint, "%KEY%", key));
      }
    }
  }

  const bool cheats = CheatsShown(ui);
  // GameSaver writes nothing once cheats are used, so a run with cheats leaves the file on disk
  // alone.
  if (!cheats) {
    const int heroCount = GameInfo::global ? static_cast<int>(GameInfo::global->heroes.size()) : 1;
    // A run that ended in death must not be resumable.
    GameSaver::DeleteSavedGameFile(heroCount);
  }
  if (ChallengeBeingPlayed() && hero) ChallengeManager::Get()->SaveToDisk(hero.get());

  if (ui && ui->combatLog) {
    CombatLog* log = ui->combatLog.get();
    log->AddEntryWithTextures("<color=#f00000>" + title + "</color>", log->skullTexture,
                              engine::Sprite(), engine::Sprite());
    log->isLocked = true;
  }
  if (ui && ui->prefabMaster) ui->prefabMaster->SetEnabled(false);

  if (blackBackground) {
    engine::Color c = blackBackground->color();
    c.a = 0.0f;
    blackBackground->SetColor(c);
  }
  gameObject()->SetActive(true);
  // A clean score drops the values of an earlier showing. The date is taken as the screen comes
  // up, not when SaveScore writes the list.
  score = HighScore{};
  score.dateTime = LocalNow();
  PlayerPrefsManager::SavePlayerPrefs();
  SetEnabled(true);
  Invoke("SetPhaseToNegative1", kNoPressSeconds);
}

// True in the frame a press begins, for mouse button 0, a fixed key or one of five hero actions.
// Phases -1, 1 and 3 use it as their signal to go on.
bool YouHaveDied::PlayerPressedStart() {
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
      engine::Input::GetKeyDown(engine::KeyCode::Space) ||
      engine::Input::GetKeyDown(Game::GetReturnKeyCode())) {
    return true;
  }
  Hero* first = Hero::GetHero();
  for (MimAction action : {MimAction::Interact, MimAction::Pause, MimAction::GoBack,
                           MimAction::Confirm, MimAction::Jump}) {
    if (HeroInput::GetActionDown(action, first)) return true;
  }
  return false;
}

void YouHaveDied::SetPhaseToNegative1() {
  phase = -1;
  ShowContinueHint(true);
}

// Also hides the prompt when there is no hero or touch is in use. A hero with a mobile button area
// but another input type, such as a controller, still gets it.
void YouHaveDied::ShowContinueHint(bool shown) {
  if (!continueHint) return;
  // A touch screen goes on with a tap anywhere; a key or a button is named.
  Hero* h = hero.get();
  const bool touch = h && h->mobileButtonArea && h->mobileInputType == MobileInputType::Touch;
  if (!shown || !h || touch) {
    continueHint->gameObject()->SetActive(false);
    return;
  }
  // Jump is among the actions PlayerPressedStart accepts, so the key named here does go on.
  continueHint->SetText(ReplaceAll(
      LanguageManager::GetString("YouHaveDied_PressKeyToContinue"), "%KEY%",
      std::string("<color=#") + kTutorialBlue + ">" + KeyNameOf(*h, MimAction::Jump) + "</color>"));
  continueHint->gameObject()->SetActive(true);
}

// Runs the phases that wait for input or time. The switch looks at the phase once per call, so one
// press cannot carry the screen through two waits.
void YouHaveDied::Update() {
  switch (phase) {
    case -1:
      if (PlayerPressedStart()) {
        // Phase 0 reads no input, so further presses during the reveal neither hurry nor restart
        // it.
        phase = 0;
        ShowContinueHint(false);
        if (MyUI* ui = MyUI::GetUI(); ui && ui->playerIndicatorsContainer) {
          ui->playerIndicatorsContainer->SetActive(false);
        }
        ShowRoomsCleared();
      }
      break;
    case 0:
      if (blackBackground) {
        engine::Color c = blackBackground->color();
        c.a = kBackgroundAlpha * SmoothStep(ssh.GetPercentage());
        blackBackground->SetColor(c);
      }
      break;
    case 1:
      if (PlayerPressedStart()) CallUpTable();
      break;
    case 3:
      if (PlayerPressedStart()) Choose();
      break;
    default:
      break;
  }
  // CallUpTable may have set phase 2 in the switch above. The slide then places the table in the
  // same frame instead of leaving it parked for one more.
  if (phase != 2) return;
  MyUI* ui = MyUI::GetUI();
  HighScoresGUI* table = ui ? ui->highScoresGUI.get() : nullptr;
  const float p = SmoothStep(ssh.GetPercentage());
  // The screen and the table rise together by one unit: the screen from its own height to one
  // above it, the table from one below its resting height up to it. A table resting at 2 moves
  // from 1 to 2.
  SetY(transform(), youHaveDiedOrigY + p);
  if (table) {
    SetY(table->transform(), highScoresGuiOrigY - 1.0f + p);
    table->UpdateCanvas();
  }
  if (ssh.IsDone()) phase = 3;
}

// Shared step of the reveal: shows one line, plays the detail sound and schedules the next step by
// name. A missing text component does not stop the chain, so the step that saves the score is
// still reached. A null next ends the chain.
void YouHaveDied::RevealLine(engine::ScreenText* line, const std::string& text, const char* next) {
  if (line) {
    line->SetText(text);
    line->gameObject()->SetActive(true);
  }
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->vm && detailSound) ui->vm->PlaySoundEffect(detailSound.get());
  if (next) Invoke(next, kRevealStepSeconds);
}

void YouHaveDied::ShowRoomsCleared() {
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  int rooms = 0;
  if (levelCreator) {
    // Two of the created rooms are not counted. With 3 rooms from a resumed run and 5 created
    // since, the result is 3 + 5 - 2 = 6; a sum below 0, as with 1 room in a new run, is stored as
    // 0.
    rooms = levelCreator->roomsClearedInPreviousGame +
            static_cast<int>(levelCreator->roomsCreated.size()) - 2;
  }
  score.roomsCleared = rooms < 0 ? 0 : rooms;
  ssh = SmoothStepHelper::CreateWithDuration(kBackgroundFadeSeconds);
  RevealLine(roomsCleared.get(),
             Line("YouHaveDied_RoomsCleared", NumberHelper::NumberFormat(score.roomsCleared)),
             "ShowSoulsAcquired");
}

void YouHaveDied::ShowSoulsAcquired() {
  score.soulsAcquired = hero && hero->stats ? hero->stats->soulsEarned : 0;
  RevealLine(soulsAcquired.get(),
             Line("YouHaveDied_SoulsAcquired", NumberHelper::NumberFormat(score.soulsAcquired)),
             "ShowEnemiesSlain");
}

void YouHaveDied::ShowEnemiesSlain() {
  score.enemiesSlain = hero && hero->stats ? hero->stats->enemiesSlain : 0;
  RevealLine(enemiesSlain.get(),
             Line("YouHaveDied_EnemiesSlain", NumberHelper::NumberFormat(score.enemiesSlain)),
             "ShowEventsCompleted");
}

void YouHaveDied::ShowEventsCompleted() {
  score.eventsCompleted = hero ? hero->eventsCompleted : 0;
  RevealLine(eventsCompleted.get(),
             Line("YouHaveDied_EventsCompleted", NumberHelper::NumberFormat(score.eventsCompleted)),
             "ShowTimePlayed");
}

// Leaves the minutes out when there are none, and looks up separate words for exactly 1 and for
// other counts. 3725 seconds become 62 minutes and 5 seconds.
std::string YouHaveDied::FormatTimePlayed(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  std::string text;
  if (minutes != 0) {
    text = NumberHelper::NumberFormat(minutes) + " " +
           LanguageManager::GetString(minutes == 1 ? "YouHaveDied_Minute" : "YouHaveDied_Minutes") +
           ", ";
  }
  return text + std::to_string(rest) + " " +
         LanguageManager::GetString(rest == 1 ? "YouHaveDied_Second" : "YouHaveDied_Seconds");
}

void YouHaveDied::ShowTimePlayed() {
  if (hero) {
    // Adds the time from before a resume and rounds down: died at 400.9, spawned at 100.2 and 50
    // carried over gives 350.7, stored as 350.
    score.secondsPlayed = static_cast<int>(
        std::floor(hero->timeDied - hero->timeSpawned + hero->timeElapsedFromPreviousSavedGame));
  }
  engine::Log("Seconds played: " + std::to_string(score.secondsPlayed));
  RevealLine(timePlayed.get(),
             Line("YouHaveDied_TimePlayed", FormatTimePlayed(score.secondsPlayed)),
             "ShowKittensSacrificed");
}

void YouHaveDied::ShowKittensSacrificed() {
  score.kittensSacrificed = hero ? hero->kittensSacrificed : 0;
  RevealLine(kittensSacrificed.get(),
             Line("YouHaveDied_KittensSacrificed", std::to_string(score.kittensSacrificed) + " / " +
                                                       std::to_string(kKittensInBasket)),
             "ShowPunishmentsActivated");
}

// Last step of the reveal. It stores the leftover coins, which have no line on the screen, and
// saves the score before phase 1 lets a press open the table.
void YouHaveDied::ShowPunishmentsActivated() {
  MyUI* ui = MyUI::GetUI();
  Punisher* punisher = ui ? ui->punisher.get() : nullptr;
  score.punishmentsActivated = punisher ? punisher->finalPunishments.activeCount : 0;
  const int available = punisher ? static_cast<int>(punisher->punishments.size()) : 0;
  RevealLine(punishmentsActivated.get(),
             Line("YouHaveDied_PunishmentsActivated",
                  std::to_string(score.punishmentsActivated) + " / " + std::to_string(available)),
             nullptr);
  score.coinsLeftover = hero ? hero->coins : 0;
  SaveScore();
  phase = 1;
  ShowContinueHint(true);
}

// Adds the score to the stored list and writes that list back ranked. A run with cheats changes
// neither the list nor the highlighted row.
void YouHaveDied::SaveScore() {
  if (CheatsShown(MyUI::GetUI())) return;
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (levelCreator && levelCreator->versionChecker) {
    score.ashcrondelVersion = levelCreator->versionChecker->thisVersion;
  }
  const int kittens = score.kittensSacrificed;
  // Lists are kept apart by the number of kittens sacrificed, so the same number has to pick the
  // list that is read, ranked and written.
  HighScoreList stored = FileLoader::GetHighScoreList(kittens, DataLocation::Disk);
  stored.highScores.push_back(score);
  int rank = -1;
  const HighScoreList ranked = HighScoreList::Ranked(std::move(stored.highScores), kittens, &rank);
  MyUI* ui = MyUI::GetUI();
  // -1 means no row is chosen yet; a row that is already set is kept.
  if (ui && ui->highScoresGUI && ui->highScoresGUI->rowToHighlight == -1) {
    ui->highScoresGUI->rowToHighlight = rank;
  }
  // The folder, "/HighScoreList_KittensSacrificed_<k>" and ".curgen.ashcrondel".
  const std::string path = FileLoader::CurrentPath(FileLoader::HighScoreListRecordPart(kittens));
  if (!SaveLoad::SaveFile(path, ToValue(ranked)))
    SaveLoad::TellNotWritten(path, "Failed to save HighScoreList");
}

// Begins the slide. Both resting heights have to be read before the table is parked, since Update
// works out the positions from them.
void YouHaveDied::CallUpTable() {
  ShowContinueHint(false);
  MyUI* ui = MyUI::GetUI();
  HighScoresGUI* table = ui ? ui->highScoresGUI.get() : nullptr;
  youHaveDiedOrigY = transform()->position().y;
  highScoresGuiOrigY = table ? table->transform()->position().y : 0.0f;
  if (engine::ScreenElement::ScreenSize().y <= kSmallScreenHeight) highScoresGuiOrigY = 0.0f;
  if (table) {
    SetY(table->transform(), kTableParkedY);
    // SaveScore may have just rewritten the list on disk, so the cached one is dropped before the
    // table is filled.
    table->ClearCache();
    table->ShowHighScores(hero ? hero->kittensSacrificed : 0, hero.get());
  }
  for (engine::GameObject* bar :
       engine::GameObject::FindGameObjectsWithTag(tags::kEliteHealthBar)) {
    bar->SetActive(false);
  }
  ssh = SmoothStepHelper::CreateWithDuration(kTableSlideSeconds);
  phase = 2;
}

// Turns the press of phase 3 into a quick restart or an ordinary new game.
void YouHaveDied::Choose() {
  engine::Log("PRESSED START");
  Hero* h = hero.get();
  const bool touch = h && h->mobileButtonArea;
  // On a touch screen a tap alone chooses nothing: one of the two mobile flags has to be set.
  // Until then phase 3 stays and a later press asks again.
  if (touch && h->mobileInputType == MobileInputType::Touch && !mobileDoReturnHome &&
      !mobileDoQuickRestart) {
    return;
  }
  // Interact counts for a hero without mobile buttons or with a controller, and the mobile flag
  // counts where the button area exists. Another accepted press starts an ordinary new game.
  const bool quick = ((!touch || (h && h->mobileInputType == MobileInputType::Controller)) &&
                      HeroInput::GetActionDown(MimAction::Interact, h)) ||
                     (touch && mobileDoQuickRestart);
  if (quick) {
    // The marker outlives the scene load and carries the number of kittens into the next run.
    engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
    marker->SetTag(tags::kQuickRestart);
    engine::Object::DontDestroyOnLoad(marker);
    marker->AddComponent<QuickRestart>()->kittensToKill = h ? h->kittensSacrificed : 0;
    if (quickRestartSound) quickRestartSound->Play();
  } else if (ChallengeBeingPlayed()) {
    // Without a quick restart the challenge ends with its manager; a quick restart keeps it.
    engine::Object::Destroy(ChallengeManager::Get()->gameObject());
  }
  SetEnabled(false);
  CreateNewGame();
}

// Starts the next run if the level creator is idle. Its state is set to CreatingLevel below, so a
// second call returns at the check and the level is not loaded twice.
void YouHaveDied::CreateNewGame() {
  engine::Log("CREATING NEW GAME?");
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator || levelCreator->state != LevelCreatorState::Idle) return;
  engine::Log("IDLE!");
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->cameraContainer) ui->cameraContainer->SetEnabled(false);
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::SetPause(false);
  if (engine::GameObject* modifier = engine::GameObject::FindWithTag(tags::kLevelModifier)) {
    engine::Object::Destroy(modifier);
  }
  levelCreator->state = LevelCreatorState::CreatingLevel;
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  PlayerPrefsManager::SavePlayerPrefs();
  Hero* hero = Hero::GetHero();
  const int rooms = static_cast<int>(levelCreator->roomsCreated.size()) +
                    levelCreator->roomsClearedInPreviousGame - 2;
  // Submitted are runs with no kittens sacrificed, no cheats and at least one room, played with
  // mobile buttons or with a steamManager present.
  if (hero && hero->kittensSacrificed == 0 &&
      (hero->mobileButtonArea || (ui && ui->steamManager)) && !CheatsShown(ui) && rooms >= 1) {
    engine::GameObject* go = engine::GameObject::Create("HighScoreSubmitter");
    engine::Object::DontDestroyOnLoad(go);
    engine::Log("Telling submitter to submit");
    go->AddComponent<HighScoreSubmitter>()->SubmitScore(hero);
  }
  // The load waits for the overlay's duration, so the screen can turn black before the scene
  // changes.
  levelCreator->Invoke("LoadNewLevel", BigBlackScreenOverlay::duration);
}

}  // namespace game
