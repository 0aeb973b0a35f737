/*
 * Flies a glob toward a moving target point and resolves the first thing it touches. Init arms it
 * with random speed, spin and chase time; Update then moves it each frame. Both physics callbacks
 * lead to Touch, which picks a strike by tag, and each path from there ends in FinishColliding,
 * which bursts the glob and destroys it. The isIntact flag ties this together: set by Init and
 * cleared by the burst, it lets one contact count and no more. The hero field starts as the one
 * chased but becomes whichever hero is struck.
 */
#include "game/story/HydraVomit.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/story/HeroDrippingHydraVomit.h"
#include "game/story/Hydra.h"
#include "game/story/HydraVomitExplosion.h"
#include "game/story/HydraVomitTrail.h"

namespace game {
namespace {

std::string ColorTag(const char* color) {
  return std::string("<color=") + color + ">";
}

// The hero's own level creator comes first; the global one serves when there is no hero or it has
// none. The result may still be null, so callers check it.
LevelCreator* RoomsOf(const Hero* h) {
  return h && h->levelCreator ? h->levelCreator.get() : LevelCreator::Global.get();
}

CombatLog* CombatLogOf(const Hero* h) {
  return h && h->ui && h->ui->combatLog ? h->ui->combatLog.get() : nullptr;
}

// +x when the glob is left of what it strikes, so the push always drives away from it.
engine::Vector2 PushAway(engine::Vector3 glob, engine::Vector3 struck, engine::Vector3 push) {
  // With push.x 300, a glob at x 2 hitting a body at x 5 gives +300; from x 5 or beyond it gives
  // -300. The lift, push.y, keeps its sign either way.
  return {glob.x < struck.x ? push.x : -push.x, push.y};
}

void Push(engine::Rigidbody2D* body, engine::Vector2 force, engine::Vector3 at) {
  if (body) body->AddForceAtPosition(force, {at.x, at.y});
}

// Feedback of a blocked glob: the shake, the count and the shield's rumble.
void CreditBlock(Hero& h) {
  h.ShakeScreen();
  if (h.stats) ++h.stats->shieldBlocks;
  if (h.shield) h.shield->Vibrate();
}

}  // namespace

// Until this runs isIntact is false and Touch ignores contacts. The damage, carrot and prefab
// fields are not set here and keep whatever values they already have.
void HydraVomit::Init(Hero* newHero) {
  isIntact = true;
  hero = newHero;
  timeCreated = engine::Time::time();
  rotationSpeed = engine::Random::Range(-kSpinMax, kSpinMax);
  chaseDuration = engine::Random::Range(kChaseMin, kChaseMax);
  speed = engine::Random::Range(kSpeedMin, kSpeedMax);
  // Starting from the current position keeps the first fakeVelocity from being measured from the
  // origin.
  previousPosition = transform()->position();
  Invoke("EnableTrailParticles", kTrailDelay);
}

void HydraVomit::EnableTrailParticles() {
  if (trailingParticles) trailingParticles->emission().enabled = true;
}

void HydraVomit::Update() {
  const float dt = engine::Time::deltaTime();
  // Created at 10 s with a chase of 2.5 s, the glob follows the hero until 12.5 s; after that the
  // carrot is no longer moved.
  if (engine::Time::time() < timeCreated + chaseDuration) {
    if (carrot && hero) carrot->transform()->SetPosition(hero->transform()->position());
  } else {
    // The chase is over: the glob turns and drifts on toward wherever its carrot was left.
    engine::Vector3 euler = transform()->localEulerAngles();
    euler.z += rotationSpeed * dt;
    transform()->SetLocalEulerAngles(euler);
  }
  // MoveTowards stops at the carrot rather than passing it; at speed 4 and a 0.02 s frame the step
  // is at most 0.08 units.
  if (carrot) {
    transform()->SetPosition(engine::Vector3::MoveTowards(
        transform()->position(), carrot->transform()->position(), speed * dt));
  }
  if (particles) {
    engine::Vector3 euler = particles->transform()->localEulerAngles();
    euler.z += rotationSpeed * dt;
    particles->transform()->SetLocalEulerAngles(euler);
  }
  const engine::Vector3 now = transform()->position();
  // A frame with no elapsed time would divide by zero, so the last velocity is kept.
  if (dt > 0.0f) fakeVelocity = (now - previousPosition) * (1.0f / dt);
  previousPosition = now;
}

// A glob that is switched off is removed without a burst. The check keeps a destruction already
// under way, such as FinishColliding's, from asking for another.
void HydraVomit::OnDisable() {
  if (!gameObject()->IsDestroying()) engine::Object::Destroy(gameObject());
}

void HydraVomit::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::Collider2D* other = collision.collider();
  if (!other) return;
  const engine::Vector2 p =
      collision.contactCount() > 0
          ? collision.GetContact(0).point
          : engine::Vector2{transform()->position().x, transform()->position().y};
  Touch(*other, {p.x, p.y, 0.0f});
}

