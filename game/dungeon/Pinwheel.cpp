/*
 * Moves a spinning blade between two points and answers each contact according to the tag of what
 * it touched. Init draws the random look and pace, AboutFace starts each leg, and Update places
 * the blade and calls AboutFace when the leg's time is up. Trigger enter and stay both lead to
 * ProcessTriggerCollision, which deals damage, writes to the combat log and plays the effects. The
 * time of the last hit is kept on the creature and not on the blade, so several pinwheels share
 * one cooldown per creature. The collider is switched on through delayed calls to EnableCollider
 * and off as soon as the blade leaves the screen.
 */
#include "game/dungeon/Pinwheel.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/TrapHit.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/RocketLauncher.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"

namespace game {
namespace {

constexpr float kColliderDelay = 0.1f;
constexpr float kMinLegSeconds = 2.0f;
constexpr float kMaxLegSeconds = 4.0f;
constexpr float kMinScale = 0.2f;
constexpr float kMaxScale = 0.37f;
constexpr float kMinTurnPitch = 0.9f;
constexpr float kMaxTurnPitch = 1.1f;
constexpr float kMinHitPitch = 1.0f;
constexpr float kMaxHitPitch = 1.2f;
constexpr int kMinSparks = 35;
// The integer Range leaves out its upper end, so a hit gives 35 to 45 sparks.
constexpr int kMaxSparksExclusive = 46;
constexpr float kMinPushX = 150.0f;
constexpr float kMaxPushX = 250.0f;
constexpr float kMinPushY = 100.0f;
constexpr float kMaxPushY = 200.0f;
constexpr float kShieldFactor = 0.5f;
constexpr int kMonsterDamageFactor = 2;

engine::Vector3 Midpoint(engine::Vector3 a, engine::Vector3 b) {
  return (a + b) * 0.5f;
}

// A missing UI or overlay counts as not black, so the blade still hits without them.
bool ScreenIsBlack(const MyUI* ui) {
  return ui && ui->bigBlackScreenOverlay &&
         ui->bigBlackScreenOverlay->gameObject()->activeInHierarchy();
}

// Built anew for each message, so the name comes from the language manager at the time of the hit.
std::string PinwheelName() {
  return std::string("<color=") + Pinwheel::fontColor + ">" +
         LanguageManager::GetString("Trap_Pinwheel") + "</color>";
}

}  // namespace

// May run while a leg is under way: that leg keeps the duration it was started with, and the one
// drawn here counts from the next AboutFace.
void Pinwheel::Init(Hero* newHero) {
  hero = newHero;
  attackSpeed = 1.0f;
  ui = newHero ? newHero->ui.get() : MyUI::GetUI();
  if (aboutFaceSound) aboutFaceSound->SetPitch(engine::Random::Range(kMinTurnPitch, kMaxTurnPitch));
  // attackSpeed is a factor here, so it has to be set first; at 1 a leg lasts 2 to 4 seconds.
  timeBetweenPositions = engine::Random::Range(kMinLegSeconds, kMaxLegSeconds) * attackSpeed;
  // One factor for both axes keeps the blade from being stretched.
  const float s = engine::Random::Range(kMinScale, kMaxScale);
  transform()->SetLocalScale({s, s, 1.0f});
  if (mainSprite) {
    engine::Transform* blade = mainSprite->transform();
    engine::Vector3 euler = blade->localEulerAngles();
    euler.z = engine::Random::Range(0.0f, 360.0f);
    blade->SetLocalEulerAngles(euler);
  }
  Invoke("EnableCollider", kColliderDelay);
}

// Each enabling flips the direction and starts a full leg from one end, wherever the blade stood
// when it was switched off.
void Pinwheel::OnEnable() {
  AboutFace();
  Invoke("EnableCollider", kColliderDelay);
}

// The flag is flipped before the leg begins, so from its default of false the first leg runs from
// positionB to positionA. The sound is left out while the blade is off screen.
void Pinwheel::AboutFace() {
  movingToA = !movingToA;
  sshPosition = SmoothStepHelper::CreateWithDuration(timeBetweenPositions);
  if (mainSprite && mainSprite->isVisible() && aboutFaceSound) aboutFaceSound->Play();
}

void Pinwheel::Update() {
  if (mainSprite) {
    engine::Transform* blade = mainSprite->transform();
    engine::Vector3 euler = blade->localEulerAngles();
    euler.z += rotationSpeed * engine::Time::deltaTime();
    blade->SetLocalEulerAngles(euler);
  }
  const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, sshPosition.GetPercentage());
  const engine::Vector3 from = movingToA ? positionB : positionA;
  const engine::Vector3 to = movingToA ? positionA : positionB;
  // Worked out from the two ends on each frame instead of added to the last position, so no error
  // builds up over many legs.
  transform()->SetPosition(from + (to - from) * t);
  // Tested after the move, so the blade is placed for the old leg before the direction flips.
  if (engine::Time::time() >= sshPosition.endTime) AboutFace();
}

