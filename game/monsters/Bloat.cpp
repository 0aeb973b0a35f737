/*
 * Runs the bloat as a state machine. Update calls Step unless the monster is stunned, and Step
 * leads from patrol through the exclamation and the hops to the stab, which slays the monster when
 * its keyframes run out; OnSlain then makes the blast. sshState times the exclamation, the hops
 * and the reset pause, while sshSuicide times the keyframes. Reset returns the bloat to patrol
 * after a stun, a lost hero or leaving view.
 */
#include "game/monsters/Bloat.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/SoundHelper.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroBuffs.h"
#include "game/core/hero/HeroIsStunned.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/Shield.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterServices.h"

namespace game {

namespace {

constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;
// The neck trembles this much while the bloat ticks (world units), a little raised.
constexpr float kTremble = 0.05f;
constexpr float kTrembleRaise = 0.02f;
// Keyframes that end in a tap of the dagger, and the one that ticks before the burst.
constexpr int kFirstTap = 1;
constexpr int kSecondTap = 3;
constexpr int kTickingKeyframe = 4;
constexpr float kTickingFrom = 0.25f;

const char* StateName(BloatState s) {
  switch (s) {
    case BloatState::Idle:
      return "Idle";
    case BloatState::Patrolling:
      return "Patrolling";
    case BloatState::TurningAround:
      return "TurningAround";
    case BloatState::Exclaiming:
      return "Exclaiming";
    case BloatState::JumpingTowardsHero:
      return "JumpingTowardsHero";
    case BloatState::Suiciding:
      return "Suiciding";
    case BloatState::PauseBeforeResetting:
      return "PauseBeforeResetting";
  }
  return "?";
}

void PlayAtRandomPitch(const Hero* h, engine::AudioSource* source) {
  if (!source) return;
  source->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  PlayForHero(h, source);
}

}  // namespace

void Bloat::Init(Hero* newHero) {
  // Init must run while the dagger is in its rest pose: what is read here is what
  // ResetDaggerTransform restores and where keyframe 0 starts from.
  if (dagger) {
    suicideDaggerOrigLocalPosition = dagger->transform()->localPosition();
    suicideDaggerOrigLocalEulers = dagger->transform()->localEulerAngles();
  }
  InitBloatBody(newHero);
  state = BloatState::Patrolling;
}

void Bloat::Reset() {
  state = BloatState::Patrolling;
  ResetBody();
}

void Bloat::ResetDaggerTransform() {
  if (!dagger) return;
  dagger->transform()->SetLocalPosition(suicideDaggerOrigLocalPosition);
  dagger->transform()->SetLocalEulerAngles(suicideDaggerOrigLocalEulers);
}

void Bloat::Slay() {
  if (monster) monster->Slay(DamageImpactType::Explosion);
}

void Bloat::OnCameIntoView() {
  if (!enabled()) SetEnabled(true);
  canSeeHero = false;
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(false);
  // Patrol is switched on in the patrolling state alone, so a bloat in the middle of a stab isn't
  // sent walking.
  if (monsterIsPatrolling && !monsterIsPatrolling->enabled() && state == BloatState::Patrolling) {
    monsterIsPatrolling->SetEnabled(true);
  }
}

void Bloat::OnLeftView() {
  // A started stab always ends in the blast.
  if (state != BloatState::Suiciding) Reset();
}

void Bloat::Update() {
  // Step uses monster without a check of its own, so this guard has to come first.
  if (!monster || IsStunned()) return;
  Step();
}

void Bloat::Step() {
  bool swing = true;
  switch (state) {
    case BloatState::Patrolling:
      // Exclaim raises canSeeHero, so this branch needs a reset or a lost sighting before it can
      // run again.
      if (IsVisible() && !canSeeHero && CanSeeHero()) {
        Exclaim();
        sshState = SmoothStepHelper::CreateWithDuration(Frozen(kExclaimSeconds));
        state = BloatState::Exclaiming;
      }
      break;
    case BloatState::Exclaiming:
      if (sshState.IsDone()) state = BloatState::JumpingTowardsHero;
      break;
    case BloatState::JumpingTowardsHero: {
      // Called for its side effects: it may switch to a nearer hero and it stamps the sighting
      // time. The result is ignored, so the chase goes on when the hero is out of sight.
      CanSeeHero();
      const Hero* h = hero.get();
      if (h && engine::Vector3::Distance(transform()->position(), h->transform()->position()) <=
                   kStabDistance) {
        StartStab();
        // Runs the stab in the same frame. The state is already Suiciding, so this call can't come
        // back to this branch.
        Step();
        return;
      }
      // The exclamation's timer has already run out on entry, so the first hop comes without a
      // further wait.
      if (sshState.IsDone()) {
        JumpTowardsHero();
        // JumpTowardsHero may have gone over to the reset pause and set sshState for it; setting
        // the timer again would cut that pause short. Otherwise the next hop is due after 0.45 +
        // 0.2 = 0.65 s, or 1.3 s while frozen.
        if (state == BloatState::JumpingTowardsHero) {
          sshState = SmoothStepHelper::CreateWithDuration(Frozen(airDuration + kHopRest));
        }
      }
      break;
    }
    case BloatState::Suiciding:
      // The keyframes turn the right arm during the stab, so the usual swing must not overwrite
      // it.
      swing = false;
      if (sshSuicide.IsDone()) {
        // The count goes from -1 to 0 on the first pass. With five keyframes, 0 to 4 play in turn,
        // and the pass that reaches 5 slays the monster.
        currentKeyframe += 1;
        const auto index = static_cast<std::size_t>(currentKeyframe);
        if (index < animationKeyframes.size()) {
          if (currentKeyframe == kFirstTap || currentKeyframe == kSecondTap) {
            PlayAtRandomPitch(hero.get(), tapSound.get());
          }
          if (rightArm) {
            const engine::Transform& arm = *rightArm->transform();
            // The turn starts from wherever the arm is now, so keyframes join without a jump; the
            // x and y angles are kept and z alone is aimed.
            daggerArmQA = arm.localRotation();
            const engine::Vector3 e = arm.localEulerAngles();
            daggerArmQB = engine::Quaternion::Euler(e.x, e.y, animationKeyframes[index].x);
          }
          sshSuicide = SmoothStepHelper::CreateWithDuration(Frozen(animationKeyframes[index].y));
        } else if (monster->isAlive) {
          // Slaying leads to the burst, so Step leaves at once and poses nothing afterwards.
          monster->Slay(DamageImpactType::Melee);
          return;
        }
      }
      UpdateSuicideAnimation();
      break;
    case BloatState::PauseBeforeResetting:
      if (sshState.IsDone()) Reset();
      break;
    case BloatState::Idle:
    case BloatState::TurningAround:
      break;
  }
  // Off screen the timers and states above still advance; the sway and the swing are what is
  // skipped.
  if (!IsVisible()) return;
  UpdateNeckRotation();
  if (swing) UpdateArmRotations();
}

// Prepares the stab so that the next Step loads keyframe 0: the count stands one before it and the
// timer has no length. Facing is turned off so that the body stops following the hero.
void Bloat::StartStab() {
  state = BloatState::Suiciding;
  if (dagger) {
    dagger->transform()->SetLocalPosition(suicideDaggerLocalPosition);
    dagger->transform()->SetLocalEulerAngles(suicideDaggerLocalEulers);
  }
  currentKeyframe = -1;
  sshSuicide = SmoothStepHelper::CreateWithDuration(0.0f);
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(false);
}

// Makes one hop by giving the body the velocity that takes it to a point nearer the hero in
// airDuration. If the hero is gone or stealthed, it starts the reset pause instead.
void Bloat::JumpTowardsHero() {
  Hero* h = hero.get();
  if (!h || h->isStealthed) {
    state = BloatState::PauseBeforeResetting;
    sshState = SmoothStepHelper::CreateWithDuration(kResetPauseSeconds);
    return;
  }
  StopPatrolling();
  const bool frozen = IsFrozen();
  engine::Vector3 at = transform()->position();
  const engine::Vector3 heroAt = h->transform()->position();
  float step = frozen ? kHopStep * 0.5f : kHopStep;
  // The height is compared before the lift is added. The step is 2 units, or 1 frozen; toward a
  // high hero it is 4, or 2 frozen.
  if (heroAt.y >= at.y + 1.0f) step *= 2.0f;
  at.y += kHopLift;
  transform()->SetPosition(at);
  // MoveTowards stops at the hero, so a long step can't aim past him. The start is the lifted
  // position, the same one the body is given below.
  const engine::Vector3 target = engine::Vector3::MoveTowards(at, heroAt, step);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(at, target, airDuration);
    body->SetPosition({at.x, at.y});
    body->SetVelocity({v.x, v.y});
  }
  if (IsVisible()) PlayAtRandomPitch(h, jumpSound.get());
}

