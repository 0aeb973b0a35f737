/*
 * Builds the touch interface for a hero and the tutorial panel, and wires up the components that
 * run them. The small helpers at the top create one kind of piece each, and BuildButtons,
 * BuildMovement and BuildEditor put those together and store the results in the component they are
 * given. BuildTouchControls calls them in that order because the editor hangs its handles on
 * objects the first two made. The touch canvas ends up inactive, while the handler that refers to
 * it stays outside. BuildTutorial is independent and works on a canvas of its own.
 */
#include "game/content/TouchControls.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "game/content/HudScale.h"
#include "game/core/Tutorial.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SavedSettings.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/MyUI.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileButtonPositionEditor.h"
#include "game/input/MobileCoopTouchHandler.h"
#include "game/input/MobileInputTypeHandler.h"
#include "game/input/MobileMovementArea.h"
#include "game/input/MobileTrianglePanel.h"

namespace game {
namespace {

// Looks and sizes, all chosen: translucent white discs over the right half, small plates
// along the bottom strip, pale arrows on the left. Sizes are screen pixels at any size.
constexpr int kTouchSortingOrder = 40;
// Below the touch canvas's 40, so where the two overlap the buttons are drawn over the tutorial
// panel.
constexpr int kTutorialSortingOrder = 35;
const engine::Color kButtonColor{1.0f, 1.0f, 1.0f, 0.25f};
const engine::Color kStripColor{0.1f, 0.1f, 0.14f, 0.6f};
const engine::Color kHandleColor{1.0f, 0.85f, 0.2f, 0.8f};
const engine::Color kArrowIdle{1.0f, 1.0f, 1.0f, 0.3f};
const engine::Color kArrowActive{0.4f, 0.85f, 1.0f, 0.8f};
constexpr float kShieldSize = 170.0f;
constexpr float kAttackJumpSize = 140.0f;
constexpr float kInteractSize = 120.0f;
constexpr float kHandleSize = 70.0f;
constexpr float kArrowSize = 70.0f;
constexpr float kArrowColumnWidth = 130.0f;
constexpr int kCaptionSize = 18;
constexpr int kStripCaptionSize = 14;
// The editor's two buttons hang from the top edge: the mode button in the top band, the apply
// button under it (their anchored y is measured down from the top).
constexpr float kModeButtonY = -55.0f;
// Lies 60 under the mode button's y. With buttons 50 high that leaves a gap of 10 between them, so
// a larger button height needs a larger distance here.
constexpr float kApplyButtonY = -115.0f;
constexpr float kEditorButtonWidth = 380.0f;
constexpr float kEditorButtonHeight = 50.0f;

// Both anchors are the same point, so the size delta is the full size and `at` is the offset from
// that point. If the parent changes size, the rectangle moves with its anchor but doesn't stretch.
engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 at,
                             engine::Vector2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return rect;
}

// Stretched over the given fractions of its parent.
engine::RectTransform* Span(engine::GameObject* go, engine::Vector2 from, engine::Vector2 to) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(from);
  rect->SetAnchorMax(to);
  // With the anchors apart, the size delta is added to the area between them. Zero makes the
  // rectangle fill exactly those fractions, and another value would widen or shrink it by that
  // much.
  rect->SetSizeDelta({0.0f, 0.0f});
  return rect;
}

engine::GameObject* Node(const char* name, engine::GameObject* parent) {
  return engine::GameObject::Create(name, parent);
}

// Callers pass shapes drawn in white, so the tint alone decides the final colour and can be
// changed later without making a new shape. The sprite is taken by value and moved in.
engine::UIImage* Look(engine::GameObject* go, engine::Sprite look, engine::Color tint) {
  auto* image = go->AddComponent<engine::UIImage>();
  image->SetLook(std::move(look));
  image->SetColor(tint);
  return image;
}

