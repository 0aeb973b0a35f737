/*
 * Runs a bomb from its lit fuse to its blast. OnEnable records the times and schedules Explode by
 * name; Update only animates the pulse and the fuse and does not trigger the blast. Explode can
 * also be called directly or come through ExplodeInAMoment, so isExploding lets only the first
 * call through. The blast treats each object in range by its layer, leaves a scorch mark and
 * destroys the bomb. Neighbouring bombs get a delayed call of their own, so a chain spreads in
 * steps instead of by recursion.
 */
#include "game/dungeon/Bomb.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"

namespace game {

namespace {

// Forces of the blast, sideways and upward. Creatures get a fixed push; gibs, loot and debris get
// a random one within these limits.
constexpr float kCreaturePushX = 350.0f;
constexpr float kCreatureLift = 450.0f;
constexpr float kGibMaxSide = 60.0f;
constexpr float kGibMinLift = 50.0f;
constexpr float kGibMaxLift = 80.0f;
constexpr float kLootMaxSide = 175.0f;
constexpr float kLootMinLift = 175.0f;
constexpr float kLootMaxLift = 215.0f;
constexpr float kDebrisMaxSide = 60.0f;
constexpr float kDebrisMinLift = 30.0f;
constexpr float kDebrisMaxLift = 60.0f;
// The spin follows the sideways push: 40 to the left gives a torque of -200.
constexpr float kTorquePerSide = 5.0f;
// The fuse sprite starts this far above where it burns down to.
constexpr float kFuseLength = 0.3f;
// How much faster the pulse gets per second.
constexpr float kPulseQuickening = 0.03f;

// Objects that are gone or have no rigid body are skipped, so callers need not check first.
void Push(engine::GameObject* go, engine::Vector2 force, float torque = 0.0f) {
  auto* body = go ? go->GetComponent<engine::Rigidbody2D>() : nullptr;
  if (!body) return;
  body->AddForce(force);
  if (torque != 0.0f) body->AddTorque(torque);
}

}  // namespace

void Bomb::OnEnable() {
  // The fuse is lit only once. A second pass would restart the times, schedule another Explode and
  // take the half-burnt fuse's position for its end point.
  if (hasBeenEnabled_) return;
  hasBeenEnabled_ = true;
  isExploding = false;
  duration = kFuseSeconds;
  if (fuse) {
    fuseEndLocalPosition = fuse->transform()->localPosition();
    fuseStartLocalPosition = fuseEndLocalPosition + engine::Vector3(0.0f, kFuseLength, 0.0f);
  }
  if (spriteRenderer) spriteRenderer->SetColor(normalColor);
  turningRed = true;
  t = 0.0f;
  colorChangeAmount = 0.0f;
  startTime = engine::Time::time();
  endTime = startTime + duration;
  Invoke("Explode", duration);
}

void Bomb::Update() {
  const float now = engine::Time::time();
  if (now - startTime > kPulseDelay) {
    // The step is added once per frame, and the line at the end of this block makes it grow. After
    // one second of pulsing it is about 0.03, at which a run from one colour to the other would
    // take some 34 frames.
    t += turningRed ? colorChangeAmount : -colorChangeAmount;
    if (spriteRenderer) spriteRenderer->SetColor(engine::Color::Lerp(normalColor, redColor, t));
    // Overshoot is cut back to the end of the range and the direction turns. On the first pulsing
    // frame both t and the step are 0, so the second branch merely confirms the direction.
    if (t >= 1.0f) {
      turningRed = false;
      t = 1.0f;
    } else if (t <= 0.0f) {
      turningRed = true;
      t = 0.0f;
    }
    colorChangeAmount += engine::Time::deltaTime() * kPulseQuickening;
  }
  if (fuse) {
    // With a fuse of 3.1 seconds, 1.55 seconds in puts it halfway, 0.15 above its end point.
    fuse->transform()->SetLocalPosition(
        engine::Vector3::Lerp(fuseStartLocalPosition, fuseEndLocalPosition,
                              engine::Mathf::Clamp01((now - startTime) / duration)));
  }
}

void Bomb::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  // Only contact with the default layer makes the bounce sound.
  if (!other || other->layer() != layers::kDefault || !bounceSound) return;
  if (OneShotAudioPlayer* player = OneShotAudioPlayer::Global.get()) {
    player->PlayAudioClip(bounceSound, 1.0f, nullptr);
  }
}

