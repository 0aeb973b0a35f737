/*
 * Runs the ice wand's targeting and the homing bolt it fires. Each frame LateUpdate looks for the
 * nearest visible enemy ahead of a hero who is standing still, marks it with the red arrow, aims
 * the arm and launches on a press of Attack. Launch fixes the damage, the crit flag and the target
 * on a new IceWandBolt, which from then on acts alone: its Update chases the target, hits it
 * through HitMonster or HitBossBody, and ends in Explode.
 */
#include "game/items/IceWand.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroIsSpinning.h"
#include "game/core/hero/HeroIsWalking.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/monsters/EntityTypeHelper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterType.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

constexpr int kMonsterLayerMask = layers::Mask(layers::kMonsters);
constexpr int kBossBodyLayerMask = layers::Mask(layers::kBossBodies);
constexpr int kSightLayerMask = layers::Mask(layers::kDefault);

void SetEmission(const engine::Ref<engine::ParticleSystem>& particles, bool on) {
  if (particles) particles->emission().enabled = on;
}

// A line from the hero to the target that no wall or floor cuts; triggers do not block it.
bool InSight(engine::Vector3 from, engine::Vector3 to) {
  // The trigger setting is global to the physics queries, so it is saved and put back after the
  // cast; otherwise other queries would start to ignore triggers.
  const bool hitTriggers = engine::Physics2D::queriesHitTriggers();
  engine::Physics2D::SetQueriesHitTriggers(false);
  const bool blocked = static_cast<bool>(
      engine::Physics2D::Linecast({from.x, from.y}, {to.x, to.y}, kSightLayerMask));
  engine::Physics2D::SetQueriesHitTriggers(hitTriggers);
  return !blocked;
}

}  // namespace

void IceWand::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_IceWand_10"));
  const engine::Transform* parent = transform()->parent();
  // A wand that wakes already in the hero's arm takes its rest pose at once; any other gets it
  // from Init.
  if (parent && parent->gameObject()->name() == "RightArm") ResetHeroArmPositions();
}

void IceWand::OnEnable() {
  SetEmission(floatySparkles, true);
}

void IceWand::OnDisable() {
  HideRedArrow();
  SetEmission(floatySparkles, false);
}

void IceWand::OnDestroy() {
  // The sparkles and the launch burst ride on the hero once equipped; they go with the wand.
  for (engine::ParticleSystem* ps : {floatySparkles.get(), launchParticles.get()}) {
    // Particles still under the wand go with it anyway, so only those Init moved to the hero need
    // destroying here.
    if (ps && !ps->transform()->IsChildOf(transform())) engine::Object::Destroy(ps->gameObject());
  }
}

// Puts the wand in the hero's hand. The hero is set first because the arm pose below depends on
// it, and the wand joins the arm before the pose is written, since the pose is in local
// coordinates.
void IceWand::Init(Hero* newHero) {
  hero = newHero;
  TakeRedArrow();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (hero && hero->rightArm) transform()->SetParent(hero->rightArm->transform(), false);
  ResetHeroArmPositions();
  if (hero) {
    if (floatySparkles) {
      // Reparenting with the world pose kept leaves the sparkles where they are. As a child of the
      // hero they no longer turn with the arm, and LateUpdate moves them to the wand's tip.
      floatySparkles->transform()->SetParent(hero->transform(), true);
      hero->iceWandFloatySparkles = floatySparkles;
    }
    if (launchParticles) launchParticles->transform()->SetParent(hero->transform(), true);
  }
  SetEnabled(true);
}

void IceWand::ResetHeroArmPositions() {
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmRestAngle);
    TurnTo(hero->leftArm.get(), kLeftArmRestAngle);
    SetScaleY(hero->leftArm.get(), 1.0f);
  }
  // Also runs without a hero, in which case only the wand itself is posed.
  transform()->SetLocalEulerAngles({0.0f, 0.0f, kWandRestAngle});
  transform()->SetLocalPosition(localPosition);
  transform()->SetLocalScale({kWandScale, kWandScale, 1.0f});
}

