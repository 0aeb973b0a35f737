/*
 * Runs a lightning-casting monster as a cycle of sighting, charging and firing. Update watches the
 * hero while the body is on screen; a new sighting calls PrepareToShoot, which schedules
 * BeginLightingUp and IsSafeToShoot by name. IsSafeToShoot checks the line of fire and then either
 * shoots or retries, and ShootLightning schedules the next charge itself. canSeeHero marks the
 * cycle as started, so whatever ends the cycle clears it and the next sighting starts afresh. The
 * view and stun callbacks stop the charge and hand control back to patrolling.
 */
#include "game/monsters/Conductor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/ConductorGradient.h"
#include "game/monsters/ConductorIsLoweringArms.h"
#include "game/monsters/LightningBoltGroup.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// The rest poses of the shoulders (degrees): our flat arms hang straight down, a little apart.
constexpr engine::Vector3 kRightShoulderRest{0.0f, 0.0f, 265.0f};
constexpr engine::Vector3 kLeftShoulderRest{0.0f, 0.0f, 275.0f};
constexpr float kMinChargePitch = 0.9f;
constexpr float kMaxChargePitch = 1.1f;
// The charge delays (seconds, before the attack-speed factor).
constexpr float kFirstMin = 1.05f;
constexpr float kFirstMax = 1.75f;
constexpr float kAfterShotMin = 3.0f;
constexpr float kAfterShotMax = 4.0f;
constexpr float kRetryMin = 2.0f;
constexpr float kRetryMax = 3.0f;

// Acts only on a change of state, so Update can call it every frame without switching the
// component again each time.
void SetFacing(MonsterAlwaysFacesHero* facing, bool on) {
  if (facing && facing->enabled() != on) facing->SetEnabled(on);
}

// Tests a world point against the screen in pixels, edges included: on an 800 pixel wide screen x
// = 800 still counts.
bool OnScreen(const engine::Camera& cam, engine::Vector3 world) {
  const engine::Vector3 p = cam.WorldToScreenPoint(world);
  const engine::Vector2 size = engine::ScreenElement::PixelScreenSize();
  return p.x >= 0.0f && p.x <= size.x && p.y >= 0.0f && p.y <= size.y;
}

}  // namespace

// Resets the sighting state. timeLastSawHero = 0 means never seen, and Update's give-up test asks
// for more than 0, so that path cannot start the patrol before a first sighting. The rest poses
// are also stored, because the arm-lowering component reads them as its end poses.
void Conductor::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  if (monster) monster->SetUpForKind("Character_Conductor", newHero, &LevelCreator::conductorStats);
  timeLastExclaimed = -2.0f;
  canSeeHero = false;
  timeLastSawHero = 0.0f;
  rightShoulderDefaultLocalEulers = kRightShoulderRest;
  leftShoulderDefaultLocalEulers = kLeftShoulderRest;
  if (rightShoulder) rightShoulder->transform()->SetLocalEulerAngles(kRightShoulderRest);
  if (leftShoulder) leftShoulder->transform()->SetLocalEulerAngles(kLeftShoulderRest);
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

// Without a sprite renderer the body counts as off screen, which makes Update switch this
// component off.
bool Conductor::BodyOnScreen() const {
  return spriteRenderer && spriteRenderer->isVisible();
}

