/*
 * Fills and pages the high-score table, one list of runs per kittens count. Opening the table and
 * turning its page both go through ShowHighScores, which pauses time while a hero lives, lays out
 * the rows, loads the wanted list if it is not cached, fills the cells and activates the object.
 * Update then reads input, and either closes the table or calls ShowHighScores again with another
 * count. The rows, the cached lists and currentKittenNumber are kept between pages. Close restores
 * the time scale and the rest of the interface, and deactivating the object lets OnDisable hide
 * the canvas and bring the player indicators back.
 */
#include "game/progression/HighScoresGUI.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/PlayerIndicator.h"
#include "game/core/saves/DataLocation.h"
#include "game/core/saves/FileLoader.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/NumberHelper.h"
#include "game/core/text/StringReplace.h"
#include "game/devtools/ThisPlatform.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/input/MobileButtonArea.h"
#include "game/progression/Coin.h"
#include "game/progression/HighScoreRow.h"
#include "game/progression/HoursMinsSecs.h"

namespace game {

namespace {

// Offset of rank 2, the first row made by copying. Lower ranks step down from here by kRowStep, so
// rank 3 sits at -231 and rank 10 at -441.
constexpr float kFirstCopiedRowOffsetY = -201.0f;
constexpr float kRowStep = 30.0f;
constexpr float kRowLocalZ = 1300.0f;
// The inset heights are negative, which is why UpdateCanvas takes absolute values before it sizes
// the canvas rectangle.
constexpr float kBackgroundHeight = -473.0f;
constexpr float kSmallBackgroundHeight = -418.0f;
constexpr float kSmallTouchDrop = 30.0f;
constexpr float kSmallRankX = -380.0f;
constexpr float kSmallRoomsX = -322.0f;
constexpr float kSmallTimeX = -242.0f;
constexpr float kSmallDateX = 351.0f;
// The pitch of the show sound rises with the page: 0.9 for no kittens, 1.0 for five and 1.08 for
// nine.
constexpr float kBasePitch = 0.9f;
constexpr float kPitchPerKitten = 0.02f;
// Counts three on from the code of A, so it relies on the letter key codes being consecutive.
constexpr int kKeyD = engine::KeyCode::A + ('d' - 'a');

// Indexed by month minus one, so the order must stay that of the calendar.
const char* const kMonthIds[12] = {"Date_Jan", "Date_Feb", "Date_Mar", "Date_Apr",
                                   "Date_May", "Date_Jun", "Date_Jul", "Date_Aug",
                                   "Date_Sep", "Date_Oct", "Date_Nov", "Date_Dec"};

// Pads to two digits with one leading zero: 7 gives "07" and 12 stays "12". Expects a number from
// 0 to 99, which the minutes, seconds, months, days and two-digit years passed here are.
std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Moves a text sideways and keeps its vertical offset. A null text is skipped, so callers can pass
// references that are not set.
void SetOffsetX(engine::ScreenText* text, float x) {
  if (!text) return;
  engine::Vector2 o = text->pixelOffset();
  o.x = x;
  text->SetPixelOffset(o);
}

void SetOffsetY(engine::ScreenText* text, float y) {
  if (!text) return;
  engine::Vector2 o = text->pixelOffset();
  o.y = y;
  text->SetPixelOffset(o);
}

// Decides whether opening the table stops time. Without a GameInfo, or with only empty or dead
// heroes, the answer is false and time runs on.
bool AnyHeroAlive() {
  if (!GameInfo::global) return false;
  return std::any_of(GameInfo::global->heroes.begin(), GameInfo::global->heroes.end(),
                     [](const engine::Ref<Hero>& h) { return h && h->isAlive; });
}

// Does nothing with fewer than two heroes, so in a single-player game the indicator is left as it
// was.
void ShowPlayerIndicators(bool shown) {
  if (!GameInfo::global || GameInfo::global->heroes.size() < 2) return;
  for (const engine::Ref<Hero>& h : GameInfo::global->heroes) {
    if (h && h->playerIndicator) h->playerIndicator->gameObject()->SetActive(shown);
  }
}

void SetPrefabMasterEnabled(bool enabled) {
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->prefabMaster) ui->prefabMaster->SetEnabled(enabled);
}

}  // namespace

