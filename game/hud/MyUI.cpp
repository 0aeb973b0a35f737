/*
 * Finds the scene's UI root, hands the hero to the HUD parts, hides and restores the corners
 * around the menu, and emits shared particles. Awake does the wiring and, where the store-build
 * tag exists, schedules the connection check by name. The menu pair keeps two flags for what it
 * hid itself, and the direct corner calls clear the corner flag so that their choice outlasts the
 * menu. The sparkle methods measure HUD elements, then share one helper that places the emitter
 * and emits.
 */
#include "game/hud/MyUI.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "game/core/ParticleManager.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/SettingsManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/HeroBloodRadiusOverlay.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroHealthText.h"
#include "game/progression/HighScoresGUI.h"

namespace game {
namespace {

// Seconds after creation at which the store build checks its connection.
constexpr float kSteamCheckDelay = 1.0f;
// Height of the sparkles above the bottom of the screen, in pixels.
constexpr float kSparklesScreenY = 25.0f;
constexpr int kMaxHealthSparkles = 40;
constexpr int kAttackPowerSparkles = 47;
// A hit bleeds 13 to 18 particles; the sparks that stand in for blood are a fixed burst.
constexpr int kBloodSplashParticlesMin = 13;
// The integer Range leaves out its upper bound, so 19 is needed for 18 to occur.
constexpr int kBloodSplashParticlesMaxExclusive = 19;
constexpr int kHitSparkParticles = 30;

// The right edge of an element's screen rectangle; 0 when the element is missing.
template <class T>
float RightEdge(const T* element) {
  return element ? element->GetScreenRect().xMax() : 0.0f;
}

// Null when the parent has no such child or the child lacks the component; RightEdge then turns
// that into 0.
template <class T>
T* ChildComponent(const engine::GameObject& parent, const char* child) {
  engine::Transform* t = parent.transform()->Find(child);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Moves the emitter under the HUD point between the two right edges (its own z kept) and emits.
void EmitAtHud(engine::ParticleSystem* sparkles, const engine::Camera* camera, float rightA,
               float rightB, int count) {
  if (!sparkles || !camera) return;
  // Right edges of 40 and 120 give x 80, midway in layout units, which the camera needs as real
  // pixels.
  const engine::Vector2 at = engine::ScreenElement::LayoutToPixels(
      engine::Vector2((rightA + rightB) * 0.5f, kSparklesScreenY));
  engine::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0.0f});
  world.z = sparkles->transform()->position().z;
  sparkles->transform()->SetPosition(world);
  sparkles->Emit(count);
}

}  // namespace

MyUI* MyUI::GetUI() {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kUI);
  return go ? go->GetComponent<MyUI>() : nullptr;
}

const engine::MethodTable& MyUI::Methods() const {
  // Invoke finds the method by this string, so it must match the one Awake passes. The table is
  // static and built on the first call.
  static const engine::MethodTable table{
      engine::Method("CheckIfConnectedToSteam", &MyUI::CheckIfConnectedToSteam),
  };
  return table;
}

void MyUI::ShowCornerGUIs() {
  cornerGUIsHiddenForMenu_ = false;
  if (cornerGUIs) cornerGUIs->SetActive(true);
}

void MyUI::HideCornerGUIs() {
  cornerGUIsHiddenForMenu_ = false;
  if (cornerGUIs) cornerGUIs->SetActive(false);
}

void MyUI::HideCornersForMenu() {
  // Only corners that show are hidden and marked. A second call finds them inactive and leaves the
  // flag set, so the first call's record survives.
  if (cornerGUIs && cornerGUIs->activeSelf()) {
    cornerGUIs->SetActive(false);
    cornerGUIsHiddenForMenu_ = true;
  }
  if (roomName && roomName->activeSelf()) {
    roomName->SetActive(false);
    roomNameHiddenForMenu_ = true;
  }
}

