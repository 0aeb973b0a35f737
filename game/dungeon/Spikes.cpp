/*
 * Damages heroes and monsters that touch a wall's spikes, with a wait between hits. Trigger enter
 * and stay both find the contact point and pass it to ApplyDamage, which treats the two kinds of
 * victim in separate branches. The time of the last hit is kept on the victim, so several spikes
 * touching one victim share that time. A hit deals damage and shows floating text, and adds a
 * combat-log line when there is a log.
 */
#include "game/dungeon/Spikes.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/PrefabEnabler.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/TrapHit.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterType.h"

namespace game {
namespace {

// A monster is thrown off the wall by a force of this much sideways and up.
constexpr float kMinThrow = 100.0f;
constexpr float kMaxThrow = 150.0f;

// Where the two shapes meet: the point of the spikes' box nearest the other's centre.
engine::Vector3 ContactPoint(const engine::Collider2D& spikes, const engine::Collider2D& other) {
  // A centre inside the box is kept as it is; one outside moves to the nearest edge. With a box
  // from x 2 to 4, a centre at x 5 gives 4.
  const engine::Bounds box = spikes.bounds();
  const engine::Vector3 c = other.bounds().center;
  return {std::clamp(c.x, box.min().x, box.max().x), std::clamp(c.y, box.min().y, box.max().y),
          0.0f};
}

}  // namespace

void Spikes::Awake() {
  if (const PrefabEnabler* enabler = PrefabEnabler::Get(); enabler && !enabler->allowSpikes) {
    engine::Object::Destroy(gameObject());
  }
}

void Spikes::OnEnable() {
  // The flag limits the reset to the first enabling, so a speed set later survives the object
  // being switched off and on.
  if (hasBeenEnabled_) return;
  hasBeenEnabled_ = true;
  attackSpeed = 1.0f;
}

void Spikes::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* own = GetComponent<engine::Collider2D>()) ApplyDamage(other, ContactPoint(*own, other));
}

void Spikes::OnTriggerStay2D(engine::Collider2D& other) {
  // Stay repeats while the victim remains in contact; the wait in ApplyDamage is what spaces the
  // hits.
  OnTriggerEnter2D(other);
}

void Spikes::ApplyDamage(engine::Collider2D& other, engine::Vector3 contactPoint) {
  engine::GameObject* go = other.gameObject();
  const float now = engine::Time::time();
  // attackSpeed stretches the wait: 2 doubles it. This value serves the monster branch; the hero
  // branch may reset attackSpeed first and so works its wait out again.
  const float coolDown = attackSpeed * kCoolDown;

  if (go->CompareTag(tags::kHero)) {
    Hero* h = go->GetComponent<Hero>();
    if (!h) return;
    hero = h;
    if (!attackSpeedHasBeenSet) attackSpeed = 1.0f;
    // A hero who cannot take damage is not stamped, so the wait does not start and the first
    // contact after that can hurt.
    if (!h->CanTakeDamage() || now < h->timeLastHitBySpikes + attackSpeed * kCoolDown) return;
    h->timeLastHitBySpikes = now;
    const int dealt = h->DealDamage(damage, ElementType::Physical);
    if (CombatLog* log = TrapHit::LogOf(h)) {
      const std::string line = ReplaceAll(
          ReplaceColorTags(LanguageManager::GetString("Combat_SpikeTrapPuncturedYouForXDamage"),
                           fontColor),
          "%NUMBER%", std::to_string(dealt));
      log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(line),
                                log->spikesTexture, log->spikesTexture, log->spikesTexture);
    }
    TrapHit::BleedAt(h, contactPoint);
    FloatingText::CreateFloatingText(
        TrapHit::TextPoint(*h, contactPoint), FloatingText::FormatDamageForText(dealt),
        engine::Color::white(), FloatingText::HeroTookDamageFontSize, h);
    return;
  }

  if (!go->CompareTag(tags::kMonster)) return;
  Monster* monster = go->GetComponent<Monster>();
  if (!monster || now < monster->timeLastHitBySpikes + coolDown) return;
  // Spikes only hurt what the players can see; a feeler's tongue reaches far, so the spikes
  // must be on screen too.
  if (!monster->spriteRenderer || !monster->spriteRenderer->isVisible()) return;
  if (monster->monsterType == MonsterType::Feeler) {
    const auto* own = gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
    if (!own || !own->isVisible()) return;
  }
  if (auto* body = go->GetComponent<engine::Rigidbody2D>()) {
    // Thrown away from the wall: rightwards from spikes facing east, leftwards from those facing
    // west. With neither flag set, or with no body, the monster is hurt but not thrown.
    if (facingEast) {
      body->AddForce({engine::Random::Range(kMinThrow, kMaxThrow),
                      engine::Random::Range(kMinThrow, kMaxThrow)});
    } else if (facingWest) {
      body->AddForce({-engine::Random::Range(kMinThrow, kMaxThrow),
                      engine::Random::Range(kMinThrow, kMaxThrow)});
    }
  }
  // Stamped after the visibility checks, so contact off screen does not start the wait.
  monster->timeLastHitBySpikes = now;
  Hero* h = monster->hero.get();
  // Logged before the damage is dealt, so this line comes ahead of anything DealDamage logs. The
  // number is the damage field itself.
  if (CombatLog* log = TrapHit::LogOf(h)) {
    std::string line = ReplaceColorTags(
        LanguageManager::GetString("Combat_SpikeTrapPuncturedMonsterForXDamage"), fontColor);
    line = ReplaceAll(std::move(line), "%MONSTER_NAME%",
                      CombatLog::FormatStringWithColorTag(go->name(), monster->GetEntityType()));
    log->AddEntry(ReplaceAll(std::move(line), "%NUMBER%", std::to_string(damage)));
  }
  monster->DealDamage(damage, DamageImpactType::Melee, gameObject(), false, nullptr);
  FloatingText::CreateFloatingText(TrapHit::TextPoint(*monster, contactPoint),
                                   FloatingText::FormatDamageForText(damage),
                                   engine::Color::white(), FloatingText::DamageDealtFontSize, h);
}

void Spikes::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("facingEast", facingEast);
  fields.Add("facingWest", facingWest);
  fields.Add("attackSpeed", attackSpeed);
}

}  // namespace game
