#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/text/Language.h"
#include "game/progression/HighScore.h"
#include "game/progression/HighScoreList.h"

namespace engine {
class AudioSource;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class HighScoreRow;

// The high-score table: the ten best runs of one kittens count, paged through the ten counts.
// Opened from the pause menu (it pauses the game until closed) and by the death screen (where
// it stays up and highlights the run just finished).
class HighScoresGUI : public engine::Behaviour {
  ENGINE_COMPONENT(HighScoresGUI)

 public:
  // Rows the table shows; a list keeps one score more.
  static constexpr int kRowsShown = 10;
  // Screens this high or lower get the compact layout without the last two rows.
  static constexpr float kSmallScreenHeight = 600.0f;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> backgroundRectTransform;
  std::vector<engine::Ref<engine::ScreenTexture>> legacyTexturesToDisable;
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> leftBorder, rightBorder, bottomBorder, innerShadowBottom,
      shadowBottom;
  engine::Ref<Hero> hero;
  int currentKittenNumber = 0;
  engine::Ref<engine::ScreenText> kittens;
  // The counts not on show, as "#rrggbb".
  std::string kittensFadedColor = "#6a6a6a";
  engine::Ref<engine::GameObject> rowsContainer;
  std::vector<engine::Ref<HighScoreRow>> highScoreRows;
  std::array<HighScoreList, HighScoreList::kKittenCounts> highScoreLists;
  std::vector<int> kittenNumbersLoadedFromDisk;
  // The 1-based rank of the run just finished, -1 for none.
  int rowToHighlight = -1;
  engine::Color highlightColor{1.0f, 0.85f, 0.25f, 1.0f};
  engine::Ref<engine::ScreenText> quickRestart;
  engine::Ref<engine::ScreenText> quickRestartShadow;
  engine::Ref<engine::GameObject> mobileQuickRestart;
  // The touch buttons: 1 return home, 2 quick restart.
  std::vector<engine::Ref<engine::ScreenText>> mobileButtonGUITexts;
  std::vector<engine::Ref<engine::ScreenTexture>> mobileButtonGUITextures;
  engine::Ref<engine::GameObject> bottomRow;
  bool hasBeenResizedForSmallScreens = false;
  engine::Ref<engine::ScreenText> rankColText;
  engine::Ref<engine::ScreenText> titleTextComponent;
  engine::Ref<engine::ScreenText> roomsClearedHeaderA, roomsClearedHeaderB, roomsClearedColText;
  engine::Ref<engine::ScreenText> timePlayedHeaderA, timePlayedHeaderB, timePlayedColText;
  engine::Ref<engine::ScreenText> enemiesSlainHeaderA, enemiesSlainHeaderB;
  engine::Ref<engine::ScreenText> soulsAcquiredHeaderA, soulsAcquiredHeaderB;
  engine::Ref<engine::ScreenText> coinsLeftoverHeaderA, coinsLeftoverHeaderB;
  engine::Ref<engine::ScreenText> eventsCompletedHeaderA, eventsCompletedHeaderB;
  engine::Ref<engine::ScreenText> punishmentsActivatedHeaderA, punishmentsActivatedHeaderB;
  engine::Ref<engine::ScreenText> dateAchievedHeaderA, dateAchievedHeaderB, dateAchievedColText;
  // Played as a list is shown, higher for more kittens.
  engine::Ref<engine::AudioSource> showSound;

  void ShowHighScores(int kittensSacrificed, Hero* forHero);
  // Every list is read from disk again when next shown.
  void ClearCache();
  // Fits the canvas rectangle to the background.
  void UpdateCanvas();
  void LocaliseTextComponents();

  // "h:mm:ss", all hour digits.
  static std::string FormatTime(int seconds);
  // The date column in the given language: "2019-03-07" in Japanese, "19/03/07" in Korean,
  // else the day, the month's short name and "'19".
  static std::string FormatDate(const engine::nrbf::DateTime& when, Language language);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool IsSmallScreen() const;
  void ResizeForSmallScreen();
  void MakeRows();
  void FillRow(HighScoreRow& row, const HighScore* score, bool highlighted);
  void Close();
};

}  // namespace game
