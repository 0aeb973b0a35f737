/*
 * Builds the high score table as a hidden tree of screen elements and hands it to the UI. The root
 * is placed at the table's top centre, and plates, headers and cells are then set by pixel offsets
 * from there, with y negative downwards. One score row is created, as the first entry of the
 * table's row list. Small helpers make the texts and plates, and their local z decides what covers
 * what.
 */
#include "game/content/HighScoreTable.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "game/content/TemplateParts.h"
#include "game/hud/MyUI.h"
#include "game/progression/HighScoreRow.h"
#include "game/progression/HighScoresGUI.h"

namespace game {

namespace {

// Layout we chose, in pixels from the table's top centre: the table is 800 wide and 473 high,
// its first row 171 below the top and each further row 30 lower.
constexpr float kHalfWidth = 400.0f;
constexpr float kHeight = 473.0f;
constexpr float kTitleY = -32.0f;
constexpr float kKittensY = -68.0f;
constexpr float kHeaderY = -118.0f;
// Row n is centred at -171 - 30(n - 1), so the tenth sits at -441. An eleventh, at -471, would
// cross the rule near the bottom, which is drawn at -460.
constexpr float kFirstRowY = -171.0f;
constexpr float kBottomRowY = -466.0f;
constexpr int kTitleFontSize = 30;
constexpr int kKittensFontSize = 18;
constexpr int kHeaderFontSize = 13;
constexpr int kRowFontSize = 16;
constexpr float kTableZ = 30.0f;
// In front of both plates, which lie at 0.0 and 0.5; among screen elements the higher z covers the
// lower.
constexpr float kTextLocalZ = 1.0f;
constexpr float kRowLocalZ = 1300.0f;
constexpr float kShadowPixels = 1.0f;
const engine::Color kPanel(0.06f, 0.05f, 0.09f, 0.92f);
const engine::Color kPanelEdge(0.55f, 0.45f, 0.3f, 1.0f);
const engine::Color kHeaderColor(0.8f, 0.78f, 0.72f, 1.0f);

// The columns' centres; the rank labels are right of their own.
constexpr float kRankX = -365.0f;
constexpr float kRoomsX = -295.0f;
constexpr float kTimeX = -210.0f;
constexpr float kEnemiesX = -120.0f;
constexpr float kSoulsX = -35.0f;
constexpr float kCoinsX = 50.0f;
constexpr float kEventsX = 135.0f;
constexpr float kPunishmentsX = 220.0f;
constexpr float kDateX = 320.0f;

// Positions mix two units: the local position is a fraction of the screen, where 0.5 is half its
// width, and x and y are pixels added to that. The table's root is at x = 0, so 0.5 is the centre
// of the screen.
engine::ScreenText* Text(const std::string& name, engine::GameObject* parent, float x, float y,
                         int size) {
  engine::ScreenText* text = ShadowedText(name, parent, size, kShadowPixels);
  text->transform()->SetLocalPosition({0.5f, 0.0f, kTextLocalZ});
  text->SetPixelOffset({x, y});
  return text;
}

engine::ScreenText* Cell(const char* name, engine::GameObject* row, float x) {
  engine::ScreenText* text = Text(name, row, x, kFirstRowY, kRowFontSize);
  // The row sits at the table's centre already.
  text->transform()->SetLocalPosition({0.0f, 0.0f, kTextLocalZ});
  return text;
}

// The inset is x, y, width and height in pixels. A negative height makes the plate hang down from
// y, which is how the panel grows from the table's top edge.
engine::ScreenTexture* Plate(const char* name, engine::GameObject* parent, engine::Rect inset,
                             engine::Color color, float localZ) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.5f, 0.0f, localZ});
  auto* plate = go->AddComponent<engine::ScreenTexture>();
  plate->SetPixelInset(inset);
  plate->SetColor(color);
  return plate;
}

}  // namespace

