/*
 * Builds the title screen object by object and registers that builder under the name "Title".
 * BuildTitle sets the order: platform markers, screen size and text services first, then camera,
 * volume and timer, then the logo with its parts, and last the downloader and the resizer.
 * BuildLogo and BuildIndicators take the TitleLogo, create what it shows and store pointers to it
 * in the logo's fields. The builders keep no state of their own, so whatever the screen does later
 * runs through those fields and the components added here.
 */
#include "game/content/TitleScene.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/DevtoolsTemplates.h"
#include "game/content/TextServices.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/text/LanguageFileDownloader.h"
#include "game/core/title/LoadingTextAndroid.h"
#include "game/core/title/TitleLoadingBar.h"
#include "game/core/title/TitleLoadingTimer.h"
#include "game/core/title/TitleLogo.h"
#include "game/core/title/TitleSoulRotator.h"
#include "game/devtools/VersionChecker.h"
#include "game/input/MobileScreenResizer.h"
#include "game/input/ScreenSizeInfo.h"

namespace game {
namespace {

// The title's look (chosen): a dark stage, a gold emblem with the game's name, pale text.
const engine::Color kGold{0.95f, 0.72f, 0.25f, 1.0f};
const engine::Color kPale{0.85f, 0.87f, 0.92f, 1.0f};
const engine::Color kSoulBlue{0.55f, 0.85f, 1.0f, 1.0f};
// Goes both to the version text's pixel offset and to the logo's own number for it, so the two
// agree at the start.
constexpr float kVersionStartOffset = 10.0f;
constexpr float kSoulDegreesPerSecond = 240.0f;
constexpr float kAndroidTextFade = 1.2f;

// The anchor is a position in fractions of the screen, not pixels: {0, 0} with LowerLeft sits in
// the bottom left corner and {1, 0} with LowerRight in the bottom right. Fine placement is added
// by the caller as a pixel offset.
engine::ScreenText* Text(const char* name, engine::GameObject* parent, engine::Vector3 anchor,
                         engine::TextAnchor alignment, int size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetPosition(anchor);
  auto* text = go->AddComponent<engine::ScreenText>();
  text->SetAnchor(alignment);
  text->SetFontSize(size);
  text->SetColor(kPale);
  return text;
}

// Comes back switched off, so whoever holds the pointer has to activate it. The rotator and the
// loading bar get one each and don't share it.
engine::GameObject* Soul(engine::GameObject* parent) {
  engine::GameObject* soul = engine::GameObject::Create("Soul", parent);
  soul->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::Sprite::Ellipse({0.5f, 0.7f}, kSoulBlue).WithOutline(engine::Color::white(), 0.04f));
  soul->SetActive(false);
  return soul;
}

void BuildLogo(TitleLogo& logo) {
  engine::GameObject* go = logo.gameObject();
  go->transform()->SetPosition({0.5f, 0.6f, 1.0f});
  auto* emblem = go->AddComponent<engine::ScreenTexture>();
  // The inset counts from the object's position. Starting at -300 and -70 with a size of 600 by
  // 140 puts that position in the centre of the emblem, so a change of size needs half of it,
  // negated, as the start.
  emblem->SetPixelInset({-300.0f, -70.0f, 600.0f, 140.0f});
  emblem->SetLook(engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.2f, kGold)
                      .WithOutline(engine::Color{0.35f, 0.2f, 0.05f, 1.0f}, 6.0f));
  emblem->SetColor(engine::Color::white());
  logo.logoName = Text("LogoName", go, {0.5f, 0.6f, 2.0f}, engine::TextAnchor::MiddleCenter, 64);
  logo.logoName->SetText("ASHCRONDEL");
  // Replaces the pale colour that Text gives, since dark letters read better on the gold plate.
  logo.logoName->SetColor(engine::Color{0.12f, 0.06f, 0.02f, 1.0f});

  engine::GameObject* subtitle = engine::GameObject::Create("KelmSubtitle", go);
  subtitle->transform()->SetPosition({0.5f, 0.45f, 1.0f});
  logo.kelmSubtitleTexture = subtitle->AddComponent<engine::ScreenTexture>();
  logo.kelmSubtitleTexture->SetPixelInset({-120.0f, -16.0f, 240.0f, 32.0f});

  logo.version = Text("Version", go, {0.0f, 0.0f, 1.0f}, engine::TextAnchor::LowerLeft, 20);
  logo.version->SetPixelOffset({20.0f, kVersionStartOffset});
  // Must match the y offset set on the version text just above, or the stored number and the drawn
  // place differ from the outset.
  logo.pixelOffsetFloat = kVersionStartOffset;
  logo.copyright = Text("Copyright", go, {1.0f, 0.0f, 1.0f}, engine::TextAnchor::LowerRight, 20);
  logo.copyright->SetPixelOffset({-20.0f, 24.0f});
  logo.copyright->SetText("Made by the Ashcrondel team");
  logo.loadingText =
      Text("LoadingText", go, {0.5f, 0.1f, 1.0f}, engine::TextAnchor::MiddleCenter, 20);
  // Disables the text component and leaves its object active, unlike the indicators below, whose
  // whole objects are switched off.
  logo.loadingText->SetEnabled(false);

  engine::GameObject* canvas = engine::GameObject::Create("Canvas", go);
  logo.canvasGroup = canvas->AddComponent<engine::CanvasGroup>();
  logo.canvasObject = engine::GameObject::Create("CanvasObject", go);
  logo.vextalHealthGroup =
      engine::GameObject::Create("HealthGroup", go)->AddComponent<engine::CanvasGroup>();

