/*
 * Runs an archer as a sight check in Update plus a chain of delayed calls. On the frame a hero
 * comes into view, Update stops the patrol and books PullBackArrow and LaunchArrow by name;
 * LaunchArrow then books the next round of both. canSeeHero links the two halves: it marks the
 * change from unseen to seen and lets LaunchArrow shoot. Each delayed call first pushes away a
 * hero standing in the archer's body. Disabling or stunning clears canSeeHero and cancels the
 * pending calls, so the next sighting starts a fresh chain.
 */
#include "game/monsters/Archer.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/monsters/ArcherArrow.h"
#include "game/monsters/ArcherArrowFake.h"
#include "game/monsters/ArcherIsAimingAtHero.h"
#include "game/monsters/ArcherIsPullingBack.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// Layer 13.
constexpr int kHeroMask = 8192;
// Layers 0 and 8: walls and other monsters spoil the shot.
constexpr int kLineOfFireMask = 257;
constexpr int kKnockbackSparks = 60;
constexpr float kSmackRumble = 0.5f;
constexpr float kSmackRumbleSeconds = 0.15f;
// Rest poses of the arms (degrees about the view axis).
constexpr float kBowArmRest = -45.0f;
constexpr float kDrawArmY = 270.0f;

// Calls SetEnabled on a change of state alone, so Update can ask for the same state every frame
// without switching the component again. Null is skipped.
void SetEnabledIf(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

}  // namespace

