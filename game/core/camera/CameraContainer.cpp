/*
 * Moves the camera container and zooms its cameras together. With at most one hero, Update picks a
 * size for the screen shape and glides after a target object; with more, it aims at the party's
 * centre and zooms out until everyone fits. The first camera serves as the reference for
 * measuring. targetSize is the base size for both modes, and coopTargetSize keeps the last result
 * of the co-op search.
 */
#include "game/core/camera/CameraContainer.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Tags.h"
#include "game/core/camera/ScreenIsShaking.h"
#include "game/core/hero/Hero.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerHud.h"
#include "game/hud/PlayerHudManager.h"
#include "game/input/MobileButtonArea.h"

namespace game {
namespace {

const std::vector<engine::Ref<Hero>>& PartyOf(const Hero* hero) {
  // Lets the function return a reference even when there is no game info at all.
  static const std::vector<engine::Ref<Hero>> none;
  if (hero && hero->ui && hero->ui->gameInfo) return hero->ui->gameInfo->heroes;
  return GameInfo::global ? GameInfo::global->heroes : none;
}

// The list may hold null entries, so its size could overstate the party.
size_t LiveCount(const std::vector<engine::Ref<Hero>>& heroes) {
  size_t n = 0;
  for (const engine::Ref<Hero>& each : heroes) n += each ? 1u : 0u;
  return n;
}

// Pixel height of the first co-op HUD panel; 0 when there is none.
float CoopHudHeight(const Hero& hero) {
  const MyUI* ui = hero.ui.get();
  if (!ui || !ui->playerHudManager || ui->playerHudManager->huds.empty()) return 0.0f;
  const PlayerHud* first = ui->playerHudManager->huds.front().get();
  if (!first || !first->background) return 0.0f;
  return std::abs(first->background->GetScreenRect().height);
}

}  // namespace

CameraContainer* CameraContainer::GetCameraContainer() {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kCameraContainer);
  return go ? go->GetComponent<CameraContainer>() : nullptr;
}

// Also makes the size the new base; SetCameraSizes changes the cameras alone.
void CameraContainer::SetSize(float size) {
  targetSize = size;
  SetCameraSizes(size);
}

void CameraContainer::SetCameraSizes(float size) {
  for (const engine::Ref<engine::Camera>& camera : cameras) {
    if (camera) camera->SetOrthographicSize(size);
  }
}

engine::Camera* CameraContainer::ReferenceCamera() const {
  return cameras.empty() ? nullptr : cameras.front().get();
}

// The shake component sits on the hero, is added on the first shake and reused after that. It gets
// its container before BeginShaking runs.
void CameraContainer::ShakeScreen() {
  if (!hero) return;
  auto* shake = hero->GetComponent<ScreenIsShaking>();
  if (!shake) {
    shake = hero->gameObject()->AddComponent<ScreenIsShaking>();
    shake->SetEnabled(false);
  }
  shake->cameraContainer = this;
  shake->BeginShaking();
}

void CameraContainer::JumpToTarget() {
  if (target) transform()->SetPosition(target->transform()->position());
}