// Picks the nearest collider that is ahead of the hero and in plain sight, or null. With one enemy
// at distance 3 behind a wall and another at 5 in the open, the second wins, because a blocked one
// never becomes the best so far.
engine::Collider2D* IceWand::GetClosestEnemyCollider(
    std::span<engine::Collider2D* const> colliders) {
  if (!hero) return nullptr;
  const engine::Vector3 heroAt = hero->transform()->position();
  const bool facesRight = hero->transform()->localScale().x >= 0.0f;
  engine::Collider2D* best = nullptr;
  float bestDistance = 0.0f;
  for (engine::Collider2D* c : colliders) {
    if (!c) continue;
    engine::GameObject* go = c->gameObject();
    // Colliders on the monster layer that carry no Monster are passed over, so the caller can
    // count on finding one.
    if (go->layer() == layers::kMonsters && !go->GetComponent<Monster>()) continue;
    const engine::Vector3 at = c->transform()->position();
    // An enemy at exactly the hero's x counts as ahead for either facing.
    if (facesRight ? at.x < heroAt.x : at.x > heroAt.x) continue;
    const float d = (at - heroAt).magnitude();
    // At equal distance the first one found stays. The cheap distance test comes before the sight
    // check, so a line is cast only for colliders that could win.
    if (best && d >= bestDistance) continue;
    if (!InSight(heroAt, at)) continue;
    best = c;
    bestDistance = d;
  }
  return best;
}

// Locking needs a hero at rest with free hands. Losing any of these conditions drops the target in
// the same frame, since LateUpdate asks anew each time.
bool IceWand::MayLock(Hero& h) const {
  const engine::Rigidbody2D* body = h.thisRigidbody2D.get();
  // The test is for exactly zero, so the slightest drift prevents a lock.
  if (body && body->velocity() != engine::Vector2::zero()) return false;
  if (h.heroIsWalking && h.heroIsWalking->enabled()) return false;
  const auto* spinning = h.GetComponent<HeroIsSpinning>();
  if (spinning && spinning->enabled()) return false;
  if (HeroInput::GetActionDown(MimAction::Jump, &h)) return false;
  return h.CanDoStuff() && !WeaponWheelIsOpen(h) &&
         !HeroInput::GetAction(MimAction::ShieldBlock, &h);
}

void IceWand::SetRingScale(float scale) {
  if (circleGradient) circleGradient->transform()->SetLocalScale({scale, scale, 1.0f});
}

