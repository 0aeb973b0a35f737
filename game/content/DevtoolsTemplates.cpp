/*
 * Builds the developer aids in code: the console, the frame-rate counter, input and sensor
 * displays, the vertical-sync terminal and the platform groups. Some builders are registered as
 * templates under a key; the console, the frame-rate manager and the platform groups are made by
 * direct calls. A builder creates its objects, sets their look and place, and wires them into the
 * fields of the component that drives them. Platform markers are plain tagged objects, so code
 * that asks about the platform must run after they have been added.
 */
#include "game/content/DevtoolsTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/UIText.h"
#include "game/content/Effects.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/devtools/AndroidToggler.h"
#include "game/devtools/ControllerNameDebugger.h"
#include "game/devtools/DesktopToggler.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/DevJoystickNamesOverlay.h"
#include "game/devtools/FireTVToggler.h"
#include "game/devtools/FpsCounter.h"
#include "game/devtools/FpsManager.h"
#include "game/devtools/GamepadDebugOverlay.h"
#include "game/devtools/InputTester.h"
#include "game/devtools/SteamToggler.h"
#include "game/devtools/VersionChecker.h"
#include "game/devtools/VsyncTerminal.h"
#include "game/devtools/WiiUToggler.h"
#include "game/devtools/XboxOneToggler.h"
#include "game/devtools/iOSToggler.h"
#include "game/hud/MyUI.h"
#include "game/input/GyroscopeInfo.h"
#include "game/input/TouchscreenDebugger.h"

namespace game {
namespace {

// This build's version (chosen).
constexpr int kThisVersion = 340;
constexpr const char* kSubPoint = "";
constexpr const char* kDateText = "2026-12-26";

// The console band across the top of the screen, over the HUD and the black fade; pixel
// places and colours chosen.
constexpr float kConsoleZ = 40.0f;
constexpr float kBandHeight = 78.0f;
constexpr float kMargin = 12.0f;
constexpr float kFieldHeight = 32.0f;
constexpr float kBorderWidth = 2.0f;
const engine::Color kBand{0.02f, 0.02f, 0.04f, 0.82f};
const engine::Color kField{0.0f, 0.0f, 0.0f, 0.9f};
const engine::Color kBorderNormal{0.45f, 0.45f, 0.52f, 1.0f};
const engine::Color kBorderGreen{0.25f, 1.0f, 0.35f, 1.0f};
const engine::Color kTitleColor{0.75f, 0.75f, 0.8f, 1.0f};
// The cheat marker: two thin red lines along the bottom edge, under the loading bar's raised
// place.
const engine::Color kCheatLineColor{0.9f, 0.12f, 0.1f, 0.85f};
constexpr float kCheatZ = 35.0f;

engine::GameObject* BuildVersionChecker() {
  engine::GameObject* go = engine::GameObject::Create("VersionChecker");
  go->SetTag(tags::kVersionChecker);
  auto* checker = go->AddComponent<VersionChecker>();
  checker->thisVersion = kThisVersion;
  checker->subPoint = kSubPoint;
  checker->dateText = kDateText;
  return go;
}

// The terminal that switches vertical sync: a screen on a stand with a status light, that a
// hero works with E where it stands (looks and sizes chosen).
engine::GameObject* BuildVsyncTerminal() {
  engine::GameObject* go = engine::GameObject::Create("VsyncTerminal");
  go->SetTag(tags::kVsyncTerminal);
  go->SetLayer(layers::kInteractive);
  auto* trigger = go->AddComponent<engine::BoxCollider2D>();
  // A trigger notices the hero without blocking the way. At 1.6 by 2.0 it reaches 0.3 past each
  // side of the 1.0 by 0.8 screen, so the hero need not stand right on it.
  trigger->SetIsTrigger(true);
  trigger->SetSize({1.6f, 2.0f});
  go->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::RoundedRectangle({1.0f, 0.8f}, 0.08f, engine::Color::FromBytes(40, 48, 60))
          .WithOutline(engine::Color::black(), 0.04f)
          .Named("VsyncTerminalScreen"));
  engine::GameObject* dotObject = engine::GameObject::Create("Dot", go);
  // The screen's half extents are 0.5 and 0.4, so a dot of radius 0.06 at this place sits inside
  // its lower right corner. The sorting order set below keeps it drawn over the screen, which lies
  // at the same depth.
  dotObject->transform()->SetLocalPosition({0.35f, -0.25f, 0.0f});
  auto* dot = dotObject->AddComponent<engine::SpriteRenderer>();
  dot->SetSprite(engine::Sprite::Ellipse({0.12f, 0.12f}, engine::Color::white()).Named("VsyncDot"));
  dot->SetSortingOrder(1);
  auto* terminal = go->AddComponent<VsyncTerminal>();
  terminal->dot = dot;
  terminal->greenColor = engine::Color::FromBytes(60, 220, 90);
  terminal->redColor = engine::Color::FromBytes(220, 50, 40);
  // Both sounds start at 660; switching on rises to 990 and switching off falls to 330, so the two
  // can be told apart by ear.
  terminal->enableSound = OnDemandSound(
      "EnableSound", go, {.frequency = 660.0f, .endFrequency = 990.0f, .length = 0.12f});
  terminal->disableSound = OnDemandSound(
      "DisableSound", go, {.frequency = 660.0f, .endFrequency = 330.0f, .length = 0.12f});
  return go;
}

// The console's input overlays, top-left under the equipped-item box (pixel places chosen): the
// connected controllers, the same names as the platform counts them, the active pad's pressed
// buttons and readings, and the key-press meter that P starts.
engine::ScreenText* OverlayText(const char* name, engine::GameObject* parent, float y) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  // A zero local position keeps the parent's screen point as the origin, so y counts pixels from
  // there and a negative y goes down.
  go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::UpperLeft);
  text->SetPixelOffset({16.0f, y});
  text->SetFontSize(16);
  text->SetRichText(false);
  return text;
}