// Decides once per frame whether to engage, keep charging or give up. A stun returns before
// everything else, including the switch-off at the end.
void Conductor::Update() {
  if (!monster || (monster->monsterIsStunned && monster->monsterIsStunned->isStunned)) return;
  const bool bodyOnScreen = BodyOnScreen();
  bool act = true;
  if (!bodyOnScreen) {
    // Leaving the screen drops the latch, so coming back needs every visibility point in view
    // again.
    if (allVisibilityPointsAreVisible) {
      allVisibilityPointsAreVisible = false;
      canSeeHero = false;
    }
    act = false;
  } else if (engine::Camera* cam = engine::Camera::main()) {
    bool all = true;
    for (const engine::Ref<engine::GameObject>& point : visibilityPoints) {
      if (point && !OnScreen(*cam, point->transform()->position())) {
        all = false;
        break;
      }
    }
    // A latch: the first engagement waits until all points are on screen, and after that the body
    // alone is enough to keep acting. Null points are skipped, and an empty list counts as all
    // visible.
    if (all) {
      allVisibilityPointsAreVisible = true;
    } else {
      canSeeHero = false;
      if (!allVisibilityPointsAreVisible) act = false;
    }
  }

  if (act) {
    hero = monster->RetargetNearestHero(true);
    Hero* h = hero.get();
    const bool seen = h && h->IsInViewFromPosition(transform()->position());
    if (seen) {
      timeLastSawHero = engine::Time::time();
      if (monsterIsPatrolling && monsterIsPatrolling->enabled())
        monsterIsPatrolling->SetEnabled(false);
      // Runs only when sight is gained, not on each frame of it. CancelInvoke comes before
      // PrepareToShoot so that an older pending charge cannot run beside the new one.
      if (!canSeeHero) {
        canSeeHero = true;
        CancelInvoke();
        monster->Exclaim();
        PrepareToShoot(kFirstMin, kFirstMax);
        if (monsterIsPatrolling) monsterIsPatrolling->StopForAttack();
        SetFacing(CachedSibling(*this, facing_), true);
      }
    } else {
      // Losing sight cancels the pending charge at once, while the return to patrol waits for
      // kGiveUpSeconds: last seen at 10.0, he patrols from 12.0, or later if a turn is still under
      // way.
      canSeeHero = false;
      SetFacing(CachedSibling(*this, facing_), false);
      if (earSparks) earSparks->emission().enabled = false;
      CancelInvoke();
      MonsterIsPatrolling* patrol = monsterIsPatrolling.get();
      if (patrol && !patrol->enabled() && timeLastSawHero > 0.0f &&
          engine::Time::time() >= timeLastSawHero + kGiveUpSeconds && !patrol->isTurning) {
        CancelInvoke();
        if (isLoweringArms) isLoweringArms->BeginLowering();
        patrol->SetEnabled(true);
      }
    }
  }
  // Update cannot run again after this; ResumePatrol, called when the body comes back into view,
  // switches it on again.
  if (!bodyOnScreen) SetEnabled(false);
}

// Schedules the halo and the shot from one random delay, so that the halo peaks as the shot is
// tried. With a draw of 1.5 and attackSpeed 0.8 the shot check comes at 1.2 s and a 0.5 s halo
// starts at 0.7 s. The halo's own length is not scaled.
void Conductor::PrepareToShoot(float minSecs, float maxSecs) {
  if (!gameObject()->activeInHierarchy()) return;
  const float t = engine::Random::Range(minSecs, maxSecs) * attackSpeed;
  const float halo = conductorGradient ? conductorGradient->duration : ConductorGradient::kDuration;
  Invoke("BeginLightingUp", t - halo);
  Invoke("IsSafeToShoot", t);
}

// Off screen it skips sound and halo, but the shot check stays scheduled.
void Conductor::BeginLightingUp() {
  if (!gameObject()->activeInHierarchy() || !BodyOnScreen()) return;
  if (chargingSound) {
    chargingSound->SetPitch(engine::Random::Range(kMinChargePitch, kMaxChargePitch));
    PlayForHero(hero.get(), chargingSound.get());
  }
  if (conductorGradient) conductorGradient->BeginLightingUp();
}

// Fires only if the first thing the ray meets is on the hero layer. An obstacle, or a missing
// hero, spawn point or visible body, puts the attempt off by a new full charge of 2 to 3 s before
// attackSpeed.
void Conductor::IsSafeToShoot() {
  if (earSparks) earSparks->emission().enabled = false;
  Hero* h = hero.get();
  if (!gameObject()->activeInHierarchy() || !BodyOnScreen() || !h || !lightningSpawnPoint) {
    PrepareToShoot(kRetryMin, kRetryMax);
    return;
  }
  const engine::Vector3 from = lightningSpawnPoint->transform()->position();
  const engine::Vector3 d = (h->transform()->position() - from).normalized();
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
      {from.x, from.y}, {d.x, d.y}, engine::Mathf::Infinity, kSafetyRayMask);
  if (!hit) return;
  if (hit.collider->gameObject()->layer() == kHeroLayer) {
    ShootLightning();
  } else {
    PrepareToShoot(kRetryMin, kRetryMax);
  }
}

