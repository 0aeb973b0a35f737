#include "game/content/CameraAndOverlays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/camera/CameraContainer.h"
#include "game/dungeon/IntermissionText.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/BloodOverlay.h"
#include "game/hud/HeroBloodRadiusOverlay.h"
#include "game/hud/MyUI.h"
#include "game/hud/StunOverlay.h"
#include "game/items/StealthKillZoom.h"

namespace game {
namespace {

// Half the view's height in world units: six room cells from top to bottom (chosen).
constexpr float kBaseSize = 9.0f;
constexpr float kStealthZoomedInSize = 6.5f;
constexpr float kJustBackstabbedSize = 5.5f;
// Touch screens of 4:3 shape see a little more of the room (chosen).
constexpr float kFourThreeSize = 10.0f;
// Cameras sit in front of the sprites at z = 0.
constexpr float kCameraZ = -10.0f;
// Screen textures stack by z (chosen): the black fade over the HUD and the other overlays,
// under the big room title, which shows while a room fades in; the hurt flash over the HUD,
// the stun tint under it.
constexpr float kBlackOverlayZ = 25.0f;
constexpr float kBloodOverlayZ = 20.0f;
constexpr float kStunOverlayZ = 19.0f;
constexpr engine::Color kBloodRed{0.8f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kStunTint{1.0f, 1.0f, 0.55f, 0.0f};
// The low-health vignette: a thick dark-red ring round the view, reaching into the screen's
// corners and leaving the middle clear (chosen, for the base size).
constexpr engine::Vector2 kVignetteSize{44.0f, 28.0f};
constexpr float kVignetteRingWidth = 8.0f;
constexpr engine::Color kVignetteRed{0.55f, 0.0f, 0.0f, 1.0f};
constexpr int kVignetteSortingOrder = 900;
// The intermission line, in the upper middle of the screen (chosen).
constexpr engine::Vector3 kIntermissionAnchor{0.5f, 0.6f, 0.0f};
constexpr int kIntermissionFontSize = 40;

void BuildBlackOverlay(MyUI& ui) {
  BigBlackScreenOverlay* overlay = ui.bigBlackScreenOverlay.get();
  if (!overlay) return;
  overlay->transform()->SetPosition({0.0f, 0.0f, kBlackOverlayZ});
  auto* black = overlay->gameObject()->AddComponent<engine::ScreenTexture>();
  black->SetColor(engine::Color::black());
  black->SetPixelInset(engine::ScreenElement::ScreenRect());
  overlay->screenOverlay = black;
}

void BuildBloodOverlay(MyUI& ui) {
  BloodOverlay* blood = ui.bloodOverlay.get();
  if (!blood) return;
  blood->transform()->SetPosition({0.0f, 0.0f, kBloodOverlayZ});
  auto* texture = blood->gameObject()->AddComponent<engine::ScreenTexture>();
  texture->SetColor(kBloodRed);
  texture->SetPixelInset(engine::ScreenElement::ScreenRect());
  blood->thisGuiTexture = texture;
}

void BuildStunOverlay(MyUI& ui) {
  engine::ScreenTexture* texture = ui.stunOverlay.get();
  if (!texture) return;
  texture->transform()->SetPosition({0.0f, 0.0f, kStunOverlayZ});
  texture->SetColor(kStunTint);
  texture->gameObject()->AddComponent<StunOverlay>();
}

// The vignette is a world sprite, so it rides with the cameras.
void BuildBloodRadiusOverlay(MyUI& ui, engine::Transform* rig) {
  HeroBloodRadiusOverlay* vignette = ui.heroBloodRadiusOverlay.get();
  if (!vignette) return;
  vignette->transform()->SetParent(rig, false);
  vignette->transform()->SetLocalPosition(engine::Vector3::zero());
  auto* sprite = vignette->gameObject()->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::Sprite::Ellipse(kVignetteSize, engine::Color(0.0f, 0.0f, 0.0f, 0.0f))
                        .WithOutline(kVignetteRed, kVignetteRingWidth)
                        .Named("HeroBloodRadius"));
  sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  sprite->SetSortingOrder(kVignetteSortingOrder);
  vignette->spriteRenderer = sprite;
}

void BuildIntermissionText(MyUI& ui) {
  engine::GameObject* go = engine::GameObject::Create("IntermissionText", ui.gameObject());
  go->transform()->SetPosition(kIntermissionAnchor);
  auto* line = go->AddComponent<engine::ScreenText>();
  line->SetAnchor(engine::TextAnchor::MiddleCenter);
  line->SetAlignment(engine::TextAlignment::Center);
  line->SetFontSize(kIntermissionFontSize);
  line->SetShadow(true);
  line->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  auto* intermission = go->AddComponent<IntermissionText>();
  intermission->text = line;
  go->SetActive(false);
  ui.intermissionText = intermission;
}

}  // namespace

void BuildCameraRig(MyUI& ui) {
  engine::GameObject* rig = engine::GameObject::Create("CameraContainer");
  rig->SetTag(tags::kCameraContainer);
  auto* container = rig->AddComponent<CameraContainer>();
  container->target = engine::GameObject::Create("CameraTarget");

  engine::GameObject* mainCamera = engine::GameObject::Create("Main Camera", rig);
  mainCamera->SetTag(tags::kMainCamera);
  mainCamera->transform()->SetLocalPosition({0.0f, 0.0f, kCameraZ});
  engine::Camera* mainView = mainCamera->AddComponent<engine::Camera>();
  // The HUD's own effects are the camera above the GUI's alone.
  mainView->SetCullingMask(~layers::Mask(layers::kUI));
  container->cameras.emplace_back(mainView);
  // The camera that turns HUD points into world points moves and zooms with the view.
  if (engine::Camera* aboveTheGui = ui.aboveTheGuiCamera.get()) {
    aboveTheGui->transform()->SetParent(rig->transform(), false);
    container->cameras.emplace_back(aboveTheGui);
  }
  container->iPhoneTargetSize = kBaseSize;
  container->iPadTargetSize = kFourThreeSize;
  container->coopTargetSize = kBaseSize;
  container->SetSize(kBaseSize);
  ui.cameraContainer = container;
  // A stalking hero sees his prey up close (chosen sizes); the zoom runs only when asked.
  auto* stealthZoom = rig->AddComponent<StealthKillZoom>();
  stealthZoom->cameraContainer = container;
  stealthZoom->ui = &ui;
  stealthZoom->zoomedInCameraSize = kStealthZoomedInSize;
  stealthZoom->justBackstabbedCameraSize = kJustBackstabbedSize;
  stealthZoom->SetEnabled(false);
  container->stealthKillZoom = stealthZoom;

  // Chosen: a stealthy approach closes in by a quarter, a backstab snaps to closer still.
  constexpr float kStealthZoomIn = 0.75f;
  constexpr float kBackstabZoom = 0.6f;
  auto* zoom = rig->AddComponent<StealthKillZoom>();
  zoom->cameraContainer = container;
  zoom->ui = &ui;
  zoom->zoomedInCameraSize = kBaseSize * kStealthZoomIn;
  zoom->justBackstabbedCameraSize = kBaseSize * kBackstabZoom;
  zoom->SetEnabled(false);
  container->stealthKillZoom = zoom;

  BuildBloodRadiusOverlay(ui, rig->transform());
}

void BuildScreenOverlays(MyUI& ui) {
  BuildBlackOverlay(ui);
  BuildBloodOverlay(ui);
  BuildStunOverlay(ui);
  BuildIntermissionText(ui);
}

}  // namespace game