void HydraVomit::OnTriggerEnter2D(engine::Collider2D& other) {
  // Of the triggers, only a raised shield stops a glob.
  if (!other.gameObject()->CompareTag(tags::kShield)) return;
  Touch(other, transform()->position());
}

// An object with some other tag, or tagged as a hero but lacking a Hero component, gets no strike
// effects and simply bursts the glob.
void HydraVomit::Touch(engine::Collider2D& other, engine::Vector3 contactPoint) {
  if (!isIntact) return;
  if (!hero) hero = Hero::GetHero();
  engine::GameObject* go = other.gameObject();
  if (go->CompareTag(tags::kHero)) {
    if (auto* struck = go->GetComponent<Hero>()) {
      StrikeHero(*struck);
      return;
    }
  } else if (go->CompareTag(tags::kMonster)) {
    StrikeMonster(*go);
    return;
  } else if (go->CompareTag(tags::kShield)) {
    StrikeShield(contactPoint);
    return;
  }
  FinishColliding();
}

void HydraVomit::StrikeHero(Hero& struck) {
  // The hero struck may not be the one chased; the log entry and the burst below read this field.
  hero = &struck;
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 heroAt = struck.transform()->position();
  engine::Vector2 push = PushAway(at, heroAt, kPush);
  // Blocking is settled first: a block halves the push and skips damage and dripping. Otherwise
  // dripping and damage have separate conditions, so a hero who cannot take damage may still drip.
  // The push and the burst follow in either case.
  if (struck.CanBlockExplosion(at)) {
    push = PushAway(at, heroAt, kBlockedPush);
    CreditBlock(struck);
    CreateCombatLogEntryForBlockingVomitWithShield();
  } else {
    if (!struck.isWaypointing && struck.drippingHydraVomit)
      struck.drippingHydraVomit->StartDripping();
    if (struck.CanTakeDamage()) {
      // DealDamage's result, not the damage field, feeds both the floating number and the log, so
      // the two agree.
      const int dealt = struck.DealDamage(damage, ElementType::Acid);
      if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster()) {
        prefabs->CreateBloodSplat(engine::Vector3::Lerp(heroAt, at, 0.5f));
      }
      if (struck.ui) struck.ui->EmitBloodSplashAtPosition(heroAt);
      const engine::Vector3 numberAt = struck.floatingTextSpawnPoint
                                           ? struck.floatingTextSpawnPoint->transform()->position()
                                           : heroAt;
      FloatingText::CreateFloatingText(numberAt, FloatingText::FormatDamageForText(dealt),
                                       engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                       &struck);
      if (CombatLog* log = CombatLogOf(&struck)) {
        std::string line = LanguageManager::GetString("Hydra_HydraVomitSingedYouForXDamage");
        line = ReplaceAll(std::move(line), "%COLOR_ON%", ColorTag(Hydra::fontColor));
        line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
        line = ReplaceAll(std::move(line), "%NUMBER%", std::to_string(dealt));
        log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(line),
                                  log->hydraTexture, {}, {});
      }
    }
  }
  Push(struck.thisRigidbody2D.get(), push, at);
  FinishColliding();
}