// The text gets a child object of its own, stretched over the parent, so it stays centred when the
// parent is resized. Left out, the text is empty and the owner writes it later through the
// returned pointer.
engine::UIText* Caption(engine::GameObject* parent, const char* name, int size,
                        const std::string& text = {}) {
  engine::GameObject* go = Node(name, parent);
  Span(go, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* caption = go->AddComponent<engine::UIText>();
  caption->SetFontSize(size);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  caption->SetShadow(true);
  caption->SetText(text);
  return caption;
}

// `at` is measured in pixels from the parent's centre. Returning the image and not the object lets
// callers store it directly and still reach the object for a caption.
engine::UIImage* Disc(const char* name, engine::GameObject* parent, engine::Vector2 at,
                      float size) {
  engine::GameObject* go = Node(name, parent);
  Place(go, {0.5f, 0.5f}, at, {size, size});
  return Look(go,
              engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white())
                  .WithOutline(engine::Color::white(), 2.0f),
              kButtonColor);
}

// A plate of the bottom strip between two fractions of the width.
engine::GameObject* StripPlate(const char* name, engine::GameObject* parent, float from, float to,
                               const char* caption) {
  engine::GameObject* go = Node(name, parent);
  // Trims 0.004 of the width from either side, so plates that share a border don't touch. A plate
  // from 0.34 to 0.42 covers 0.344 to 0.416 and the next begins at 0.424, a gap of 0.008.
  Span(go, {from + 0.004f, 0.01f}, {to - 0.004f, 0.09f});
  Look(go, engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.15f, engine::Color::white()),
       kStripColor);
  Caption(go, "Caption", kStripCaptionSize, caption);
  return go;
}

// Points are fractions of the sprite's box, with the tip halfway up the side it points to. The
// left arrow is the right one mirrored, so both fill the same box.
engine::Sprite Arrow(bool right) {
  std::vector<engine::Vector2> points =
      right ? std::vector<engine::Vector2>{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}
            : std::vector<engine::Vector2>{{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}};
  return engine::Sprite::Polygon({1.0f, 1.0f}, std::move(points), engine::Color::white());
}

engine::UIImage* ArrowImage(const char* name, engine::GameObject* parent, bool right, float dx,
                            engine::Color tint) {
  engine::GameObject* go = Node(name, parent);
  Place(go, {0.5f, 0.5f}, {dx, 0.0f}, {kArrowSize, kArrowSize});
  return Look(go, Arrow(right), tint);
}

// The handle sits in the centre of its parent and follows it when the parent is moved. It starts
// inactive, and the returned image is still the way to reach and show it.
engine::UIImage* Handle(const char* name, engine::GameObject* parent) {
  engine::GameObject* go = Node(name, parent);
  Place(go, {0.5f, 0.5f}, {0.0f, 0.0f}, {kHandleSize, kHandleSize});
  auto* image = Look(go,
                     engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white())
                         .WithOutline(engine::Color::black(), 3.0f),
                     kHandleColor);
  go->SetActive(false);
  return image;
}

// Adds a source to the object itself, so one object can carry several. The pitch slides from the
// first frequency to the second: 660 to 880 rises, 880 to 440 falls.
engine::AudioSource* Blip(engine::GameObject* go, const char* name, float from, float to) {
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(
      engine::AudioClip::Create(name, {.frequency = from, .endFrequency = to, .length = 0.12f}));
  return source;
}