  engine::GameObject* ding = engine::GameObject::Create("Ding", go);
  auto* dingSource = ding->AddComponent<engine::AudioSource>();
  // Without this the ding would sound as soon as the scene wakes, not when it is asked for.
  dingSource->SetPlayOnAwake(false);
  dingSource->SetClip(
      engine::AudioClip::Create("TitleDing", {.frequency = 1046.5f, .length = 0.6f}));
  logo.dingSound = dingSource;
}

// Makes three separate loading indicators: a circling soul, a bar and a text. They are root
// objects, not children of the logo, and start inactive, so the logo can show one without the
// others through the references stored here.
void BuildIndicators(TitleLogo& logo) {
  engine::GameObject* rotator = engine::GameObject::Create("SoulRotator");
  rotator->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  auto* spinner = rotator->AddComponent<TitleSoulRotator>();
  spinner->speed = kSoulDegreesPerSecond;
  spinner->soul = Soul(rotator);
  rotator->SetActive(false);
  logo.soulRotator = rotator;

  engine::GameObject* barObject = engine::GameObject::Create("LoadingBar");
  auto* bar = barObject->AddComponent<TitleLoadingBar>();
  // Both bar textures share one rectangle, 30 pixels in and 24 up, 12 high and 0 wide. With no
  // width there is nothing to see until something sets one, and the fill differs from its
  // background just in colour and z.
  auto texture = [barObject](const char* name, engine::Color color, float z) {
    engine::GameObject* go = engine::GameObject::Create(name, barObject);
    go->transform()->SetPosition({0.0f, 0.0f, z});
    auto* t = go->AddComponent<engine::ScreenTexture>();
    t->SetPixelInset({30.0f, 24.0f, 0.0f, 12.0f});
    t->SetColor(color);
    return t;
  };
  bar->loadingBarBehind = texture("LoadingBarBehind", engine::Color{0.2f, 0.2f, 0.25f, 1.0f}, 1.0f);
  bar->loadingBar = texture("LoadingBarFill", kSoulBlue, 2.0f);
  bar->soul = Soul(barObject);
  barObject->SetActive(false);
  logo.loadingBar = barObject;

  engine::GameObject* note = engine::GameObject::Create("AndroidLoadingText");
  note->transform()->SetPosition({1.0f, 0.0f, 1.0f});
  auto* noteText = note->AddComponent<engine::ScreenText>();
  noteText->SetAnchor(engine::TextAnchor::LowerRight);
  noteText->SetPixelOffset({-90.0f, 34.0f});
  noteText->SetColor(kPale);
  auto* fader = note->AddComponent<LoadingTextAndroid>();
  fader->text = noteText;
  fader->duration = kAndroidTextFade;
  // Switched off after the fader has its text and duration, so it is complete whenever the logo
  // activates it.
  note->SetActive(false);
  logo.androidLoadingText = note;
}

void BuildTitle() {
  AddPlatformMarkers();
  // The device's own size is read before anything changes it.
  engine::GameObject* sizes = engine::GameObject::Create("ScreenSizeInfo");
  sizes->SetTag(ScreenSizeInfo::kTag);
  sizes->AddComponent<ScreenSizeInfo>();
  // The title asks for text in its own creation step.
  AddTextServices();

  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag(tags::kMainCamera);
  cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(engine::Color::black());

  // The ding is an effect like any other: the player's effects level holds from the first
  // sound the game makes.
  engine::GameObject::Create("VolumeManager")->AddComponent<VolumeManager>();

  engine::GameObject* timer = engine::GameObject::Create("TitleLoadingTimer");
  timer->SetTag(tags::kTitleLoadingTimer);
  timer->AddComponent<TitleLoadingTimer>();

  // Stays null when the version checker's template can't be loaded. The logo's versionChecker is
  // then left as it was, so the title can still be built without it.
  engine::GameObject* checker = nullptr;
  if (engine::GameObject* prefab = engine::Resources::Load(templates::kVersionChecker)) {
    checker = engine::Instantiate(prefab);
    checker->SetName("VersionChecker");
  }

  engine::GameObject* logoObject = engine::GameObject::Create("TitleLogo");
  // The fields are filled after AddComponent has returned. Code of the logo that runs inside that
  // call would find them not yet set.
  auto* logo = logoObject->AddComponent<TitleLogo>();
  if (checker) logo->versionChecker = checker->GetComponent<VersionChecker>();
  BuildLogo(*logo);
  BuildIndicators(*logo);

  engine::GameObject* downloader = engine::GameObject::Create("LanguageFileDownloader");
  auto* files = downloader->AddComponent<LanguageFileDownloader>();
  files->canvas = engine::GameObject::Create("Canvas", downloader);
  files->titleLogo = logo;

  // Phones, tablets and TV devices pick their own rendering size; a desktop keeps its window.
  // After the title, whose first start wipes the stored preferences, so that what the resizer
  // stores is kept.
  if (OnPhoneOrTv())
    engine::GameObject::Create("MobileScreenResizer")->AddComponent<MobileScreenResizer>();
}

}  // namespace

// Hands over the function without calling it, so registering creates no objects.
void RegisterTitleScene(engine::Engine& engine) {
  engine.scenes().Register("Title", BuildTitle);
}

}  // namespace game
