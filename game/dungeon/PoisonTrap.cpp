/*
 * Watches a line from the trap's mouth and launches a cloud along it when a hero is the first
 * thing hit. Init arms the trap through a delayed EnableTrap; LateUpdate then checks visibility,
 * rest time and the line, and TriggerTrap disables the component and schedules EnableTrap again.
 * Being disabled spares the linecast, but timeLastTriggered is what enforces the rest, because
 * OnBecameVisible can enable the component early.
 */
#include "game/dungeon/PoisonTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/PoisonCloud.h"
#include "game/dungeon/PoisonTrapEye.h"
#include "game/dungeon/TrapHit.h"
#include "game/hud/CombatLog.h"

namespace game {
namespace {

constexpr float kArmingDelay = 0.5f;
// A hero shielding toward the trap sets it off only from this far below.
constexpr float kShieldedHeightBelow = 3.0f;
constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

engine::Vector2 Flat(engine::Vector3 v) {
  return {v.x, v.y};
}

}  // namespace

void PoisonTrap::Init(Hero* newHero) {
  // Without an enabler the trap is kept; it takes an explicit ban to destroy it.
  if (const PrefabEnabler* enabler = PrefabEnabler::Get(); enabler && !enabler->allowAcidTraps) {
    engine::Object::Destroy(gameObject());
    return;
  }
  hero = newHero;
  attackSpeed = 1.0f;
  // Lies further back than the 4.75 second rest, so a trap made at time 0 may fire at once: -5 +
  // 4.75 = -0.25.
  timeLastTriggered = -5.0f;
  SetEnabled(false);
  Invoke("EnableTrap", kArmingDelay);
  gameObject()->SetActive(true);
}

void PoisonTrap::EnableTrap() {
  SetEnabled(true);
}

void PoisonTrap::OnBecameVisible() {
  SetEnabled(true);
}

Hero* PoisonTrap::HeroOnTheLine() const {
  if (!mouth || !endLine) return nullptr;
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast(
      Flat(mouth->transform()->position()), Flat(endLine->transform()->position()), kWatchedLayers);
  if (!hit || !hit.collider->gameObject()->CompareTag(tags::kHero)) return nullptr;
  Hero* h = hit.collider->gameObject()->GetComponent<Hero>();
  if (!h || h->isStealthed) return nullptr;
  const engine::Vector3 here = transform()->position();
  // With the trap at y 10, a blocking hero at y 8 is 2 below and is ignored, while one at y 6 is 4
  // below and still sets it off.
  if (h->CanBlockExplosion(here) && here.y - h->transform()->position().y < kShieldedHeightBelow) {
    return nullptr;
  }
  return h;
}

void PoisonTrap::LateUpdate() {
  if (!hero) hero = Hero::GetHero();
  if (!spriteRenderer || !spriteRenderer->isVisible() || !gameObject()->activeInHierarchy()) {
    // OnBecameVisible switches the component back on when the skull returns to the screen.
    SetEnabled(false);
    return;
  }
  // Needed besides the delayed EnableTrap, since scrolling the trap out of sight and back during
  // the rest enables the component too soon.
  if (engine::Time::time() < timeLastTriggered + attackSpeed * kRestSeconds) return;
  if (HeroOnTheLine()) TriggerTrap();
}

void PoisonTrap::TriggerTrap() {
  timeLastTriggered = engine::Time::time();
  SetEnabled(false);
  Invoke("EnableTrap", attackSpeed * kRestSeconds);

  if (poisonCloudPrefab && mouth && endLine) {
    engine::GameObject* cloudObject = engine::Instantiate(
        poisonCloudPrefab.get(), mouth->transform()->position(), transform()->rotation());
    if (auto* cloud = cloudObject->GetComponent<PoisonCloud>()) {
      cloud->endLineToMoveTo = endLine->transform()->position();
      cloud->damage = damage;
      if (cloud->carrot) cloud->carrot->transform()->SetPosition(cloud->endLineToMoveTo);
    }
    if (LevelCreator* lc = LevelCreator::GetLevelCreator()) lc->AddToCurrentLevel(cloudObject);
  }
  if (leftEye) leftEye->FadeOut();
  if (rightEye) rightEye->FadeOut();
  if (triggerSound) {
    triggerSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
    triggerSound->Play();
  }
  if (CombatLog* log = TrapHit::LogOf(hero.get())) {
    log->AddEntryWithTextures(
        ReplaceColorTags(LanguageManager::GetString("Combat_YouTriggeredAnAcidCloudTrap"),
                         fontColor),
        log->acidCloudTrapTexture, log->acidCloudTrapTexture, log->acidCloudTrapTexture);
  }
}

void PoisonTrap::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("watching", enabled());
  fields.Add("timeLastTriggered", timeLastTriggered);
  fields.Add("attackSpeed", attackSpeed);
}

const engine::MethodTable& PoisonTrap::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("EnableTrap", &PoisonTrap::EnableTrap)});
  return t;
}

}  // namespace game
