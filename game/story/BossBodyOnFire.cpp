/*
 * Burns a boss part in two ramps driven by Update. FlameOn starts the rise; once that is done,
 * Update queues FlameOff, which starts the fall, and when the fall has ended Update disables the
 * component. The emission rate also decides whether damage may be dealt, so the visible fire and
 * the ticks go together.
 */
#include "game/story/BossBodyOnFire.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"

namespace game {

const engine::MethodTable& BossBodyOnFire::Methods() const {
  static const engine::MethodTable table{engine::Method("FlameOff", &BossBodyOnFire::FlameOff)};
  return table;
}

void BossBodyOnFire::FlameOn(Hero* newHero) {
  hero = newHero;
  // Drops the FlameOff calls left from an earlier touch, which would otherwise cut the new flame
  // short.
  CancelInvoke();
  ssh = SmoothStepHelper::CreateWithDuration(kIgnitionSeconds);
  flamesOn = true;
  if (ps) {
    ps->emission().rateOverTime = 0.0f;
    ps->emission().enabled = true;
  }
  SetEnabled(true);
}

void BossBodyOnFire::FlameOff() {
  ssh = SmoothStepHelper::CreateWithDuration(kFadeSeconds);
  flamesOn = false;
  SetEnabled(true);
}

void BossBodyOnFire::InvokeFlameOff() {
  Invoke("FlameOff", kFlameOffDelay);
}

float BossBodyOnFire::EmissionRate() const {
  const float p = ssh.GetPercentage();
  // Rounded to a whole rate: halfway through either ramp it is 75. Near the empty end it rounds to
  // 0, and Update then deals no tick.
  return engine::Mathf::Round(flamesOn ? engine::Mathf::SmoothStep(0.0f, kFullRate, p)
                                       : engine::Mathf::SmoothStep(kFullRate, 0.0f, p));
}

void BossBodyOnFire::Update() {
  const float rate = EmissionRate();
  if (ps) ps->emission().rateOverTime = rate;

  Boss* boss = bossBody ? bossBody->boss.get() : nullptr;
  // The fire cooldown is the boss's: all its burning parts and the flame's own hits share it.
  if (rate > 0.0f && boss && boss->CanTakeFireDamage()) {
    if (hero && hero->stats) hero->stats->damageDealt += damage;
    bossBody->DealDamageAndStuff(damage, transform()->position(), false, false);
    boss->timeLastHitByFire = engine::Time::time();
  }

  if (!ssh.IsDone()) return;
  if (flamesOn) {
    // Queued anew each frame until the first one runs; each restarts the fade.
    InvokeFlameOff();
    return;
  }
  // Reached only after a completed fade. Queued calls keep restarting that fade, so after one
  // touch the end comes at about 0.25 + 1.5 + 1.5 + 0.5 = 3.75 seconds.
  SetEnabled(false);
  if (ps) ps->emission().enabled = false;
}

void BossBodyOnFire::DumpFields(engine::Fields& fields) const {
  fields.Add("flamesOn", flamesOn);
  fields.Add("emissionRate", ps ? ps->emission().rateOverTime : 0.0f);
  fields.Add("damage", damage);
}

}  // namespace game