void CameraContainer::Awake() {
  if (!hero) hero = Hero::GetHero();
  if (!target) target = engine::GameObject::Create("CameraTarget");
  if (hero) {
    target->transform()->SetParent(hero->transform(), false);
    target->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  // Comes after the parenting, so the camera starts on the hero instead of gliding there from its
  // scene position.
  JumpToTarget();
}

void CameraContainer::Update() {
  const std::vector<engine::Ref<Hero>>& heroes = PartyOf(hero.get());
  if (LiveCount(heroes) > 1) {
    FramePartyInCoop(heroes);
    return;
  }
  if (hero && hero->mobileButtonArea) {
    const float wanted =
        hero->mobileButtonArea->screenIsFourThree ? iPadTargetSize : iPhoneTargetSize;
    // Acts only on a change, so the cameras are not rewritten every frame.
    if (targetSize != wanted) SetSize(wanted);
  }
  FollowTarget();
}

void CameraContainer::FollowTarget() {
  if (!target) return;
  // Covers a share of the remaining distance each frame, so the camera slows down as it gets near.
  transform()->SetPosition(engine::Vector3::Lerp(transform()->position(),
                                                 target->transform()->position(),
                                                 engine::Time::deltaTime() * kFollowRate));
}

void CameraContainer::FramePartyInCoop(const std::vector<engine::Ref<Hero>>& heroes) {
  engine::Camera* reference = ReferenceCamera();
  engine::Vector3 centre = engine::Vector3::zero();
  float count = 0.0f;
  for (const engine::Ref<Hero>& each : heroes) {
    if (!each) continue;
    centre = centre + each->transform()->position();
    count += 1.0f;
  }
  // Cannot divide by zero, since Update comes here only with at least two heroes set.
  centre = centre * (1.0f / count);

  // Lift the aim by half the HUD strip, so the party stands above it.
  float lift = 0.0f;
  if (reference && hero) {
    // The strip is measured in world units as the distance between two screen points, because its
    // world height depends on the zoom. The result is negative: a strip 2 units high gives -1, so
    // the camera aims 1 lower and the party appears 1 higher.
    const float h = CoopHudHeight(*hero) * engine::ScreenElement::PixelScale();
    const float y0 = reference->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).y;
    const float y1 = reference->ScreenToWorldPoint({0.0f, h + kHudMargin, 0.0f}).y;
    lift = (y1 - y0) * -0.5f;
  }
  const engine::Vector3 aim{centre.x, centre.y + lift, 0.0f};
  transform()->SetPosition(
      engine::Vector3::Lerp(transform()->position(), aim, engine::Time::deltaTime() * kFollowRate));
  if (!reference) return;

  // Find the smallest whole step above the base size that fits everybody; when everybody
  // fits at the base size the last answer stands, so the view stays out after a regroup.
  const float shown = reference->orthographicSize();
  const float base = targetSize;
  // The trial sizes go onto the cameras themselves because the box test projects through the
  // reference camera. With a base of 5 and a party that fits at 7, the loop tries 6 and 7 and
  // leaves coopTargetSize at 7. If the steps run out, the last size tried stands.
  SetSize(base);
  for (int step = 0; step < kMaxCoopZoomSteps && SomeHeroIsOutsideTheBox(heroes); ++step) {
    coopTargetSize = reference->orthographicSize() + 1.0f;
    SetSize(coopTargetSize);
  }
  SetSize(shown);
  // Eases from the size shown before the search, so the trial sizes never reach the screen as a
  // jump.
  SetSize(engine::Mathf::Lerp(shown, coopTargetSize, engine::Time::deltaTime() * kCoopZoomRate));
  // Each SetSize above also overwrote targetSize; without this, the eased size would become the
  // next frame's base and the view could creep outwards.
  targetSize = base;
}

// Tests each hero's position in screen pixels, not the extent of its picture. A position exactly
// on the edge counts as inside, and without a reference camera nobody is outside.
bool CameraContainer::SomeHeroIsOutsideTheBox(const std::vector<engine::Ref<Hero>>& heroes) const {
  const engine::Camera* reference = ReferenceCamera();
  if (!reference) return false;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  for (const engine::Ref<Hero>& each : heroes) {
    if (!each) continue;
    const engine::Vector3 p = reference->WorldToScreenPoint(each->transform()->position());
    if (p.x < w * kCoopBoxMin || p.x > w * kCoopBoxMax || p.y < h * kCoopBoxMin ||
        p.y > h * kCoopBoxMax) {
      return true;
    }
  }
  return false;
}

void CameraContainer::DumpFields(engine::Fields& fields) const {
  fields.Add("targetSize", targetSize);
  fields.Add("coopTargetSize", coopTargetSize);
  const engine::Camera* reference = ReferenceCamera();
  // The size actually shown, which can differ from targetSize while the co-op view is zoomed out.
  fields.Add("size", reference ? reference->orthographicSize() : 0.0f);
}

}  // namespace game