// For 3725 seconds the split is 1 hour, 2 minutes and 5 seconds, giving "1:02:05". The hours are
// not padded and may grow past two digits.
std::string HighScoresGUI::FormatTime(int seconds) {
  const HoursMinsSecs split = HoursMinsSecs::CreateFromFloat(static_cast<float>(seconds));
  return std::to_string(split.hours) + ":" + TwoDigits(split.mins) + ":" + TwoDigits(split.secs);
}

std::string HighScoresGUI::FormatDate(const engine::nrbf::DateTime& when, Language language) {
  constexpr int64_t kTicksPerDay = engine::nrbf::DateTime::kTicksPerSecond * 86'400;
  // Whole days since the Unix epoch, rounded down. Integer division rounds toward zero, so a
  // moment before the epoch that is not exactly midnight needs one day less: one tick before the
  // epoch divides to 0 and is corrected to -1, which is 31 December 1969.
  const int64_t unixDays =
      (when.ticks - engine::nrbf::DateTime::kUnixEpochTicks) / kTicksPerDay -
      (when.ticks < engine::nrbf::DateTime::kUnixEpochTicks &&
               (when.ticks - engine::nrbf::DateTime::kUnixEpochTicks) % kTicksPerDay != 0
           ? 1
           : 0);
  const std::chrono::year_month_day date{
      std::chrono::sys_days{std::chrono::days{static_cast<int>(unixDays)}}};
  const int year = static_cast<int>(date.year());
  const int month = static_cast<int>(static_cast<unsigned>(date.month()));
  const int day = static_cast<int>(static_cast<unsigned>(date.day()));
  switch (language) {
    case Language::Japanese:
      return std::to_string(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
    case Language::Korean:
      return TwoDigits(year % 100) + "/" + TwoDigits(month) + "/" + TwoDigits(day);
    default:
      // Months count from 1 and the table from 0, so March, month 3, reads entry 2, "Date_Mar".
      return std::to_string(day) + " " + LanguageManager::GetString(kMonthIds[month - 1]) + " '" +
             TwoDigits(year % 100);
  }
}

void HighScoresGUI::Awake() {
  for (const engine::Ref<engine::ScreenTexture>& texture : legacyTexturesToDisable) {
    if (texture) texture->gameObject()->SetActive(false);
  }
}

void HighScoresGUI::OnEnable() {
  ShowPlayerIndicators(false);
}

// Undoes OnEnable and also hides the canvas, which UpdateCanvas switches on separately. This runs
// whichever way the object is deactivated, not just through Close.
void HighScoresGUI::OnDisable() {
  ShowPlayerIndicators(true);
  if (canvas) canvas->gameObject()->SetActive(false);
}

// Forgets which counts were loaded but leaves the lists in place. The old scores stay in
// highScoreLists until ShowHighScores reads that count again and overwrites them.
void HighScoresGUI::ClearCache() {
  kittenNumbersLoadedFromDisk.clear();
}

// Runs each time a page is shown, so a language changed since the last showing is picked up
// without reopening the scene.
void HighScoresGUI::LocaliseTextComponents() {
  if (titleTextComponent) {
    titleTextComponent->SetText(LanguageManager::GetString("HighScores_HighScores"));
  }
  const Language language =
      LanguageManager::Global ? LanguageManager::Global->currentLanguage : Language::English;
  engine::Log("CURRENT LANGUAGE: " + LanguageManager::LanguageName(language));
  const struct {
    engine::ScreenText* a;
    engine::ScreenText* b;
    const char* id;
  } headers[] = {
      {roomsClearedHeaderA.get(), roomsClearedHeaderB.get(), "HighScores_RoomsCleared"},
      {timePlayedHeaderA.get(), timePlayedHeaderB.get(), "HighScores_TimePlayed"},
      {enemiesSlainHeaderA.get(), enemiesSlainHeaderB.get(), "HighScores_EnemiesSlain"},
      {soulsAcquiredHeaderA.get(), soulsAcquiredHeaderB.get(), "HighScores_SoulsAcquired"},
      {coinsLeftoverHeaderA.get(), coinsLeftoverHeaderB.get(), "HighScores_CoinsLeftover"},
      {eventsCompletedHeaderA.get(), eventsCompletedHeaderB.get(), "HighScores_EventsCompleted"},
      {punishmentsActivatedHeaderA.get(), punishmentsActivatedHeaderB.get(),
       "HighScores_PunishmentsActivated"},
      {dateAchievedHeaderA.get(), dateAchievedHeaderB.get(), "HighScores_DateAchieved"},
  };
  // The A header carries the whole text, with %NEWLINE% turned into a real line break, so the B
  // header of the pair is switched off.
  for (const auto& header : headers) {
    if (header.a) {
      header.a->SetText(ReplaceAll(LanguageManager::GetString(header.id), "%NEWLINE%", "\n"));
      header.a->SetLineSpacing(1.1f);
    }
    if (header.b) header.b->gameObject()->SetActive(false);
  }
}

bool HighScoresGUI::IsSmallScreen() const {
  return engine::ScreenElement::ScreenSize().y <= kSmallScreenHeight;
}

// Must run once per table. The touch buttons are moved relative to where they are, so a second run
// would drop them by another 30; the flag set first is what ShowHighScores checks.
void HighScoresGUI::ResizeForSmallScreen() {
  hasBeenResizedForSmallScreens = true;
  // The table's top at the screen's top: the compact table fills the height.
  engine::Vector3 p = transform()->position();
  p.y = 1.0f;
  transform()->SetPosition(p);
  if (bottomRow) bottomRow->SetActive(false);
  for (const engine::Ref<engine::ScreenText>& caption : mobileButtonGUITexts) {
    if (caption) SetOffsetY(caption.get(), caption->pixelOffset().y - kSmallTouchDrop);
  }
  for (const engine::Ref<engine::ScreenTexture>& plate : mobileButtonGUITextures) {
    if (!plate) continue;
    engine::Rect r = plate->pixelInset();
    r.y -= kSmallTouchDrop;
    plate->SetPixelInset(r);
  }
  SetOffsetX(rankColText.get(), kSmallRankX);
  for (engine::ScreenText* t :
       {roomsClearedHeaderA.get(), roomsClearedHeaderB.get(), roomsClearedColText.get()}) {
    SetOffsetX(t, kSmallRoomsX);
  }
  for (engine::ScreenText* t :
       {timePlayedHeaderA.get(), timePlayedHeaderB.get(), timePlayedColText.get()}) {
    SetOffsetX(t, kSmallTimeX);
  }
  for (engine::ScreenText* t :
       {dateAchievedHeaderA.get(), dateAchievedHeaderB.get(), dateAchievedColText.get()}) {
    SetOffsetX(t, kSmallDateX);
  }
  // The first row's cells follow their columns; the other ranks are copied from it.
  if (!highScoreRows.empty() && highScoreRows[0]) {
    HighScoreRow& first = *highScoreRows[0];
    if (auto* label = first.GetComponent<engine::ScreenText>()) SetOffsetX(label, kSmallRankX);
    SetOffsetX(first.roomsCleared.get(), kSmallRoomsX);
    SetOffsetX(first.timePlayed.get(), kSmallTimeX);
    SetOffsetX(first.dateAchieved.get(), kSmallDateX);
  }
}

// Builds the missing ranks by copying the first row. It acts only while the list holds exactly
// that one row; afterwards the list has kRowsShown entries and later calls return at once.
void HighScoresGUI::MakeRows() {
  if (highScoreRows.size() != 1 || !highScoreRows[0] || !rowsContainer) return;
  HighScoreRow* first = highScoreRows[0].get();
  for (int rank = 2; rank <= kRowsShown; ++rank) {
    engine::GameObject* copy = engine::Instantiate(first->gameObject(), rowsContainer->transform());
    copy->SetName("HighScoreRow" + std::to_string(rank));
    copy->transform()->SetLocalPosition({0.5f, 0.0f, kRowLocalZ});
    auto* row = copy->GetComponent<HighScoreRow>();
    row->rowNumber = rank;
    // Rank 2 gets -201, rank 3 gets -231. Only the vertical offset is set on the label and the
    // cells, so the columns keep the horizontal places of the row they were copied from.
    const float y = kFirstCopiedRowOffsetY - kRowStep * static_cast<float>(rank - 2);
    auto* label = copy->GetComponent<engine::ScreenText>();
    if (label) {
      label->SetText(std::to_string(rank) + ".");
      SetOffsetY(label, y);
    }
    for (engine::ScreenText* column :
         {row->roomsCleared.get(), row->timePlayed.get(), row->soulsAcquired.get(),
          row->enemiesSlain.get(), row->eventsCompleted.get(), row->punishmentsActivated.get(),
          row->coinsLeftover.get(), row->dateAchieved.get()}) {
      SetOffsetY(column, y);
    }
    // Appended in rank order, so the row at index i shows rank i + 1. ShowHighScores depends on
    // this.
    highScoreRows.emplace_back(row);
  }
}

// A null score writes empty strings rather than leaving the cells alone, so a row filled on the
// last page is blanked when the new list is shorter. The color is also set every time, which
// removes an earlier highlight.
void HighScoresGUI::FillRow(HighScoreRow& row, const HighScore* score, bool highlighted) {
  const engine::Color color = highlighted ? highlightColor : engine::Color::white();
  if (auto* label = row.GetComponent<engine::ScreenText>()) label->SetColor(color);
  const Language language =
      LanguageManager::Global ? LanguageManager::Global->currentLanguage : Language::English;
  const struct {
    engine::ScreenText* text;
    std::string value;
  } columns[] = {
      {row.roomsCleared.get(), score ? std::to_string(score->roomsCleared) : ""},
      {row.timePlayed.get(), score ? FormatTime(score->secondsPlayed) : ""},
      {row.soulsAcquired.get(), score ? NumberHelper::NumberFormat(score->soulsAcquired) : ""},
      {row.enemiesSlain.get(), score ? NumberHelper::NumberFormat(score->enemiesSlain) : ""},
      {row.eventsCompleted.get(), score ? NumberHelper::NumberFormat(score->eventsCompleted) : ""},
      {row.punishmentsActivated.get(), score ? std::to_string(score->punishmentsActivated) : ""},
      {row.coinsLeftover.get(), score ? NumberHelper::NumberFormat(score->coinsLeftover) : ""},
      {row.dateAchieved.get(), score ? FormatDate(score->dateTime, language) : ""},
  };
  for (const auto& column : columns) {
    if (!column.text) continue;
    column.text->SetText(column.value);
    column.text->SetColor(color);
  }
}

// Opens the table or turns it to another page; calling it while the table is open is normal. A
// count outside the range is clamped to the nearest page, so the array index below stays valid.
void HighScoresGUI::ShowHighScores(int kittensSacrificed, Hero* forHero) {
  const int k = std::clamp(kittensSacrificed, 0, HighScoreList::kKittenCounts - 1);
  LocaliseTextComponents();
  hero = forHero;
  // Time is stopped only while someone is still alive, so after the last hero's death the scene
  // behind the table keeps moving.
  if (AnyHeroAlive()) engine::Time::SetTimeScale(0.0f);
  SetPrefabMasterEnabled(false);
  const bool small = IsSmallScreen();
  // Comes before MakeRows, so that rows copied from the first one inherit its compact columns.
  if (small && !hasBeenResizedForSmallScreens) ResizeForSmallScreen();
  MakeRows();

  currentKittenNumber = k;
  if (kittens) {
    const std::string arrowColor = std::string("<color=") + Coin::fontColor + ">";
    std::string header = LanguageManager::GetString("HighScores_KittensSacrificed") + "  " +
                         arrowColor + "←</color>  ";
    // Writes the counts in one line. The current one has no color tag and keeps the text's own
    // color, while the others are wrapped in the faded one.
    for (int count = 0; count < HighScoreList::kKittenCounts; ++count) {
      if (count > 0) header += " ";
      header += count == k
                    ? std::to_string(count)
                    : "<color=" + kittensFadedColor + ">" + std::to_string(count) + "</color>";
    }
    kittens->SetText(header + "  " + arrowColor + "→</color>");
  }

  // A list is read the first time its count is shown and then kept, so paging back and forth does
  // not load it again. ClearCache forces a new read.
  if (std::find(kittenNumbersLoadedFromDisk.begin(), kittenNumbersLoadedFromDisk.end(), k) ==
      kittenNumbersLoadedFromDisk.end()) {
    engine::Log("Loading kitten numbers from disk...");
    highScoreLists[static_cast<size_t>(k)] = FileLoader::GetHighScoreList(
        k, ThisPlatform::StoresDataInDataClass() ? DataLocation::DataClass : DataLocation::Disk);
    kittenNumbersLoadedFromDisk.push_back(k);
  }

  const std::vector<HighScore>& scores = highScoreLists[static_cast<size_t>(k)].highScores;
  // The rank to highlight belongs to the list of the hero's own kittens count. Without this check,
  // paging to another count would light up an unrelated run at the same rank.
  const bool ownPage = hero && hero->kittensSacrificed == k;
  for (size_t i = 0; i < highScoreRows.size(); ++i) {
    HighScoreRow* row = highScoreRows[i].get();
    if (!row) continue;
    const int rank = static_cast<int>(i) + 1;
    // The list may hold fewer scores than there are rows, or more. Rows past its end get null and
    // turn blank; scores past the last row are not shown.
    const HighScore* score = i < scores.size() ? &scores[i] : nullptr;
    FillRow(*row, score, score && ownPage && rowToHighlight >= 0 && rowToHighlight == rank);
    // With ten rows this touches ranks 9 and 10, hidden on a small screen and shown again on a
    // larger one.
    if (rank > kRowsShown - 2) row->gameObject()->SetActive(!small);
  }
  if (background) {
    engine::Rect inset = background->pixelInset();
    inset.height = small ? kSmallBackgroundHeight : kBackgroundHeight;
    background->SetPixelInset(inset);
  }

  // Has to follow the inset change above, because it measures the background's resulting screen
  // rectangle.
  UpdateCanvas();
  MyUI* ui = MyUI::GetUI();
  if (ui) ui->HideCornerGUIs();
  gameObject()->SetActive(true);
  if (showSound) {
    showSound->SetPitch(kBasePitch + kPitchPerKitten * static_cast<float>(k));
    if (ui && ui->vm) ui->vm->PlaySoundEffect(showSound.get());
  }
}

void HighScoresGUI::UpdateCanvas() {
  if (background && backgroundRectTransform) {
    const engine::Rect r = background->GetScreenRect();
    const float height = std::abs(r.height);
    backgroundRectTransform->SetSizeDelta({std::abs(r.width), height});
    backgroundRectTransform->SetAnchoredPosition({r.xMin(), r.yMax() - height});
  }
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  if (canvas) canvas->gameObject()->SetActive(true);
}

// Reverses what ShowHighScores did to the time scale, the prefab master and the corner displays.
// The scale goes to 1, not to a remembered value. Deactivating the object comes last and triggers
// OnDisable.
void HighScoresGUI::Close() {
  if (GameInfo::global) GameInfo::global->ResetInputForThisFrame();
  TimeScaleHelper::SetTimeScale(1.0f);
  SetPrefabMasterEnabled(true);
  MyUI* ui = MyUI::GetUI();
  if (ui && ui->editControlsCloseSound && ui->vm) {
    ui->vm->PlaySoundEffect(ui->editControlsCloseSound.get());
  }
  if (ui) ui->ShowCornerGUIs();
  gameObject()->SetActive(false);
}

void HighScoresGUI::Update() {
  // ShowHighScores may have been given no hero, so one is looked up here. It can still be null,
  // and the touch flags then count as not pressed.
  if (!hero) hero = Hero::GetHero();
  Hero* h = hero.get();
  using engine::Input;
  namespace key = engine::KeyCode;
  // A touch on the page switch turns the page; it must not also close the table.
  const MobileButtonArea* touch = h ? h->mobileButtonArea.get() : nullptr;
  const bool touchedLeft = touch && touch->highScoreLeftDown;
  const bool touchedRight = touch && touch->highScoreRightDown;
  // While an object tagged as the death screen exists, none of these inputs closes the table, but
  // paging below still works.
  if (!engine::GameObject::FindWithTag(tags::kYouHaveDied) && !touchedLeft && !touchedRight &&
      (Input::GetKeyDown(key::Escape) || Input::GetMouseButtonDown(0) ||
       HeroInput::GetActionDown(MimAction::Pause, h) ||
       HeroInput::GetActionDown(MimAction::GoBack, h) ||
       HeroInput::GetActionDown(MimAction::Confirm, h))) {
    Close();
    // Stops here so that the press that closed the table cannot also turn a page and open it
    // again.
    return;
  }
  constexpr int kCounts = HighScoreList::kKittenCounts;
  if (Input::GetKeyDown(kKeyD) || Input::GetKeyDown(key::RightArrow) ||
      HeroInput::GetActionDown(MimAction::MoveRight, h) || touchedRight) {
    // Wraps round: from the last page, 9 of ten, (9 + 1) % 10 leads to 0.
    ShowHighScores((currentKittenNumber + 1) % kCounts, h);
  }
  if (Input::GetKeyDown(key::A) || Input::GetKeyDown(key::LeftArrow) ||
      HeroInput::GetActionDown(MimAction::MoveLeft, h) || touchedLeft) {
    // Adding kCounts - 1 steps back without going negative: from page 0, (0 + 9) % 10 gives 9. If
    // right and left come in the same frame, this starts from the page just shown and returns to
    // the first one.
    ShowHighScores((currentKittenNumber + kCounts - 1) % kCounts, h);
  }
  // A number key jumps straight to its count. This relies on the digit key codes following one
  // another from Alpha0.
  for (int digit = 0; digit < kCounts; ++digit) {
    if (Input::GetKeyDown(key::Alpha0 + digit)) ShowHighScores(digit, h);
  }
}

void HighScoresGUI::DumpFields(engine::Fields& fields) const {
  fields.Add("currentKittenNumber", currentKittenNumber);
  fields.Add("rowToHighlight", rowToHighlight);
  fields.Add("kittenNumbersLoadedFromDisk", kittenNumbersLoadedFromDisk);
  // Reports the number of rows with a score, so the extra score a list may keep is not counted.
  fields.Add(
      "scoresShown",
      static_cast<int>(std::min<size_t>(
          highScoreLists[static_cast<size_t>(currentKittenNumber)].highScores.size(), kRowsShown)));
  if (kittens) fields.Add("kittens", kittens->text());
}

}  // namespace game
