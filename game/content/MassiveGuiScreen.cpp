/*
 * Builds the large in-game menu as a tree of screen textures and texts and wires it into a
 * MassiveGui component. Depths, colours, font sizes and thicknesses are settled here, while
 * lengths left at zero are for the menu's layout to fill in. The window comes first, then the
 * breadcrumb trail, the left panel with its selector and row template, the right panel, the
 * actions line and the sounds. Trail and panels get a pointer back to the menu. The alert strip
 * hangs beside the menu under the same root, and both start inactive.
 */
#include "game/content/MassiveGuiScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "game/content/Effects.h"
#include "game/hud/FontSizeHelper.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiAlert.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemSelector.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"

namespace game {
namespace {

using engine::Color;
using engine::Rect;

// Our editor data: draw depths (the menu sits over the HUD and the death screen, under the
// black fade), colours and the thicknesses the frame layout keeps.
constexpr float kMenuZ = 23.0f;
// Offsets added to kMenuZ, from back to front. Layers are a tenth apart, and steps of 0.01 order
// the pieces inside a layer, so keep those steps well below 0.1. The menu's own offsets stay below
// 1.0, which leaves the alert in front of all of them.
constexpr float kShadowZ = 0.0f;
constexpr float kWindowZ = 0.1f;
constexpr float kInnerShadowZ = 0.2f;
constexpr float kBorderZ = 0.3f;
constexpr float kPanelZ = 0.4f;
constexpr float kRowZ = 0.5f;
constexpr float kRowTextZ = 0.6f;
constexpr float kSelectorZ = 0.7f;
constexpr float kTextZ = 0.8f;
constexpr float kAlertZ = 1.0f;
constexpr float kBorder = 4.0f;
constexpr float kShade = 6.0f;
constexpr float kPanelBorder = 3.0f;
constexpr float kPanelShadow = 4.0f;
constexpr float kRowHeight = 24.0f;
constexpr float kSelectorThickness = 2.0f;
// Equal to the row height, so an icon fills its row from top to bottom.
constexpr float kIconSize = 24.0f;
constexpr int kCrumbFontSize = 14;
constexpr int kDetailsFontSize = 15;
// The item picture beside the details, and the achievement picture, in pixels (chosen).
constexpr float kItemPictureSize = 64.0f;
constexpr float kAchievementPictureSize = 96.0f;
constexpr int kActionsFontSize = 14;
const Color kWindow = Color::FromBytes(24, 22, 30, 235);
const Color kBorderColour = Color::FromBytes(150, 120, 70);
const Color kShadowColour(0.0f, 0.0f, 0.0f, 0.45f);
const Color kInnerShadowColour(0.0f, 0.0f, 0.0f, 0.3f);
const Color kPanelColour = Color::FromBytes(38, 35, 46, 240);
const Color kPanelBorderColour = Color::FromBytes(90, 78, 60);
const Color kRowColour = Color::FromBytes(55, 52, 66, 200);
const Color kSelectorColour = Color::FromBytes(252, 216, 90);

// Gives the piece a depth only; x and y stay at the parent's origin. Depths add up along the
// parents, so the meaning of z depends on where the parent lies.
engine::GameObject* Piece(const std::string& name, engine::GameObject* parent, float z) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  return go;
}

// The thickness is a pixel rectangle of x, y, width and height. A zero width or height marks a
// length that is not decided here.
engine::ScreenTexture* Texture(const std::string& name, engine::GameObject* parent, float z,
                               Rect thickness, Color colour) {
  auto* t = Piece(name, parent, z)->AddComponent<engine::ScreenTexture>();
  t->SetPixelInset(thickness);
  t->SetColor(colour);
  return t;
}

engine::ScreenText* Text(const std::string& name, engine::GameObject* parent, float z, int size,
                         engine::TextAnchor anchor, Color colour = Color::white()) {
  auto* t = Piece(name, parent, z)->AddComponent<engine::ScreenText>();
  t->SetFontSize(size);
  t->SetAnchor(anchor);
  // Rich text is on for all texts made here, so markup tags in a string act as formatting and are
  // not shown as characters.
  t->SetRichText(true);
  t->SetColor(colour);
  return t;
}

// The four borders and four shadows of a panel, at the thicknesses the layout keeps.
template <class Panel>
void Frame(Panel& panel, engine::GameObject* parent, float border, float shadow, Color borderColour,
           Color shadowColour) {
  // Works for any panel type with these eight fields and serves both panels. Horizontal strips fix
  // only their height and vertical ones only their width: a border of 3 gives {0, 0, 0, 3} at the
  // top and {0, 0, 3, 0} at the right. The window has separate inner and outer shadows, so it is
  // put together piece by piece instead.
  panel.borderTop = Texture("BorderTop", parent, kBorderZ, {0, 0, 0, border}, borderColour);
  panel.borderRight = Texture("BorderRight", parent, kBorderZ, {0, 0, border, 0}, borderColour);
  panel.borderBottom = Texture("BorderBottom", parent, kBorderZ, {0, 0, 0, border}, borderColour);
  panel.borderLeft = Texture("BorderLeft", parent, kBorderZ, {0, 0, border, 0}, borderColour);
  panel.shadowTop = Texture("ShadowTop", parent, kShadowZ, {0, 0, 0, shadow}, shadowColour);
  panel.shadowRight = Texture("ShadowRight", parent, kShadowZ, {0, 0, shadow, 0}, shadowColour);
  panel.shadowBottom = Texture("ShadowBottom", parent, kShadowZ, {0, 0, 0, shadow}, shadowColour);
  panel.shadowLeft = Texture("ShadowLeft", parent, kShadowZ, {0, 0, shadow, 0}, shadowColour);
}

// The row template: its background strip, its label with a shadow copy, and an icon.
engine::GameObject* BuildRowTemplate(engine::GameObject* parent) {
  // The row itself has depth zero, so its pieces use the same offsets as the panel's: strip at
  // 0.5, icon shadow at 0.51, icon at 0.52, label shadow at 0.6 and label at 0.61.
  engine::GameObject* row = Piece("PanelItem", parent, 0.0f);
  auto* item = row->AddComponent<MassiveGuiPanelItem>();
  item->background = Texture("Background", row, kRowZ, {0, 0, 0, kRowHeight}, kRowColour);
  item->textShadow =
      Text("TextShadow", row, kRowTextZ, 16, engine::TextAnchor::UpperLeft, Color::black());
  item->text = Text("Text", row, kRowTextZ + 0.01f, 16, engine::TextAnchor::UpperLeft);
  item->iconShadow =
      Texture("IconShadow", row, kRowZ + 0.01f, {0, 0, kIconSize, kIconSize}, kShadowColour);
  item->icon = Texture("Icon", row, kRowZ + 0.02f, {0, 0, kIconSize, kIconSize}, Color::white());
  // Icon and icon shadow are separate objects, so a row that shows an icon has to switch on both.
  item->icon->gameObject()->SetActive(false);
  item->iconShadow->gameObject()->SetActive(false);
  // Kept inactive so that the template does not appear as a row of its own among the real ones.
  row->SetActive(false);
  return row;
}

void BuildAlert(MassiveGui& menu, engine::GameObject* root) {
  // The alert is a child of the root and not of the menu, so it carries the full depth itself: 23
  // + 1 = 24, in front of the menu's foremost text at 23.81.
  engine::GameObject* go = Piece("MassiveGuiAlert", root, kMenuZ + kAlertZ);
  auto* alert = go->AddComponent<MassiveGuiAlert>();
  // One set of colours for each of green, orange and red. In each set background and fade share
  // red, green and blue, with alpha 220 against 120, so the strip's edge looks like the same
  // colour thinning out. The pieces below start in green.
  alert->backgroundColorGreen = Color::FromBytes(20, 120, 30, 220);
  alert->backgroundColorOrange = Color::FromBytes(180, 110, 10, 220);
  alert->backgroundColorRed = Color::FromBytes(150, 20, 20, 220);
  alert->glowColorGreen = Color::FromBytes(60, 220, 80, 90);
  alert->glowColorOrange = Color::FromBytes(255, 170, 40, 90);
  alert->glowColorRed = Color::FromBytes(255, 60, 60, 90);
  alert->fadeColorGreen = Color::FromBytes(20, 120, 30, 120);
  alert->fadeColorOrange = Color::FromBytes(180, 110, 10, 120);
  alert->fadeColorRed = Color::FromBytes(150, 20, 20, 120);
  // The strip runs across the screen a little below the window's middle (chosen).
  engine::GameObject* strip = Piece("Strip", go, 0.0f);
  strip->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
  // Pixels are counted from the strip's line. The background covers -22 to 22, the fades continue
  // it from 22 to 28 and from -28 to -22, and the glow behind them covers -34 to 34, so six pixels
  // of it show on either side. A change to one height has to move the others. The pieces start at
  // the left edge and span screens up to 4096 pixels wide.
  alert->glow = Texture("Glow", strip, 0.0f, {0, -34, 4096, 68}, alert->glowColorGreen);
  alert->fadeTop = Texture("FadeTop", strip, 0.01f, {0, 22, 4096, 6}, alert->fadeColorGreen);
  alert->fadeBottom = Texture("FadeBottom", strip, 0.01f, {0, -28, 4096, 6}, alert->fadeColorGreen);
  alert->background =
      Texture("Background", strip, 0.02f, {0, -22, 4096, 44}, alert->backgroundColorGreen);
  engine::GameObject* centre = Piece("Centre", strip, 0.03f);
  // This replaces the whole position that Piece had set, so the depth has to be repeated. With a
  // zero here the text would end up at 0.01, behind the background at 0.02.
  centre->transform()->SetLocalPosition({0.5f, 0.0f, 0.03f});
  alert->textShadow =
      Text("TextShadow", centre, 0.0f, 18, engine::TextAnchor::MiddleCenter, Color::black());
  alert->textShadow->SetPixelOffset({2.0f, -2.0f});
  alert->text = Text("Text", centre, 0.01f, 18, engine::TextAnchor::MiddleCenter);
  // Object and component are both switched off, so showing an alert takes both SetActive and
  // SetEnabled.
  go->SetActive(false);
  alert->SetEnabled(false);
  menu.alert = alert;
}

}  // namespace

