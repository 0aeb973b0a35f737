/*
 * Sets up a local co-op game from the record found on a kept object. Start copies the game mode,
 * fits out the hero already in the scene as player 1, then clones a template for the others. The
 * record's player lists run in parallel, so one index means the same player in names, input types
 * and joystick records. The player count is settled before anything is built, which keeps the
 * later indexing inside those lists. The closing loop takes its heroes from the scene's own list,
 * which Hero::Awake fills.
 */
#include "game/core/GameModeInitialiser.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenScaler.h"
#include "engine/scene/Resources.h"
#include "game/core/GameInfo.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroMultiplayerGlow.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumn.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudManager.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"

namespace game {
namespace {

void ShowCoopGlow(Hero& hero) {
  if (hero.multiplayerGlow) hero.multiplayerGlow->gameObject()->SetActive(true);
}

// A player whose joystick record is empty gets a null device. The index must lie inside the list;
// Start ensures this by staying below the count from PlayersTheRecordCanSeat.
void TakeInputDevice(Hero& hero, const GameInfo& record, size_t index) {
  const auto& keycodes = record.playerJoystickKeycodes[index];
  hero.inputDevice = keycodes ? keycodes->inputDevice : nullptr;
}

// The name label of one player, or none when the scene carries too few.
PlayerIndicator* IndicatorFor(const MyUI& ui, size_t index) {
  // Two gaps count as missing: a list that is too short and a slot that holds nothing. The size
  // test has to come first, since it guards the lookup.
  if (index >= ui.playerIndicators.size() || !ui.playerIndicators[index]) {
    engine::LogWarning("WARNING: the scene has no player indicator for player " +
                       std::to_string(index + 1));
    return nullptr;
  }
  return ui.playerIndicators[index].get();
}

void LabelHero(const MyUI& ui, size_t index, Hero& hero) {
  if (PlayerIndicator* indicator = IndicatorFor(ui, index)) {
    indicator->SetName(hero.player.displayName);
    indicator->Init(&hero);
  }
}

// Appends to the scene's lists, so the calls must come in player order for an entry to land at its
// player's index.
void CopyPlayerEntry(const GameInfo& record, GameInfo& scene, size_t index) {
  scene.playerNames.push_back(record.playerNames[index]);
  scene.playerInputTypes.push_back(record.playerInputTypes[index]);
  scene.playerJoystickKeycodes.push_back(record.playerJoystickKeycodes[index]);
}

int Clamp(int players, size_t entries, const char* list) {
  if (static_cast<size_t>(players) <= entries) return players;
  engine::LogWarning("WARNING: NewGameInfo holds " + std::to_string(entries) + " " + list +
                     " for " + std::to_string(players) + " players; seating " +
                     std::to_string(entries) + ".");
  return static_cast<int>(entries);
}

}  // namespace

int GameModeInitialiser::PlayersTheRecordCanSeat(const GameInfo& record) {
  // The cuts build on one another. A total of 6 with 3 names, 4 input types and 2 joystick records
  // is cut to 4, then to 3, stays at 3 and ends at 2.
  int players = record.totalPlayers;
  if (players > kMaxPlayers) {
    engine::LogWarning("WARNING: NewGameInfo asks for " + std::to_string(players) +
                       " players; seating " + std::to_string(kMaxPlayers) + ".");
    players = kMaxPlayers;
  }
  players = Clamp(players, record.playerNames.size(), "player names");
  players = Clamp(players, record.playerInputTypes.size(), "player input types");
  players = Clamp(players, record.playerJoystickKeycodes.size(), "joystick records");
  return players < 0 ? 0 : players;
}

void GameModeInitialiser::Start() {
  MyUI* ui = MyUI::GetUI();
  engine::GameObject* newGameInfo = engine::GameObject::Find("/NewGameInfo");
  if (!newGameInfo) return;
  const GameInfo* record = newGameInfo->GetComponent<GameInfo>();
  if (!ui || !ui->gameInfo || !record) {
    engine::LogWarning(
        "WARNING: GameModeInitialiser needs the UI root, its GameInfo and the "
        "GameInfo of NewGameInfo; staying in the scene's mode.");
    return;
  }
  GameInfo& scene = *ui->gameInfo;

  // Done before the mode is looked at, so the record outlives a scene load in the other modes too.
  engine::Object::DontDestroyOnLoad(newGameInfo);
  scene.gameMode = record->gameMode;
  engine::GameObject* heroObject = engine::GameObject::Find("/Hero");
  Hero* hero1 = heroObject ? heroObject->GetComponent<Hero>() : nullptr;
  if (scene.gameMode != GameMode::LocalCoop) return;

  const int players = PlayersTheRecordCanSeat(*record);
  if (players < 1 || !hero1) {
    engine::LogWarning("WARNING: NewGameInfo seats no player; starting a single-player game.");
    // The co-op mode has already been copied into the scene, so it must be set back here.
    // Otherwise the scene would claim co-op with none of the set-up below done.
    scene.gameMode = GameMode::Singleplayer;
    return;
  }

  if (ui->singleplayerHUD) ui->singleplayerHUD->SetActive(false);
  // Up to four panels side by side need the whole width of the 720-line layout: co-op keeps
  // the plain scale with the window's height.
  if (auto* scaler = ui->GetComponent<engine::ScreenScaler>()) scaler->SetSmallestScale(0.0f, {});
  PlayerHudManager* hudManager = ui->playerHudManager.get();
  if (hudManager) hudManager->gameObject()->SetActive(true);
  PlayerHud* firstHud =
      hudManager && !hudManager->huds.empty() ? hudManager->huds[0].get() : nullptr;
  // The game goes on without co-op HUDs; the steps below test firstHud before they use it.
  if (!firstHud) engine::LogWarning("WARNING: the scene has no co-op HUD to clone.");

  hero1->player.displayName = record->playerNames[0];
  ShowCoopGlow(*hero1);
  if (firstHud) firstHud->Init(hero1);
  TakeInputDevice(*hero1, *record, 0);
  scene.playerNames.push_back(record->playerNames[0]);
  // Emptied first so that player 1's type lands at index 0: Hero::GetPlayerInputType reads the
  // entry at the player number minus 1.
  scene.playerInputTypes.clear();
  scene.playerInputTypes.push_back(record->playerInputTypes[0]);
  scene.playerJoystickKeycodes.push_back(record->playerJoystickKeycodes[0]);
  LabelHero(*ui, 0, *hero1);

  engine::GameObject* heroTemplate = engine::Resources::Load(templates::kHero);
  for (int i = 1; i < players; ++i) {
    const size_t index = static_cast<size_t>(i);
    CopyPlayerEntry(*record, scene, index);

    // Lines the heroes up one unit apart beside hero 1: player 3, made with i = 2, starts two
    // units along x.
    engine::Vector3 at =
        hero1->transform()->position() + engine::Vector3(static_cast<float>(i), 0, 0);
    engine::GameObject* made =
        engine::Instantiate(heroTemplate, at, hero1->transform()->rotation());
    Hero* hero = made ? made->GetComponent<Hero>() : nullptr;
    if (!hero) {
      engine::LogError("ERROR: the hero template made no hero for player " + std::to_string(i + 1));
      // Ends the loop instead of skipping a seat, so the player numbers stay without a gap. Heroes
      // made before this stay in the game.
      break;
    }
    hero->thisHero = hero;
    // Numbers start at 1 while the lists start at 0. The number is set before the set-up calls
    // below, because the hero's input type is looked up by it.
    hero->player.number = i + 1;
    hero->input.Init(hero, false);
    TakeInputDevice(*hero, *record, index);
    ShowCoopGlow(*hero);
    made->SetName("Hero" + std::to_string(i + 1));
    hero->player.displayName = record->playerNames[index];
    PlayerIndicator* indicator = IndicatorFor(*ui, index);
    if (indicator) indicator->SetName(hero->player.displayName);

    // Only hero 1 listens.
    if (auto* listener = made->GetComponent<engine::AudioListener>()) listener->SetEnabled(false);

    if (firstHud) {
      engine::GameObject* hudCopy =
          engine::Instantiate(firstHud->gameObject(), firstHud->transform()->parent());
      if (auto* hud = hudCopy->GetComponent<PlayerHud>()) {
        hud->Init(hero);
        if (hud->interactionText) hud->interactionText->UpdateButtonMaterial(hero);
      }
    }
    if (indicator) indicator->Init(hero);
  }

  // Waits until the loop is over, when the last HUD has been cloned.
  if (hudManager) hudManager->UpdateHudPositions();

  engine::GameObject* columnTemplate = engine::Resources::Load(templates::kPlayerColumn);
  // Walks the scene's list and not the record, so hero 1 gets a column too and a seat that made no
  // hero gets none.
  for (const engine::Ref<Hero>& hero : scene.heroes) {
    if (!hero) continue;
    engine::GameObject* column = engine::Instantiate(columnTemplate);
    if (auto* playerColumn = column ? column->GetComponent<PlayerColumn>() : nullptr) {
      playerColumn->Init(hero.get());
    }
  }
  if (ui->playerColumnManager) ui->playerColumnManager->hero = hero1;
}

}  // namespace game