// Three texts hang from the same top-left corner and are kept apart by their offsets alone: -120,
// -230 and -340. That leaves 110 pixels for each of the first two blocks, so fewer than seven
// lines of 16-pixel text fit before one runs into the next.
engine::GameObject* BuildControllerNameDebugger() {
  engine::GameObject* go = engine::GameObject::Create("ControllerNameDebugger");
  go->transform()->SetPosition({0.0f, 1.0f, kConsoleZ});
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::UpperLeft);
  text->SetPixelOffset({16.0f, -120.0f});
  text->SetFontSize(16);
  text->SetRichText(false);
  go->AddComponent<ControllerNameDebugger>()->textComponent = text;
  go->AddComponent<DevJoystickNamesOverlay>()->thisGuiText =
      OverlayText("JoystickNames", go, -230.0f);
  go->AddComponent<GamepadDebugOverlay>()->text = OverlayText("GamepadState", go, -340.0f);
  go->AddComponent<InputTester>();
  return go;
}

// A diagnostic display: a canvas of its own with one text in the upper left quarter (place
// and size chosen), over everything else.
constexpr int kDiagnosticSortingOrder = 90;

// Display can be any component with a text field that accepts a UIText pointer. The canvas and the
// component share the root object, while the text sits on a child with a rectangle of its own.
template <class Display>
engine::GameObject* BuildDiagnosticDisplay(const char* name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<engine::Canvas>()->SetSortingOrder(kDiagnosticSortingOrder);
  engine::GameObject* textObject = engine::GameObject::Create("Text", go);
  auto* rect = textObject->AddComponent<engine::RectTransform>();
  // The anchors are fractions of the canvas, and the zero size delta below makes the rectangle
  // exactly the box between them. On a canvas of 1920 by 1080 that is about 922 by 486 pixels.
  rect->SetAnchorMin({0.02f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.95f});
  rect->SetSizeDelta({0.0f, 0.0f});
  auto* text = textObject->AddComponent<engine::UIText>();
  text->SetFontSize(24);
  text->SetAlignment(engine::TextAnchor::UpperLeft);
  text->SetShadow(true);
  go->AddComponent<Display>()->text = text;
  return go;
}

// A flat coloured rectangle. The inset is x, y, width and height in pixels, measured from the
// parent's screen point, because the child adds no offset across or up. Only z differs from the
// parent's, and it settles which plate covers which.
engine::ScreenTexture* Plate(const char* name, engine::GameObject* parent, engine::Rect inset,
                             engine::Color color, float z) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  auto* plate = go->AddComponent<engine::ScreenTexture>();
  plate->SetPixelInset(inset);
  plate->SetColor(color);
  return plate;
}

// Adds the text to the object it is given and renames that object, rather than making a child. The
// caller therefore has to pass an object that has no ScreenText yet.
engine::ScreenText* Line(const char* name, engine::GameObject* go, engine::Vector2 offset, int size,
                         engine::Color color) {
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::UpperLeft);
  text->SetPixelOffset(offset);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetRichText(false);
  go->SetName(name);
  return text;
}

