#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/progression/HighScore.h"

namespace engine {
class AudioSource;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;

// The death screen, shown once every hero has fallen: the title, then the run's results one
// press at a time, the score saved, the high-score table, and the next run.
class YouHaveDied : public engine::Behaviour {
  ENGINE_COMPONENT(YouHaveDied)

 public:
  engine::Ref<engine::ScreenText> youHaveDiedTextComponent;
  engine::Ref<engine::ScreenText> youHaveDiedTextComponentShadow;
  engine::Ref<engine::ScreenText> enemiesSlain;
  engine::Ref<engine::ScreenText> soulsAcquired;
  engine::Ref<engine::ScreenText> roomsCleared;
  engine::Ref<engine::ScreenText> timePlayed;
  engine::Ref<engine::ScreenText> kittensSacrificed;
  engine::Ref<engine::ScreenText> eventsCompleted;
  engine::Ref<engine::ScreenText> punishmentsActivated;
  engine::Ref<engine::AudioSource> detailSound;
  engine::Ref<Hero> hero;
  engine::Ref<engine::ScreenTexture> blackBackground;
  SmoothStepHelper ssh;
  HighScore score;
  int phase = -2;
  float youHaveDiedOrigY = 0.0f;
  float highScoresGuiOrigY = 0.0f;
  engine::Ref<engine::AudioSource> quickRestartSound;
  bool mobileDoReturnHome = false;
  bool mobileDoQuickRestart = false;
  // Under the title and under the results: which key goes on, shown while a press is awaited
  // (the high-score table says it for itself).
  engine::Ref<engine::ScreenText> continueHint;

  // How many times the screen was brought up in this process.
  static int timesShown;

  // Starts the screen of the game scene's UI root.
  static void Show();
  static bool PlayerPressedStart();
  static void CreateNewGame();
  // "Time played" value: minutes (when any) and seconds, never hours.
  static std::string FormatTimePlayed(int seconds);

  void Update() override;

  void SetPhaseToNegative1();
  void ShowRoomsCleared();
  void ShowSoulsAcquired();
  void ShowEnemiesSlain();
  void ShowEventsCompleted();
  void ShowTimePlayed();
  void ShowKittensSacrificed();
  void ShowPunishmentsActivated();
  void SaveScore();

  const engine::MethodTable& Methods() const override;

 private:
  void ShowInstance();
  void RevealLine(engine::ScreenText* line, const std::string& text, const char* next);
  void CallUpTable();
  void Choose();
  void ShowContinueHint(bool shown);
};

}  // namespace game
