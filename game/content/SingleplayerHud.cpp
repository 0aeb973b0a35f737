/*
 * Builds the one-player HUD, the warning message and the notices as trees of game objects, and
 * hands their parts to other code, mostly through pointers stored in MyUI. Two small helpers, Text
 * and Picture, make nearly every visible element with shared defaults; the builders then override
 * what differs. Order matters in one place above all: the objective line reads the collectables
 * row from MyUI, so the row has to be built first. Parts that appear on demand are built here too,
 * but left inactive or disabled until other code switches them on.
 */
#include "game/content/SingleplayerHud.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/ButtonGlyphs.h"
#include "game/hud/FontSizeHelper.h"
#include "game/hud/GuiIconGlow.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/HeroEquipmentTextFadeOut.h"
#include "game/hud/HeroHealthText.h"
#include "game/hud/HudLayout.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/NewCanvas.h"
#include "game/hud/SavedGameLoadedText.h"
#include "game/hud/WarningMessage.h"

namespace game {
namespace {

// The HUD's look and layout (chosen): pixel places from the corners, a 20-pixel font, icons
// in the colours of what they count. Icon widths are negative: they reach left from x.
constexpr int kFontSize = 20;
const engine::Color kText{0.95f, 0.95f, 0.95f, 1.0f};
// Shared by the health box, the collectables row, the interaction prompt and the canvas copy, so a
// change here recolours them together.
const engine::Color kBoxNormal{0.08f, 0.08f, 0.11f, 0.78f};
const engine::Color kBoxRed{0.6f, 0.04f, 0.04f, 0.85f};
const engine::Color kHeartRed{0.9f, 0.15f, 0.2f, 1.0f};
const engine::Color kSteel{0.78f, 0.8f, 0.86f, 1.0f};
const engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
const engine::Color kSoulBlue{0.55f, 0.85f, 1.0f, 1.0f};
const engine::Color kObjectiveBlue{0.15f, 0.35f, 0.9f, 0.9f};
const engine::Color kObjectiveBlack{0.0f, 0.0f, 0.0f, 0.7f};
// The row hangs from the top edge, so its places are negative: text starts 10 pixels down, and
// icons run from y -31 up to -31 + 16 = -15.
constexpr float kRowTextY = -10.0f;
constexpr float kRowIconY = -31.0f;
constexpr float kRowIconHeight = 16.0f;
constexpr float kGlowSeconds = 0.4f;

// A heart: two lobes and a point, as corners of a unit box.
const std::vector<engine::Vector2> kHeartPoints{
    {0.5f, 0.0f},  {0.05f, 0.5f}, {0.0f, 0.72f},  {0.12f, 0.95f}, {0.32f, 1.0f},
    {0.5f, 0.82f}, {0.68f, 1.0f}, {0.88f, 0.95f}, {1.0f, 0.72f},  {0.95f, 0.5f}};
// A sword pointing up: blade, guard and grip.
const std::vector<engine::Vector2> kSwordPoints{
    {0.4f, 0.28f},  {0.4f, 0.92f}, {0.5f, 1.0f},  {0.6f, 0.92f}, {0.6f, 0.28f},
    {0.95f, 0.28f}, {0.95f, 0.2f}, {0.58f, 0.2f}, {0.58f, 0.0f}, {0.42f, 0.0f},
    {0.42f, 0.2f},  {0.05f, 0.2f}, {0.05f, 0.28f}};
// An upright key: the bow on top, the shank down the middle, two teeth to the right.
const std::vector<engine::Vector2> kKeyPoints{
    {0.0f, 0.62f}, {0.0f, 1.0f},  {1.0f, 1.0f},  {1.0f, 0.62f}, {0.62f, 0.62f}, {0.62f, 0.4f},
    {0.95f, 0.4f}, {0.95f, 0.3f}, {0.62f, 0.3f}, {0.62f, 0.2f}, {0.95f, 0.2f},  {0.95f, 0.1f},
    {0.62f, 0.1f}, {0.62f, 0.0f}, {0.38f, 0.0f}, {0.38f, 0.62f}};
// The key icon is narrow, so the row's fixed gaps leave air on both of its sides.
constexpr float kKeyIconWidth = -9.0f;

// The object keeps its parent's x and y and takes z as its depth, where a higher z lies in front;
// the pixel offset then moves the text from that place. Font size and colour are the HUD defaults,
// which callers override on the returned component.
engine::ScreenText* Text(const std::string& name, engine::GameObject* parent,
                         engine::Vector2 offset, engine::TextAnchor anchor, float z = 2.0f) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(anchor);
  text->SetFontSize(kFontSize);
  text->SetColor(kText);
  text->SetPixelOffset(offset);
  return text;
}

// Works like Text, with the inset giving x, y, width and height in pixels from the object's place.
// The callers pass shapes drawn in a 1 by 1 box and leave the real size to the inset.
engine::ScreenTexture* Picture(const std::string& name, engine::GameObject* parent,
                               engine::Rect inset, engine::Sprite look, float z = 2.0f) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  auto* texture = go->AddComponent<engine::ScreenTexture>();
  texture->SetPixelInset(inset);
  // The sprite came in by value, so it can be moved on; look must not be read after this.
  texture->SetLook(std::move(look));
  return texture;
}