// Finds the target, updates the arrow, then poses the arm and handles Attack. The target is worked
// out from scratch each frame, so no lock is carried over from the last one.
void IceWand::LateUpdate() {
  if (engine::Time::timeScale() <= 0.0f || !hero) return;
  Hero& h = *hero;
  if (!h.isAlive) HideRedArrow();

  Monster* monster = nullptr;
  BossBody* body = nullptr;
  if (MayLock(h)) {
    const engine::Vector2 at{h.transform()->position().x, h.transform()->position().y};
    // The buffers keep their room from frame to frame; only the found part is looked at.
    monsterColliders.assign(kScanSlots, nullptr);
    // The slots past the returned count hold only null, so the search is limited to the part that
    // was filled.
    const int monsters = engine::Physics2D::OverlapCircleNonAlloc(
        at, kLockRadius, std::span(monsterColliders), kMonsterLayerMask);
    if (engine::Collider2D* c = GetClosestEnemyCollider(
            std::span(monsterColliders).first(static_cast<size_t>(monsters)))) {
      monster = c->gameObject()->GetComponent<Monster>();
    } else {
      // Boss bodies are looked for only when no monster qualifies, so a monster in sight wins even
      // over a nearer boss body.
      bossBodyColliders.assign(kScanSlots, nullptr);
      const int bodies = engine::Physics2D::OverlapCircleNonAlloc(
          at, kLockRadius, std::span(bossBodyColliders), kBossBodyLayerMask);
      if (engine::Collider2D* b = GetClosestEnemyCollider(
              std::span(bossBodyColliders).first(static_cast<size_t>(bodies)))) {
        body = b->gameObject()->GetComponent<BossBody>();
      }
    }
  }

  bool arrowAppeared = false;
  if (monster && h.isAlive) {
    arrowAppeared = ShowRedArrowAt(RedArrowSpot(*monster));
    // Kept after the lock is lost; in this code only DumpFields reads it.
    lastClosestMonster = monster;
  } else if (body) {
    arrowAppeared = ShowRedArrowAt(RedArrowSpot(*body));
  } else if (HideRedArrow()) {
    SetRingScale(kIdleRingScale);
  }
  // The sound and the wider ring hang on the arrow call's result rather than on having a target.
  if (arrowAppeared) {
    if (readyToFireSound && VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(readyToFireSound.get());
    }
    SetRingScale(kLockedRingScale);
  }

  if (monster || body) {
    const engine::Vector3 target =
        monster ? monster->transform()->position() : body->transform()->position();
    // The aim is redone each frame, so the arm follows a moving target.
    AimArmAt(h.rightArm.get(), target);
    transform()->SetLocalEulerAngles({0.0f, 0.0f, kWandAimAngle});
    transform()->SetLocalPosition(kWandAimPosition);
    if (readyToFireShine && !readyToFireShine->isPlaying()) readyToFireShine->Play();
    // Reacts to the press alone, so holding Attack does not fire a stream of bolts.
    if (HeroInput::GetActionDown(MimAction::Attack, &h)) Launch(h, monster, body, target);
  } else {
    // With no target, holding Attack keeps the arm raised, but the sound plays only on the frame
    // of the press.
    if (HeroInput::GetAction(MimAction::Attack, &h) && h.CanDoStuff() && !WeaponWheelIsOpen(h)) {
      TurnTo(h.rightArm.get(), kRightArmRaisedAngle);
      if (HeroInput::GetActionDown(MimAction::Attack, &h) && noTargetSound &&
          VolumeManager::Global) {
        VolumeManager::Global->PlaySoundEffect(noTargetSound.get());
      }
    } else {
      armIsActive = false;
      // The rest pose is written every idle frame, which undoes both the aimed and the raised arm.
      ResetHeroArmPositions();
    }
    if (readyToFireShine && readyToFireShine->isPlaying()) readyToFireShine->Stop();
  }
  if (floatySparkles && boltSpawnPoint) {
    floatySparkles->transform()->SetPosition(boltSpawnPoint->transform()->position());
  }
}