// Reads the area's percentages as they stand at the call, so changing them afterwards doesn't move
// what is built here. The last parameter is an output: it receives the arrow panel's component,
// which also carries the pause plate, as the area has no field set for that one.
void BuildButtons(MobileButtonArea& area, engine::GameObject* root, MobileTrianglePanel*& arrows) {
  // Attack, jump and the shield around the dividing point.
  engine::GameObject* panel = Node("Panel", root);
  // A rectangle without size acts as a mere point. The three discs are placed around it, so moving
  // this one anchor moves them as a group and keeps their spacing.
  Place(panel, {area.buttonsHorizontalPercentage, area.buttonGroupVerticalPercentage}, {0.0f, 0.0f},
        {0.0f, 0.0f});
  area.panel = panel;
  // The sizes and offsets keep the three discs apart. The shield spans y 35 to 205 and the lower
  // two -165 to -25; attack spans x -155 to -15 and jump 20 to 160. Check these sums when a size
  // changes.
  area.top = Disc("Shield", panel, {0.0f, 120.0f}, kShieldSize);
  area.shieldText = Caption(area.top->gameObject(), "ShieldText", kCaptionSize,
                            LanguageManager::GetString("Touchscreen_RaiseShield"));
  area.bottomLeft = Disc("Attack", panel, {-85.0f, -95.0f}, kAttackJumpSize);
  area.bottomLeftText = Caption(area.bottomLeft->gameObject(), "AttackText", kCaptionSize);
  area.bottomRight = Disc("Jump", panel, {90.0f, -95.0f}, kAttackJumpSize);
  area.jumpTextComponent = Caption(area.bottomRight->gameObject(), "JumpText", kCaptionSize);

  engine::GameObject* interactAnchor = Node("InteractPanel", root);
  // Shares the buttons' horizontal fraction but has its own vertical one, and is no child of their
  // panel, so it can be moved separately.
  area.interactPanel = Place(
      interactAnchor, {area.buttonsHorizontalPercentage, area.interactButtonVerticalPercentage},
      {0.0f, 0.0f}, {0.0f, 0.0f});
  area.interactImage = Disc("InteractImage", interactAnchor, {0.0f, 0.0f}, kInteractSize);
  Caption(area.interactImage->gameObject(), "InteractText", kCaptionSize,
          LanguageManager::GetString("Touchscreen_Interact"));
  // Hides the disc along with its caption, which is its child. The anchor stays active, and the
  // editor later hangs its own handle there.
  area.interactImage->gameObject()->SetActive(false);

  // The bottom strip.
  engine::GameObject* icons = Node("IconsContainer", root);
  Span(icons, {0.0f, 0.0f}, {1.0f, 1.0f});
  area.iconsContainer = icons;
  // The four plates are 0.08 wide each and run without a break from 0.34 to 0.66, which centres
  // the row on 0.5. A further plate would shift that centre unless the start moves too.
  area.changeItemIcon = StripPlate("ChangeItemIcon", icons, 0.34f, 0.42f, "\u00bb");
  engine::GameObject* pause = StripPlate("PauseIcon", icons, 0.42f, 0.5f, "II");
  area.inventoryIcon = StripPlate("InventoryIcon", icons, 0.5f, 0.58f, "\u25a4");
  area.wheelIcon = StripPlate("WheelIcon", icons, 0.58f, 0.66f, "\u25ce");
  // A glow over a strip button, hidden until something shows it.
  auto glowOver = [](engine::GameObject* icon, const char* name) {
    engine::GameObject* glow = Node(name, icon);
    // Reaches past the icon by 5 percent of its width and 10 percent of its height on each side,
    // so a rim shows around the plate: 110 percent wide and 120 percent high in total.
    Span(glow, {-0.05f, -0.1f}, {1.05f, 1.1f});
    Look(glow, engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.15f, engine::Color::white()),
         {1.0f, 0.9f, 0.4f, 0.35f});
    glow->SetActive(false);
    return glow;
  };
  area.wheelIconGlow = glowOver(area.wheelIcon.get(), "WheelIconGlow");
  // The hints point at the button that shows what was just acquired.
  area.youAcquiredAnItem = glowOver(area.changeItemIcon.get(), "YouAcquiredAnItem");
  area.youAcquiredAGarment = glowOver(area.inventoryIcon.get(), "YouAcquiredAGarment");

  // The menu's arrows, Back and Confirm.
  engine::GameObject* menuButtons = Node("MassiveGuiButtonsContainer", root);
  Span(menuButtons, {0.0f, 0.0f}, {1.0f, 1.0f});
  area.massiveGuiButtonsContainer = menuButtons;
  area.massiveGuiCancelObject = StripPlate("Back", menuButtons, 0.167f, 0.5f, "");
  // StripPlate returns the plate and not its caption, so the text is looked up among the children.
  // It was created empty and the area has to fill it in.
  area.massiveGuiCancelText = area.massiveGuiCancelObject->GetComponentInChildren<engine::UIText>();
  area.massiveGuiConfirmObject = StripPlate("Confirm", menuButtons, 0.5f, 0.833f, "");
  area.massiveGuiConfirmText =
      area.massiveGuiConfirmObject->GetComponentInChildren<engine::UIText>();
  // The same objects as the cancel and confirm fields above, under a second pair of fields.
  // Switching one off also switches off the other.
  area.escapeImage = area.massiveGuiCancelObject;
  area.confirmImage = area.massiveGuiConfirmObject;
  // Hides Back and Confirm in one step through their container. Their own active flags stay on, so
  // activating the container is enough to show both.
  menuButtons->SetActive(false);

  // A column of the screen's height whose right edge the button area keeps just left of the
  // menu's window; until the menu first shows, it ends a quarter of the way across.
  engine::GameObject* trianglePanel = Node("TrianglePanel", root);
  engine::RectTransform* column = Span(trianglePanel, {0.0f, 0.0f}, {0.0f, 1.0f});
  // With the pivot on the right side, the anchored x is the column's right edge. On a screen 1920
  // wide it starts at 480, and the column covers x 350 to 480. The zero in the size delta's height
  // leaves it at the full height set by the anchors.
  column->SetPivot({1.0f, 0.5f});
  column->SetSizeDelta({kArrowColumnWidth, 0.0f});
  column->SetAnchoredPosition({0.25f * static_cast<float>(engine::Screen::width()), 0.0f});
  auto arrow = [trianglePanel](const char* name, float y, bool up) {
    engine::GameObject* go = Node(name, trianglePanel);
    // The box is 70 * 1.6 = 112 pixels and the scale of 0.55 set below brings it to about 62 on
    // screen. A change to either number alters the visible arrow.
    Place(go, {0.5f, y}, {0.0f, 0.0f}, {kArrowSize * 1.6f, kArrowSize * 1.6f});
    engine::Sprite look =
        up ? engine::Sprite::Triangle({1.0f, 1.0f}, engine::Color::white())
           : engine::Sprite::Polygon({1.0f, 1.0f}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}},
                                     engine::Color::white());
    Look(go, std::move(look), kArrowIdle);
    go->transform()->SetLocalScale({0.55f, 0.55f, 1.0f});
    return go;
  };
  area.triangleUpImage = arrow("TriangleUp", 0.75f, true);
  area.triangleDownImage = arrow("TriangleDown", 0.3f, false);
  area.trianglePanel = trianglePanel;
  // Added after Back, Confirm and the pause plate exist, since it takes references to those three.
  arrows = trianglePanel->AddComponent<MobileTrianglePanel>();
  arrows->escape = area.massiveGuiCancelObject;
  arrows->confirm = area.massiveGuiConfirmObject;
  arrows->pause = pause;
  trianglePanel->SetActive(false);
}

