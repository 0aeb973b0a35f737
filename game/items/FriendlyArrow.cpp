/*
 * Flies an arrow from the hero's bow in a straight line and settles its first collision.
 * StartFlying must come first: it sets the owner, the scatter and the velocity. OnCollisionEnter2D
 * then stops the arrow through DisableCollider and moves it to the ground layer, whatever it
 * struck. Only a monster hit with a known hero goes on to deal damage, write to the combat log and
 * destroy the arrow; otherwise it stays where it stopped.
 */
#include "game/items/FriendlyArrow.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Bow.h"
#include "game/monsters/Monster.h"

namespace game {

void FriendlyArrow::StartFlying(Hero* newHero) {
  hero = newHero;
  engine::Transform* t = transform();
  // Turned before the direction is read below, so a carrot that moves with the arrow carries the
  // scatter into the flight.
  t->SetEulerAngles(
      t->eulerAngles() +
      engine::Vector3{0.0f, 0.0f, engine::Random::Range(-kScatterDegrees, kScatterDegrees)});
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // The arrow leaves from inside the archer's reach: it never sticks in him.
  if (newHero && thisCollider) {
    for (engine::Collider2D* own :
         newHero->gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
      engine::Physics2D::IgnoreCollision(thisCollider.get(), own, true);
    }
  }
  if (!thisRigidbody) return;
  const engine::Vector3 from = t->position();
  // Only x and y count, and the distance to the carrot does not change the speed: an offset of (3,
  // 4) becomes (0.6, 0.8), which at movespeed 10 flies at (6, 8). Without a carrot both points
  // coincide and there is no direction to fly in.
  const engine::Vector3 to = carrot ? carrot->transform()->position() : from;
  const engine::Vector2 direction = engine::Vector2{to.x - from.x, to.y - from.y}.normalized();
  thisRigidbody->SetVelocity(direction * movespeed);
}

void FriendlyArrow::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // One physics step can report several contacts; only the first one counts.
  if (hasHitSomething) return;
  DisableCollider();
  MakeSpriteRenderersAppearBehindBlocks();
  engine::GameObject* other = collision.gameObject();
  if (!other || other->CompareTag(tags::kBlock) || !other->CompareTag(tags::kMonster)) return;
  auto* monster = other->GetComponent<Monster>();
  Hero* h = hero.get();
  if (!monster || !h) return;
  int a = h->baseDamage + h->passives.gear_bowDamage + h->passives.gear_baseDamage;
  if (bow) a += bow->baseDamage;
  const int b = h->GetAdjustedDamage(a);
  if (h->stats) h->stats->damageDealt += b;
  h->passives.GiveHealthOnHit();
  // Copied before the damage is dealt, because the log line below needs it even if the hit removes
  // the monster.
  const std::string name = other->name();
  // Exactly twice the unadjusted sum counts as critical: a = 12 and b = 24 does, b = 18 does not.
  monster->DealDamage(b, DamageImpactType::Ranged, gameObject(), b == 2 * a, h);
  // A hero with his own UI uses that UI's log, even if it has none; the shared UI is asked only
  // when he has no UI.
  if (CombatLog* log = h->ui           ? h->ui->combatLog.get()
                       : MyUI::GetUI() ? MyUI::GetUI()->combatLog.get()
                                       : nullptr) {
    log->AddEntryWithTextures(std::string("Your <color=") + Bow::fontColor +
                                  ">Bow & Arrow</color> hit " + name + " for " + std::to_string(b) +
                                  " damage.",
                              {}, {}, {});
  }
  engine::Object::Destroy(gameObject());
}

// Freezes the arrow where it struck and plays the impact sound. The velocity is cleared as well,
// since a kinematic body would keep drifting with it.
void FriendlyArrow::DisableCollider() {
  if (thisCollider) thisCollider->SetEnabled(false);
  hasHitSomething = true;
  SetEnabled(false);
  if (thisRigidbody) {
    thisRigidbody->SetVelocity(engine::Vector2::zero());
    thisRigidbody->SetIsKinematic(true);
  }
  if (collidedSound && collidedSound->clip() && OneShotAudioPlayer::Global) {
    MyUI* ui = UIOf(hero.get());
    // Without a volume setting to read, the sound plays at the highest level.
    const int sfx = ui && ui->vm ? ui->vm->sfxLevel : VolumeManager::kMaxLevel;
    // The level is multiplied by 0.025, so a level of 4 gives a volume of 0.1.
    OneShotAudioPlayer::Global->PlayAudioClip(collidedSound->clip(),
                                              static_cast<float>(sfx) * kImpactVolume, hero.get());
  }
}

// Both parts share the ground layer, where order 1 keeps the arrow drawn over its shadow at 0.
void FriendlyArrow::MakeSpriteRenderersAppearBehindBlocks() {
  if (arrowRenderer) {
    arrowRenderer->SetSortingLayerName("Ground");
    arrowRenderer->SetSortingOrder(1);
  }
  if (shadowRenderer) {
    shadowRenderer->SetSortingLayerName("Ground");
    shadowRenderer->SetSortingOrder(0);
  }
}

void FriendlyArrow::DumpFields(engine::Fields& fields) const {
  fields.Add("hasHitSomething", hasHitSomething);
}

}  // namespace game