void HydraVomit::StrikeMonster(engine::GameObject& other) {
  auto* monster = other.GetComponent<Monster>();
  // A monster off screen only bursts the glob.
  if (!monster || !monster->spriteRenderer || !monster->spriteRenderer->isVisible()) {
    FinishColliding();
    return;
  }
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 monsterAt = other.transform()->position();
  // A monster with no health left takes no damage and shows no number, but can still drip and be
  // pushed.
  if (monster->health > 0) {
    const engine::Vector3 numberAt = monster->floatingTextSpawnPoint
                                         ? monster->floatingTextSpawnPoint->transform()->position()
                                         : monsterAt;
    FloatingText::CreateFloatingText(numberAt, FloatingText::FormatDamageForText(damage),
                                     engine::Color::white(), FloatingText::DamageDealtFontSize,
                                     hero.get());
    monster->DealDamage(damage, DamageImpactType::Explosion, gameObject(), false, nullptr);
  }
  // One dripping effect per monster, restarted by every glob.
  auto* drip = other.GetComponentInChildren<HeroDrippingHydraVomit>(true);
  // With no effect on the monster yet, the hero's own serves as the template. The copy goes under
  // the sprite with the same local offset; without a hero or a template the monster just does not
  // drip.
  if (!drip && hero && hero->drippingHydraVomit) {
    engine::GameObject* copy = engine::Instantiate(hero->drippingHydraVomit->gameObject());
    engine::Transform* under = monster->spriteRenderer->transform();
    copy->transform()->SetParent(under, false);
    copy->transform()->SetLocalPosition(hero->drippingHydraVomit->transform()->localPosition());
    drip = copy->GetComponent<HeroDrippingHydraVomit>();
  }
  if (drip) drip->StartDripping();
  Push(other.GetComponent<engine::Rigidbody2D>(), PushAway(at, monsterAt, kPush), at);
  FinishColliding();
}

void HydraVomit::StrikeShield(engine::Vector3 contactPoint) {
  // Whoever holds the shield, the block is credited to the hero the glob was chasing.
  Hero* h = hero.get();
  const engine::Vector3 at = transform()->position();
  // With no hero the push and the credit are skipped, while the text still appears and the glob
  // still bursts.
  if (h) {
    Push(h->thisRigidbody2D.get(), PushAway(at, h->transform()->position(), kBlockedPush), at);
    CreditBlock(*h);
  }
  FloatingText::CreateFloatingText(contactPoint, LanguageManager::GetString("Combat_Blocked"),
                                   engine::Color::white(), FloatingText::BlockedFontSize, h);
  FinishColliding();
  CreateCombatLogEntryForBlockingVomitWithShield();
}

void HydraVomit::CreateCombatLogEntryForBlockingVomitWithShield() {
  CombatLog* log = CombatLogOf(hero.get());
  if (!log) return;
  std::string line = LanguageManager::GetString("Hydra_YourShieldBlockedHydraVomit");
  line = ReplaceAll(std::move(line), "%COLOR_A%", ColorTag(Shield::fontColor));
  line = ReplaceAll(std::move(line), "%COLOR_B%", ColorTag(Hydra::fontColor));
  line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
  log->AddEntryWithTextures(line, log->shieldTexture, {}, {});
}

// CancelInvoke drops a pending EnableTrailParticles, as a glob may burst within its first 0.15 s
// and the trail must not start after being detached. The trail moves to the room before the glob
// is destroyed, so its last particles can fade there.
void HydraVomit::FinishColliding() {
  isIntact = false;
  CancelInvoke();
  Hero* h = hero.get();
  if (trailingParticles) {
    if (auto* trail = trailingParticles->GetComponent<HydraVomitTrail>()) trail->Detatch(h);
  }
  if (explosionPrefab) {
    engine::GameObject* splash = engine::Instantiate(explosionPrefab.get(), transform()->position(),
                                                     engine::Quaternion::identity());
    if (auto* burst = splash->GetComponent<HydraVomitExplosion>()) burst->Init(h);
    if (LevelCreator* rooms = RoomsOf(h)) rooms->AddToCurrentLevel(splash);
  }
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& HydraVomit::Methods() const {
  static const engine::MethodTable table{
      engine::Method("EnableTrailParticles", &HydraVomit::EnableTrailParticles)};
  return table;
}

void HydraVomit::DumpFields(engine::Fields& fields) const {
  fields.Add("isIntact", isIntact);
  fields.Add("damage", damage);
  // Repeats Update's test rather than reading a stored state, so it turns false at the same moment
  // the carrot stops being moved.
  fields.Add("chasing", engine::Time::time() < timeCreated + chaseDuration);
  fields.Add("target", hero ? hero->gameObject()->name() : std::string());
}

}  // namespace game