void Archer::Init(Hero* newHero) {
  hero = newHero;
  canSeeHero = false;
  ResetArmPositions();
  if (Monster* m = monster ? monster.get() : GetComponent<Monster>()) {
    monster = m;
    m->SetUpForKind("Character_Archer", newHero, &LevelCreator::archerStats);
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

void Archer::Start() {
  // A factor of zero would make every delay of the attack cycle zero, and LaunchArrow would book
  // itself again with no pause.
  if (attackSpeed == 0.0f) attackSpeed = 1.0f;
  if (!monster) monster = GetComponent<Monster>();
  if (!monsterAlwaysFacesHero) monsterAlwaysFacesHero = GetComponent<MonsterAlwaysFacesHero>();
  if (!monsterIsPatrolling) monsterIsPatrolling = GetComponent<MonsterIsPatrolling>();
}

// An archer without a monster or stun component counts as not stunned, which is why Update tests
// monster separately.
bool Archer::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

void Archer::Update() {
  if (IsStunned() || !monster) return;
  hero = monster->RetargetNearestHero(true);
  Hero* h = hero.get();
  const engine::Vector3 at = transform()->position();
  const bool seen = h && h->IsInViewFromPosition(at);
  auto* aiming = CachedSibling(*this, aiming_);
  MonsterIsPatrolling* patrol = monsterIsPatrolling.get();

  if (seen) {
    // Refreshed ahead of the early return, because the give-up time below counts from the last
    // sighting and not the first.
    timeLastSawHero = engine::Time::time();
    SetEnabledIf(patrol, false);
    if (canSeeHero) return;
    canSeeHero = true;
    // LaunchArrow keeps booking itself after the hero is lost from view, so an earlier chain may
    // still be pending. Without this cancel two chains would run side by side.
    CancelInvoke();
    monster->Exclaim();
    if (fakeArrow) {
      if (auto* fake = fakeArrow->GetComponent<ArcherArrowFake>()) fake->BeginReloading();
    }
    // With attackSpeed 1 the draw comes at 1 s and the first loose at 1.25 to 1.75 s; with 0.5
    // they come at 0.5 s and 0.625 to 0.875 s.
    Invoke("PullBackArrow", attackSpeed);
    Invoke("LaunchArrow", engine::Random::Range(kFirstMinLoose, kFirstMaxLoose) * attackSpeed);
    if (patrol) patrol->StopForAttack();
    SetEnabledIf(monsterAlwaysFacesHero.get(), true);
    SetEnabledIf(aiming, true);
    return;
  }
  if (canSeeHero) {
    canSeeHero = false;
    SetEnabledIf(monsterAlwaysFacesHero.get(), false);
    SetEnabledIf(aiming, false);
    return;
  }
  const bool facing = monsterAlwaysFacesHero && monsterAlwaysFacesHero->enabled();
  // A hero last seen at 10 s lets the patrol resume from 12 s. A timeLastSawHero of zero means no
  // sighting yet, and a turn in progress is left to finish first.
  if (patrol && !patrol->enabled() && timeLastSawHero > 0.0f &&
      engine::Time::time() >= timeLastSawHero + kGiveUpSeconds && !facing && !patrol->isTurning) {
    patrol->SetEnabled(true);
    ResetArmPositions();
  }
}

void Archer::LateUpdate() {
  if (IsStunned()) return;
  // The drawing hand reaches for the string.
  if (rightShoulder && rightArmCarrot) {
    AimLocalXAt(*rightShoulder->transform(), rightArmCarrot->transform()->position());
  }
  if (rightArm) {
    const engine::Vector3 e = rightArm->transform()->localEulerAngles();
    rightArm->transform()->SetLocalEulerAngles({e.x, kDrawArmY, e.z});
  }
  // Comes last so that the rest pose overrides the aim just given to the right shoulder.
  if (monsterIsPatrolling && monsterIsPatrolling->enabled()) ResetArmPositions();
}

// The next round is booked even when no arrow leaves, so the chain survives a blocked line of fire
// or a hero out of view. A knock-back puts off the whole round by 0.4 to 0.6 s at attackSpeed 1.
void Archer::LaunchArrow() {
  if (KnockBackHeroIfNeeded()) {
    Invoke("LaunchArrow", engine::Random::Range(kMinRetry, kMaxRetry) * attackSpeed);
    return;
  }
  if (!enabled() || !gameObject()->activeInHierarchy()) return;
  Hero* h = hero.get();
  if (canSeeHero && h && arrowTip && monster) {
    const engine::Vector3 tip = arrowTip->transform()->position();
    const engine::Vector3 target = h->transform()->position();
    const bool clear =
        !engine::Physics2D::Linecast({tip.x, tip.y}, {target.x, target.y}, kLineOfFireMask);
    if (clear && arrowPrefab && bow && fakeArrow) {
      // The drawn arrow vanishes as the real one appears; its reload is booked with the same delay
      // as the next PullBackArrow.
      fakeArrow->SetActive(false);
      Invoke("ReloadFakeArrow", attackSpeed);
      // The arrow leaves along the drawn one, whose head (its local -x, in a mirrored
      // holder) points at the hero whichever way the archer faces.
      const engine::Transform* fake = fakeArrow->transform();
      // Subtracting two transformed points drops the position and keeps rotation and mirroring.
      // Without rotation, a holder scaled by -1 in x gives (1, 0) and a flight angle of 0 degrees;
      // an unmirrored one gives (-1, 0) and 180 degrees.
      const engine::Vector3 along =
          fake->TransformPoint({-1.0f, 0.0f, 0.0f}) - fake->TransformPoint(engine::Vector3::zero());
      const engine::Quaternion flight = engine::Quaternion::Euler(
          0.0f, 0.0f, std::atan2(along.y, along.x) * engine::Mathf::Rad2Deg);
      engine::GameObject* made =
          engine::Instantiate(arrowPrefab.get(), bow->transform()->position(), flight);
      if (made) {
        if (auto* arrow = made->GetComponent<ArcherArrow>()) {
          arrow->damage = monster->baseDamage;
          arrow->Init(h, this);
        }
      }
    }
  }
  Invoke("PullBackArrow", attackSpeed);
  Invoke("LaunchArrow", engine::Random::Range(kMinLoose, kMaxLoose) * attackSpeed);
}

// Books itself again only after a knock-back; otherwise LaunchArrow books the next draw. Update
// switches aiming off when the hero is lost, so a draw still pending then starts no pull.
void Archer::PullBackArrow() {
  if (KnockBackHeroIfNeeded()) {
    Invoke("PullBackArrow", engine::Random::Range(kMinRetry, kMaxRetry) * attackSpeed);
    return;
  }
  auto* aiming = CachedSibling(*this, aiming_);
  if (aiming && aiming->enabled() && gameObject()->activeInHierarchy()) {
    if (auto* pulling = GetComponent<ArcherIsPullingBack>()) pulling->SetEnabled(true);
  }
}

void Archer::ReloadFakeArrow() {
  KnockBackHeroIfNeeded();
  if (!fakeArrow) return;
  if (auto* fake = fakeArrow->GetComponent<ArcherArrowFake>()) fake->BeginReloading();
}

bool Archer::KnockBackHeroIfNeeded() {
  if (!heroBodyCheck) return false;
  const engine::Vector3 c = heroBodyCheck->transform()->position();
  // A mirrored archer can have a negative x scale, hence the absolute value: a radius of 0.5 at
  // scale -2 gives 1.
  const float radius =
      heroBodyCheck->radius() * std::fabs(heroBodyCheck->transform()->lossyScale().x);
  engine::Collider2D* found = engine::Physics2D::OverlapCircle({c.x, c.y}, radius, kHeroMask);
  Hero* h = found ? found->GetComponent<Hero>() : nullptr;
  if (!h) return false;

  float fx = engine::Random::Range(kMinKnockX, kMaxKnockX);
  // The push follows the sign of the archer's x scale: a force of 320 becomes -320 when it is
  // mirrored.
  if (transform()->localScale().x < 0.0f) fx = -fx;
  MyUI* ui = UIOf(h);
  if (ui && ui->archerKnockbackSparks) {
    ui->archerKnockbackSparks->transform()->SetPosition(
        (h->transform()->position() + transform()->position()) * 0.5f);
    ui->archerKnockbackSparks->Emit(kKnockbackSparks);
  }
  const float fy = engine::Random::Range(kMinKnockY, kMaxKnockY);
  if (auto* body = h->GetComponent<engine::Rigidbody2D>()) body->AddForce({fx, fy});
  PlayForHero(h, smackSound.get());
  h->ShakeScreen();
  if (h->vibrator) h->vibrator->AddVibration(kSmackRumble, kSmackRumbleSeconds);
  if (CombatLog* log = CombatLogOf(h)) {
    const std::string line = LocalisedWith(
        "Combat_MonsterNameKnockedYouAway",
        {{"%MONSTER_NAME%", ColorTag(fontColor) + gameObject()->name() + "</color>"}});
    // Repeated pushes build the same line, so it is logged again only once another entry has come
    // between.
    if (log->GetLastEntry() != line) {
      log->AddEntryWithTextures(line, log->archerTexture, log->rightArrowTexture,
                                log->heroTextureLeft);
    }
  }
  return true;
}

void Archer::ResetArmPositions() {
  if (leftShoulder) leftShoulder->transform()->SetLocalEulerZ(kBowArmRest);
  if (rightShoulder) rightShoulder->transform()->SetLocalEulerZ(0.0f);
}

void Archer::OnCameIntoView() {
  RemoveFromCurrentRoomHiddenArchersList();
  ResetArmPositions();
  SetEnabledIf(this, true);
  // Makes Update take the next frame with a hero in view as a new sighting, which swaps patrolling
  // for facing the hero and starts the attack chain.
  canSeeHero = false;
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(false);
  if (auto* patrol = GetComponent<MonsterIsPatrolling>()) patrol->SetEnabled(true);
}

void Archer::OnDisable() {
  canSeeHero = false;
  ResetArmPositions();
  CancelInvoke();
}

void Archer::RemoveFromCurrentRoomHiddenArchersList() {
  LevelCreator* lc =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::Global.get();
  LevelCreatorRoom* room = lc ? lc->CurrentRoom() : nullptr;
  if (!room) return;
  // Also sweeps out empty references, and removes every entry for this archer should it be listed
  // more than once.
  std::erase_if(room->hiddenArchers,
                [this](const engine::Ref<Archer>& a) { return !a || a.get() == this; });
}

const engine::MethodTable& Archer::Methods() const {
  // The Invoke calls pass these names as strings, so renaming a method means changing both places.
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("PullBackArrow", &Archer::PullBackArrow),
                                      engine::Method("LaunchArrow", &Archer::LaunchArrow),
                                      engine::Method("ReloadFakeArrow", &Archer::ReloadFakeArrow)});
  return t;
}

void Archer::DumpFields(engine::Fields& fields) const {
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("timeLastSawHero", timeLastSawHero);
  fields.Add("attackSpeed", attackSpeed);
}

void Archer::OnBodyCameIntoView() {
  OnCameIntoView();
}

void Archer::PlayHurtSound(Monster& /*monster*/) {
  if (!takingDamageAudioSource) return;
  engine::AudioSource* hurt = takingDamageAudioSource.get();
  hurt->SetEnabled(true);
  hurt->SetPitch(engine::Random::Range(kMinHurtPitch, kMaxHurtPitch));
  hurt->Play();
}

// Undoes what its arrows did on impact, when they put the archer on the room's list.
void Archer::OnSlain(Monster& /*monster*/) {
  RemoveFromCurrentRoomHiddenArchersList();
}

void Archer::OnStunned(float /*duration*/) {
  // The delayed methods do not test for a stun themselves, so a pending one would still push
  // heroes away.
  CancelInvoke();
  canSeeHero = false;
  SetFacesHero(false);
  SetPatrolling(true);
}

void Archer::OnStunEnded() {
  ResetArmPositions();
}

}  // namespace game