void Bloat::UpdateSuicideAnimation() {
  const float t = sshSuicide.GetPercentage();
  const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, t);
  if (rightArm) {
    rightArm->transform()->SetLocalRotation(engine::Quaternion::Slerp(daggerArmQA, daggerArmQB, p));
  }
  // The dagger is blended during keyframe 0 alone; later keyframes move the arm.
  if (currentKeyframe == 0 && dagger) {
    engine::Transform& d = *dagger->transform();
    d.SetLocalPosition(
        engine::Vector3::Lerp(suicideDaggerOrigLocalPosition, suicideDaggerLocalPosition, p));
    d.SetLocalEulerAngles(
        engine::Vector3::Lerp(suicideDaggerOrigLocalEulers, suicideDaggerLocalEulers, p));
  }
  // Ticking starts a quarter of the way into the keyframe, measured on the raw percentage, not the
  // eased one. The isPlaying test keeps the sound from starting over on each update.
  if (currentKeyframe == kTickingKeyframe && t >= kTickingFrom && fastClickingSound &&
      !fastClickingSound->isPlaying()) {
    PlayAtRandomPitch(hero.get(), fastClickingSound.get());
  }
  // The tremble lasts as long as the ticking is heard. Offsets are added to the recorded rest
  // position, so they can't add up to a drift; the height varies from -0.03 to +0.07.
  if (currentKeyframe >= kTickingKeyframe && fastClickingSound && fastClickingSound->isPlaying() &&
      neck) {
    neck->transform()->SetLocalPosition(
        {origNeckPosition.x + engine::Random::Range(-kTremble, kTremble),
         origNeckPosition.y + engine::Random::Range(-kTremble, kTremble) + kTrembleRaise,
         origNeckPosition.z});
  }
}