// Creates two pairs of arrows, both inactive. The slider pair is placed by pixels from the bottom
// left corner, and the static pair by fractions of the screen taken from the default settings. The
// movement area is given the separate images and the two colours just for the static pair.
void BuildMovement(MobileMovementArea& moves, engine::GameObject* root) {
  engine::GameObject* slider = Node("MovementTrianglesSlider", root);
  // At 60 to either side and 70 wide, the arrows cover x -95 to 95, which fits the 200 wide box
  // with 5 pixels to spare at both ends.
  moves.movementTrianglesSlider = Place(slider, {0.0f, 0.0f}, {230.0f, 240.0f}, {200.0f, 80.0f});
  ArrowImage("Left", slider, false, -60.0f, kArrowIdle);
  ArrowImage("Right", slider, true, 60.0f, kArrowIdle);
  slider->SetActive(false);

  engine::GameObject* fixed = Node("MovementTrianglesStatic", root);
  moves.movementTrianglesStatic = Place(fixed,
                                        {SavedSettings::kDefaultMobileStaticMovementPositionX,
                                         SavedSettings::kDefaultMobileStaticMovementPositionY},
                                        {0.0f, 0.0f}, {200.0f, 80.0f});
  moves.staticMovementColorIdle = kArrowIdle;
  moves.staticMovementColorActive = kArrowActive;
  moves.staticMovementArrowLeftImage = ArrowImage("Left", fixed, false, -60.0f, kArrowIdle);
  moves.staticMovementArrowRightImage = ArrowImage("Right", fixed, true, 60.0f, kArrowIdle);
  fixed->SetActive(false);
}

