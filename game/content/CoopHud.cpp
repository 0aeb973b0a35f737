/*
 * Lays out one player's HUD panel for shared play, with its interaction prompt and item pop-up,
 * and stores the created parts in the components that will update them. BuildPlayerHudPanel does
 * the work in order: backgrounds, name, stat rows, then the glows, which copy the rectangles of
 * icons already made, and last the prompt and the pop-up. Positions are pixel insets, while z
 * decides what covers what, higher values lying in front. The PlayerHud must sit on a game object
 * and already have its interactionText set.
 */
#include "game/content/CoopHud.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/TemplateParts.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudGlowHelper.h"
#include "game/hud/PlayerHudIsShaking.h"
#include "game/hud/PlayerHudItemPopUp.h"

namespace game {
namespace {

// The panel's look and layout (chosen): 270 x 84 pixels at 720 lines, so four fit side by side
// down to a 16:10 window, 10 pixels off the bottom edge; a dark name strip over the player colour;
// icons in the colours of what they count.
constexpr float kWidth = 270.0f;
// With kBottom the panel covers y 10 to 94, and the name strip takes the top 24 of that, y 70 to
// 94.
constexpr float kHeight = 84.0f;
constexpr float kBottom = 10.0f;
constexpr float kStrip = 24.0f;
constexpr int kFontSize = 16;
const engine::Color kText{0.96f, 0.96f, 0.96f, 1.0f};
const engine::Color kDark{0.0f, 0.0f, 0.0f, 0.55f};
const engine::Color kHeartRed{0.9f, 0.15f, 0.2f, 1.0f};
const engine::Color kSteel{0.78f, 0.8f, 0.86f, 1.0f};
const engine::Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
const engine::Color kSoulBlue{0.55f, 0.85f, 1.0f, 1.0f};
const engine::Color kBarBack{0.1f, 0.02f, 0.02f, 0.9f};
const engine::Color kBoxNormal{0.08f, 0.08f, 0.11f, 0.85f};

// The pixel offset places the label, so the transform's x and y are zeroed and carry nothing but
// the drawing depth in z.
engine::ScreenText* Text(const std::string& name, engine::GameObject* parent,
                         engine::Vector2 offset, float z,
                         engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft) {
  engine::ScreenText* text = ScreenLabel(name, parent, offset, kFontSize, kText, anchor);
  text->transform()->SetLocalPosition({0.0f, 0.0f, z});
  return text;
}

engine::ScreenTexture* Picture(const std::string& name, engine::GameObject* parent,
                               engine::Rect inset, engine::Sprite look, engine::Color color,
                               float z) {
  return ScreenPicture(name, parent, inset, std::move(look), color, z);
}

// White, so the colour given to Picture shows unchanged. A corner of zero or less gives square
// corners.
engine::Sprite Box(float corner = 0.0f) {
  return corner > 0.0f
             ? engine::Sprite::RoundedRectangle({1.0f, 1.0f}, corner, engine::Color::white())
             : engine::Sprite::Rectangle({1.0f, 1.0f}, engine::Color::white());
}

engine::Sprite Round() {
  return engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white());
}

// Clears the alpha but keeps the other channels, so fading in later is a matter of alpha alone.
engine::Color Transparent(engine::Color c) {
  c.a = 0.0f;
  return c;
}

// Fills an InteractionText that already exists, unlike the item pop-up, which is created here. The
// reference is taken without a check, so hud.interactionText has to be set beforehand.
void BuildPrompt(PlayerHud& hud, engine::GameObject* panel) {
  InteractionText& prompt = *hud.interactionText;
  engine::GameObject* go = prompt.gameObject();
  go->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
  prompt.thisGuiText = Text("PromptText", go, {10.0f, 0.0f}, 1.0f, engine::TextAnchor::LowerLeft);
  // Starts at 10 + 84 + 4 = 98, leaving a gap of 4 pixels above the panel.
  prompt.background = Picture("Background", go, {0.0f, kBottom + kHeight + 4.0f, 120.0f, 28.0f},
                              Box(), kBoxNormal, 0.5f);
  // The 103 is a fixed number, 5 pixels above the prompt's bottom edge at 98; it does not follow
  // when kBottom or kHeight change.
  prompt.controllerButton =
      Text("ControllerButton", go, {7.0f, 103.0f}, 1.2f, engine::TextAnchor::LowerLeft);
  prompt.controllerButton->gameObject()->SetActive(false);
  // The four borders get empty rectangles here and have no extent until their insets are set.
  // Their z of 0.8 puts them over the background at 0.5 and under the text at 1.0.
  prompt.borderTop = Picture("BorderTop", go, {}, Box(), kText, 0.8f);
  prompt.borderBottom = Picture("BorderBottom", go, {}, Box(), kText, 0.8f);
  prompt.borderLeft = Picture("BorderLeft", go, {}, Box(), kText, 0.8f);
  prompt.borderRight = Picture("BorderRight", go, {}, Box(), kText, 0.8f);
  (void)panel;
}

// The item box hangs down from its corner, which the panel places above its prompt.
void BuildItemPopUp(PlayerHud& hud, engine::GameObject* panel) {
  constexpr float kTitleY = -10.0f;
  constexpr float kLineStep = 22.0f;
  engine::GameObject* go = engine::GameObject::Create("PlayerHudItemPopUp", panel);
  auto* box = go->AddComponent<PlayerHudItemPopUp>();
  box->playerHud = &hud;
  box->starsColor = kGold;
  // The negative height makes the box hang from y 0 down to -70. The kDark passed here is replaced
  // on the next line by a denser black with alpha 0.7.
  box->background = Picture("Background", go, {9.0f, 0.0f, kWidth, -70.0f}, Box(), kDark, -1.0f);
  box->background->SetColor({0.0f, 0.0f, 0.0f, 0.7f});
  auto line = [go](const char* name, float y, int size) {
    engine::ScreenText* text = Text(name, go, {20.0f, y}, 0.5f, engine::TextAnchor::UpperLeft);
    text->SetFontSize(size);
    text->SetShadow(true);
    return text;
  };
  box->title = line("Title", kTitleY, kFontSize);
  // Lines step down by 22: title at -10, stars at -32, description at -54, all inside the 70-pixel
  // box.
  box->stars = line("Stars", kTitleY - kLineStep, 14);
  box->description = line("Description", kTitleY - 2.0f * kLineStep, 12);
  // Without size and inactive, so showing an icon takes a look, a rectangle and activating the
  // object.
  box->icon = Picture("Icon", go, {0.0f, 0.0f, 0.0f, 0.0f}, Box(), engine::Color::white(), 0.0f);
  box->icon->gameObject()->SetActive(false);
  box->triangle = Picture("Triangle", go, {0.0f, 0.0f, 12.0f, 8.0f},
                          engine::Sprite::Triangle({1.0f, 1.0f}, engine::Color::white()),
                          engine::Color::white(), 0.0f);
  box->borderTop = Picture("BorderTop", go, {}, Box(), kText, 0.2f);
  box->borderBottom = Picture("BorderBottom", go, {}, Box(), kText, 0.2f);
  box->borderLeft = Picture("BorderLeft", go, {}, Box(), kText, 0.2f);
  box->borderRight = Picture("BorderRight", go, {}, Box(), kText, 0.2f);
  // Hidden once its parts are in place; hud.itemPopUp is the way to reach it afterwards.
  go->SetActive(false);
  hud.itemPopUp = box;
}

}  // namespace