// Expects a monster or a boss body; the monster is used if both are given. The target point serves
// only to direct the launch burst, as the bolt follows the live target.
void IceWand::Launch(Hero& h, Creature* monster, BossBody* body, engine::Vector3 target) {
  if (!boltPrefab) return;
  armIsActive = true;
  // Counted as the shot is made, whether or not the bolt ever lands.
  if (h.stats) ++h.stats->attacksPerformed;
  const engine::Vector3 from =
      boltSpawnPoint ? boltSpawnPoint->transform()->position() : transform()->position();
  engine::GameObject* made =
      engine::Instantiate(boltPrefab.get(), from, engine::Quaternion::identity());
  auto* bolt = made->GetComponent<IceWandBolt>();
  if (!bolt) return;
  bolt->hero = &h;
  const Passives& p = h.passives;
  // The parts are summed before GetAdjustedDamage, and the sum is kept to tell a crit afterwards:
  // with 5, 2, 1 and 0, d is 8, and an adjusted damage of 16 marks a crit.
  const int d = baseDamage + h.baseDamage + p.gear_iceWandDamage + p.gear_baseDamage;
  bolt->damage = h.GetAdjustedDamage(d);
  // Must be read before the shrine's doubling. An ordinary 8 doubled to 16 would otherwise pass
  // for a crit, while a crit of 16 becomes 32 and keeps its flag.
  bolt->damageIsCrit = bolt->damage == 2 * d;
  const ShrineEffectsManager* boons = ShrineEffectsManager::Global.get();
  if (boons && boons->doubleDamageEffectIsActive) {
    if (bolt->doubleDamageEffect) bolt->doubleDamageEffect->SetActive(true);
    bolt->damage *= 2;
  }
  // The bolt's own fire effect is switched on here and read again on impact, where it decides
  // whether the monster burns.
  if (Shown(fireEffect) && bolt->fireEffect) bolt->fireEffect->SetActive(true);
  // Hands the bolt to the current level instead of leaving it loose in the scene.
  if (LevelCreator* rooms = LevelCreator::Global.get()) rooms->AddToCurrentLevel(made);
  if (monster) {
    bolt->targetCreature = monster;
  } else {
    bolt->targetBossBody = body;
  }
  if (boltSpawnSound) {
    // A slightly different pitch for each shot keeps repeated launches from sounding alike.
    boltSpawnSound->SetPitch(engine::Random::Range(kBoltPitchMin, kBoltPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(boltSpawnSound.get());
  }
  if (launchParticles) {
    launchParticles->transform()->SetPosition(from);
    launchParticles->transform()->LookAt(target);
    launchParticles->Emit(kLaunchParticles);
  }
}

void IceWand::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("armIsActive", armIsActive);
  fields.Add("locked", RedArrowIsShown());
  fields.Add("target", lastClosestMonster ? lastClosestMonster->gameObject()->name() : "");
}

std::string IceWandBolt::GetString_YourIceWandChilledMonsterNameForXDamage(const std::string& name,
                                                                           int number) {
  std::string text = LanguageManager::GetString("IceWand_YourIceWandChilledMonsterNameForXDamage");
  text =
      ReplaceAll(std::move(text), "%COLOR_ON%", std::string("<color=") + IceWand::fontColor + ">");
  text = ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
  text = ReplaceAll(std::move(text), "%MONSTER_NAME%", name);
  return ReplaceAll(std::move(text), "%NUMBER%", std::to_string(number));
}

// Homes in on the target's present position, so the bolt cannot be sidestepped. If the target is
// gone before it arrives, the bolt bursts where it is.
void IceWandBolt::Update() {
  if (!targetCreature && !targetBossBody) {
    Explode();
    return;
  }
  const engine::Vector3 target = targetCreature ? targetCreature->transform()->position()
                                                : targetBossBody->transform()->position();
  // The step is scaled by frame time, and MoveTowards stops at the target, so a long frame cannot
  // carry the bolt past it.
  transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), target,
                                                        movementSpeed * engine::Time::deltaTime()));
  // Measured after the move, so a bolt that arrives strikes in the same frame.
  if ((transform()->position() - target).magnitude() > distanceThreshold) return;
  if (targetCreature) {
    HitMonster();
  } else {
    HitBossBody();
  }
}

