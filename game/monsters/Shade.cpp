/*
 * Runs the shade as a small state machine: it patrols until it sees the hero on screen, pauses to
 * exclaim, then glides after him until a reset sends it back to patrolling. Leaving the view
 * causes that reset, while coming into view restarts the patrol component only if the state is
 * still Patrolling. Stunned frames skip the whole update, and the neck and arms are posed only
 * while the shade is visible.
 */
#include "game/monsters/Shade.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"

namespace game {

namespace {

const char* StateName(ShadeState s) {
  switch (s) {
    case ShadeState::Idle:
      return "Idle";
    case ShadeState::Patrolling:
      return "Patrolling";
    case ShadeState::TurningAround:
      return "TurningAround";
    case ShadeState::Exclaiming:
      return "Exclaiming";
    case ShadeState::MovingTowardsHero:
      return "MovingTowardsHero";
    case ShadeState::Suiciding:
      return "Suiciding";
  }
  return "?";
}

}  // namespace

void Shade::Init(Hero* newHero) {
  InitBloatBody(newHero);
  state = ShadeState::Patrolling;
}

void Shade::Reset() {
  state = ShadeState::Patrolling;
  ResetBody();
}

void Shade::OnCameIntoView() {
  if (!enabled()) SetEnabled(true);
  canSeeHero = false;
  if (auto* facing = GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(false);
  // A shade already exclaiming or chasing must not get its patrol back, or two movers would
  // compete for the body.
  if (monsterIsPatrolling && !monsterIsPatrolling->enabled() && state == ShadeState::Patrolling) {
    monsterIsPatrolling->SetEnabled(true);
  }
}

// The height is pushed past the hero's, away from the shade: from y 5 with the hero at y 2, it
// aims at y -1. Equal heights get no offset, and without a hero the target is its own position, so
// the glide stands still.
engine::Vector3 Shade::SlideTarget() const {
  const engine::Vector3 at = transform()->position();
  const Hero* h = hero.get();
  if (!h) return at;
  engine::Vector3 target = h->transform()->position();
  if (target.y < at.y) {
    target.y -= kLevelOffset;
  } else if (target.y > at.y) {
    target.y += kLevelOffset;
  }
  return target;
}

void Shade::Update() {
  if (!monster || IsStunned()) return;
  switch (state) {
    case ShadeState::Patrolling:
      // The sight test comes last, so it is skipped off screen or when the hero is already seen.
      if (IsVisible() && !canSeeHero && CanSeeHero()) {
        Exclaim();
        sshState = SmoothStepHelper::CreateWithDuration(Frozen(kExclaimSeconds));
        state = ShadeState::Exclaiming;
      }
      break;
    case ShadeState::Exclaiming:
      if (sshState.IsDone()) state = ShadeState::MovingTowardsHero;
      break;
    case ShadeState::MovingTowardsHero: {
      CanSeeHero();
      const engine::Vector3 at = transform()->position();
      // Each frame covers a deltaTime share of the remaining gap: at 0.02 s and 10 units away it
      // moves 0.2 units, so the glide slows as it closes in.
      const engine::Vector3 next =
          engine::Vector3::Lerp(at, SlideTarget(), engine::Time::deltaTime());
      if (thisRigidbody) thisRigidbody->MovePosition({next.x, next.y});
      if (slideTimer.IsDone()) {
        StopPatrolling();
        startSlidePosition = {at.x, at.y};
        endSlidePosition = {next.x, next.y};
        slideTimer.SetNewDuration(Frozen(kSlideSeconds));
      }
      break;
    }
    case ShadeState::Idle:
    case ShadeState::TurningAround:
    case ShadeState::Suiciding:
      break;
  }
  if (!IsVisible()) return;
  UpdateNeckRotation();
  UpdateArmRotations();
}

void Shade::DumpFields(engine::Fields& fields) const {
  fields.Add("state", StateName(state));
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("timeLastSawHero", timeLastSawHero);
  fields.Add("slideTimerEndsAt", slideTimer.endTime);
}

void Shade::OnBodyCameIntoView() {
  OnCameIntoView();
}

void Shade::OnBodyLeftView() {
  Reset();
}

void Shade::OnStunned(float /*duration*/) {
  engine::LogError("TODO: Add code here!");
}

void Shade::OnStunEnded() {
  engine::Log("TODO: Add code here!");
}

}  // namespace game
