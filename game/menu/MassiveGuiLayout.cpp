/*
 * Derives the menu window's rectangle from the screen size and hangs everything else off it:
 * frame, title, panels, rows and the actions line. UpdatePositions works from the outside in,
 * because later steps read back rectangles that earlier ones wrote, and it ends with FitTitle,
 * which measures the placed texts. UpdateActionsText composes the actions line from the selected
 * row and the hero's input device, but leaves placing it and fitting the title to the layout. The
 * y axis grows upwards.
 */
#include "game/menu/MassiveGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/FontSizeHelper.h"
#include "game/input/MobileButtonArea.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiCommon.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelItemSelector.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/menu/MassiveGuiPanelRight.h"
#include "game/progression/Coin.h"

namespace game {
namespace {

using namespace massive_gui;

// The window's size: its margins to the screen's edges, and its largest size at font scale 1.
constexpr int kScreenMargin = 75;

constexpr int kSmallScreenMargin = 25;

constexpr int kWidestWindow = 1024;

constexpr int kTallestWindow = 768;

// Touch controls take a twentieth of the screen's height at the bottom.
constexpr float kTouchShare = 0.05f;

// Margins inside the window, in pixels.
constexpr float kPanelMargin = 25.0f;

// The share still includes the left margin: a 1024 pixel window gives 0.33 * 1024 - 25, about 313
// pixels of panel.
constexpr float kLeftPanelShare = 0.33f;

constexpr float kCrumbDrop = 15.0f;

constexpr float kTitleX = 57.0f;

constexpr float kTitleXWithWideIcon = 73.0f;

constexpr float kShieldIconShift = 9.0f;

constexpr float kTitleIconDrop = 34.0f;

constexpr float kActionsX = 15.0f;

constexpr float kActionsRise = 19.0f;

constexpr engine::Vector2 kTitleShadow{2.0f, -2.0f};

// A long title gives way to the actions line down to this size, and keeps this far from it
// (chosen).
constexpr int kSmallestTitle = 12;

constexpr float kTitleClearance = 10.0f;

// A missing piece counts as zero wide, so the layout goes on without it. The result is negative
// for a strip placed with a negative width.
float Width(const engine::Ref<engine::ScreenTexture>& t) {
  return t ? t->pixelInset().width : 0.0f;
}

float Height(const engine::Ref<engine::ScreenTexture>& t) {
  return t ? t->pixelInset().height : 0.0f;
}

engine::Rect RectOf(const engine::Ref<engine::ScreenTexture>& t) {
  return t ? t->pixelInset() : engine::Rect{};
}

// Measured from the text as it stands, so text and font size must be set before this is called.
float TextHeight(const engine::Ref<engine::ScreenText>& t) {
  return t ? t->GetScreenRect().height : 0.0f;
}

}  // namespace

// Runs one full layout pass and can be repeated, since positions are worked out afresh from the
// screen size. Without a background it does nothing. The order matters: the panels need the
// title's height, the rows need the left panel, the selector needs the rows, and FitTitle needs
// the actions line in place.
void MassiveGui::UpdatePositions() {
  using P = MassiveGuiPanel;
  if (!background) return;
  // The menu is laid out in the screen layer's pixels, so it scales with the HUD.
  const engine::Vector2 layout = engine::ScreenElement::ScreenSize();
  const int W = static_cast<int>(layout.x);
  const int H = static_cast<int>(layout.y);
  const int S = FontSizeHelper::fontScale;
  const bool touch = hero && hero->mobileButtonArea;
  // The title starts each pass at the scale's size; FitTitle below shrinks a long one.
  const int titleSize = FontSizeHelper::menuTitleFontSize * S;
  // FitTitle shrinks but does not enlarge, so without this reset a title once shrunk would stay
  // small. The heights below are measured at this full size.
  for (engine::ScreenText* t : {titleText.get(), titleTextShadow.get()}) {
    if (t && t->fontSize() != titleSize) t->SetFontSize(titleSize);
  }
  const float crumbH = breadcrumbTrail ? TextHeight(breadcrumbTrail->text) : 0.0f;
  const float titleH = TextHeight(titleText);

  // 1. The window.
  const int widthPixels = std::min(W - kScreenMargin, kWidestWindow * S);
  const int heightPixels = H <= kSmallScreenHeight
                               ? H - kSmallScreenMargin
                               : std::min(H - kScreenMargin, kTallestWindow * S);
  const float width = static_cast<float>(widthPixels);
  float height = static_cast<float>(heightPixels);
  // With touch controls the bottom edge rises and the top stays put: on a 1000 pixel screen the
  // height loses 50, which lifts the bottom by 25 when centred, and the shift below adds another
  // 25.
  if (touch) height -= kTouchShare * static_cast<float>(H);
  float y = 0.5f * static_cast<float>(H) - 0.5f * height;
  if (touch) y += 0.5f * kTouchShare * static_cast<float>(H);
  const engine::Rect B{0.5f * static_cast<float>(W) - 0.5f * width, y, width, height};
  background->SetPixelInset(B);

  // 2. Its borders and shadows.
  const float tBorderLeft = Width(borderLeft);
  // The top strip covers both upper corners: with a window at x 100, 1024 wide, and a 2 pixel left
  // border, it starts at 98 and is 1028 long.
  P::Place(borderTop.get(), B.x - tBorderLeft, B.y + B.height, B.width + 2.0f * tBorderLeft, {});
  P::Place(borderRight.get(), B.x + B.width, B.y, {}, B.height);
  // The bottom and left strips start at the far corner and take a negative length. Code that reads
  // these rectangles back needs std::abs for the length, as the outer shadows below do.
  P::Place(borderBottom.get(), B.x + B.width, B.y, -B.width, {});
  P::Place(borderLeft.get(), B.x - tBorderLeft, B.y + B.height, {}, -B.height);
  const float tBorderBottom = Height(borderBottom);
  P::Place(innerShadowTop.get(), B.x, B.y + B.height - Height(innerShadowTop), B.width, {});
  P::Place(innerShadowRight.get(), B.x + B.width, B.y + tBorderBottom, {},
           B.height - tBorderBottom);
  P::Place(innerShadowBottom.get(), B.x, B.y + tBorderBottom, B.width, {});
  P::Place(innerShadowLeft.get(), B.x, B.y + tBorderBottom, {}, B.height - tBorderBottom);
  const engine::Rect top = RectOf(borderTop);
  const engine::Rect right = RectOf(borderRight);
  const engine::Rect bottom = RectOf(borderBottom);
  const engine::Rect left = RectOf(borderLeft);
  P::Place(outerShadowTop.get(), top.x, top.y + top.height, top.width, {});
  P::Place(outerShadowRight.get(), right.x + right.width, right.y, {}, right.height + top.height);
  P::Place(outerShadowBottom.get(), bottom.x - std::abs(bottom.width) - tBorderLeft,
           bottom.y - Height(outerShadowBottom), std::abs(bottom.width) + 2.0f * tBorderLeft, {});
  P::Place(outerShadowLeft.get(), left.x - Width(outerShadowLeft), B.y, {},
           std::abs(left.height) + tBorderBottom);
  P::Place(cornerShadowTopRight.get(), top.x + top.width, top.y + top.height, {}, {});
  // The corners borrow coordinates from one another, so they go in this order: top right, bottom
  // right, bottom left, top left.
  P::Place(cornerShadowBottomRight.get(), RectOf(cornerShadowTopRight).x,
           bottom.y - Height(cornerShadowBottomRight), {}, {});
  P::Place(cornerShadowBottomLeft.get(), left.x - Width(cornerShadowBottomLeft),
           RectOf(cornerShadowBottomRight).y, {}, {});
  P::Place(cornerShadowTopLeft.get(), RectOf(cornerShadowBottomLeft).x, RectOf(outerShadowTop).y,
           {}, {});

  // 3, 4. The breadcrumb and the title under it.
  const engine::Vector2 crumb{B.x + kPanelMargin, top.y - kCrumbDrop};
  if (breadcrumbTrail && breadcrumbTrail->text) breadcrumbTrail->text->SetPixelOffset(crumb);
  if (breadcrumbTrail && breadcrumbTrail->textShadow) {
    breadcrumbTrail->textShadow->SetPixelOffset(crumb + kTitleShadow);
  }
  engine::Vector2 title{B.x + kTitleX, crumb.y - crumbH - kCrumbDrop + 2.0f};

  // 5 to 8. The two panels.
  engine::Rect Pl{B.x + kPanelMargin, B.y + kPanelMargin, kLeftPanelShare * B.width - kPanelMargin,
                  B.height - 30.0f - titleH - 30.0f - kPanelMargin};
  MassiveGuiPanel* lp = leftPanel.get();
  MassiveGuiPanel* rp = rightPanel.get();
  if (lp && lp->background) {
    lp->background->SetPixelInset(Pl);
    const float tRight = Width(lp->borderRight);
    P::Place(lp->borderTop.get(), Pl.x - tRight, Pl.y + Pl.height, Pl.width + 2.0f * tRight, {});
    P::Place(lp->borderRight.get(), Pl.x + Pl.width, Pl.y, {}, Pl.height);
    P::Place(lp->borderBottom.get(), Pl.x + Pl.width, Pl.y, -Pl.width, {});
    P::Place(lp->borderLeft.get(), Pl.x - Width(lp->borderLeft), Pl.y + Pl.height, {}, -Pl.height);
    const engine::Rect lt = RectOf(lp->borderTop);
    const engine::Rect lr = RectOf(lp->borderRight);
    const engine::Rect lb = RectOf(lp->borderBottom);
    const engine::Rect ll = RectOf(lp->borderLeft);
    P::Place(lp->shadowTop.get(), lt.x, lt.y + lt.height, lt.width, {});
    P::Place(lp->shadowRight.get(), lr.x + lr.width, lr.y, {}, lr.height);
    P::Place(lp->shadowBottom.get(), lb.x - std::abs(lb.width), Pl.y - Height(lp->shadowBottom),
             std::abs(lb.width), {});
    P::Place(lp->shadowLeft.get(), ll.x - Width(lp->shadowLeft), ll.y - std::abs(ll.height), {},
             std::abs(ll.height));
  }
  // The right panel takes its vertical coordinates from the left panel's pieces, so the left one
  // must be placed first and the right one is skipped without it.
  if (lp && rp && rp->background) {
    engine::Rect Q;
    // 75 is three margins of 25: left of the left panel, between the panels and right of the right
    // one. A 1024 pixel window with a left panel of 313 leaves 636.
    Q.width = B.width - Pl.width - 75.0f;
    Q.x = right.x - kPanelMargin - Q.width;
    Q.y = Pl.y;
    Q.height = Pl.height;
    rp->background->SetPixelInset(Q);
    P::Place(rp->borderTop.get(), Q.x, RectOf(lp->borderTop).y, Q.width + Width(rp->borderRight),
             {});
    P::Place(rp->borderRight.get(), Q.x + Q.width, RectOf(lp->borderRight).y, {},
             RectOf(lp->borderRight).height);
    P::Place(rp->borderBottom.get(), RectOf(rp->borderRight).x, RectOf(lp->borderBottom).y,
             Width(rp->borderLeft) - RectOf(rp->borderTop).width, {});
    P::Place(rp->borderLeft.get(), Q.x, RectOf(lp->borderLeft).y, {},
             -RectOf(rp->borderRight).height);
    P::Place(rp->shadowTop.get(), RectOf(rp->borderTop).x, RectOf(lp->shadowTop).y,
             RectOf(rp->borderTop).width, {});
    P::Place(rp->shadowRight.get(), RectOf(rp->borderRight).x + Width(rp->borderRight),
             RectOf(lp->borderRight).y, {}, RectOf(rp->borderRight).height);
    P::Place(rp->shadowBottom.get(), RectOf(rp->shadowTop).x, RectOf(lp->shadowBottom).y,
             RectOf(rp->shadowTop).width, {});
    P::Place(rp->shadowLeft.get(), RectOf(rp->borderLeft).x - Width(rp->shadowLeft),
             RectOf(lp->shadowLeft).y, {}, RectOf(lp->shadowLeft).height);
  }

  // 9 to 11. The title and its icon.
  engine::Vector2 icon{Pl.x, title.y - kTitleIconDrop};
  // The icon's name decides the indent: inventory and weapons get the wide one, shields keep the
  // 57 pixels set above and move the icon left instead, and anything else, a missing category
  // included, lines up with the breadcrumb.
  const MassiveGuiCategory* category = currentCategory.get();
  const std::string iconName = category ? category->iconTexture.name : std::string();
  if (category && HasPicture(category->iconTexture) &&
      (iconName == titleTextureInventory.name || iconName == titleTextureWeapons.name)) {
    title.x = B.x + kTitleXWithWideIcon;
  } else if (category && HasPicture(category->iconTexture) &&
             iconName == titleTextureShields.name) {
    icon.x -= kShieldIconShift;
  } else {
    title.x = crumb.x;
  }
  if (category) {
    title.x += static_cast<float>(category->titleTextXOffset);
    icon.x += static_cast<float>(category->titleIconXOffset);
  }
  if (titleText) titleText->SetPixelOffset(title);
  if (titleTextShadow) titleTextShadow->SetPixelOffset(title + kTitleShadow);
  P::Place(titleIcon.get(), icon.x, icon.y, {}, {});

  // 12. The rows.
  if (leftPanel) {
    // Rows read the left panel's rectangle and the selector reads the selected row's, hence this
    // order.
    leftPanel->UpdateItemPositions();
    if (leftPanel->selector) leftPanel->selector->UpdatePosition();
  }

  // 13. The actions line above the right panel.
  const float actionsX = rp ? RectOf(rp->borderRight).x + kActionsX : B.x + B.width;
  const engine::Vector2 at{actionsX, Pl.y + Pl.height + kActionsRise};
  if (actions) actions->SetPixelOffset(at);
  if (actionsShadow) actionsShadow->SetPixelOffset(at + kTitleShadow);
  if (rightPanel) rightPanel->UpdateDetails(hero.get());
  FitTitle();

  // 14.
  if (!background->gameObject()->activeSelf()) background->gameObject()->SetActive(true);
}

// Lowers the size one step at a time and measures again, until the title ends 10 pixels before the
// actions text or the size reaches 12. If the actions begin at x 600, the title must end by 590.
// The left panel keeps the height worked out from the full-size title.
void MassiveGui::FitTitle() {
  if (!titleText || !actions) return;
  const float clear = actions->GetScreenRect().xMin() - kTitleClearance;
  int size = titleText->fontSize();
  while (size > kSmallestTitle && titleText->GetScreenRect().xMax() > clear) {
    titleText->SetFontSize(--size);
    if (titleTextShadow) titleTextShadow->SetFontSize(size);
  }
}

// Builds up to two lines: the selected row's action with its key, if it has one, and the
// navigation help. With no hero the keyboard wording is used.
void MassiveGui::UpdateActionsText() {
  if (!actions) return;
  Hero* h = hero.get();
  std::string line;
  const MassiveGuiPanelItem* row = currentCategory ? currentCategory->selectedItem.get() : nullptr;
  const bool touch = h && h->mobileButtonArea;
  const bool keyboard = !h || h->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard;
  if (row && !row->actionText.empty()) {
    std::string key;
    // The music and sound rows name left and right instead of a confirm key, except with touch
    // controls.
    if (!touch && (row == musicPanelItem.get() || row == soundEffectsPanelItem.get())) {
      key = T("MassiveGui_Left") + "/" + T("MassiveGui_Right");
    } else if (!keyboard && h && h->input.confirm) {
      // Tested before touch, so a controller used on a touch device shows its own button.
      key = h->input.confirm->GetDisplayName(h);
    } else if (touch) {
      key = T("MassiveGui_Confirm");
    } else if (h && h->input.interact) {
      key = h->input.interact->GetDisplayName(h);
    }
    line = "[" + key + "] <color=" + Coin::fontColor + ">" + row->actionText + "</color>\n";
  }
  std::string cancel;
  if (keyboard) {
    cancel = T(touch ? "MassiveGui_Back" : "MassiveGui_Esc");
  } else if (h && h->input.goBack) {
    cancel = h->input.goBack->GetDisplayName(h);
  }
  std::string navigate = "[%UP%/%DOWN%/%CANCEL%] <color=#00deff>%NAVIGATE%</color>";
  navigate = ReplaceAll(navigate, "%UP%", T("MassiveGui_Up"));
  navigate = ReplaceAll(navigate, "%DOWN%", T("MassiveGui_Down"));
  navigate = ReplaceAll(navigate, "%CANCEL%", cancel);
  navigate = ReplaceAll(navigate, "%NAVIGATE%", T("MassiveGui_Navigate"));
  for (int i = 0; i < 9; ++i) navigate += "\u00a0";
  line += navigate;
  actions->SetText(line);
  // Colour tags would override the shadow's own colour, so the shadow gets the same line with
  // these two tags turned black; the wording stays equal and the two line up.
  if (actionsShadow) {
    actionsShadow->SetText(ReplaceAll(ReplaceAll(line, "<color=#00deff>", "<color=#000000>"),
                                      std::string("<color=") + Coin::fontColor + ">",
                                      "<color=#000000>"));
  }
}

}  // namespace game
