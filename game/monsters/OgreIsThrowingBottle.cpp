/*
 * Plays one throw for each time it is switched on. OnEnable starts the wind-up, Update turns the
 * arm and moves on to the release when the timer ends, and LetGo fires by delayed call in the
 * middle of that swing. At the end Update asks the ogre for a new bottle, switches holding back on
 * and itself off. With attackSpeed 1 the throw takes 0.8 s and the bottle leaves at about 0.65 s.
 */
#include "game/monsters/OgreIsThrowingBottle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/OgreBottle.h"
#include "game/monsters/OgreIsHoldingBottle.h"

namespace game {

void OgreIsThrowingBottle::Awake() {
  if (!ogre) ogre = GetComponent<Ogre>();
}

void OgreIsThrowingBottle::OnEnable() {
  WindUp();
}

void OgreIsThrowingBottle::OnDisable() {
  // Stops a pending LetGo, so a throw cut short before that moment leaves the bottle in the hand.
  CancelInvoke();
}

void OgreIsThrowingBottle::SwingTo(float seconds, float angle) {
  ssh = SmoothStepHelper::CreateWithDuration((ogre ? ogre->attackSpeed : 1.0f) * seconds);
  engine::Transform* arm = ogre && ogre->rightArm ? ogre->rightArm->transform() : nullptr;
  if (!arm) return;
  // Starting from the arm's present rotation avoids a jump, wherever the holding swing left it.
  startQ = arm->localRotation();
  engine::Vector3 e = startQ.eulerAngles();
  // Only z changes. From 80 to 212 is 132 degrees and from 212 to 102 is 110; both are under 180,
  // so Slerp passes over the head and not the other way round.
  e.z = angle;
  endQ = engine::Quaternion::Euler(e);
}

void OgreIsThrowingBottle::WindUp() {
  state = OgreThrowingState::WindingUp;
  SwingTo(kWindUpSeconds, kWindUpAngle);
}

void OgreIsThrowingBottle::Release() {
  state = OgreThrowingState::Releasing;
  SwingTo(kReleaseSeconds, kReleaseAngle);
  // Half of the 0.3 s swing, when the arm is at about 157 degrees.
  Invoke("LetGo", (ogre ? ogre->attackSpeed : 1.0f) * kLetGoSeconds);
}

void OgreIsThrowingBottle::Update() {
  if (ogre && ogre->rightArm) {
    ogre->rightArm->transform()->SetLocalRotation(engine::Quaternion::Slerp(
        startQ, endQ, engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage())));
  }
  if (!ssh.IsDone()) return;
  if (state == OgreThrowingState::WindingUp) {
    Release();
    return;
  }
  // The hand must be empty by now, because SpawnBottle does nothing while a bottle is there.
  if (ogre) ogre->SpawnBottle();
  if (auto* holding = GetComponent<OgreIsHoldingBottle>()) holding->SetEnabled(true);
  SetEnabled(false);
}

void OgreIsThrowingBottle::LetGo() {
  if (!ogre) return;
  OgreBottle* bottle = ogre->bottle.get();
  // Emptied before the checks, so that even a bottle being destroyed does not block the next one.
  ogre->bottle = nullptr;
  if (!bottle || bottle->gameObject()->IsDestroying()) return;
  Hero* h = ogre->hero.get();
  // The ogre may have changed its target since the bottle was made.
  bottle->hero = h;
  LevelCreator* lc = h && h->levelCreator ? h->levelCreator.get() : LevelCreator::Global.get();
  if (lc) lc->AddToCurrentLevel(bottle->gameObject());
  bottle->transform()->SetLocalScale({kThrownScale, kThrownScale, 1.0f});
  // Set before the collider is switched on, since the bottle ignores contacts until it counts as
  // thrown.
  bottle->hasBeenThrown = true;
  ogre->lastBottleThrown = bottle;
  if (auto* circle = bottle->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
  if (auto* body = bottle->GetComponent<engine::Rigidbody2D>()) {
    // A negative x scale means facing left, which gives a force of (-250, 125).
    const float side = ogre->transform()->localScale().x < 0.0f ? -1.0f : 1.0f;
    body->SetSimulated(true);
    body->AddForce({side * kThrowForceX, kThrowForceY});
    body->SetInertia(kThrownInertia);
  }
  // The throw delay counts from letting go, not from the start of the wind-up.
  ogre->timeLastBottleThrown = engine::Time::time();
  if (ogre->bottleThrowSound) {
    ogre->bottleThrowSound->SetPitch(engine::Random::Range(kMinThrowPitch, kMaxThrowPitch));
    PlayForHero(h, ogre->bottleThrowSound.get());
  }
}

const engine::MethodTable& OgreIsThrowingBottle::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("LetGo", &OgreIsThrowingBottle::LetGo)});
  return t;
}

void OgreIsThrowingBottle::DumpFields(engine::Fields& fields) const {
  fields.Add("state", state == OgreThrowingState::WindingUp ? "WindingUp" : "Releasing");
}

}  // namespace game