void Bomb::DumpFields(engine::Fields& fields) const {
  fields.Add("isExploding", isExploding);
  // Floored at 0, because a dump can come after endTime has passed.
  fields.Add("fuseLeft", std::max(0.0f, endTime - engine::Time::time()));
  fields.Add("pulse", t);
  fields.Add("turningRed", turningRed);
}

void Bomb::Explode() {
  if (isExploding) return;
  isExploding = true;
  // Both the fuse and a neighbour's blast may have a call waiting; whichever comes first drops the
  // other.
  CancelInvoke("Explode");
  CancelInvoke("ExplodeInAMoment");

  const engine::Vector3 at = transform()->position();
  if (explosionPrefab)
    engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());

  std::vector<engine::GameObject*> handled;
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, kBlastLayerMask)) {
    engine::GameObject* go = collider->gameObject();
    // The circle is centred on this bomb, so its own collider can be among the results. Objects
    // already being destroyed are left out as well.
    if (go == gameObject() || go->IsDestroying()) continue;
    // One push and one hit per object, however many colliders it has.
    if (std::find(handled.begin(), handled.end(), go) != handled.end()) continue;
    handled.push_back(go);
    // An object at exactly the same x is thrown left, since only a greater x counts as right.
    const float away = collider->transform()->position().x > at.x ? 1.0f : -1.0f;
    switch (go->layer()) {
      case layers::kMonsters:
        if (auto* monster = go->GetComponent<Monster>()) {
          monster->DealDamage(kBlastDamage, DamageImpactType::Explosion, gameObject(), false,
                              nullptr);
          Push(go, {away * kCreaturePushX, kCreatureLift});
          // The gibs fly to the same side as the first monster hit. The list is then emptied, so a
          // second monster in the same blast does not throw them again.
          for (const engine::Ref<engine::GameObject>& gib : gibsToHit) {
            const float side = engine::Random::Range(0.0f, kGibMaxSide);
            Push(gib.get(), {away * side, engine::Random::Range(kGibMinLift, kGibMaxLift)},
                 away * side * kTorquePerSide);
          }
          gibsToHit.clear();
        }
        break;
      case layers::kLoot:
        Push(go, {away * engine::Random::Range(0.0f, kLootMaxSide),
                  engine::Random::Range(kLootMinLift, kLootMaxLift)});
        break;
      case layers::kHeroes:
        if (auto* hero = go->GetComponent<Hero>()) {
          // A block spares the hero the damage and the blood, but the push below applies either
          // way.
          if (hero->CanBlockExplosion(at)) {
            hero->ShakeScreen();
          } else {
            hero->DealDamage(kBlastDamage, ElementType::Fire);
            if (hero->bloodSplashPrefab) {
              engine::Instantiate(hero->bloodSplashPrefab.get(), hero->transform()->position(),
                                  engine::Quaternion::identity());
            }
          }
          Push(go, {away * kCreaturePushX, kCreatureLift});
        }
        break;
      case layers::kBombs:
        // A neighbour waiting out its delay still has isExploding false, so a second blast may
        // schedule it again; the first call to arrive cancels the rest.
        if (auto* other = go->GetComponent<Bomb>(); other && !other->isExploding) {
          other->ExplodeInAMoment();
        }
        break;
      case layers::kDebris: {
        const float side = engine::Random::Range(0.0f, kDebrisMaxSide);
        Push(go, {away * side, engine::Random::Range(kDebrisMinLift, kDebrisMaxLift)},
             away * side * kTorquePerSide);
        break;
      }
      // A layer that is in the mask but has no case here, such as kAllowedGround, is left
      // untouched.
      default:
        break;
    }
  }

  if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster()) prefabs->CreateScorchMark(at);
  engine::Object::Destroy(gameObject());
}

// The fuse keeps running during the delay: with 0.05 seconds left on it, the fuse sets the bomb
// off before the 0.1 seconds are up.
void Bomb::ExplodeInAMoment() {
  Invoke("Explode", kChainDelay);
}

const engine::MethodTable& Bomb::Methods() const {
  // Adds to the base class's table the two names that Invoke and CancelInvoke use here.
  static const engine::MethodTable table(
      engine::Behaviour::Methods(), {engine::Method("Explode", &Bomb::Explode),
                                     engine::Method("ExplodeInAMoment", &Bomb::ExplodeInAMoment)});
  return table;
}

}  // namespace game