// With a negative width the icon ends at x 0 and reaches left: RowIcon(-16) covers x -16 to 0.
engine::Rect RowIcon(float width) {
  return {0.0f, kRowIconY, width, kRowIconHeight};
}

// The HeroHealthText component and the health line share one object, while the background, icons
// and attack text are its children. MyUI receives the object and not the component, so switching
// that object hides the whole box.
void BuildHealthBox(MyUI& ui, engine::GameObject* corners) {
  engine::GameObject* box = engine::GameObject::Create("HeroHealthText", corners);
  box->transform()->SetLocalPosition({0.0f, 0.0f, 2.0f});
  auto* health = box->AddComponent<HeroHealthText>();
  health->normalBackgroundColor = kBoxNormal;
  health->redBackgroundColor = kBoxRed;
  // Covers x 8 to 168 and y 8 to 48. The shape is white so that SetColor alone decides its colour,
  // and the depth of -1.5 puts it behind the box's own text at 0 and the icons at 0.5.
  health->background =
      Picture("Background", box, {8.0f, 8.0f, 160.0f, 40.0f},
              engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.2f, engine::Color::white()), -1.5f);
  health->background->SetColor(kBoxNormal);
  // The health line is the box's own text; the icons and the attack hang under it.
  auto* line = box->AddComponent<engine::ScreenText>();
  line->SetAnchor(engine::TextAnchor::UpperLeft);
  line->SetFontSize(kFontSize);
  line->SetColor(kText);
  // Starts 8 pixels in from the background's left edge at x 8 and 8 pixels below its top at y 48.
  line->SetPixelOffset({16.0f, 40.0f});
  health->thisGuiText = line;
  Picture("HEART", box, {20.0f, 17.0f, 22.0f, 20.0f},
          engine::Sprite::Polygon({1.0f, 1.0f}, kHeartPoints, kHeartRed), 0.5f);
  health->attackPowerIcon =
      Picture("SWORD", box, {0.0f, 14.0f, 16.0f, 26.0f},
              engine::Sprite::Polygon({1.0f, 1.0f}, kSwordPoints, kSteel), 0.5f);
  // Has the same top, y 40, as the health line, so that the two read as one row.
  health->attackPowerText =
      Text("HeroAttackPowerText", box, {0.0f, 40.0f}, engine::TextAnchor::UpperLeft, 0.0f);
  ui.heroHealthText = box;
}

