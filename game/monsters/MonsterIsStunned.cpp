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
#include "game/core/Hero.h"
#include "game/core/LanguageManager.h"
#include "game/core/VolumeManager.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Archer.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/FlailKnight.h"
#include "game/monsters/FlailKnightBallSpinner.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterType.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/Zaerie.h"

namespace game {

namespace {

constexpr float kMinStunPitch = 0.9f;
constexpr float kMaxStunPitch = 1.1f;

void SetFacing(engine::GameObject& go, bool on) {
  if (auto* facing = go.GetComponent<MonsterAlwaysFacesHero>()) facing->SetEnabled(on);
}

void SetPatrol(engine::GameObject& go, bool on) {
  if (auto* patrol = go.GetComponent<MonsterIsPatrolling>()) patrol->SetEnabled(on);
}

// Off and on again, so that every component runs its disable and enable steps.
void Restart(engine::GameObject& go) {
  go.SetActive(false);
  go.SetActive(true);
}

}  // namespace

void MonsterIsStunned::ResetKind(float duration) {
  Monster* m = monster ? monster.get() : GetComponent<Monster>();
  if (!m) return;
  engine::GameObject& go = *gameObject();
  switch (m->monsterType) {
    case MonsterType::Archer:
      if (auto* archer = go.GetComponent<Archer>()) {
        archer->CancelInvoke();
        archer->canSeeHero = false;
      }
      SetFacing(go, false);
      SetPatrol(go, true);
      break;
    case MonsterType::Conductor:
      if (auto* conductor = go.GetComponent<Conductor>()) {
        conductor->CancelInvoke();
        conductor->canSeeHero = false;
        SetFacing(go, false);
        SetPatrol(go, true);
        conductor->StandDown();
        conductor->ResumePatrol();
      }
      break;
    case MonsterType::FireMage:
      if (auto* mage = go.GetComponent<FireMage>()) {
        mage->CancelInvoke();
        mage->canSeeHero = false;
      }
      SetFacing(go, false);
      SetPatrol(go, true);
      Restart(go);
      break;
    case MonsterType::Ogre:
      if (auto* ogre = go.GetComponent<Ogre>()) {
        ogre->CancelInvoke();
        // Switching the object off hides its sprite until the next drawn frame: whether it
        // was on screen is read before.
        const bool onScreen = ogre->spriteRenderer && ogre->spriteRenderer->isVisible();
        Restart(go);
        ogre->canSeeHero = false;
        if (onScreen) ogre->ResumePatrol();
      }
      break;
    case MonsterType::Zaerie:
      if (auto* zaerie = go.GetComponent<Zaerie>()) zaerie->canSeeHero = false;
      SetFacing(go, false);
      Restart(go);
      break;
    case MonsterType::Leaper:
      if (auto* leaper = go.GetComponent<Leaper>()) leaper->CancelInvoke();
      SetFacing(go, false);
      SetPatrol(go, true);
      Restart(go);
      break;
    case MonsterType::FlailKnight:
      if (auto* knight = go.GetComponent<FlailKnight>()) {
        knight->CancelInvoke();
        knight->canSeeHero = false;
        if (knight->spinner) knight->spinner->ssh.ExtendDuration(duration);
      }
      SetFacing(go, false);
      SetPatrol(go, true);
      break;
    case MonsterType::Feeler:
      if (auto* feeler = go.GetComponent<Feeler>()) {
        feeler->canSeeHero = false;
        SetFacing(go, false);
        Restart(go);
        if (auto* body = go.GetComponent<engine::Rigidbody2D>())
          body->SetGravityScale(feeler->gravityMax);
      }
      break;
    case MonsterType::Bloat:
      if (auto* bloat = go.GetComponent<Bloat>()) bloat->Reset();
      break;
    case MonsterType::Shade:
      engine::LogError("TODO: Add code here!");
      break;
    default:
      break;
  }
}

void MonsterIsStunned::RestoreKind() {
  Monster* m = monster ? monster.get() : GetComponent<Monster>();
  if (!m) return;
  engine::GameObject& go = *gameObject();
  switch (m->monsterType) {
    case MonsterType::Archer:
      if (auto* archer = go.GetComponent<Archer>()) archer->ResetArmPositions();
      break;
    case MonsterType::FireMage:
      if (auto* mage = go.GetComponent<FireMage>()) mage->SetArmsAsLowered();
      break;
    case MonsterType::Ogre:
      if (auto* ogre = go.GetComponent<Ogre>()) ogre->ResumePatrol();
      break;
    case MonsterType::Zaerie:
      SetFacing(go, true);
      break;
    case MonsterType::Bloat:
      if (auto* bloat = go.GetComponent<Bloat>()) bloat->ResetDaggerTransform();
      break;
    case MonsterType::Shade:
      engine::Log("TODO: Add code here!");
      break;
    default:
      break;
  }
}

void MonsterIsStunned::Stun() {
  if (isStunned) return;
  isStunned = true;
  const float duration = engine::Random::Range(kMinStunSeconds, kMaxStunSeconds);
  Monster* m = monster ? monster.get() : GetComponent<Monster>();
  Hero* h = m ? m->hero.get() : nullptr;
  ResetKind(duration);

  FloatingText::CreateFloatingText(transform()->position(),
                                   LanguageManager::GetString("Combat_Stunned"),
                                   FloatingText::OgreBottleColor, FloatingText::StunnedFontSize, h);
  if (stunParticles) {
    stunParticles->emission().enabled = true;
    stunParticles->Play();
  }
  endTime = engine::Time::time() + duration;
  if (stunnedSound) {
    stunnedSound->SetPitch(engine::Random::Range(kMinStunPitch, kMaxStunPitch));
    MyUI* ui = h && h->ui ? h->ui.get() : MyUI::GetUI();
    if (ui && ui->vm) {
      ui->vm->PlaySoundEffect(stunnedSound.get());
    } else {
      stunnedSound->Play();
    }
  }
  SetEnabled(true);
}

void MonsterIsStunned::LateUpdate() {
  Monster* m = monster ? monster.get() : GetComponent<Monster>();
  engine::GameObject* neck = m && m->neck ? m->neck.get() : nullptr;
  if (engine::Time::time() >= endTime) {
    isStunned = false;
    if (stunParticles) stunParticles->emission().enabled = false;
    if (neck) {
      neck->transform()->SetLocalRotation(engine::Quaternion::identity());
    } else if (!m || m->monsterType != MonsterType::Zaerie) {
      engine::LogError("Monster " + gameObject()->name() + " does not have its neck assigned!");
    }
    RestoreKind();
    SetEnabled(false);
    return;
  }
  if (neck) {
    const engine::Vector3 angles = neck->transform()->localEulerAngles();
    neck->transform()->SetLocalEulerAngles({angles.x, angles.y, kNeckHangAngle});
  }
}

void MonsterIsStunned::DumpFields(engine::Fields& fields) const {
  fields.Add("isStunned", isStunned);
  fields.Add("endTime", endTime);
}

}  // namespace game
