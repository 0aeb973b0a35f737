/*
 * Decides what an ogre does: patrol, notice a hero, throw, give up. Update picks the nearest hero
 * and uses canSeeHero to tell a first sighting from a lasting one. The arm movement belongs to
 * OgreIsHoldingBottle and OgreIsThrowingBottle, which BeginThrowing swaps. Update switches itself
 * off while the body is off screen and during the pause after a sighting, so ResumePatrol or
 * EnableOgre has to switch it on again. A throw waits for both the end of the last bottle and the
 * throw delay.
 */
#include "game/monsters/Ogre.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/PoolManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/OgreBottle.h"
#include "game/monsters/OgreIsHoldingBottle.h"
#include "game/monsters/OgreIsThrowingBottle.h"

namespace game {

namespace {

template <class T>
void SwitchOn(engine::GameObject& go, bool on) {
  // Setting the flag only on a change keeps a repeated call from running OnEnable again, which
  // would restart a wind-up.
  if (auto* c = go.GetComponent<T>(); c && c->enabled() != on) c->SetEnabled(on);
}

}  // namespace

void Ogre::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  if (monster) monster->SetUpForKind("Character_Ogre", newHero, &LevelCreator::ogreStats);
  leftArmDefaultLocalYScale = kLeftArmYScale;
  if (leftArm) {
    engine::Vector3 s = leftArm->transform()->localScale();
    s.y = kLeftArmYScale;
    leftArm->transform()->SetLocalScale(s);
  }
  // Dated back so that the first throw need not wait: with attackSpeed 1 the test is time >= -3 +
  // 3 = 0. With 1.5 it passes from 1.5 s on.
  timeLastBottleThrown = -throwDelay;
  attackSpeed = Monster::AttackSpeedFor(newHero);
  SpawnBottle();
}

void Ogre::SpawnBottle() {
  if (bottle) return;
  MyUI* ui = UIOf(hero.get());
  PoolManager* pool = ui && ui->poolManager ? ui->poolManager.get() : PoolManager::Global.get();
  OgreBottle* made = pool ? pool->GetOgreBottle() : nullptr;
  if (!made) return;
  bottle = made;
  made->Init(hero.get());
  made->ogre = this;
  // Copied when the bottle is made, so a later change of baseDamage does not reach a bottle
  // already in the hand.
  made->damage = monster ? monster->baseDamage : 0;
  engine::Transform* t = made->transform();
  if (rightArm) t->SetParent(rightArm->transform(), false);
  // World rotation, set after parenting so that the angle of the arm does not tilt the bottle.
  t->SetRotation(engine::Quaternion::identity());
  if (bottleSpawnPoint) t->SetPosition(bottleSpawnPoint->transform()->position());
}

bool Ogre::BodyOnScreen() const {
  return spriteRenderer && spriteRenderer->isVisible();
}

bool Ogre::BottleInFlight() const {
  // A bottle counts as in flight from LetGo until its object is being destroyed.
  return lastBottleThrown && !lastBottleThrown->gameObject()->IsDestroying();
}

bool Ogre::ThrowDelayPassed() const {
  return engine::Time::time() >= timeLastBottleThrown + throwDelay * attackSpeed;
}