// Fills the row and stores it in MyUI for BuildObjective, then adds the three icon glows. The
// texts are anchored at their upper right, so a count that gains digits grows to the left, away
// from the screen edge.
void BuildCollectables(MyUI& ui, engine::GameObject* corners) {
  HeroCollectablesText* row =
      engine::GameObject::Create("CollectablesText", corners)->AddComponent<HeroCollectablesText>();
  engine::GameObject* go = row->gameObject();
  // Screen places run from 0 to 1, so this is the top-right corner. The children's negative x
  // offsets bring them back onto the screen.
  go->transform()->SetPosition({1.0f, 1.0f, 0.0f});
  const auto right = engine::TextAnchor::UpperRight;
  // The negative width makes it reach left, over x -200 to 0, and it covers y -42 to -4. Depth 1
  // keeps it behind the texts and icons at 2.
  row->smallKeyBackground =
      Picture("SmallKeyBackground", go, {0.0f, -42.0f, -200.0f, 38.0f},
              engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white()), 1.0f);
  row->smallKeyBackground->SetColor(kBoxNormal);
  // The kitten, punishment and key texts share the place x -20. The first two start inactive, so
  // that just the key count shows there at first.
  row->kittenText = Text("KittenText", go, {-20.0f, kRowTextY}, right);
  row->kittenText->gameObject()->SetActive(false);
  // Each count's icon hangs under its text, so it hides with it.
  row->kittenTexture = Picture("KittenTexture", row->kittenText->gameObject(), RowIcon(-16.0f),
                               engine::Sprite::Ellipse({1.0f, 1.0f}, {0.95f, 0.6f, 0.3f, 1.0f}));
  row->punishmentsText = Text("PunishmentsText", go, {-20.0f, kRowTextY}, right);
  row->punishmentsText->gameObject()->SetActive(false);
  row->punishmentsTexture =
      Picture("PunishmentsTexture", row->punishmentsText->gameObject(), RowIcon(-16.0f),
              engine::Sprite::Triangle({1.0f, 1.0f}, {0.85f, 0.1f, 0.15f, 1.0f}));
  row->smallKeyText = Text("SmallKeyText", go, {-20.0f, kRowTextY}, right);
  row->smallKeyText->SetText("0");
  // The key and coin icons hang under the row itself and not under their texts, so hiding one of
  // those texts leaves its icon on the screen.
  row->smallKeyTexture = Picture("SmallKeyTexture", go, RowIcon(kKeyIconWidth),
                                 engine::Sprite::Polygon({1.0f, 1.0f}, kKeyPoints, kGold));
  row->soulText = Text("SoulText", go, {0.0f, kRowTextY}, right);
  engine::ScreenTexture* soul = Picture(
      "Soul", go, {0.0f, 0.0f, 14.0f, 18.0f},
      engine::Sprite::Ellipse({1.0f, 1.0f}, kSoulBlue).WithOutline(engine::Color::white(), 1.5f),
      3.0f);
  // The soul is kept as a game object, so the row can switch or move it as a whole; its depth of 3
  // puts it in front of the other icons.
  row->soul = soul->gameObject();
  row->coinText = Text("CoinText", go, {0.0f, kRowTextY}, right);
  row->coinText->SetText("0");
  row->coin = Picture(
      "Coin", go, RowIcon(-11.0f),
      engine::Sprite::Ellipse({1.0f, 1.0f}, kGold).WithOutline({0.6f, 0.45f, 0.1f, 1.0f}, 1.5f));
  ui.collectablesText = row;

  // The component sits on a holder that stays active, and its picture is a child that starts off.
  // Both the child and the component start switched off, so a glow neither shows nor runs until it
  // is started.
  auto glow = [go](const char* name, engine::Color color) {
    engine::GameObject* holder = engine::GameObject::Create(name, go);
    auto* iconGlow = holder->AddComponent<GuiIconGlow>();
    iconGlow->duration = kGlowSeconds;
    iconGlow->sprite = Picture("Glow", holder, {0.0f, 0.0f, 40.0f, 40.0f},
                               engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white()), 4.0f);
    iconGlow->sprite->SetColor(color);
    iconGlow->sprite->gameObject()->SetActive(false);
    iconGlow->SetEnabled(false);
    return iconGlow;
  };
  ui.coinIconGlow = glow("CoinIconGlow", kGold);
  ui.keyIconGlow = glow("KeyIconGlow", kGold);
  ui.soulIconGlow = glow("SoulIconGlow", kSoulBlue);
}

// Needs ui.collectablesText to be set, as it is dereferenced at once. The line hangs under the HUD
// and not under the corner group, so hiding the corners leaves it alone.
void BuildObjective(MyUI& ui, engine::GameObject* hud) {
  HeroCollectablesText& row = *ui.collectablesText;
  engine::GameObject* line = engine::GameObject::Create("HeroCollectablesInstructions", hud);
  line->transform()->SetPosition({1.0f, 1.0f, 2.0f});
  auto* text = line->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::UpperRight);
  text->SetFontSize(kFontSize);
  // The row's background ends at y -42, so the line starts 10 pixels below it.
  text->SetPixelOffset({-20.0f, -52.0f});
  auto* highlight = line->AddComponent<HeroCollectablesInstructions>();
  highlight->blue = kObjectiveBlue;
  highlight->black = kObjectiveBlack;
  // Starts as a strip over x -50 to -10 and y -80 to -48, which leaves 10 pixels to the right of
  // the text and 4 above it.
  highlight->background =
      Picture("InstructionsBackground", line, {-10.0f, -80.0f, -40.0f, 32.0f},
              engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white()), -1.0f);
  highlight->background->SetColor(kObjectiveBlack);
  // Two separate switches: activating the line shows the text on its black strip, and the
  // highlight runs only once its component is enabled as well.
  highlight->SetEnabled(false);
  line->SetActive(false);
  row.instructionsText = text;
  // The row and the highlight share this one picture, so a change of size or colour by either is
  // seen by both.
  row.instructionsBackground = highlight->background;
  ui.heroCollectablesInstructions = highlight;

  auto* objectiveSound = line->AddComponent<engine::AudioSource>();
  // The source sits on the line, so without this the sound would play whenever the line is
  // switched on.
  objectiveSound->SetPlayOnAwake(false);
  // The tone climbs from 660 to 990, half as high again, in under a third of a second.
  objectiveSound->SetClip(engine::AudioClip::Create(
      "NewObjective", {.frequency = 660.0f, .endFrequency = 990.0f, .length = 0.3f}));
  ui.newObjectiveSound = objectiveSound;
}