void MyUI::ShowCornersAfterMenu() {
  if (cornerGUIsHiddenForMenu_ && cornerGUIs) cornerGUIs->SetActive(true);
  if (roomNameHiddenForMenu_ && roomName) roomName->SetActive(true);
  // Both flags are cleared even if an object is gone, so an old mark cannot show anything at a
  // later close.
  cornerGUIsHiddenForMenu_ = false;
  roomNameHiddenForMenu_ = false;
}

void MyUI::EmitBloodSplashAtPosition(const engine::Vector3& position) {
  const SettingsManager* settings = SettingsManager::Global.get();
  if (settings && settings->savedSettings.allowBlood) {
    // With blood allowed but no emitter set, nothing is shown; the sparks are for blood switched
    // off or no settings at all.
    if (!bloodSplash) return;
    bloodSplash->transform()->SetPosition(position);
    bloodSplash->Emit(
        engine::Random::Range(kBloodSplashParticlesMin, kBloodSplashParticlesMaxExclusive));
    return;
  }
  const ParticleManager* particles = ParticleManager::Global.get();
  engine::ParticleSystem* sparks = particles ? particles->familyFriendlyHitSparks.get() : nullptr;
  if (!sparks) return;
  sparks->transform()->SetPosition(position);
  sparks->Emit(kHitSparkParticles);
}

void MyUI::EmitMaxHealthIncreasedSparkles() {
  if (!heroHealthText) return;
  // The camera is found by tag here, while the attack sparkles use the aboveTheGuiCamera
  // reference; without a camera neither emits.
  engine::GameObject* cameraObject = engine::GameObject::FindWithTag(tags::kAboveTheGUICamera);
  EmitAtHud(maxHealthIncreasedSparkles.get(),
            cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr,
            RightEdge(ChildComponent<engine::ScreenTexture>(*heroHealthText, "HEART")),
            RightEdge(heroHealthText->GetComponent<engine::ScreenText>()), kMaxHealthSparkles);
}

void MyUI::EmitAttackPowerIncreasedSparkles() {
  if (!heroHealthText) return;
  EmitAtHud(maxHealthIncreasedSparkles.get(), aboveTheGuiCamera.get(),
            RightEdge(ChildComponent<engine::ScreenTexture>(*heroHealthText, "SWORD")),
            RightEdge(ChildComponent<engine::ScreenText>(*heroHealthText, "HeroAttackPowerText")),
            kAttackPowerSparkles);
}

void MyUI::Awake() {
  // Fetched before the parts below receive it. If there is no hero yet they get an empty
  // reference, and HeroHealthText looks again in its LateUpdate.
  hero = Hero::GetHero();
  if (warningMessageObject && !warningMessageObject->activeSelf()) {
    warningMessageObject->SetActive(true);
  }

  if (heroBloodRadiusOverlay) heroBloodRadiusOverlay->hero = hero;
  if (heroCollectablesInstructions) heroCollectablesInstructions->hero = hero;
  if (bigBlackScreenOverlay) {
    bigBlackScreenOverlay->hero = hero;
    // The scene starts behind the black overlay; the first room's reveal lifts it.
    bigBlackScreenOverlay->gameObject()->SetActive(true);
  }
  HeroCollectablesText::UpdateSoulText(hero.get());
  if (heroHealthText) {
    if (auto* text = heroHealthText->GetComponent<HeroHealthText>()) text->hero = hero;
  }
  if (highScoresGUI) highScoresGUI->hero = hero;
  if (poolManager) poolManager->hero = hero;

  steamManager = nullptr;
  if (engine::GameObject::FindWithTag(tags::kIsSteam)) {
    steamManager = engine::GameObject::FindWithTag(tags::kSteamManager);
    Invoke("CheckIfConnectedToSteam", kSteamCheckDelay);
  }
  if (steamManager && !steamManager->activeSelf()) {
    engine::Log("Destroying steamManager");
    engine::Object::Destroy(steamManager.get());
  }
}

void MyUI::CheckIfConnectedToSteam() {
  // The test is only whether an object with the manager's tag exists, not the state of a
  // connection.
  if (!engine::GameObject::FindWithTag(tags::kSteamManager) && warningNotConnectedToSteam) {
    warningNotConnectedToSteam->SetActive(true);
  }
}

}  // namespace game