void Bloat::StunHero(Hero* heroToStun) {
  if (!heroToStun || !heroToStun->CanTakeDamage()) return;
  // The potion blocks the whole effect, the floating text and the lowered shield included.
  if (heroToStun->buffs && heroToStun->buffs->antiStunPotionEnabled) return;
  if (auto* stun = heroToStun->GetComponent<HeroIsStunned>()) {
    stun->Stun(engine::Random::Range(kMinHeroStunSeconds, kMaxHeroStunSeconds));
  }
  FloatingText::CreateFloatingText(
      heroToStun->transform()->position(), LanguageManager::GetString("Combat_Stunned"),
      FloatingText::OgreBottleColor, FloatingText::StunnedFontSize, heroToStun);
  if (heroToStun->shield) heroToStun->shield->LowerShield(true);
}

const engine::MethodTable& Bloat::Methods() const {
  // Built on the first call and shared by all bloats; the entry makes Slay callable by its name.
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Slay", &Bloat::Slay)});
  return t;
}

void Bloat::DumpFields(engine::Fields& fields) const {
  fields.Add("state", StateName(state));
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("timeLastSawHero", timeLastSawHero);
  fields.Add("stateEndsAt", sshState.endTime);
  fields.Add("currentKeyframe", currentKeyframe);
}

void Bloat::OnBodyCameIntoView() {
  OnCameIntoView();
}

void Bloat::OnBodyLeftView() {
  OnLeftView();
}

// Makes the burst: particles, the push with its damage, shake and rumble, sound and blood.
// Particles, sound and splats each have their own check, so a missing one doesn't hold back the
// push.
void Bloat::OnSlain(Monster& slain) {
  Hero* h = slain.hero.get();
  MyUI* ui = UIOf(h);
  const engine::Vector3 at = slain.transform()->position();
  if (ui && ui->bloatExplosionParticles) {
    ui->bloatExplosionParticles->transform()->SetPosition(at);
    ui->bloatExplosionParticles->Emit(kBurstParticles);
  }
  // The acid reaches monsters, loot, heroes, bombs and debris.
  constexpr int kBurstMask = layers::Mask(
      {layers::kMonsters, layers::kLoot, layers::kHeroes, layers::kBombs, layers::kDebris});
  // The damage passed is twice the monster's base damage, so 10 becomes 20. Ice and fire on the
  // slain bloat are handed on with it.
  PrefabMaster::PushRigidbodiesFromExplosion(
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBurstRadius, kBurstMask),
      slain.gameObject(), kBurstDamageFactor * slain.baseDamage, h, false, slain.iciclesAreActive,
      slain.onFire.get() != nullptr, -1);
  // The shake goes to the heroes of the run with no test of their distance from the burst.
  for (Hero* each : HeroesOfRun(h)) {
    each->ShakeScreen();
    if (each->vibrator) each->vibrator->AddVibration(kBurstRumbleIntensity, kBurstRumbleSeconds);
  }
  if (ui && ui->soundHelper && ui->soundHelper->bloatExplosionSound) {
    engine::AudioSource* blast = ui->soundHelper->bloatExplosionSound.get();
    blast->SetPitch(engine::Random::Range(kMinBurstPitch, kMaxBurstPitch));
    PlayEffectThroughVolume(h, blast);
  }
  if (PrefabMaster* prefabs = PrefabMasterOfHero(h)) {
    prefabs->CreateBloodSplat(at);
    prefabs->CreateBloodSplat(at);
  }
}

void Bloat::OnStunned(float /*duration*/) {
  // Resetting as the stun begins breaks off a stab; the dagger goes back to its rest pose later,
  // when the stun ends.
  Reset();
}

void Bloat::OnStunEnded() {
  ResetDaggerTransform();
}

}  // namespace game
