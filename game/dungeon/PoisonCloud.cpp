/*
 * Drifts a cloud toward an end point and hurts the hero it meets. Contact with a hero, a block or
 * spikes ends it early, and otherwise a random lifetime does; both ways lead through
 * DisableEmission. That method shuts off contact, starts the fading and schedules DestroyThis, so
 * the object outlives its harmful phase by kDissolveSeconds. Switching the object off skips all
 * this and destroys it directly.
 */
#include "game/dungeon/PoisonCloud.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/PoisonCloudColliderResizer.h"
#include "game/dungeon/PoisonCloudVolumeAdjuster.h"
#include "game/dungeon/PoisonTrap.h"
#include "game/dungeon/TrapHit.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"

namespace game {
namespace {

// A cloud that touches nothing dissolves after this long.
constexpr float kMinLife = 4.0f;
constexpr float kMaxLife = 5.0f;
constexpr float kShieldFactor = 0.5f;

}  // namespace

void PoisonCloud::OnEnable() {
  // The lifetime is drawn once; enabling the cloud again does not schedule a second end.
  if (hasBeenEnabled_) return;
  hasBeenEnabled_ = true;
  Invoke("DisableEmission", engine::Random::Range(kMinLife, kMaxLife));
}

void PoisonCloud::OnDisable() {
  // A hidden room takes its drifting clouds with it.
  engine::Object::Destroy(gameObject());
}

void PoisonCloud::Update() {
  engine::Transform* t = transform();
  const engine::Vector3 at = t->position();
  const engine::Vector3 toEnd = endLineToMoveTo - at;
  const float step = kSpeed * engine::Time::deltaTime();
  const float left = toEnd.magnitude();
  // With 5 units left and a step of 0.1, the cloud moves by a fiftieth of the way left. Once a
  // step would reach or pass the end it is set exactly there, which also avoids dividing by zero.
  // It then waits there for its lifetime to run out.
  t->SetPosition(left <= step || left <= 0.0f ? endLineToMoveTo : at + toEnd * (step / left));
  if (childParticleSystem) {
    engine::Transform* cloud = childParticleSystem->transform();
    engine::Vector3 euler = cloud->localEulerAngles();
    euler.z += kSpin * engine::Time::deltaTime();
    cloud->SetLocalEulerAngles(euler);
  }
}

void PoisonCloud::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessCollision(other);
}

void PoisonCloud::ProcessCollision(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (go->CompareTag(tags::kHero)) {
    Hero* h = go->GetComponent<Hero>();
    if (h && h->CanTakeDamage()) {
      const engine::Vector3 at = transform()->position();
      // Half behind a shield, rounded up: 7 becomes 4.
      const int amount =
          h->CanBlockExplosion(at)
              ? static_cast<int>(std::ceil(static_cast<float>(damage) * kShieldFactor))
              : damage;
      const int dealt = h->DealDamage(amount, ElementType::Acid);
      FloatingText::CreateFloatingText(at, FloatingText::FormatDamageForText(dealt),
                                       engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                       h);
      if (CombatLog* log = TrapHit::LogOf(h)) {
        const std::string line = ReplaceAll(
            ReplaceColorTags(LanguageManager::GetString("Combat_AcidCloudCorrodedYouForXDamage"),
                             PoisonTrap::fontColor),
            "%NUMBER%", std::to_string(dealt));
        log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(line),
                                  log->acidCloudTexture, log->acidCloudTexture,
                                  log->acidCloudTexture);
      }
    }
    // Outside the damage test, so a hero who cannot be hurt at the moment still uses up the cloud.
    DisableEmission();
    return;
  }
  if (go->CompareTag(tags::kBlock) || go->CompareTag(tags::kSpikes)) DisableEmission();
}

void PoisonCloud::DisableEmission() {
  engine::ParticleSystem* cloud = childParticleSystem.get();
  // A stopped particle system means the cloud is already dissolving. Without this a second call
  // would cancel the waiting DestroyThis and start the delay over.
  if (cloud && !cloud->isPlaying()) return;
  // Drops the lifetime call when a contact came first. It has to stand before the Invoke below,
  // which it would otherwise cancel too.
  CancelInvoke();
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
  if (thisRigidbody2D) thisRigidbody2D->SetSimulated(false);
  if (cloud) cloud->Stop();
  if (auto* resizer = GetComponent<PoisonCloudColliderResizer>()) {
    // Calls the resizer still has waiting are dropped first, so none of them runs into the
    // shrinking.
    resizer->CancelInvoke();
    resizer->Shrink();
  }
  if (auto* volume = GetComponent<PoisonCloudVolumeAdjuster>()) volume->FadeOut();
  Invoke("DestroyThis", kDissolveSeconds);
}

void PoisonCloud::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

void PoisonCloud::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("endLineToMoveTo", endLineToMoveTo);
  // Also true for a cloud that has no particle system.
  fields.Add("dissolving", !childParticleSystem || !childParticleSystem->isPlaying());
}

const engine::MethodTable& PoisonCloud::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("DisableEmission", &PoisonCloud::DisableEmission),
       engine::Method("DestroyThis", &PoisonCloud::DestroyThis)});
  return t;
}

}  // namespace game
