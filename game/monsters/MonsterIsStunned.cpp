/*
 * Runs a stun from start to end. Stun sets the flag, draws a length, tells the MonsterKind, starts
 * text, particles and sound, and enables the component. LateUpdate then holds the neck down until
 * endTime, clears the flag, tells the kind and disables the component. The patrol and the walking
 * tilt do not get a call; they poll isStunned.
 */
#include "game/monsters/MonsterIsStunned.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterKind.h"
#include "game/monsters/MonsterType.h"

namespace game {

namespace {

constexpr float kMinStunPitch = 0.9f;
constexpr float kMaxStunPitch = 1.1f;

}  // namespace

void MonsterIsStunned::Stun() {
  if (isStunned) return;
  isStunned = true;
  const float duration = engine::Random::Range(kMinStunSeconds, kMaxStunSeconds);
  // Without a Monster the stun still runs and ends, but the kind hooks are skipped and the hero is
  // null.
  Monster* m = monster ? monster.get() : GetComponent<Monster>();
  Hero* h = m ? m->hero.get() : nullptr;
  // The flag is already set here, so code the hook sets off sees the monster as stunned.
  if (MonsterKind* kind = m ? GetComponent<MonsterKind>() : nullptr) kind->OnStunned(duration);

  FloatingText::CreateFloatingText(transform()->position(),
                                   LanguageManager::GetString("Combat_Stunned"),
                                   FloatingText::OgreBottleColor, FloatingText::StunnedFontSize, h);
  if (stunParticles) {
    stunParticles->emission().enabled = true;
    stunParticles->Play();
  }
  // With game time 100 and a drawn length of 3.5, the stun ends at 103.5.
  endTime = engine::Time::time() + duration;
  if (stunnedSound) {
    stunnedSound->SetPitch(engine::Random::Range(kMinStunPitch, kMaxStunPitch));
    MyUI* ui = UIOf(h);
    // Without a volume manager the source is played directly, so the stun is still heard.
    if (ui && ui->vm) {
      ui->vm->PlaySoundEffect(stunnedSound.get());
    } else {
      stunnedSound->Play();
    }
  }
  SetEnabled(true);
}

// Running after the Update calls lets the hang angle win over a neck angle written there, such as
// the recovery in MonsterIsFlinching2.
void MonsterIsStunned::LateUpdate() {
  Monster* m = monster ? monster.get() : GetComponent<Monster>();
  engine::GameObject* neck = m && m->neck ? m->neck.get() : nullptr;
  if (engine::Time::time() >= endTime) {
    isStunned = false;
    // Only emission stops, so particles already out live their time; Stun has to turn it on again
    // for the next stun.
    if (stunParticles) stunParticles->emission().enabled = false;
    if (neck) {
      // A missing neck is logged once per stun, on its last frame, and not at all for Zaerie.
      neck->transform()->SetLocalRotation(engine::Quaternion::identity());
    } else if (!m || m->monsterType != MonsterType::Zaerie) {
      engine::LogError("Monster " + gameObject()->name() + " does not have its neck assigned!");
    }
    // The flag is cleared before this call, so the hook can start things that refuse to run during
    // a stun.
    if (MonsterKind* kind = m ? GetComponent<MonsterKind>() : nullptr) kind->OnStunEnded();
    SetEnabled(false);
    return;
  }
  if (neck) {
    const engine::Vector3 angles = neck->transform()->localEulerAngles();
    // Only z is replaced. An angle of -22 is the same as 338 when read in the range 0 to 360.
    neck->transform()->SetLocalEulerAngles({angles.x, angles.y, kNeckHangAngle});
  }
}

void MonsterIsStunned::DumpFields(engine::Fields& fields) const {
  fields.Add("isStunned", isStunned);
  fields.Add("endTime", endTime);
}

}  // namespace game
