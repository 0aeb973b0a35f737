#include "game/progression/YouHaveDied.h"

#include <cmath>
#include <ctime>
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
#include "game/core/CameraContainer.h"
#include "game/core/DataLocation.h"
#include "game/core/FileLoader.h"
#include "game/core/Game.h"
#include "game/core/GameInfo.h"
#include "game/core/Hero.h"
#include "game/core/HeroStats.h"
#include "game/core/LanguageManager.h"
#include "game/core/NumberHelper.h"
#include "game/core/PlayerPrefsManager.h"
#include "game/core/PrefabMaster.h"
#include "game/core/SaveLoad.h"
#include "game/core/StringID.h"
#include "game/core/VolumeManager.h"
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
#include "game/progression/HighScoresGUI.h"
#include "game/progression/Punisher.h"
#include "game/progression/QuickRestart.h"
#include "game/savedrun/GameSaver.h"

namespace game {

namespace {

constexpr float kNoPressSeconds = 2.0f;
constexpr float kRevealStepSeconds = 0.2f;
constexpr float kBackgroundFadeSeconds = 1.2f;
constexpr float kBackgroundAlpha = 98.0f / 255.0f;
constexpr float kTableSlideSeconds = 1.5f;
constexpr float kSmallScreenHeight = 480.0f;
constexpr float kTableParkedY = -999.0f;
constexpr int kMaxScores = 11;
constexpr int kKittensInBasket = 9;
constexpr const char* kTutorialBlue = "00deff";

float SmoothStep(float p) {
  if (p <= 0.0f) return 0.0f;
  if (p >= 1.0f) return 1.0f;
  return p * p * (3.0f - 2.0f * p);
}

bool CheatsShown(MyUI* ui) {
  return DevConsole::CheatsUsed(ui);
}

bool ChallengeBeingPlayed() {
  ChallengeManager* manager = ChallengeManager::Get();
  return manager && manager->currentChallenge.type != ChallengeType::None;
}

engine::nrbf::DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  engine::nrbf::DateTime when;
  when.ticks =
      engine::nrbf::DateTime::kUnixEpochTicks +
      (static_cast<int64_t>(now) + local.tm_gmtoff) * engine::nrbf::DateTime::kTicksPerSecond;
  when.kind = engine::nrbf::DateTimeKind::Local;
  return when;
}

bool Better(const HighScore& a, const HighScore& b) {
  if (a.roomsCleared != b.roomsCleared) return a.roomsCleared > b.roomsCleared;
  if (a.secondsPlayed != b.secondsPlayed) return a.secondsPlayed < b.secondsPlayed;
  return a.eventsCompleted > b.eventsCompleted;
}

// Picks the best remaining score again and again; the new score is the input's last entry.
HighScoreList Rank(std::vector<HighScore> input, int kittens) {
  HighScoreList ranked;
  ranked.kittensSacrificed = kittens;
  std::vector<bool> isNew(input.size(), false);
  if (!isNew.empty()) isNew.back() = true;
  while (!input.empty() && static_cast<int>(ranked.highScores.size()) < kMaxScores) {
    size_t best = 0;
    for (size_t i = 1; i < input.size(); ++i) {
      if (Better(input[i], input[best])) best = i;
    }
    ranked.highScores.push_back(input[best]);
    if (isNew[best] && HighScoresGUI::rowToHighlight == -1) {
      HighScoresGUI::rowToHighlight = static_cast<int>(ranked.highScores.size());
    }
    input.erase(input.begin() + static_cast<std::ptrdiff_t>(best));
    isNew.erase(isNew.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return ranked;
}

std::string Line(const char* id, const std::string& value) {
  return LanguageManager::GetString(id) + "  " + value;
}

std::string QuickRestartKeyName(Hero& hero) {
  const HeroInputOption* binding = hero.input.Binding(MimAction::Interact);
  if (!binding) return engine::KeyCode::Name(engine::KeyCode::None);
  if (hero.GetPlayerInputType() == LocalCoopSetupInputType::Keyboard) {
    return engine::KeyCode::Name(binding->keyboardKeyCode);
  }
  return binding->GetDisplayName(&hero);
}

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
  ++timesShown;
  engine::Log("YouHaveDied.Show");
  MyUI* ui = MyUI::GetUI();
  if (!ui || !ui->youHaveDied) {
    engine::LogWarning("YouHaveDied: no death screen in this scene");
    return;
  }
  ui->youHaveDied->ShowInstance();
}

void YouHaveDied::ShowInstance() {
  MyUI* ui = MyUI::GetUI();
  phase = -2;
  hero = Hero::GetHero();
  const std::string title = LanguageManager::GetString(StringID::YouHaveDied_YouHaveDied);
  if (youHaveDiedTextComponent) youHaveDiedTextComponent->SetText(title);
  if (youHaveDiedTextComponentShadow) youHaveDiedTextComponentShadow->SetText(title);

  HighScoresGUI* table = ui ? ui->highScoresGUI.get() : nullptr;
  if (hero && table) {
    const std::string key = QuickRestartKeyName(*hero);
    const size_t heroCount = GameInfo::global ? GameInfo::global->heroes.size() : 1;
    if (hero->mobileButtonArea && heroCount <= 1) {
      if (table->mobileQuickRestart) table->mobileQuickRestart->SetActive(true);
    } else if (table->quickRestart) {
      const std::string hint = ReplaceAll(
          LanguageManager::GetString(StringID::YouHaveDied_PressKeyForQuickRestartOrAnythingElse),
          "%NEWLINE%", "\n");
      table->quickRestart->gameObject()->SetActive(true);
      table->quickRestart->SetText(ReplaceAll(
          hint, "%KEY%", std::string("<color=#") + kTutorialBlue + ">" + key + "</color>"));
      if (table->quickRestartShadow) {
        table->quickRestartShadow->gameObject()->SetActive(true);
        table->quickRestartShadow->SetText(ReplaceAll(hint, "%KEY%", key));
      }
    }
  }

  const bool cheats = CheatsShown(ui);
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
  score = HighScore{};
  score.dateTime = LocalNow();
  PlayerPrefsManager::SavePlayerPrefs();
  SetEnabled(true);
  Invoke("SetPhaseToNegative1", kNoPressSeconds);
}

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
}

void YouHaveDied::Update() {
  switch (phase) {
    case -1:
      if (PlayerPressedStart()) {
        phase = 0;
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
  if (phase != 2) return;
  MyUI* ui = MyUI::GetUI();
  HighScoresGUI* table = ui ? ui->highScoresGUI.get() : nullptr;
  const float p = SmoothStep(ssh.GetPercentage());
  SetY(transform(), youHaveDiedOrigY + p);
  if (table) {
    SetY(table->transform(), highScoresGuiOrigY - 1.0f + p);
    table->UpdateCanvas();
  }
  if (ssh.IsDone()) phase = 3;
}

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
    rooms = levelCreator->roomsClearedInPreviousGame +
            static_cast<int>(levelCreator->roomsCreated.size()) - 2;
  }
  score.roomsCleared = rooms < 0 ? 0 : rooms;
  ssh = SmoothStepHelper::CreateWithDuration(kBackgroundFadeSeconds);
  RevealLine(
      roomsCleared.get(),
      Line(StringID::YouHaveDied_RoomsCleared, NumberHelper::NumberFormat(score.roomsCleared)),
      "ShowSoulsAcquired");
}

void YouHaveDied::ShowSoulsAcquired() {
  score.soulsAcquired = hero && hero->stats ? hero->stats->soulsEarned : 0;
  RevealLine(
      soulsAcquired.get(),
      Line(StringID::YouHaveDied_SoulsAcquired, NumberHelper::NumberFormat(score.soulsAcquired)),
      "ShowEnemiesSlain");
}

void YouHaveDied::ShowEnemiesSlain() {
  score.enemiesSlain = hero && hero->stats ? hero->stats->enemiesSlain : 0;
  RevealLine(
      enemiesSlain.get(),
      Line(StringID::YouHaveDied_EnemiesSlain, NumberHelper::NumberFormat(score.enemiesSlain)),
      "ShowEventsCompleted");
}

void YouHaveDied::ShowEventsCompleted() {
  score.eventsCompleted = hero ? hero->eventsCompleted : 0;
  RevealLine(eventsCompleted.get(),
             Line(StringID::YouHaveDied_EventsCompleted,
                  NumberHelper::NumberFormat(score.eventsCompleted)),
             "ShowTimePlayed");
}

std::string YouHaveDied::FormatTimePlayed(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds - 60 * minutes;
  std::string text;
  if (minutes != 0) {
    text = NumberHelper::NumberFormat(minutes) + " " +
           LanguageManager::GetString(minutes == 1 ? StringID::YouHaveDied_Minute
                                                   : StringID::YouHaveDied_Minutes) +
           ", ";
  }
  return text + std::to_string(rest) + " " +
         LanguageManager::GetString(rest == 1 ? StringID::YouHaveDied_Second
                                              : StringID::YouHaveDied_Seconds);
}

void YouHaveDied::ShowTimePlayed() {
  if (hero) {
    score.secondsPlayed = static_cast<int>(
        std::floor(hero->timeDied - hero->timeSpawned + hero->timeElapsedFromPreviousSavedGame));
  }
  engine::Log("Seconds played: " + std::to_string(score.secondsPlayed));
  RevealLine(timePlayed.get(),
             Line(StringID::YouHaveDied_TimePlayed, FormatTimePlayed(score.secondsPlayed)),
             "ShowKittensSacrificed");
}

void YouHaveDied::ShowKittensSacrificed() {
  score.kittensSacrificed = hero ? hero->kittensSacrificed : 0;
  RevealLine(
      kittensSacrificed.get(),
      Line(StringID::YouHaveDied_KittensSacrificed,
           std::to_string(score.kittensSacrificed) + " / " + std::to_string(kKittensInBasket)),
      "ShowPunishmentsActivated");
}

void YouHaveDied::ShowPunishmentsActivated() {
  MyUI* ui = MyUI::GetUI();
  Punisher* punisher = ui ? ui->punisher.get() : nullptr;
  score.punishmentsActivated = punisher ? punisher->finalPunishments.activeCount : 0;
  const int available = punisher ? static_cast<int>(punisher->punishments.size()) : 0;
  RevealLine(punishmentsActivated.get(),
             Line(StringID::YouHaveDied_PunishmentsActivated,
                  std::to_string(score.punishmentsActivated) + " / " + std::to_string(available)),
             nullptr);
  score.coinsLeftover = hero ? hero->coins : 0;
  SaveScore();
  phase = 1;
}

void YouHaveDied::SaveScore() {
  if (CheatsShown(MyUI::GetUI())) return;
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (levelCreator && levelCreator->versionChecker) {
    score.ashcrondelVersion = levelCreator->versionChecker->thisVersion;
  }
  const int kittens = score.kittensSacrificed;
  HighScoreList stored = FileLoader::GetHighScoreList(kittens, DataLocation::Disk);
  stored.highScores.push_back(score);
  const HighScoreList ranked = Rank(std::move(stored.highScores), kittens);
  // The folder, "/HighScoreList_KittensSacrificed_<k>" and ".curgen.ashcrondel".
  const std::string path = FileLoader::CurrentPath(FileLoader::HighScoreListRecordPart(kittens));
  if (!SaveLoad::SaveFile(path, ToValue(ranked)))
    engine::LogWarning("Failed to save HighScoreList");
}

void YouHaveDied::CallUpTable() {
  MyUI* ui = MyUI::GetUI();
  HighScoresGUI* table = ui ? ui->highScoresGUI.get() : nullptr;
  youHaveDiedOrigY = transform()->position().y;
  highScoresGuiOrigY = table ? table->transform()->position().y : 0.0f;
  if (engine::ScreenElement::ScreenSize().y <= kSmallScreenHeight) highScoresGuiOrigY = 0.0f;
  if (table) {
    SetY(table->transform(), kTableParkedY);
    table->ClearCache();
    table->ShowHighScores(hero ? hero->kittensSacrificed : 0, hero.get());
  }
  for (engine::GameObject* bar : engine::GameObject::FindGameObjectsWithTag("EliteHealthBar")) {
    bar->SetActive(false);
  }
  ssh = SmoothStepHelper::CreateWithDuration(kTableSlideSeconds);
  phase = 2;
}

void YouHaveDied::Choose() {
  engine::Log("PRESSED START");
  Hero* h = hero.get();
  const bool touch = h && h->mobileButtonArea;
  if (touch && h->mobileInputType == MobileInputType::Touch && !mobileDoReturnHome &&
      !mobileDoQuickRestart) {
    return;
  }
  const bool quick = ((!touch || (h && h->mobileInputType == MobileInputType::Controller)) &&
                      HeroInput::GetActionDown(MimAction::Interact, h)) ||
                     (touch && mobileDoQuickRestart);
  if (quick) {
    engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
    marker->SetTag("QUICK_RESTART");
    engine::Object::DontDestroyOnLoad(marker);
    marker->AddComponent<QuickRestart>()->kittensToKill = h ? h->kittensSacrificed : 0;
    if (quickRestartSound) quickRestartSound->Play();
  } else if (ChallengeBeingPlayed()) {
    engine::Object::Destroy(ChallengeManager::Get()->gameObject());
  }
  SetEnabled(false);
  CreateNewGame();
}

void YouHaveDied::CreateNewGame() {
  engine::Log("CREATING NEW GAME?");
  LevelCreator* levelCreator = LevelCreator::GetLevelCreator();
  if (!levelCreator || levelCreator->state != LevelCreatorState::Idle) return;
  engine::Log("IDLE!");
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->cameraContainer) ui->cameraContainer->SetEnabled(false);
  engine::Time::SetTimeScale(1.0f);
  engine::AudioListener::SetPause(false);
  if (engine::GameObject* modifier = engine::GameObject::FindWithTag("LevelModifier")) {
    engine::Object::Destroy(modifier);
  }
  levelCreator->state = LevelCreatorState::CreatingLevel;
  if (ui && ui->bigBlackScreenOverlay) ui->bigBlackScreenOverlay->ShowOverlay();
  PlayerPrefsManager::SavePlayerPrefs();
  levelCreator->Invoke("LoadNewLevel", BigBlackScreenOverlay::duration);
}

}  // namespace game