MassiveGui* BuildMassiveGui(engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::Create("MassiveGui", root);
  // At a height of -1 the menu starts a full screen height lower, out of sight below the bottom
  // edge.
  go->transform()->SetLocalPosition({0.0f, -1.0f, kMenuZ});
  auto* menu = go->AddComponent<MassiveGui>();
  // The list has a single entry, so index 0 is the only valid one until more colours are added.
  menu->panelItemBackgroundRarityColors = {kRowColour};
  menu->titleTextureInventory =
      engine::Sprite::RoundedRectangle({1, 1}, 0.2f, Color::FromBytes(170, 120, 60))
          .Named("TitleInventory");
  menu->titleTextureWeapons =
      engine::Sprite::Triangle({1, 1}, Color::FromBytes(200, 200, 210)).Named("TitleWeapons");
  menu->titleTextureShields =
      engine::Sprite::Ellipse({1, 1}, Color::FromBytes(150, 110, 50)).Named("TitleShields");
  menu->defaultShieldTexture =
      engine::Sprite::RoundedRectangle(engine::Vector2::one(), 0.1f, Color::FromBytes(150, 110, 50))
          .Named("DefaultShield");

  // The window; the editor thicknesses below are what the layout keeps.
  menu->background = Texture("Background", go, kWindowZ, {}, kWindow);
  menu->borderTop = Texture("BorderTop", go, kBorderZ, {0, 0, 0, kBorder}, kBorderColour);
  menu->borderRight = Texture("BorderRight", go, kBorderZ, {0, 0, kBorder, 0}, kBorderColour);
  menu->borderBottom = Texture("BorderBottom", go, kBorderZ, {0, 0, 0, kBorder}, kBorderColour);
  menu->borderLeft = Texture("BorderLeft", go, kBorderZ, {0, 0, kBorder, 0}, kBorderColour);
  menu->innerShadowTop =
      Texture("InnerShadowTop", go, kInnerShadowZ, {0, 0, 0, kShade}, kInnerShadowColour);
  // Drawn leftwards from the window's right edge, so that it lies inside.
  menu->innerShadowRight =
      Texture("InnerShadowRight", go, kInnerShadowZ, {0, 0, -kShade, 0}, kInnerShadowColour);
  menu->innerShadowBottom =
      Texture("InnerShadowBottom", go, kInnerShadowZ, {0, 0, 0, kShade}, kInnerShadowColour);
  menu->innerShadowLeft =
      Texture("InnerShadowLeft", go, kInnerShadowZ, {0, 0, kShade, 0}, kInnerShadowColour);
  menu->outerShadowTop = Texture("OuterShadowTop", go, kShadowZ, {0, 0, 0, kShade}, kShadowColour);
  menu->outerShadowRight =
      Texture("OuterShadowRight", go, kShadowZ, {0, 0, kShade, 0}, kShadowColour);
  menu->outerShadowBottom =
      Texture("OuterShadowBottom", go, kShadowZ, {0, 0, 0, kShade}, kShadowColour);
  menu->outerShadowLeft =
      Texture("OuterShadowLeft", go, kShadowZ, {0, 0, kShade, 0}, kShadowColour);
  // Squares as wide as the outer shadow is thick, for the places where two side shadows meet.
  // Letting the strips overlap there instead would darken the corner: two layers of alpha 0.45
  // cover about 0.7.
  const Rect corner{0, 0, kShade, kShade};
  menu->cornerShadowTopRight = Texture("CornerShadowTopRight", go, kShadowZ, corner, kShadowColour);
  menu->cornerShadowBottomRight =
      Texture("CornerShadowBottomRight", go, kShadowZ, corner, kShadowColour);
  menu->cornerShadowBottomLeft =
      Texture("CornerShadowBottomLeft", go, kShadowZ, corner, kShadowColour);
  menu->cornerShadowTopLeft = Texture("CornerShadowTopLeft", go, kShadowZ, corner, kShadowColour);
  // The title and its shadow are two independent texts of the same size and anchor. New words have
  // to be written to both, or the shadow keeps showing the old ones; the same goes for the trail,
  // the rows and the actions line.
  menu->titleTextShadow = Text("TitleTextShadow", go, kTextZ, FontSizeHelper::menuTitleFontSize,
                               engine::TextAnchor::UpperLeft, Color::black());
  menu->titleText = Text("TitleText", go, kTextZ + 0.01f, FontSizeHelper::menuTitleFontSize,
                         engine::TextAnchor::UpperLeft, Color::FromBytes(252, 216, 90));
  menu->titleIcon = Texture("TitleIcon", go, kTextZ, {0, 0, 28, 28}, Color::white());
  menu->titleIcon->gameObject()->SetActive(false);

  // This piece already lies at the text depth, so its two texts need only 0.0 and 0.01 to reach
  // 0.8 and 0.81.
  engine::GameObject* crumb = Piece("BreadcrumbTrail", go, kTextZ);
  auto* trail = crumb->AddComponent<MassiveGuiBreadcrumbTrail>();
  trail->massiveGui = menu;
  trail->textShadow = Text("TextShadow", crumb, 0.0f, kCrumbFontSize, engine::TextAnchor::UpperLeft,
                           Color::black());
  trail->text = Text("Text", crumb, 0.01f, kCrumbFontSize, engine::TextAnchor::UpperLeft,
                     Color::FromBytes(190, 190, 200));
  menu->breadcrumbTrail = trail;

  // The panel's object stays at depth zero, so the depth constants mean the same inside the panel
  // as in the window. The right panel follows the same rule.
  engine::GameObject* leftObject = Piece("LeftPanel", go, 0.0f);
  auto* left = leftObject->AddComponent<MassiveGuiPanelLeft>();
  left->massiveGui = menu;
  left->background = Texture("Background", leftObject, kPanelZ, {}, kPanelColour);
  Frame(*left, leftObject, kPanelBorder, kPanelShadow, kPanelBorderColour, kShadowColour);
  left->pageIndicator =
      Text("PageIndicator", leftObject, kTextZ, 16, engine::TextAnchor::MiddleCenter);
  left->itemSelectSound = OnDemandSound("ItemSelect", leftObject, {.frequency = 660.0f});
  left->itemUpDownSound = OnDemandSound("ItemUpDown", leftObject, {.frequency = 520.0f});
  left->backSound = OnDemandSound("Back", leftObject, {.frequency = 400.0f});
  // Four strips of two pixels form the outline around a row. At 0.7 they lie over the row's label
  // at 0.61 and under the page indicator at 0.8. Panel and selector point at each other, so both
  // links have to be set.
  engine::GameObject* selectorObject = Piece("Selector", leftObject, 0.0f);
  auto* selector = selectorObject->AddComponent<MassiveGuiPanelItemSelector>();
  selector->panel = left;
  const float s = kSelectorThickness;
  selector->top = Texture("Top", selectorObject, kSelectorZ, {0, 0, 0, s}, kSelectorColour);
  selector->right = Texture("Right", selectorObject, kSelectorZ, {0, 0, s, 0}, kSelectorColour);
  selector->bottom = Texture("Bottom", selectorObject, kSelectorZ, {0, 0, 0, s}, kSelectorColour);
  selector->left = Texture("Left", selectorObject, kSelectorZ, {0, 0, s, 0}, kSelectorColour);
  left->selector = selector;
  // The prefab is an inactive object living in the scene under this panel, not one loaded from
  // Resources, so it has to last as long as rows are made from it.
  left->itemPrefab = BuildRowTemplate(leftObject);
  menu->leftPanel = left;

  engine::GameObject* rightObject = Piece("RightPanel", go, 0.0f);
  auto* right = rightObject->AddComponent<MassiveGuiPanelRight>();
  right->massiveGui = menu;
  right->background = Texture("Background", rightObject, kPanelZ, {}, kPanelColour);
  Frame(*right, rightObject, kPanelBorder, kPanelShadow, kPanelBorderColour, kShadowColour);
  right->details =
      Text("Details", rightObject, kTextZ, kDetailsFontSize, engine::TextAnchor::UpperLeft);
  right->text2 =
      Text("Values", rightObject, kTextZ, kDetailsFontSize, engine::TextAnchor::UpperLeft);
  // The second text and both pictures start hidden, so at first the right panel shows only its
  // frame and the details text. Each has to be switched on by itself when there is something to
  // show in it.
  right->text2->gameObject()->SetActive(false);
  right->picture = Texture("Picture", rightObject, kTextZ,
                           {0, 0, kItemPictureSize, kItemPictureSize}, Color::white());
  right->picture->gameObject()->SetActive(false);
  right->canvasImage =
      Texture("AchievementPicture", rightObject, kTextZ,
              {0, 0, kAchievementPictureSize, kAchievementPictureSize}, Color::white());
  right->canvasImage->gameObject()->SetActive(false);
  menu->rightPanel = right;

  menu->actionsShadow = Text("ActionsShadow", go, kTextZ, kActionsFontSize,
                             engine::TextAnchor::LowerRight, Color::black());
  // The anchor places the whole block by its lower right corner, while the alignment lines up each
  // row of text inside it. Without the alignment shorter lines would not end at the right edge.
  menu->actionsShadow->SetAlignment(engine::TextAlignment::Right);
  menu->actions =
      Text("Actions", go, kTextZ + 0.01f, kActionsFontSize, engine::TextAnchor::LowerRight);
  menu->actions->SetAlignment(engine::TextAlignment::Right);

  // Left empty here; it only gives the category objects a common parent inside the menu, so they
  // are hidden along with it.
  menu->categoriesContainer = Piece("Categories", go, 0.0f);
  // The two slide sounds mirror each other: up glides from 330 to 660 Hz, down from 660 back to
  // 330.
  menu->slideUpSound = OnDemandSound("SlideUp", go, {.frequency = 330.0f, .endFrequency = 660.0f});
  menu->slideDownSound =
      OnDemandSound("SlideDown", go, {.frequency = 660.0f, .endFrequency = 330.0f});
  menu->errorSound = OnDemandSound("Error", go, {.frequency = 180.0f});
  // Passes the root and not the menu's object, which is deactivated next. Under that object the
  // alert could not be seen while the menu is closed.
  BuildAlert(*menu, root);
  // Comes last, when all pieces exist and are linked, so the caller gets a complete but hidden
  // menu and has to activate it to show it.
  go->SetActive(false);
  return menu;
}

}  // namespace game