// Dereferences the interact panel, the button panel and the static arrows without a check, so
// BuildButtons and BuildMovement must have run on the same area and moves. It also copies the hero
// from the area, which therefore has to be set earlier.
void BuildEditor(MobileButtonPositionEditor& editor, MobileButtonArea& area,
                 MobileMovementArea& moves, engine::GameObject* root) {
  editor.mobileButtonArea = &area;
  editor.hero = area.hero;
  auto button = [root](const char* name, float y) {
    engine::GameObject* go = Node(name, root);
    engine::RectTransform* rect = Place(go, {0.5f, 1.0f}, {0.0f, y + kEditorButtonHeight / 2.0f},
                                        {kEditorButtonWidth, kEditorButtonHeight});
    Look(go, engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.15f, engine::Color::white()),
         {0.1f, 0.1f, 0.14f, 0.85f});
    return rect;
  };
  // Their anchored y is where the band of the button starts, measured from the top.
  editor.pauseUnpauseRectTransform = button("PauseUnpauseButton", kModeButtonY);
  // Overrides the y the lambda passed to Place, here -55 + 25 = -30. From here on the stored y is
  // the button's lower edge, which goes with the pivot set next.
  editor.pauseUnpauseRectTransform->SetAnchoredPosition({0.0f, kModeButtonY});
  // A pivot on the bottom edge makes the mode button cover y -55 to -5 from the top of the screen.
  // The apply button gets the same pivot and covers -115 to -65.
  editor.pauseUnpauseRectTransform->SetPivot({0.5f, 0.0f});
  editor.pauseUnpauseText =
      Caption(editor.pauseUnpauseRectTransform->gameObject(), "Text", kCaptionSize);
  editor.applyRectTransform = button("ApplyButton", kApplyButtonY);
  editor.applyRectTransform->SetAnchoredPosition({0.0f, kApplyButtonY});
  editor.applyRectTransform->SetPivot({0.5f, 0.0f});
  editor.applyTextComponent =
      Caption(editor.applyRectTransform->gameObject(), "Text", kCaptionSize);

  engine::GameObject* interactAnchor = area.interactPanel->gameObject();
  // Parented to the interact anchor and not to the editor, so it moves with the control it stands
  // for. The group and movement handles below follow the same rule.
  editor.interactCircle = Handle("InteractCircle", interactAnchor);
  engine::GameObject* label = Node("InteractContainer", interactAnchor);
  Place(label, {0.5f, 0.5f}, {0.0f, -70.0f}, {200.0f, 30.0f});
  editor.interactText = Caption(label, "InteractText", kCaptionSize);
  label->SetActive(false);
  editor.interactContainer = label;
  editor.groupCircle = Handle("GroupCircle", area.panel.get());
  // Finds the rectangle that Place added to the panel in BuildButtons. A panel made without Place
  // would have none to find.
  editor.groupContainer = area.panel->GetComponent<engine::RectTransform>();
  editor.staticMovementCircle =
      Handle("StaticMovementCircle", moves.movementTrianglesStatic->gameObject());
  editor.staticMovementContainer = moves.movementTrianglesStatic->gameObject();
  editor.sound = Blip(root, "EditorSound", 660.0f, 880.0f);
  editor.doneSound = Blip(root, "EditorDoneSound", 880.0f, 440.0f);
}

}  // namespace