void BuildPlayerHudPanel(MyUI& ui, PlayerHud& hud) {
  (void)ui;
  engine::GameObject* panel = hud.gameObject();
  panel->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
  hud.background = Picture("Background", panel, {0.0f, kBottom, kWidth, kHeight}, Box(0.06f),
                           hud.backgroundGreen, 0.0f);
  hud.backgroundBlackTop =
      Picture("BackgroundBlackTop", panel, {0.0f, kBottom + kHeight - kStrip, kWidth, kStrip},
              Box(), kDark, 0.1f);
  hud.bevel = Picture("Bevel", panel, {0.0f, kBottom, kWidth, 2.0f}, Box(), kDark, 0.1f);
  // The portrait reaches the panel's top edge, which is where the item box starts.
  hud.avatarWall = Picture("AvatarWall", panel, {kWidth - 50.0f, kBottom + 4.0f, 44.0f, 50.0f},
                           Box(0.1f), kDark, 0.1f);
  // Begins at y 18 and is 76 tall, so it ends at 94, level with the panel's top and above the wall
  // behind it, which ends at 64.
  hud.avatar = Picture("Avatar", panel, {kWidth - 44.0f, kBottom + 8.0f, 32.0f, kHeight - 8.0f},
                       engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white()),
                       engine::Color{0.95f, 0.8f, 0.65f, 1.0f}, 0.2f);
  // 10 + 84 - 12 = 82, the middle of the name strip; the labels are anchored at their middle, so
  // they sit centred in it.
  const float nameY = kBottom + kHeight - kStrip * 0.5f;
  // A second copy of the name, one pixel right and down and slightly further back. It is a
  // separate text, so a change of name has to be written to both.
  hud.nameTextShadow = Text("NameTextShadow", panel, {9.0f, nameY - 1.0f}, 0.3f);
  hud.nameTextShadow->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
  hud.nameText = Text("NameText", panel, {8.0f, nameY}, 0.4f);

  // Centre lines of the two stat rows, 54 and 24. Icons subtract half their height to match: the
  // heart covers 46 to 62.
  const float row1 = kBottom + 44.0f;
  const float row2 = kBottom + 14.0f;
  hud.heart = Picture("Heart", panel, {8.0f, row1 - 8.0f, 16.0f, 16.0f}, Round(), kHeartRed, 0.3f);
  hud.healthText = Text("HealthText", panel, {30.0f, row1}, 0.4f);
  hud.healthBarBackground = Picture("HealthBarBackground", panel,
                                    {8.0f, row1 - 18.0f, 140.0f, 7.0f}, Box(), kBarBack, 0.3f);
  // Inset by one pixel on each side of its background, 138 by 5 inside 140 by 7, which leaves a
  // thin dark rim. A change to one rectangle has to be carried over to the other.
  hud.healthBar =
      Picture("HealthBar", panel, {9.0f, row1 - 17.0f, 138.0f, 5.0f}, Box(), kHeartRed, 0.35f);
  hud.healthBarWhiteLine = Picture("HealthBarWhiteLine", panel, {9.0f, row1 - 14.0f, 138.0f, 1.0f},
                                   Box(), {1.0f, 1.0f, 1.0f, 0.35f}, 0.4f);
  hud.sword = Picture("Sword", panel, {160.0f, row1 - 8.0f, 12.0f, 16.0f}, Box(), kSteel, 0.3f);
  hud.attackText = Text("AttackText", panel, {178.0f, row1}, 0.4f);

  // Kept in a local variable because it is needed again below, to place the soul glow.
  engine::ScreenTexture* soulIcon =
      Picture("SoulIcon", panel, {8.0f, row2 - 7.0f, 12.0f, 14.0f}, Round(), kSoulBlue, 0.3f);
  hud.soulText = Text("SoulText", panel, {26.0f, row2}, 0.4f);
  hud.key = Picture("Key", panel, {130.0f, row2 - 7.0f, 9.0f, 14.0f}, Box(), kGold, 0.3f);
  hud.keyText = Text("KeyText", panel, {144.0f, row2}, 0.4f);
  hud.coin = Picture("Coin", panel, {170.0f, row2 - 7.0f, 14.0f, 14.0f}, Round(), kGold, 0.3f);
  hud.coinText = Text("CoinText", panel, {190.0f, row2}, 0.4f);

  // Covers the whole panel in red with zero alpha, so it is unseen until the alpha is raised. At z
  // 0.6 it lies over the panel's texts and icons, which go up to 0.4.
  hud.damageGlow = Picture("DamageGlow", panel, {0.0f, kBottom, kWidth, kHeight}, Box(0.06f),
                           engine::Color{1.0f, 0.0f, 0.0f, 0.0f}, 0.6f);

  auto* glow = panel->AddComponent<PlayerHudGlowHelper>();
  glow->hud = &hud;
  // Grows the icon's rectangle by 4 pixels on each side: the heart at 8, 46 sized 16 by 16 gets a
  // glow at 4, 42 sized 24 by 24. The rectangle is read once, so a glow does not follow an icon
  // moved later. Its z of 0.25 keeps it behind the icons at 0.3.
  const auto glowOver = [panel](const char* name, const engine::ScreenTexture* icon) {
    engine::Rect r = icon->pixelInset();
    return Picture(name, panel, {r.x - 4.0f, r.y - 4.0f, r.width + 8.0f, r.height + 8.0f}, Round(),
                   Transparent(engine::Color::white()), 0.25f);
  };
  // These calls need the icons to exist already, as glowOver reads their insets through the
  // pointer at once.
  glow->heartGlow = glowOver("HeartGlow", hud.heart.get());
  glow->coinGlow = glowOver("CoinGlow", hud.coin.get());
  glow->keyGlow = glowOver("KeyGlow", hud.key.get());
  glow->soulGlow = glowOver("SoulGlow", soulIcon);
  glow->swordGlow = glowOver("SwordGlow", hud.sword.get());

  auto* shaking = panel->AddComponent<PlayerHudIsShaking>();
  hud.isShaking = shaking;
  BuildPrompt(hud, panel);
  BuildItemPopUp(hud, panel);
}

}  // namespace game