// Visibility is tested when the delay runs out, not when the call is scheduled. OnBecameInvisible
// does not cancel a waiting call, so without this test a blade that left the screen within that
// 0.1 second would get its collider back. Overlapping calls from Init, OnEnable and
// OnBecameVisible just set the same value again.
void Pinwheel::EnableCollider() {
  auto* collider = GetComponent<engine::Collider2D>();
  if (collider && mainSprite && mainSprite->isVisible()) collider->SetEnabled(true);
}

void Pinwheel::OnBecameVisible() {
  Invoke("EnableCollider", kColliderDelay);
}

void Pinwheel::OnBecameInvisible() {
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void Pinwheel::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTriggerCollision(other);
}

void Pinwheel::OnTriggerStay2D(engine::Collider2D& other) {
  ProcessTriggerCollision(other);
}

bool Pinwheel::CoolDownIsOver(float timeLastHit) const {
  // With an attackSpeed of 1, a hit at second 10 blocks one at 10.6 and allows one at 11. The stay
  // event repeats during an overlap, so without this a creature would be hurt again on each of
  // them.
  return timeLastHit == 0.0f || engine::Time::time() - timeLastHit >= attackSpeed;
}

void Pinwheel::ProcessTriggerCollision(engine::Collider2D& other) {
  if (ScreenIsBlack(ui.get()) || !mainSprite || !mainSprite->isVisible()) return;
  engine::GameObject* go = other.gameObject();
  const engine::Vector3 here = transform()->position();
  // Blood, sparks and numbers appear halfway between the two centres; the shield test uses the
  // blade's own position, since the blow comes from there.
  const engine::Vector3 p = Midpoint(here, go->transform()->position());

  if (go->CompareTag(tags::kHero)) {
    Hero* h = go->GetComponent<Hero>();
    if (!h) return;
    // Set before the cooldown test, so even a touch that does no harm makes this hero the one who
    // gets the later messages about monsters, grenades and rockets.
    hero = h;
    if (h->isWaypointing || !CoolDownIsOver(h->timeLastHitByPinwheel)) return;
    h->timeLastHitByPinwheel = engine::Time::time();
    int dealt = 0;
    // A dead hero takes no damage and gets no message, but still bleeds, sparks and is pushed at
    // the same pace, as the hit time is set above.
    if (h->isAlive) {
      // Rounded up, so a raised shield turns 5 into 3 and leaves 1 at 1: blocking never brings a
      // positive hit down to nothing.
      const int amount =
          h->CanBlockExplosion(here)
              ? static_cast<int>(std::ceil(static_cast<float>(damage) * kShieldFactor))
              : damage;
      // The log and the floating number use what DealDamage returns, which may differ from the
      // amount asked for.
      dealt = h->DealDamage(amount, ElementType::Physical);
      if (CombatLog* log = TrapHit::LogOf(h)) {
        std::string line =
            ReplaceAll(LanguageManager::GetString("Combat_PinwheelStruckYouForXDamage"),
                       "%PINWHEEL%", PinwheelName());
        log->AddEntryWithTextures(ReplaceAll(std::move(line), "%NUMBER%", std::to_string(dealt)),
                                  log->pinwheelTexture, log->pinwheelTexture, log->pinwheelTexture);
      }
    }
    TrapHit::BleedAt(h, p);
    PlayHitSound();
    EmitSparks(p);
    KnockbackObject(go);
    // Tested again because DealDamage may have killed the hero: the fatal hit is logged but shows
    // no number.
    if (h->isAlive) {
      FloatingText::CreateFloatingText(p, FloatingText::FormatDamageForText(dealt),
                                       engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                       h);
    }
    return;
  }

  if (go->CompareTag(tags::kMonster)) {
    Monster* monster = go->GetComponent<Monster>();
    if (!monster || !CoolDownIsOver(monster->timeLastHitByPinwheel)) return;
    monster->timeLastHitByPinwheel = engine::Time::time();
    const int amount = kMonsterDamageFactor * damage;
    // Written before the damage is dealt, so the monster's name is read before the hit can change
    // anything about it. The number is the amount asked for, not a returned one.
    if (CombatLog* log = TrapHit::LogOf(hero.get())) {
      std::string line =
          ReplaceAll(LanguageManager::GetString("Combat_PinwheelStruckMonsterNameForXDamage"),
                     "%PINWHEEL%", PinwheelName());
      line = ReplaceAll(std::move(line), "%MONSTER_NAME%",
                        CombatLog::FormatStringWithColorTag(monster->LocalisedNameForCombatLog(),
                                                            monster->GetEntityType()));
      log->AddEntryWithTextures(ReplaceAll(std::move(line), "%NUMBER%", std::to_string(amount)),
                                log->pinwheelTexture, log->pinwheelTexture, log->pinwheelTexture);
    }
    monster->DealDamage(amount, DamageImpactType::Melee, gameObject(), false, nullptr);
    PlayHitSound();
    EmitSparks(p);
    KnockbackObject(go);
    FloatingText::CreateFloatingText(p, FloatingText::FormatDamageForText(amount),
                                     engine::Color::white(), FloatingText::DamageDealtFontSize,
                                     hero.get());
    return;
  }

  if (go->CompareTag(tags::kBaseballGrenade)) {
    if (CombatLog* log = TrapHit::LogOf(hero.get())) {
      const std::string grenade = std::string("<color=") + BaseballGrenade::fontColor + ">" +
                                  LanguageManager::GetString("Weapon_Grenade") + "</color>";
      std::string line =
          ReplaceAll(LanguageManager::GetString("Combat_YourGrenadeBouncedOffThePinwheel"),
                     "%GRENADE%", grenade);
      log->AddEntryWithTextures(ReplaceAll(std::move(line), "%PINWHEEL%", PinwheelName()),
                                log->grenadeTexture, log->grenadeTexture, log->grenadeTexture);
    }
    PlayHitSound();
    EmitSparks(p);
    KnockbackObject(go);
    return;
  }

  if (go->CompareTag(tags::kRocketLauncherRocket)) {
    auto* rocket = go->GetComponent<RocketLauncherRocket>();
    if (CombatLog* log = TrapHit::LogOf(hero.get())) {
      const std::string launcher = std::string("<color=") + RocketLauncher::fontColor + ">" +
                                   LanguageManager::GetString("Weapon_RocketLauncher_10") +
                                   "</color>";
      std::string line =
          ReplaceAll(LanguageManager::GetString("Combat_YourRocketLauncherHitThePinwheel"),
                     "%ROCKET_LAUNCHER%", launcher);
      log->AddEntryWithTextures(ReplaceAll(std::move(line), "%PINWHEEL%", PinwheelName()),
                                log->rocketLauncherTexture, log->rocketLauncherTexture,
                                log->rocketLauncherTexture);
    }
    PlayHitSound();
    EmitSparks(p);
    // Comes last, after the sound and sparks. An object with the tag but no rocket component still
    // gets those and the message.
    if (rocket) rocket->Explode(nullptr);
  }
}