// Reads the hero's position once and uses it for both arms and the carrot, so they agree on one
// target.
void Conductor::ShootLightning() {
  Hero* h = hero.get();
  if (!h || !lightningSpawnPoint || !lightningBoltGroupPrefab) return;
  // Makes the halo fade out from its bright flash level instead of the faint charge level.
  if (conductorGradient) conductorGradient->justShotLightning = true;
  const engine::Vector3 target = h->transform()->position();
  // Both arms thrown toward him.
  for (engine::GameObject* shoulder : {rightShoulder.get(), leftShoulder.get()}) {
    if (shoulder) AimLocalXAt(*shoulder->transform(), target);
  }
  const engine::Vector3 from = lightningSpawnPoint->transform()->position();
  engine::GameObject* made =
      engine::Instantiate(lightningBoltGroupPrefab.get(), from, engine::Quaternion::identity());
  if (auto* group = made ? made->GetComponent<LightningBoltGroup>() : nullptr) {
    group->Init(h);
    group->damage = monster ? monster->baseDamage : 0;
    group->conductor = this;
    if (group->carrot) group->carrot->transform()->SetPosition(target);
    group->LookAtCarrot();
    // Placed again because LookAtCarrot may turn the group and carry the carrot along; it has to
    // be on the target before CreateBolts.
    if (group->carrot) group->carrot->transform()->SetPosition(target);
    group->startPosition = from;
    group->CreateBolts();
  }
  PrepareToShoot(kAfterShotMin, kAfterShotMax);
}

void Conductor::LowerArmsInAMoment() {
  if (isLoweringArms) isLoweringArms->LowerArmsInAMoment();
}

void Conductor::EnableLoweringArms() {
  if (isLoweringArms) isLoweringArms->BeginLowering();
}

// Cancels the pending halo and shot. The arms come down on the other component's own timer, which
// is set after the cancel.
void Conductor::StandDown() {
  CancelInvoke();
  LowerArmsInAMoment();
  if (earSparks) earSparks->emission().enabled = false;
}

// Clearing canSeeHero makes the next sighting exclaim and charge from the first delays again. The
// halo is blanked in case the charge was cut off halfway.
void Conductor::ResumePatrol() {
  if (!enabled()) SetEnabled(true);
  canSeeHero = false;
  SetFacing(CachedSibling(*this, facing_), false);
  if (conductorGradient) conductorGradient->SetAlpha(0.0f);
  if (monsterIsPatrolling && !monsterIsPatrolling->enabled()) monsterIsPatrolling->SetEnabled(true);
}

// However the component is switched off, the hero counts as newly seen when it comes back on.
void Conductor::OnDisable() {
  canSeeHero = false;
}

// Invoke finds its targets by these names, so renaming one means changing the string here and in
// PrepareToShoot.
const engine::MethodTable& Conductor::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(), {engine::Method("BeginLightingUp", &Conductor::BeginLightingUp),
                                     engine::Method("IsSafeToShoot", &Conductor::IsSafeToShoot)});
  return t;
}

void Conductor::DumpFields(engine::Fields& fields) const {
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("allVisibilityPointsAreVisible", allVisibilityPointsAreVisible);
  // True for the whole wait before the shot check, not just while the halo glows.
  fields.Add("charging", IsInvoking("IsSafeToShoot"));
}

void Conductor::OnBodyCameIntoView() {
  ResumePatrol();
}

void Conductor::OnBodyLeftView() {
  StandDown();
}

void Conductor::OnHurt(Monster& /*monster*/, DamageImpactType impactType) {
  if (impactType != DamageImpactType::Melee && impactType != DamageImpactType::Ranged) return;
  if (sparksHit) sparksHit->Emit(kHitSparks);
}

// Moves the ghost emitter owned by the hero's UI to the body and emits there, so the effect does
// not depend on the slain monster's object.
void Conductor::OnSlain(Monster& slain) {
  MyUI* ui = UIOf(slain.hero.get());
  if (ui && ui->conductorGhost) {
    ui->conductorGhost->transform()->SetPosition(slain.transform()->position());
    ui->conductorGhost->Emit(kGhostParticles);
  }
}

// Ends in the patrolling state with no charge pending. Update stays idle while isStunned is set,
// and the first sighting afterwards starts a fresh cycle.
void Conductor::OnStunned(float /*duration*/) {
  CancelInvoke();
  canSeeHero = false;
  SetFacesHero(false);
  SetPatrolling(true);
  StandDown();
  ResumePatrol();
}

}  // namespace game