void Ogre::Update() {
  if (!monster || (monster->monsterIsStunned && monster->monsterIsStunned->isStunned)) return;
  if (!BodyOnScreen()) {
    SetEnabled(false);
    return;
  }
  hero = monster->RetargetNearestHero(true);
  Hero* h = hero.get();
  const bool seen = h && h->IsInViewFromPosition(transform()->position());
  auto* patrol = CachedSibling(*this, patrol_);
  engine::GameObject& go = *gameObject();

  if (seen) {
    timeLastSawHero = engine::Time::time();
    if (patrol && patrol->enabled()) patrol->SetEnabled(false);
    if (!canSeeHero) {
      // Without a visible bottle the sighting is not recorded, so canSeeHero stays false and the
      // next frame tries again.
      if (!bottle || !bottle->mainSpriteRenderer || !bottle->mainSpriteRenderer->isVisible()) {
        return;
      }
      canSeeHero = true;
      CancelInvoke();
      monster->Exclaim();
      if (patrol) patrol->StopForAttack();
      SwitchOn<MonsterAlwaysFacesHero>(go, true);
      if (!BottleInFlight() && ThrowDelayPassed()) {
        CancelInvoke();
        // With attackSpeed 1 the throw starts 0.5 to 0.7 s after the sighting, while Update
        // returns at 0.6 s. Update may therefore start the throw first; the pending call then
        // finds both components already switched and changes nothing.
        Invoke("BeginThrowing",
               engine::Random::Range(kMinFirstThrow, kMaxFirstThrow) * attackSpeed);
        Invoke("EnableOgre", kPauseAfterSighting * attackSpeed);
        SetEnabled(false);
      }
      return;
    }
  } else if (canSeeHero) {
    // Losing sight stops the facing at once, but patrol stays off until the give-up time has
    // passed.
    canSeeHero = false;
    SwitchOn<MonsterAlwaysFacesHero>(go, false);
    return;
  } else {
    // A hero last seen at 10 s lets patrol resume from 12 s on. The test against zero leaves out
    // an ogre that has not seen a hero yet.
    if (patrol && !patrol->enabled() && timeLastSawHero > 0.0f &&
        engine::Time::time() >= timeLastSawHero + kGiveUpSeconds && !patrol->isTurning) {
      CancelInvoke();
      patrol->SetEnabled(true);
    }
    return;
  }
  auto* holding = CachedSibling(*this, holding_);
  // Holding is off for the length of a throw, so its enabled flag keeps a second throw from
  // starting during the first.
  if (holding && holding->enabled() && !BottleInFlight() && ThrowDelayPassed()) BeginThrowing();
}

void Ogre::BeginThrowing() {
  SwitchOn<OgreIsHoldingBottle>(*gameObject(), false);
  SwitchOn<OgreIsThrowingBottle>(*gameObject(), true);
}

void Ogre::EnableOgre() {
  // Off screen the ogre stays off; OnBodyCameIntoView brings it back through ResumePatrol.
  if (BodyOnScreen()) SetEnabled(true);
}

void Ogre::ResumePatrol() {
  if (!enabled()) SetEnabled(true);
  // Forgetting the hero makes the next look a first sighting again, with its exclamation and
  // pause.
  canSeeHero = false;
  engine::GameObject& go = *gameObject();
  SwitchOn<MonsterAlwaysFacesHero>(go, false);
  SwitchOn<MonsterIsPatrolling>(go, true);
  SwitchOn<OgreIsHoldingBottle>(go, true);
}

const engine::MethodTable& Ogre::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("BeginThrowing", &Ogre::BeginThrowing),
                                      engine::Method("EnableOgre", &Ogre::EnableOgre)});
  return t;
}

void Ogre::DumpFields(engine::Fields& fields) const {
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("timeLastBottleThrown", timeLastBottleThrown);
  fields.Add("holdsBottle", static_cast<bool>(bottle));
  fields.Add("bottleInFlight", BottleInFlight());
}

void Ogre::OnBodyCameIntoView() {
  ResumePatrol();
}

void Ogre::OnStunned(float /*duration*/) {
  // Drops a pending BeginThrowing or EnableOgre, which would otherwise fire during the stun.
  CancelInvoke();
  // Switching the object off hides its sprite until the next drawn frame: whether it was on
  // screen is read before.
  const bool onScreen = spriteRenderer && spriteRenderer->isVisible();
  Restart();
  canSeeHero = false;
  if (onScreen) ResumePatrol();
}

void Ogre::OnStunEnded() {
  ResumePatrol();
}

}  // namespace game
