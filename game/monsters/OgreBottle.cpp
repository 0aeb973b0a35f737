/*
 * Carries an ogre's bottle from the hand to its burst. While held, it is pinned to the ogre's
 * spawn point in LateUpdate; once hasBeenThrown is set from outside, the same method homes in on
 * the hero and spins the sprites. A trigger contact with a hero or a shield settles damage, stun
 * or block, then pushes nearby bodies, leaves a scorch mark and calls Explode. The object is
 * destroyed at the end, which is also what tells the ogre that it may throw again.
 */
#include "game/monsters/OgreBottle.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroBuffs.h"
#include "game/core/hero/HeroIsStunned.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/OgreBottleExplosion.h"

namespace game {

void OgreBottle::Init(Hero* newHero) {
  hero = newHero;
  hasExploded = false;
  hasBeenThrown = false;
  speed = 0.0f;
  gameObject()->SetActive(true);
}

void OgreBottle::LateUpdate() {
  if (!hasBeenThrown) {
    // Done after the frame's Update calls, so the bottle follows the arm's new position yet stays
    // upright.
    transform()->SetRotation(engine::Quaternion::identity());
    if (ogre && ogre->bottleSpawnPoint) {
      transform()->SetPosition(ogre->bottleSpawnPoint->transform()->position());
    }
    return;
  }
  const float dt = engine::Time::deltaTime();
  if (hero) {
    // Homing moves the position directly, on top of the velocity from the throw. The speed grows
    // after the move, so it starts from 0 and reaches 6 units per second after one second, about 3
    // units of homing travel.
    transform()->SetPosition(engine::Vector3::MoveTowards(
        transform()->position(), hero->transform()->position(), speed * dt));
  }
  speed += kHomingGain * dt;
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    const engine::Vector2 v = body->velocity();
    // Wears off the push of the throw while homing takes over: with a frame of 0.02 s, 4% of the
    // velocity goes each frame.
    body->SetVelocity(v - v * (kDamping * dt));
  }
  if (spritesContainer) {
    engine::Transform* t = spritesContainer->transform();
    t->SetLocalEulerZ(t->localEulerAngles().z + rotationSpeed * dt);
  }
}

void OgreBottle::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTriggerCollision(other);
}

void OgreBottle::ProcessTriggerCollision(engine::Collider2D& other) {
  // A held bottle passes through everything, and a second collider touched after the burst is
  // ignored.
  if (!hasBeenThrown || hasExploded) return;
  const bool isHero = other.CompareTag(tags::kHero);
  if (!isHero && !other.CompareTag(tags::kShield)) return;
  // Set before any effect, so that nothing set off below can burst the bottle twice.
  hasExploded = true;
  const engine::Vector3 at = transform()->position();

  if (isHero) {
    // The hero who was struck replaces the one aimed at, so the damage, push and explosion below
    // refer to him.
    if (Hero* h = other.GetComponent<Hero>()) hero = h;
    Hero* h = hero.get();
    // A block is tested before damage: a hero who blocks takes neither damage nor stun, and his
    // shield is not lowered here.
    if (h && h->CanBlockExplosion(at)) {
      Blocked(*h);
    } else if (h) {
      if (h->CanTakeDamage()) {
        HitHero(*h, {.amount = damage,
                     .element = ElementType::Acid,
                     .bloodAt = h->transform()->position(),
                     .textAt = at,
                     .stringID = "Combat_OgreStunBottleSmashedYouForXDamage",
                     .color = Ogre::fontColor,
                     .icon = &CombatLog::ogreTexture,
                     .colorPlaceholder = "%OGRE_COLOR%"});
        h->ShakeScreen();
        // The potion prevents the stun and its text, but not the damage.
        if (!(h->buffs && h->buffs->antiStunPotionEnabled)) {
          if (auto* stun = h->GetComponent<HeroIsStunned>()) {
            stun->Stun(engine::Random::Range(kMinHeroStun, kMaxHeroStun));
          }
          FloatingText::CreateFloatingText(at, LanguageManager::GetString("Combat_Stunned"),
                                           FloatingText::OgreBottleColor,
                                           FloatingText::StunnedFontSize, h);
        }
      }
      // Reached whenever the hero did not block, even if he could not take damage.
      if (h->shield) h->shield->LowerShield(true);
    }
  } else if (Hero* h = hero.get()) {
    // The bottle is credited to the hero it was thrown at, whoever's shield it met.
    Blocked(*h);
  }

  // Bodies on the burst layers within 1.75 units are collected around the point of impact.
  PrefabMaster::PushRigidbodiesFromExplosion(
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBurstRadius, kBurstMask), gameObject(),
      damage, hero.get(), false, false, false, -1);
  MyUI* ui = UIOf(hero.get());
  PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  if (prefabs) prefabs->CreateScorchMark(at);
  Explode();
}

void OgreBottle::Blocked(Hero& h) {
  h.ShakeScreen();
  // Feedback for a block: a shake, the text at the bottle and a log entry. The log may be absent,
  // and then the entry is left out.
  ShowBlocked(h, transform()->position());
  if (CombatLog* log = CombatLogOf(&h)) {
    log->AddEntryWithTextures(GetString_YourShieldBlockedOgreStunBottle(), log->shieldTexture,
                              log->shieldTexture, log->shieldTexture);
  }
}

std::string OgreBottle::GetString_YourShieldBlockedOgreStunBottle() {
  return LocalisedWith("Combat_YourShieldBlockedOgreStunBottle",
                       {{"%SHIELD_COLOR%", ColorTag(Shield::fontColor)},
                        {"%OGRE_COLOR%", ColorTag(Ogre::fontColor)}});
}

void OgreBottle::Explode() {
  const engine::Vector3 at = transform()->position();
  // Without a prefab there is no burst effect, but the bottle still goes.
  if (explosionPrefab) {
    engine::GameObject* burst =
        engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());
    if (auto* explosion = burst ? burst->GetComponent<OgreBottleExplosion>() : nullptr) {
      explosion->Init(hero.get());
    }
    if (burst && trail) {
      // The trail moves to the burst because it would vanish with the bottle. Emission stops, so
      // the particles already out can fade while the burst lasts.
      trail->transform()->SetParent(burst->transform(), false);
      trail->transform()->SetLocalPosition(engine::Vector3::zero());
      trail->emission().enabled = false;
    }
  }
  ReturnToPool();
}

void OgreBottle::ReturnToPool() {
  // Despite the name, the object is destroyed and not kept for reuse.
  engine::Object::Destroy(gameObject());
}

void OgreBottle::OnDisable() {
  // A thrown bottle belongs to its room and goes when the room is hidden.
  if (hasBeenThrown && !gameObject()->IsDestroying()) ReturnToPool();
}

void OgreBottle::DumpFields(engine::Fields& fields) const {
  fields.Add("hasBeenThrown", hasBeenThrown);
  fields.Add("hasExploded", hasExploded);
  fields.Add("speed", speed);
  fields.Add("damage", damage);
}

}  // namespace game
