#include "game/monsters/Leaper.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Game.h"
#include "game/core/Hero.h"
#include "game/core/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/CachedSibling.h"
#include "game/monsters/LeaperArm.h"
#include "game/monsters/LeaperBlade.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/story/CutsceneController.h"

namespace game {

namespace {

constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

void SetOn(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

}  // namespace

void Leaper::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  const bool keepTemplateStats = Game::Global && Game::Global->useMonsterLevels;
  if (monster) {
    if (keepTemplateStats) {
      gameObject()->SetName(LanguageManager::GetString("Character_Leaper"));
    } else {
      monster->SetUpForKind("Character_Leaper", newHero, &LevelCreator::leaperStats);
    }
  }
  attackSpeed = Monster::AttackSpeedFor(newHero);
}

void Leaper::Start() {
  if (attackSpeed == 0.0f) attackSpeed = 1.0f;
}

bool Leaper::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

void Leaper::Update() {
  ReactToHero();
}

void Leaper::ReactToHero() {
  if (!monster || IsStunned() || !monster->BodyIsVisible()) return;
  hero = monster->RetargetNearestHero(false);
  Hero* h = hero.get();
  if (!h) return;
  if (!justGotHitByGrenade && monster->health >= monster->maxHealth) {
    if (h->isStealthed || !heroCheckPoint) return;
    const engine::Vector3 c = heroCheckPoint->transform()->position();
    const float r =
        heroCheckPoint->radius() * std::fabs(heroCheckPoint->transform()->lossyScale().x);
    if (!engine::Physics2D::OverlapCircle({c.x, c.y}, r, kHeroMask)) return;
  }
  justGotHitByGrenade = false;
  if (!isAngry) BecomeAngry();
  monster->Exclaim();
  SetOn(CachedSibling(*this, facing_), true);
  if (auto* patrol = CachedSibling(*this, patrol_)) {
    SetOn(patrol, false);
    patrol->CancelInvoke();
  }
  const bool attacked = HeroInput::GetActionUp(MimAction::Attack, h) &&
                        !HeroInput::GetAction(MimAction::ShieldBlock, h);
  const bool raised = HeroInput::GetActionDown(MimAction::ShieldBlock, h);
  const bool jumped =
      HeroInput::GetActionDown(MimAction::Jump, h) && engine::Random::Range(0, 2) == 0;
  if ((attacked || raised || jumped) && h->CanDoStuff()) {
    CancelInvoke();
    Invoke("LeapTowardsHero", engine::Random::Range(0.0f, kMaxReactionLeap) * attackSpeed);
  }
}

void Leaper::BecomeAngry() {
  isAngry = true;
  for (LeaperArm* arm : {leftArm.get(), rightArm.get()}) {
    if (arm) arm->BecomeAngry();
  }
  SetOn(leftBlade.get(), true);
  SetOn(rightBlade.get(), true);
  SetOn(CachedSibling(*this, facing_), true);
  CancelInvoke();
  Invoke("LeapTowardsHero", engine::Random::Range(kMinWakeLeap, kMaxWakeLeap) * attackSpeed);
}

void Leaper::LeapTowardsHero() {
  SetOn(leftBlade.get(), true);
  SetOn(rightBlade.get(), true);
  const float flight = engine::Random::Range(kMinFlight, kMaxFlight) * attackSpeed;
  Hero* h = hero.get();
  const engine::Vector3 from = transform()->position();
  engine::Vector3 target = h ? h->transform()->position() : from;
  if (monster && monster->iciclesAreActive) target = (from + target) * 0.5f;
  CancelInvoke();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(from, target, flight);
    body->SetVelocity({v.x, v.y});
  }
  if (jumpSound) {
    jumpSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
    PlayForHero(h, jumpSound.get());
  }
  if (jumpSparks) jumpSparks->Emit(kJumpSparks);
  Invoke("LeapTowardsHero", (flight + engine::Random::Range(kMinRest, kMaxRest)) * attackSpeed);
}

void Leaper::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  if (isAngry) PlayCatchingBreathSound();
}

void Leaper::PlayCatchingBreathSound() {
  if (!catchingBreathSound) return;
  catchingBreathSound->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  catchingBreathSound->SetEnabled(true);
  PlayForHero(hero.get(), catchingBreathSound.get());
}

void Leaper::OnLeftView() {
  if (cutsceneController || !monster || monster->isForFinale) return;
  monster->health = monster->maxHealth;
  monster->UpdateSpriteForBlood();
  SetOn(GetComponent<MonsterIsPatrolling>(), true);
  SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
  CancelInvoke();
  isAngry = false;
  for (LeaperArm* arm : {leftArm.get(), rightArm.get()}) {
    if (arm) arm->InitIdle();
  }
}

const engine::MethodTable& Leaper::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("LeapTowardsHero", &Leaper::LeapTowardsHero),
                                      engine::Method("BecomeAngry", &Leaper::BecomeAngry)});
  return t;
}

void Leaper::DumpFields(engine::Fields& fields) const {
  fields.Add("isAngry", isAngry);
  fields.Add("leapPending", IsInvoking("LeapTowardsHero"));
}

void Leaper::OnBodyLeftView() {
  OnLeftView();
}

void Leaper::OnStunned(float /*duration*/) {
  CancelInvoke();
  SetFacesHero(false);
  SetPatrolling(true);
  Restart();
}

}  // namespace game