void Pinwheel::PlayHitSound() {
  if (!hitSound) return;
  hitSound->SetPitch(engine::Random::Range(kMinHitPitch, kMaxHitPitch));
  TrapHit::PlaySound(hero.get(), hitSound.get());
}

// The spark system belongs to the UI and is shared, so it is moved before it emits; the other way
// round the sparks would appear at the previous hit. The lookup serves a blade that has no ui set.
void Pinwheel::EmitSparks(engine::Vector3 position) {
  MyUI* theUi = ui ? ui.get() : MyUI::GetUI();
  if (!theUi || !theUi->pinwheelSparks) return;
  theUi->pinwheelSparks->transform()->SetPosition(position);
  theUi->pinwheelSparks->Emit(engine::Random::Range(kMinSparks, kMaxSparksExclusive));
}

void Pinwheel::KnockbackObject(engine::GameObject* object) {
  auto* body = object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
  if (!body) return;
  // A blade at x 3 pushes an object at x 5 to the right with 150 to 250, and one at x 1 to the
  // left. With equal x the push goes left. The vertical part points up in each case.
  const float away = transform()->position().x < object->transform()->position().x ? 1.0f : -1.0f;
  body->AddForce({away * engine::Random::Range(kMinPushX, kMaxPushX),
                  engine::Random::Range(kMinPushY, kMaxPushY)});
}

void Pinwheel::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("positionA", positionA);
  fields.Add("positionB", positionB);
  fields.Add("movingToA", movingToA);
  fields.Add("timeBetweenPositions", timeBetweenPositions);
  fields.Add("legProgress", sshPosition.GetPercentage());
  const auto* collider = GetComponent<engine::Collider2D>();
  fields.Add("colliderEnabled", collider && collider->enabled());
}

const engine::MethodTable& Pinwheel::Methods() const {
  // Extends the base class's table, so names registered there can still be called.
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("EnableCollider", &Pinwheel::EnableCollider)});
  return t;
}

}  // namespace game