// Letters, digits and Space type; everything else has a job of its own.
std::vector<int> TypingKeys() {
  // Relies on the key codes of letters and digits being their character values, with letters in
  // lower case. The list comes to 26 + 10 + 1 = 37 keys; a key left out of it is not handed to the
  // console as a typing key.
  std::vector<int> keys;
  for (int c = 'a'; c <= 'z'; ++c) keys.push_back(c);
  for (int c = '0'; c <= '9'; ++c) keys.push_back(c);
  keys.push_back(engine::KeyCode::Space);
  return keys;
}

// The frame-rate counter in the lower-right corner (chosen).
constexpr float kFpsZ = 36.0f;
const engine::Color kFpsRed{1.0f, 0.2f, 0.15f, 1.0f};
const engine::Color kFpsGreen{0.3f, 1.0f, 0.35f, 1.0f};

// The group is made without a parent and holds nothing but its toggler, so the toggler's own
// object is the group it decides about.
template <class Toggler>
void PlatformGroup(const char* name) {
  engine::GameObject::Create(name)->AddComponent<Toggler>();
}

}  // namespace

// Only stores the builders under their keys; nothing is created here. The two diagnostic displays
// go through lambdas because their shared builder needs a name, while a registered builder takes
// no arguments.
void RegisterDevtoolsTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kVersionChecker, BuildVersionChecker);
  engine.resources().RegisterTemplate(templates::kVsyncTerminal, BuildVsyncTerminal);
  engine.resources().RegisterTemplate(templates::kControllerNameDebugger,
                                      BuildControllerNameDebugger);
  engine.resources().RegisterTemplate(templates::kGyroscopeInfo, [] {
    return BuildDiagnosticDisplay<GyroscopeInfo>("GyroscopeInfo");
  });
  engine.resources().RegisterTemplate(templates::kTouchscreenDebugger, [] {
    return BuildDiagnosticDisplay<TouchscreenDebugger>("TouchscreenDebugger");
  });
}

DevConsole* BuildDevConsole(MyUI& ui, engine::GameObject* root) {
  // Read once, when the console is built. The plates, the output column and the cheat lines all
  // take their widths from this value and are not laid out again here if the screen size changes.
  const float width = engine::ScreenElement::ScreenSize().x;
  engine::GameObject* go = engine::GameObject::Create("DevConsole", root);
  go->transform()->SetPosition({0.0f, 1.0f, kConsoleZ});
  auto* console = go->AddComponent<DevConsole>();

  // Everything the console shows hangs under the title, so hiding the title hides it all.
  engine::GameObject* titleObject = engine::GameObject::Create("Title", go);
  // The title is at depth 40.3, and the plates step back from it: the band at 40.0, the border at
  // 40.1 and the field at 40.2. The texts thus stay in front of the plates, and a new plate needs
  // a depth that fits this order.
  titleObject->transform()->SetLocalPosition({0.0f, 0.0f, 0.3f});
  console->title = Line("Title", titleObject, {kMargin + 4.0f, -8.0f}, 16, kTitleColor);
  Plate("Band", titleObject, {0.0f, -kBandHeight, width, kBandHeight}, kBand, -0.3f);
  // Pixels are counted down from the top edge, so this is the field's lower edge: -78 + 12 = -66.
  // With a height of 32 the field ends at -34, which leaves the strip above it for the title and
  // the output.
  const float fieldTop = -kBandHeight + kMargin;
  console->inputBorder =
      Plate("InputBorder", titleObject, {kMargin, fieldTop, width - 2.0f * kMargin, kFieldHeight},
            kBorderNormal, -0.2f);
  // There is no outline as such: the smaller dark field covers the middle of the border plate and
  // leaves 2 pixels showing all round. On a screen 1280 wide the border plate is 1256 by 32 and
  // the field 1252 by 28.
  Plate("InputField", titleObject,
        {kMargin + kBorderWidth, fieldTop + kBorderWidth, width - 2.0f * (kMargin + kBorderWidth),
         kFieldHeight - 2.0f * kBorderWidth},
        kField, -0.1f);
  // The text hangs from its upper left corner at (22, -40), since -66 + 32 - 6 = -40. A 20-pixel
  // line then reaches to about -60 and stays inside the field, whose lower edge is at -64.
  console->input =
      Line("Input", engine::GameObject::Create("Input", titleObject),
           {kMargin + 10.0f, fieldTop + kFieldHeight - 6.0f}, 20, engine::Color::white());
  // Starts at half the screen's width and level with the title, so a long title would run into it.
  console->output = Line("Output", engine::GameObject::Create("Output", titleObject),
                         {width * 0.5f, -8.0f}, 14, kTitleColor);
  // The border plate already has the normal colour; the console gets both so that it can switch
  // between them and back.
  console->inputBorderNormal = kBorderNormal;
  console->inputBorderGreen = kBorderGreen;
  console->inputKeyCodes = TypingKeys();

  console->invalidSound = OnDemandSound("InvalidSound", go,
                                        {.waveform = engine::AudioWaveform::Square,
                                         .frequency = 140.0f,
                                         .endFrequency = 90.0f,
                                         .length = 0.18f});
  console->keyDownSound =
      OnDemandSound("KeyDownSound", go, {.frequency = 1800.0f, .length = 0.03f});
  console->showConsoleSound = OnDemandSound(
      "ShowConsoleSound", go, {.frequency = 500.0f, .endFrequency = 900.0f, .length = 0.15f});
  console->hideConsoleSound = OnDemandSound(
      "HideConsoleSound", go, {.frequency = 900.0f, .endFrequency = 500.0f, .length = 0.15f});
  console->confirmSound = OnDemandSound(
      "ConfirmSound", go, {.frequency = 660.0f, .endFrequency = 1320.0f, .length = 0.12f});

  // Parented to the UI root and not to the console, so that hiding the console's title leaves the
  // marker showing. The lines cover pixels 0 to 2 and 4 to 6 from the bottom, with a gap of 2
  // between them.
  engine::GameObject* cheat = engine::GameObject::Create("CheatLines", root);
  cheat->transform()->SetPosition({0.0f, 0.0f, kCheatZ});
  Plate("Line1", cheat, {0.0f, 0.0f, width, 2.0f}, kCheatLineColor, 0.0f);
  Plate("Line2", cheat, {0.0f, 4.0f, width, 2.0f}, kCheatLineColor, 0.0f);
  cheat->SetActive(false);
  console->cheatLines = cheat;

  // The UI is given the console only after its fields have been filled in.
  ui.devConsole = console;
  return console;
}