// The equipped-item box in the top-left corner: its corner is the background's top-left, and
// the box hangs down from it as far as its lines need (pixel places and sizes chosen).
void BuildEquipmentBox(MyUI& ui, engine::GameObject* hud) {
  constexpr engine::Vector2 kCorner{8.0f, -8.0f};
  constexpr float kTitleY = kCorner.y - 8.0f;
  // Title, stars and description start at y -16, -40 and -64, one step apart.
  constexpr float kLineStep = 24.0f;
  constexpr int kStarsFontSize = 16;
  constexpr int kDescriptionFontSize = 14;
  engine::GameObject* go = engine::GameObject::Create("HeroEquipmentText", hud);
  // Under everything else on the screen: the combat log, which opens over this corner, hides
  // it rather than reading through it.
  go->transform()->SetPosition({0.0f, 1.0f, -3.0f});
  auto* box = go->AddComponent<HeroEquipmentText>();
  box->starsColor = kGold;
  // The negative height makes the box hang down, from y -8 to -48 at first. Growing it means a
  // more negative height, with the top edge staying put.
  box->background =
      Picture("Background", go, {kCorner.x, kCorner.y, 160.0f, -40.0f},
              engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.12f, engine::Color::white()), -1.0f);
  box->background->SetColor({0.0f, 0.0f, 0.0f, HeroEquipmentText::kBackgroundAlpha});
  // Wraps Text with the size and shadow of this box; the lines start at x 28, 20 pixels in from
  // the box's edge.
  auto line = [go](const char* name, float y, int size) {
    engine::ScreenText* text =
        Text(name, go, {kCorner.x + 20.0f, y}, engine::TextAnchor::UpperLeft);
    text->SetFontSize(size);
    text->SetShadow(true);
    return text;
  };
  box->title = line("Title", kTitleY, kFontSize);
  box->stars = line("Stars", kTitleY - kLineStep, kStarsFontSize);
  box->description = line("Description", kTitleY - 2.0f * kLineStep, kDescriptionFontSize);
  // Covers x 16 to 56 and y -56 to -16, so its top is level with the title's.
  box->icon = Picture("Icon", go, {kCorner.x + 8.0f, kCorner.y - 48.0f, 40.0f, 40.0f},
                      engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white()), 0.0f);
  box->icon->gameObject()->SetActive(false);
  // Works on the very parts the box shows, so a line added to the box has to join guiTexts to fade
  // with it. It starts disabled, or the box would begin to fade as soon as it is switched on.
  auto* fade = go->AddComponent<HeroEquipmentTextFadeOut>();
  fade->bg = box->background;
  fade->icon = box->icon;
  fade->guiTexts = {box->title, box->stars, box->description};
  fade->SetEnabled(false);
  // Shown once the starting kit is in hand.
  go->SetActive(false);
  ui.heroEquipmentText = go;
  ui.heroEquipmentTextFadeOut = fade;
}

void BuildInteractionPrompt(MyUI& ui, engine::GameObject* hud) {
  engine::GameObject* go = engine::GameObject::Create("InteractionText", hud);
  go->transform()->SetPosition({0.5f, 0.3f, 5.0f});
  auto* prompt = go->AddComponent<InteractionText>();
  // The box keeps its left edge and grows to the right with the line, so the line starts
  // inside it, half the box's padding in.
  prompt->thisGuiText =
      Text("PromptText", go, {-50.0f, 0.0f}, engine::TextAnchor::MiddleLeft, 6.0f);
  // Centred on the prompt's place: x -60 to 60 and y -18 to 18. The depths 5, 6 and 7 stack the
  // box, the line and the glyph in that order.
  prompt->background =
      Picture("Background", go, {-60.0f, -18.0f, 120.0f, 36.0f},
              engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.25f, engine::Color::white()), 5.0f);
  prompt->background->SetColor(kBoxNormal);
  // A pad player's line starts with room for the glyph, which sits there.
  prompt->controllerButton =
      Text("ControllerButton", go, {-50.0f, 0.0f}, engine::TextAnchor::MiddleLeft, 7.0f);
  go->SetActive(false);
  ui.interactionText = prompt;
}

}  // namespace

