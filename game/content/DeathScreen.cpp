/*
 * Builds the screen shown after death and hands its parts to the component that runs it. One
 * tagged object holds a black backdrop, a title with a shadow copy, result lines, a hint and
 * sounds, and the component's fields are pointed at them. If the UI already has a high-score
 * table, its restart hints are made here too, under the table's own object. The screen is switched
 * off at the very end, while its children keep their own active flags.
 */
#include "game/content/DeathScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextAnchor.h"
#include "game/content/TemplateParts.h"
#include "game/core/Tags.h"
#include "game/hud/MyUI.h"
#include "game/progression/HighScoresGUI.h"
#include "game/progression/YouHaveDied.h"

namespace game {

namespace {

// Layout we chose: viewport fractions, font sizes in pixels and draw depths.
constexpr float kTitleY = 0.78f;
constexpr float kFirstLineY = 0.62f;
// Line i stands at 0.62 - 0.055 * i, so the seventh is at 0.62 - 0.33 = 0.29, still clear of the
// hint at 0.12.
constexpr float kLineStep = 0.055f;
constexpr int kTitleFontSize = 48;
constexpr int kLineFontSize = 22;
constexpr int kHintFontSize = 20;
constexpr float kHintY = 0.12f;
constexpr float kBackgroundZ = 21.0f;
constexpr float kTextZ = 22.0f;
constexpr float kShadowPixels = 2.0f;
const engine::Color kTitleRed(0.85f, 0.05f, 0.05f, 1.0f);

// Centres the text across the screen at height y. The active flag goes on the text's own object,
// so a line can be shown or hidden without touching its neighbours.
engine::ScreenText* Text(const char* name, engine::GameObject* parent, float y, int size,
                         bool active) {
  engine::ScreenText* text = ShadowedText(name, parent, size, kShadowPixels);
  text->transform()->SetPosition({0.5f, y, kTextZ});
  text->gameObject()->SetActive(active);
  return text;
}

}  // namespace

YouHaveDied* BuildDeathScreen(MyUI& ui, engine::GameObject* root) {
  engine::GameObject* screen = engine::GameObject::Create("YouHaveDied", root);
  screen->SetTag(tags::kYouHaveDied);
  auto* dead = screen->AddComponent<YouHaveDied>();

  engine::GameObject* background = engine::GameObject::Create("BlackBackground", screen);
  background->transform()->SetPosition({0.0f, 0.0f, kBackgroundZ});
  auto* black = background->AddComponent<engine::ScreenTexture>();
  // Alpha 0 leaves the backdrop invisible until its colour is changed.
  black->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  black->SetPixelInset(engine::ScreenElement::ScreenRect());
  dead->blackBackground = black;

  // The shadow copy sits a step behind the title so the red reads on any floor.
  dead->youHaveDiedTextComponentShadow =
      Text("YouHaveDiedTextShadow", screen, kTitleY, kTitleFontSize, true);
  dead->youHaveDiedTextComponentShadow->SetColor(engine::Color::black());
  dead->youHaveDiedTextComponentShadow->SetPixelOffset({kShadowPixels * 2, -kShadowPixels * 2});
  dead->youHaveDiedTextComponent = Text("YouHaveDiedText", screen, kTitleY, kTitleFontSize, true);
  dead->youHaveDiedTextComponent->SetColor(kTitleRed);

  // Addresses of the fields, so that the loop can assign to them in place. Both arrays must keep
  // the same order, and the 7 in the loop has to follow their length.
  engine::Ref<engine::ScreenText>* lines[] = {&dead->roomsCleared,        &dead->soulsAcquired,
                                              &dead->enemiesSlain,        &dead->eventsCompleted,
                                              &dead->timePlayed,          &dead->kittensSacrificed,
                                              &dead->punishmentsActivated};
  const char* names[] = {"RoomsCleared",        "SoulsAcquired", "EnemiesSlain",
                         "EventsCompleted",     "TimePlayed",    "KittensSacrificed",
                         "PunishmentsActivated"};
  for (int i = 0; i < 7; ++i) {
    *lines[i] = Text(names[i], screen, kFirstLineY - kLineStep * static_cast<float>(i),
                     kLineFontSize, false);
  }
  dead->continueHint = Text("ContinueHint", screen, kHintY, kHintFontSize, false);
  dead->detailSound = screen->AddComponent<engine::AudioSource>();
  dead->quickRestartSound =
      engine::GameObject::Create("QuickRestartSound", screen)->AddComponent<engine::AudioSource>();

  // The table has to be in the UI before this call; if it is null, no hints are made for it.
  if (HighScoresGUI* table = ui.highScoresGUI.get()) {
    table->quickRestartShadow =
        Text("QuickRestartShadow", table->gameObject(), kHintY, kHintFontSize, false);
    table->quickRestartShadow->SetColor(engine::Color::black());
    table->quickRestartShadow->SetPixelOffset({kShadowPixels, -kShadowPixels});
    table->quickRestart = Text("QuickRestart", table->gameObject(), kHintY, kHintFontSize, false);
    engine::GameObject* panel =
        engine::GameObject::Create("MobileQuickRestart", table->gameObject());
    panel->SetActive(false);
    table->mobileQuickRestart = panel;
  }
  // Once the screen is activated, the title shows at once, but the result lines and the hint stay
  // hidden until they are activated themselves.
  screen->SetActive(false);
  return dead;
}

}  // namespace game