// The area and the movement area refer to each other, and both get the hero before their parts are
// built. The hero must outlive these objects, because several of them keep its address.
void BuildTouchControls(Hero& hero) {
  engine::GameObject* container = engine::GameObject::Create("MobileStuffContainer");
  auto* canvas = container->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kTouchSortingOrder);

  engine::GameObject* buttonsObject = Node("MobileButtonArea", container);
  Span(buttonsObject, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* area = buttonsObject->AddComponent<MobileButtonArea>();
  area->hero = &hero;
  engine::GameObject* movesObject = Node("MobileMovementArea", container);
  Span(movesObject, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* moves = movesObject->AddComponent<MobileMovementArea>();
  moves->hero = &hero;
  moves->mobileButtonArea = area;
  area->movementArea = moves;

  // Filled in by BuildButtons and read again at the end for the pause icon, where a null would
  // give the handler an empty reference.
  MobileTrianglePanel* arrows = nullptr;
  BuildButtons(*area, buttonsObject, arrows);
  BuildMovement(*moves, movesObject);

  engine::GameObject* editorObject = Node("MobileButtonPositionEditor", container);
  Span(editorObject, {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* editor = editorObject->AddComponent<MobileButtonPositionEditor>();
  BuildEditor(*editor, *area, *moves, editorObject);
  area->mobileButtonPositionEditor = editor;
  // Switched off by itself, so activating the container later doesn't bring the editor up along
  // with the buttons.
  editorObject->SetActive(false);

  hero.mobileButtonArea = area;
  hero.mobileMovementArea = moves;

  // The co-op question's panel, which removes itself as the scene wakes.
  engine::GameObject* coopObject = engine::GameObject::Create("MobileCoopTouchHandler");
  engine::GameObject* coopPanel = Node("CoopPanel", coopObject);
  // Covers the middle half of the width and the middle 40 percent of the height.
  Span(coopPanel, {0.25f, 0.3f}, {0.75f, 0.7f});
  auto* coop = coopObject->AddComponent<MobileCoopTouchHandler>();
  coop->hero = &hero;
  coop->rectTransform_panel = coopPanel->GetComponent<engine::RectTransform>();
  coop->text_sentence = Caption(coopPanel, "Sentence", kCaptionSize);
  coop->text_exitToSingleplayer = Caption(coopPanel, "ExitToSingleplayer", kCaptionSize);
  coop->text_stayInLocalCoop = Caption(coopPanel, "StayInLocalCoop", kCaptionSize);

  // A root object of its own, not a child of the container. Inside the container it would be
  // switched off with it and couldn't run to switch it on again.
  engine::GameObject* handlerObject = engine::GameObject::Create("MobileInputTypeHandler");
  handlerObject->SetTag(MobileInputTypeHandler::kTag);
  auto* handler = handlerObject->AddComponent<MobileInputTypeHandler>();
  handler->hero = &hero;
  handler->originalMobileButtonArea = area;
  handler->originalMobileMovementArea = moves;
  handler->mobileStuffContainer = container;
  handler->mobilePauseIcon = arrows ? arrows->pause : engine::Ref<engine::GameObject>();
  // Switched on when touch play starts; the hero then finds its areas switched off and plays
  // on keys and pads.
  container->SetActive(false);
}

// Links both ways: the tutorial gets the UI and the UI gets the tutorial. The MyUI passed in has
// to live as long as the tutorial does.
void BuildTutorial(MyUI& ui) {
  engine::GameObject* canvasObject = engine::GameObject::Create("TutorialCanvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kTutorialSortingOrder);
  // Laid out and scaled as the HUD is, so the panel keeps its place and size beside it.
  canvas->SetReferenceResolution(kHudReferenceResolution, 1.0f);
  canvas->SetSmallestScale(kHudSmallestScale, kHudSmallestLayout);
  auto* tutorial = canvasObject->AddComponent<Tutorial>();
  tutorial->ui = &ui;
  ui.tutorial = tutorial;

  // A plate across the upper middle, hanging just under the HUD's top corners at every size
  // (sizes chosen).
  engine::GameObject* panel = Node("TutorialPanel", canvasObject);
  // These numbers are in units of the HUD's reference layout, because this canvas scales. The
  // touch canvas above sets no reference resolution, so its sizes can't be carried over here
  // unchanged.
  Place(panel, {0.5f, 1.0f}, {0.0f, -144.0f}, {760.0f, 96.0f});
  Look(panel, engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.1f, engine::Color::white()),
       {0.05f, 0.05f, 0.08f, 0.8f});
  tutorial->canvasGroup = panel->AddComponent<engine::CanvasGroup>();
  // Both texts have the same font size and area, but rich text and wrapping are turned on for the
  // visible one alone. The hidden one is inactive from the start.
  tutorial->hiddenText = Caption(panel, "HiddenText", 20);
  tutorial->hiddenText->gameObject()->SetActive(false);
  tutorial->visibleText = Caption(panel, "VisibleText", 20);
  tutorial->visibleText->SetRichText(true);
  tutorial->visibleText->SetWrap(true);
  // The same object that carries the canvas group, so the panel with its texts can be faded as a
  // whole or switched off altogether.
  tutorial->canvasContainer = panel;
}

}  // namespace game