FpsManager* BuildFpsManager(engine::GameObject* root) {
  // The manager sits on the parent and the counter on a child, so the counter's object can be
  // switched off while the manager stays active.
  engine::GameObject* go = engine::GameObject::Create("FpsManager", root);
  engine::GameObject* counterObject = engine::GameObject::Create("FpsCounter", go);
  // (1, 0) is the lower right corner of the screen. The text is anchored by its own lower right
  // corner and moved 12 pixels inwards, so it grows to the left and up as it gets longer.
  counterObject->transform()->SetPosition({1.0f, 0.0f, kFpsZ});
  auto* counter = counterObject->AddComponent<FpsCounter>();
  counter->text = counterObject->AddComponent<engine::ScreenText>();
  counter->text->SetAnchor(engine::TextAnchor::LowerRight);
  counter->text->SetPixelOffset({-12.0f, 12.0f});
  counter->text->SetFontSize(14);
  counter->redColor = kFpsRed;
  counter->greenColor = kFpsGreen;
  auto* manager = go->AddComponent<FpsManager>();
  manager->fpsCounter = counter;
  return manager;
}

void AddPlatformMarkers() {
  // Without a running engine there is no configuration to read, and nothing is added. Each marker
  // uses the same string as name and tag. Existing markers are not looked for, so a second call in
  // the same scene adds a second set.
  if (const engine::Engine* engine = engine::Engine::Current()) {
    for (const std::string& tag : engine->config().platformMarkers) {
      engine::GameObject::Create(tag)->SetTag(tag);
    }
  }
}

// One marker of the three is enough, and the order of the search does not affect the answer. With
// no markers in the scene the result is false, so a call made before AddPlatformMarkers misses the
// platforms asked for on the command line.
bool OnPhoneOrTv() {
  for (const char* marker : {tags::kIsAndroid, tags::kIsIos, tags::kIsAmazonFireTv}) {
    if (engine::GameObject::FindWithTag(marker)) return true;
  }
  return false;
}

// The markers come before the groups so that a toggler which looks for them as soon as it is added
// will find them.
void BuildPlatformGroups() {
  AddPlatformMarkers();
  PlatformGroup<DesktopToggler>("DesktopGroup");
  PlatformGroup<WiiUToggler>("WiiUGroup");
  PlatformGroup<XboxOneToggler>("XboxOneGroup");
  PlatformGroup<iOSToggler>("iOSGroup");
  PlatformGroup<FireTVToggler>("FireTVGroup");
  PlatformGroup<SteamToggler>("SteamGroup");
  PlatformGroup<AndroidToggler>("AndroidGroup");
}

}  // namespace game