void IceWandBolt::HitMonster() {
  // A creature that is not a Monster takes no damage; the bolt just bursts.
  auto* monster = dynamic_cast<Monster*>(targetCreature.get());
  if (!monster) {
    Explode();
    return;
  }
  Hero* h = hero.get();
  // Shown before the damage is dealt, while the monster is sure to exist, and not for one already
  // dead.
  if (monster->health > 0)
    Weapon2::ShowDamageNumber(*monster, monster->transform()->position(), damage, damageIsCrit, h);
  auto* body = monster->GetComponent<engine::Rigidbody2D>();
  if (body) {
    // The mass is set before the upward push further down, so that the push acts on this mass.
    body->SetMass(kStruckMass);
    if (monster->monsterType == MonsterType::Zaerie) body->SetGravityScale(kZaerieGravityScale);
  }
  if (h && h->stats) h->stats->damageDealt += damage;
  // Taken now because the log line is written after the hit, when the monster may be gone.
  const std::string name = CombatLog::FormatStringWithColorTag(
      monster->LocalisedNameForCombatLog(),
      EntityTypeHelper::GetEntityTypeFromMonsterType(monster->monsterType));
  // Held across the hit, which may slay the monster.
  const engine::Ref<Monster> watched = monster;
  monster->DealDamage(damage, DamageImpactType::Melee, gameObject(), damageIsCrit, h);
  // Burning and icicles are only for a monster still there after the hit.
  if (watched && Weapon2::Shown(fireEffect)) watched->ApplyFireDot(damage, h);
  if (h) h->passives.GiveHealthOnHit();
  if (watched) {
    // This raw pointer belongs to the monster, so it may be used only while the watched reference
    // still holds.
    if (body) body->AddForce(kPop);
    watched->ActivateIcicles();
  }
  if (CombatLog* log = h ? Weapon2::CombatLogOf(*h) : nullptr) {
    log->AddEntryWithTextures(GetString_YourIceWandChilledMonsterNameForXDamage(name, damage),
                              log->iceWandTexture, log->iceWandTexture, log->iceWandTexture);
  }
  Explode();
}

// The boss counterpart of HitMonster, without burn, push or icicles. Update has made sure that the
// body exists.
void IceWandBolt::HitBossBody() {
  Hero* h = hero.get();
  BossBody* body = targetBossBody.get();
  if (h && h->stats) h->stats->damageDealt += damage;
  // Read before the damage for the log line; a body with no boss gives an empty name.
  const std::string name = body->boss ? body->boss->LocalisedNameForCombatLog() : "";
  body->DealDamageAndStuff(damage, transform()->position(), true, damageIsCrit);
  if (h) h->passives.GiveHealthOnHit();
  if (CombatLog* log = h ? Weapon2::CombatLogOf(*h) : nullptr) {
    log->AddEntryWithTextures(GetString_YourIceWandChilledMonsterNameForXDamage(name, damage),
                              log->iceWandTexture, log->iceWandTexture, log->iceWandTexture);
  }
  Explode();
}

// The single end of a bolt, whether it hit or lost its target. The burst comes from an emitter on
// the UI that is moved into place, so it does not vanish with the bolt.
void IceWandBolt::Explode() {
  const engine::Vector3 at = transform()->position();
  Hero* h = hero.get();
  MyUI* ui = UIOf(h);
  if (engine::ParticleSystem* burst = ui ? ui->iceWandBoltExplosion.get() : nullptr) {
    burst->transform()->SetPosition(at);
    burst->Emit(kBurstParticles);
  }
  if (explosionClip && OneShotAudioPlayer::Global) {
    // Follows the player's effects level, or the highest level when no volume manager can be
    // reached through the UI.
    const int sfx = ui && ui->vm ? ui->vm->sfxLevel : VolumeManager::kMaxLevel;
    OneShotAudioPlayer::Global->PlayAudioClip(explosionClip, static_cast<float>(sfx) * kBurstVolume,
                                              h);
  }
  // The trail is taken off the bolt before the bolt is destroyed. As a child it would disappear at
  // once; detached, it stops emitting and its last particles have kTrailLinger seconds to fade.
  if (particleTrail) {
    engine::GameObject* trail = particleTrail->gameObject();
    if (LevelCreator* rooms = LevelCreator::Global.get()) {
      rooms->AddToCurrentLevel(trail);
    } else {
      trail->transform()->SetParent(nullptr, true);
    }
    particleTrail->emission().enabled = false;
    engine::Object::Destroy(trail, kTrailLinger);
  }
  engine::Object::Destroy(gameObject());
}

void IceWandBolt::DumpFields(engine::Fields& fields) const {
  fields.Add("damage", damage);
  fields.Add("damageIsCrit", damageIsCrit);
  fields.Add("target", targetCreature   ? targetCreature->gameObject()->name()
                       : targetBossBody ? targetBossBody->gameObject()->name()
                                        : "");
}

}  // namespace game