// The corner group must exist before the health box and the row that hang under it, and the row
// before the objective line. The font helper and the canvas copy go on the root, outside the HUD
// object, so switching the HUD off does not touch them.
void BuildSingleplayerHud(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* hud = engine::GameObject::Create("SingleplayerHUD", root);
  ui.singleplayerHUD = hud;
  engine::GameObject* corners = engine::GameObject::Create("CornerGUIs", hud);
  ui.cornerGUIs = corners;
  BuildHealthBox(ui, corners);
  BuildCollectables(ui, corners);
  BuildObjective(ui, hud);
  BuildEquipmentBox(ui, hud);
  BuildInteractionPrompt(ui, hud);
  // Finds the room labels when the scene starts; they are made after the HUD.
  hud->AddComponent<HudLayout>();
  ui.fontSizeHelper = root->AddComponent<FontSizeHelper>();
  BuildFontManager(ui, root);

  // The canvas copy draws nothing of its own here: the screen texts above are the HUD. It
  // keeps the interaction box the hero's prompt code switches.
  engine::GameObject* canvas = engine::GameObject::Create("NewCanvas", root);
  auto* copy = canvas->AddComponent<NewCanvas>();
  copy->singleplayerInteractionBox =
      engine::GameObject::Create("SingleplayerInteractionBox", canvas);
  copy->singleplayerInteractionBox->SetActive(false);
  // The same two colours as the health box, so the copy agrees with it.
  copy->healthBoxImageNormalColor = kBoxNormal;
  copy->healthBoxImageRedColor = kBoxRed;
  ui.newCanvas = copy;
}

// Returns the message's object and stores nothing in MyUI, so the caller has to keep it. The
// component holds the address of ui, which must outlive it.
engine::GameObject* BuildWarningMessage(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::Create("WarningMessage", root);
  go->transform()->SetPosition({0.5f, 1.0f, 6.0f});
  auto* warning = go->AddComponent<WarningMessage>();
  warning->ui = &ui;
  // Spans y -82 to 65 around the screen's top edge, so the upper 65 pixels fall outside and the
  // lower part of the ellipse shows as a glow hanging from the edge.
  warning->glow = Picture("Glow", go, {-260.0f, -82.0f, 520.0f, 147.0f},
                          engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white()), 0.0f);
  warning->glow->SetColor({0.7f, 0.0f, 0.0f, 0.35f});
  warning->glow->SetEnabled(false);
  // Two pixels right of and two below the text, and one depth behind it. Both need the same words
  // to read as a shadow.
  warning->shadow = Text("Shadow", go, {2.0f, -42.0f}, engine::TextAnchor::UpperCenter, 1.0f);
  warning->shadow->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
  warning->text = Text("Text", go, {0.0f, -40.0f}, engine::TextAnchor::UpperCenter, 2.0f);
  warning->text->SetColor({1.0f, 0.35f, 0.3f, 1.0f});
  return go;
}

// Both notices come from one lambda and differ in place, colour and how they appear: the first
// starts inactive and is reached through MyUI, the second stays active and is told by its flag
// which news to show.
void BuildNotices(MyUI& ui, engine::GameObject* root) {
  // Chosen: long enough to read two lines, short enough not to linger over the first room.
  constexpr float kNoticeSeconds = 4.0f;
  constexpr float kFadeSeconds = 1.5f;
  auto notice = [root](const char* name, float y, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, root);
    // The height is a fraction of the screen: on one 1000 pixels high, 0.22 and 0.15 stand 70
    // pixels apart, which is the room the lower notice has before it touches the upper.
    go->transform()->SetPosition({0.5f, y, 6.0f});
    auto* shown = go->AddComponent<SavedGameLoadedText>();
    shown->delayBeforeFadingOut = kNoticeSeconds;
    shown->fadeDuration = kFadeSeconds;
    shown->text = Text("Text", go, {0.0f, 0.0f}, engine::TextAnchor::LowerCenter);
    shown->text->SetColor(color);
    return shown;
  };
  SavedGameLoadedText* loaded = notice("SavedGameLoadedOkay", 0.22f, kText);
  loaded->gameObject()->SetActive(false);
  ui.savedGameLoadedOkay = loaded->gameObject();
  notice("StorageWarning", 0.15f, {1.0f, 0.35f, 0.3f, 1.0f})->loadStorageWarningText = true;
}

}  // namespace game