// Returns the table and also stores it in the UI, while the object itself belongs to the tree
// under root.
HighScoresGUI* BuildHighScoreTable(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::Create("HighScoresGUI", root);
  // The table's top centre; centred on the screen the scene starts with.
  const float screenHeight = engine::ScreenElement::ScreenSize().y;
  // Half the table's height above mid-screen, as a fraction: on a screen 946 high, 0.5 + 236.5 /
  // 946 = 0.75. The check avoids dividing by zero before the screen has a size; 0.83 is about what
  // a height of 720 gives. It is worked out once, so a later resize does not move the table here.
  const float top = screenHeight > 0.0f ? 0.5f + 0.5f * kHeight / screenHeight : 0.83f;
  go->transform()->SetPosition({0.0f, top, kTableZ});
  auto* table = go->AddComponent<HighScoresGUI>();
  table->canvasGroup = go->AddComponent<engine::CanvasGroup>();
  table->showSound = go->AddComponent<engine::AudioSource>();

  engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", go);
  table->canvas = canvasObject->AddComponent<engine::Canvas>();
  engine::GameObject* frame = engine::GameObject::Create("BackgroundRect", canvasObject);
  table->backgroundRectTransform = frame->AddComponent<engine::RectTransform>();
  // Anchors and pivot all sit in the lower left corner, so the frame's position is measured from
  // that corner and does not shift with the parent's size.
  table->backgroundRectTransform->SetAnchorMin({0.0f, 0.0f});
  table->backgroundRectTransform->SetAnchorMax({0.0f, 0.0f});
  table->backgroundRectTransform->SetPivot({0.0f, 0.0f});
  canvasObject->SetActive(false);

  // The edge is a slightly larger plate behind the panel.
  table->leftBorder =
      Plate("Border", go, {-kHalfWidth - 2.0f, 2.0f, 2.0f * kHalfWidth + 4.0f, -kHeight - 4.0f},
            kPanelEdge, 0.0f);
  // The border runs from 2 down to -475 and 402 to each side, the panel from 0 to -473 and 400 to
  // each side, so 2 pixels of edge show all round. Its z of 0.5 lays the panel over the border.
  table->background =
      Plate("Background", go, {-kHalfWidth, 0.0f, 2.0f * kHalfWidth, -kHeight}, kPanel, 0.5f);

  table->titleTextComponent = Text("Title", go, 0.0f, kTitleY, kTitleFontSize);
  table->kittens = Text("Kittens", go, 0.0f, kKittensY, kKittensFontSize);
  table->rankColText = Text("RankCol", go, kRankX, kHeaderY, kHeaderFontSize);
  table->rankColText->SetText("#");

  // Each entry pairs a column's two header fields with a name and a centre, so one loop can build
  // them all. Pointers to members let the table name the fields of HighScoresGUI.
  const struct {
    engine::Ref<engine::ScreenText> HighScoresGUI::*a;
    engine::Ref<engine::ScreenText> HighScoresGUI::*b;
    const char* name;
    float x;
  } headers[] = {
      {&HighScoresGUI::roomsClearedHeaderA, &HighScoresGUI::roomsClearedHeaderB, "Rooms", kRoomsX},
      {&HighScoresGUI::timePlayedHeaderA, &HighScoresGUI::timePlayedHeaderB, "Time", kTimeX},
      {&HighScoresGUI::enemiesSlainHeaderA, &HighScoresGUI::enemiesSlainHeaderB, "Enemies",
       kEnemiesX},
      {&HighScoresGUI::soulsAcquiredHeaderA, &HighScoresGUI::soulsAcquiredHeaderB, "Souls",
       kSoulsX},
      {&HighScoresGUI::coinsLeftoverHeaderA, &HighScoresGUI::coinsLeftoverHeaderB, "Coins",
       kCoinsX},
      {&HighScoresGUI::eventsCompletedHeaderA, &HighScoresGUI::eventsCompletedHeaderB, "Events",
       kEventsX},
      {&HighScoresGUI::punishmentsActivatedHeaderA, &HighScoresGUI::punishmentsActivatedHeaderB,
       "Punishments", kPunishmentsX},
      {&HighScoresGUI::dateAchievedHeaderA, &HighScoresGUI::dateAchievedHeaderB, "Date", kDateX},
  };
  for (const auto& header : headers) {
    engine::ScreenText* a =
        Text(std::string(header.name) + "HeaderA", go, header.x, kHeaderY, kHeaderFontSize);
    a->SetColor(kHeaderColor);
    table->*header.a = a;
    // The second header line sits 16 pixels below the first, at -134. Just the first line is
    // tinted with the header colour.
    table->*header.b =
        Text(std::string(header.name) + "HeaderB", go, header.x, kHeaderY - 16.0f, kHeaderFontSize);
  }
  // The columns the compact layout moves: their first-row cells follow below.
  table->roomsClearedColText = Text("RoomsCol", go, kRoomsX, kHeaderY, kHeaderFontSize);
  table->timePlayedColText = Text("TimeCol", go, kTimeX, kHeaderY, kHeaderFontSize);
  table->dateAchievedColText = Text("DateCol", go, kDateX, kHeaderY, kHeaderFontSize);

  engine::GameObject* rows = engine::GameObject::Create("Rows", go);
  table->rowsContainer = rows;
  engine::GameObject* rowObject = engine::GameObject::Create("HighScoreRow1", rows);
  rowObject->transform()->SetLocalPosition({0.5f, 0.0f, kRowLocalZ});
  auto* label = rowObject->AddComponent<engine::ScreenText>();
  // Anchored on the right so that the dots line up and longer numbers grow to the left. The right
  // edge is at -365 + 12 = -353, clear of the rooms column at -295.
  label->SetAnchor(engine::TextAnchor::MiddleRight);
  label->SetAlignment(engine::TextAlignment::Right);
  label->SetFontSize(kRowFontSize);
  label->SetShadow(true);
  label->SetShadowColor(engine::Color::black());
  label->SetShadowOffset({kShadowPixels, -kShadowPixels});
  label->SetPixelOffset({kRankX + 12.0f, kFirstRowY});
  label->SetText("1.");
  auto* row = rowObject->AddComponent<HighScoreRow>();
  row->rowNumber = 1;
  row->roomsCleared = Cell("RoomsCleared", rowObject, kRoomsX);
  row->timePlayed = Cell("TimePlayed", rowObject, kTimeX);
  row->enemiesSlain = Cell("EnemiesSlain", rowObject, kEnemiesX);
  row->soulsAcquired = Cell("SoulsAcquired", rowObject, kSoulsX);
  row->coinsLeftover = Cell("CoinsLeftover", rowObject, kCoinsX);
  row->eventsCompleted = Cell("EventsCompleted", rowObject, kEventsX);
  row->punishmentsActivated = Cell("PunishmentsActivated", rowObject, kPunishmentsX);
  row->dateAchieved = Cell("DateAchieved", rowObject, kDateX);
  // Row numbers start at 1 but the list at 0, so row 1 is entry 0.
  table->highScoreRows.emplace_back(row);

  engine::GameObject* bottom = engine::GameObject::Create("BottomRow", go);
  // A line one pixel high from -380 to 380, 20 short of the panel on each side. BottomRow has no
  // position of its own, so the plate's 0.5 centres it, unlike the cells inside the score row.
  Plate("BottomRule", bottom,
        {-kHalfWidth + 20.0f, kBottomRowY + 6.0f, 2.0f * kHalfWidth - 40.0f, 1.0f}, kPanelEdge,
        1.0f);
  table->bottomRow = bottom;

  ui.highScoresGUI = table;
  // Switched off last, with everything linked, so the table stays hidden until something shows it.
  go->SetActive(false);
  return table;
}

}  // namespace game
