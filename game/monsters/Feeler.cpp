#include "game/monsters/Feeler.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/ElementType.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/Pinwheel.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"
#include "game/items/ShieldCollider.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterAttackFeedback.h"
#include "game/monsters/MonsterIsStunned.h"

namespace game {

namespace {

// The pinwheel sits on a layer no sight query reads; the tongue's cut test reads it too.
constexpr int kPinwheelCutMask = layers::Mask({layers::kDefault, layers::kIgnoreRaycast});

const char* StateName(FeelerState s) {
  switch (s) {
    case FeelerState::Wandering:
      return "Wandering";
    case FeelerState::ExtendingTongue:
      return "ExtendingTongue";
    case FeelerState::TongueIsLatched:
      return "TongueIsLatched";
    case FeelerState::RetractingTongue:
      return "RetractingTongue";
  }
  return "?";
}

void SetOn(engine::Behaviour* b, bool on) {
  if (b && b->enabled() != on) b->SetEnabled(on);
}

engine::Vector3 At(engine::Vector2 p) {
  return {p.x, p.y, 0.0f};
}

engine::Vector2 Flat(engine::Vector3 p) {
  return {p.x, p.y};
}

std::vector<Hero*> HeroesAround(const Hero* h) {
  std::vector<Hero*> heroes;
  MyUI* ui = UIOf(h);
  const GameInfo* info = ui && ui->gameInfo ? ui->gameInfo.get() : GameInfo::global.get();
  if (!info) return heroes;
  for (const engine::Ref<Hero>& each : info->heroes) {
    if (each) heroes.push_back(each.get());
  }
  return heroes;
}

void SetLocalXScale(engine::Transform& t, float x) {
  engine::Vector3 s = t.localScale();
  s.x = x;
  t.SetLocalScale(s);
}

}  // namespace

void Feeler::Init(Hero* newHero) {
  hero = newHero;
  if (!monster) monster = GetComponent<Monster>();
  if (monster) monster->SetUpForKind("Character_Feeler", newHero, &LevelCreator::feelerStats);
  const LevelCreator* lc =
      newHero && newHero->levelCreator ? newHero->levelCreator.get() : LevelCreator::Global.get();
  if (lc && lc->currentLevelContainer) {
    if (auto* room = lc->currentLevelContainer->GetComponent<LevelCreatorRoom>()) {
      room->feelerCount += 1;
    }
  }
}

bool Feeler::IsStunned() const {
  return monster && monster->monsterIsStunned && monster->monsterIsStunned->isStunned;
}

bool Feeler::IsFrozen() const {
  return monster && monster->iciclesAreActive;
}

bool Feeler::FacesRight() const {
  return transform()->localScale().x >= 0.0f;
}

engine::Vector2 Feeler::Mouth() const {
  return Flat(tongue ? tongue->transform()->position() : transform()->position());
}

engine::Vector2 Feeler::BellyOf(const Hero& h) const {
  return Flat(h.bellyButtonPoint ? h.bellyButtonPoint->transform()->position()
                                 : h.transform()->position());
}

float Feeler::GetTongueScalePerUnit() const {
  return monster && monster->isElite ? tongueScalePerUnit * kEliteTongueFactor : tongueScalePerUnit;
}

// ---- The tongue ----------------------------------------------------------------------------

void Feeler::ScaleTongueAsIdle() {
  if (!tongue) return;
  engine::Transform& t = *tongue->transform();
  SetLocalXScale(t, kIdleTongueScale);
  t.SetLocalEulerZ(kIdleTongueZ);
}

void Feeler::MakeTongueLookAtPosition(engine::Vector2 position) {
  if (tongue) AimLocalXAt(*tongue->transform(), At(position));
}

void Feeler::StretchTongueToPosition(engine::Vector2 position) {
  if (!tongue) return;
  const float length = engine::Vector2::Distance(Mouth(), position) * GetTongueScalePerUnit();
  SetLocalXScale(*tongue->transform(),
                 engine::Mathf::Lerp(0.0f, length, sshTongue.GetPercentage()));
  MakeTongueLookAtPosition(position);
  if (!needToEmitTongueSpit) return;
  needToEmitTongueSpit = false;
  MyUI* ui = UIOf(hero.get());
  engine::ParticleSystem* spit = ui ? ui->feelerMouthParticles.get() : nullptr;
  if (!spit) return;
  engine::Transform* holder =
      spit->transform()->parent() ? spit->transform()->parent() : spit->transform();
  holder->SetPosition(tongue->transform()->position());
  holder->SetRotation(tongue->transform()->rotation());
  if (!FacesRight()) {
    const engine::Vector3 e = holder->localEulerAngles();
    holder->SetLocalEulerAngles({e.x, 180.0f, -e.z});
  }
  spit->Emit(kSpitParticles);
}

// ---- Life cycle ----------------------------------------------------------------------------

void Feeler::Start() {
  tongueExtendExclaimDelay += engine::Random::Range(0.0f, maxExtraDuration);
  if (monster && monster->neck)
    neckOrigYLocalPosition = monster->neck->transform()->localPosition().y;
  state = FeelerState::Wandering;
  for (const auto& [shoulder, z, q] :
       {std::tuple{rightShoulder.get(), rightWingInitialZRotation, &rightWingQ},
        std::tuple{leftShoulder.get(), leftWingInitialZRotation, &leftWingQ}}) {
    if (!shoulder) continue;
    shoulder->transform()->SetLocalEulerAngles({0.0f, 0.0f, z});
    *q = shoulder->transform()->localRotation();
  }
  wingState = FeelerWingState::GoingUp;
  sshWings = SmoothStepHelper::CreateWithDuration(wingDuration);
  gravityState = FeelerGravityState::GoingUp;
  sshGravity = SmoothStepHelper::CreateWithDuration(gravityDuration);
}

void Feeler::OnEnable() {
  timeTongueReturned = engine::Time::time();
  if (!hero) {
    hero = Hero::GetHero();
    if (monster) monster->hero = hero;
  }
  ScaleTongueAsIdle();
}

void Feeler::OnCameIntoView() {
  canSeeHero = false;
  SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
}

void Feeler::OnDisable() {
  state = FeelerState::Wandering;
  ScaleTongueAsIdle();
  RemoveThisFeelerFromHeroes();
}

void Feeler::OnDestroy() {
  if (tongueTargetPoint) engine::Object::Destroy(tongueTargetPoint.get());
  RemoveThisFeelerFromHeroes();
}

void Feeler::RemoveThisFeelerFromHeroes() {
  for (Hero* each : HeroesAround(hero.get())) {
    if (each->feelerPullingHero.get() == this) each->feelerPullingHero = nullptr;
    LeaveFeelersOf(*each);
  }
}

void Feeler::LeaveFeelersOf(Hero& h) {
  std::erase_if(h.feelers, [this](const engine::Ref<Feeler>& f) { return f.get() == this; });
}

void Feeler::DetachHero() {
  Hero* h = hero.get();
  if (!h) return;
  h->feelerPullingHero = nullptr;
  LeaveFeelersOf(*h);
  if (auto* body = h->GetComponent<engine::Rigidbody2D>())
    body->SetVelocity(engine::Vector2::zero());
}

bool Feeler::IsFacingX(int x) const {
  const float fx = transform()->position().x;
  const float hx = static_cast<float>(x);
  return (fx <= hx && FacesRight()) || (hx < fx && !FacesRight());
}

// ---- The per-frame step --------------------------------------------------------------------

void Feeler::Update() {
  if (!monster || IsStunned()) return;
  if (tongueSpriteRenderer && tongueSpriteRenderer->isVisible()) Sight();
  switch (state) {
    case FeelerState::Wandering:
      Wander();
      break;
    case FeelerState::ExtendingTongue:
      ExtendTongue();
      break;
    case FeelerState::TongueIsLatched:
      HoldTongue();
      break;
    case FeelerState::RetractingTongue:
      RetractTongue();
      break;
  }
  if (monster->BodyIsVisible()) FlapAndFloat();
}

void Feeler::SetNeckY(float y) {
  if (!monster || !monster->neck) return;
  engine::Transform& neck = *monster->neck->transform();
  engine::Vector3 p = neck.localPosition();
  p.y = y;
  neck.SetLocalPosition(p);
}

void Feeler::Sight() {
  const float now = engine::Time::time();
  bool inner = false;
  if (const engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector3 v = cam->WorldToViewportPoint(transform()->position());
    inner = v.x >= kInnerScreenMin && v.x <= kInnerScreenMax && v.y >= kInnerScreenMin &&
            v.y <= kInnerScreenMax;
  }
  if (thisRigidbody && thisRigidbody->velocity().magnitude() > 0.0f) {
    thisRigidbody->SetVelocity(engine::Vector2::Lerp(thisRigidbody->velocity(),
                                                     engine::Vector2::zero(),
                                                     engine::Time::deltaTime() * kVelocityDamping));
  }
  const engine::Vector3 mouth = At(Mouth());
  const std::vector<Hero*> heroes = HeroesAround(hero.get());
  if (heroes.size() > 1 && (state == FeelerState::Wandering || !hero)) {
    Hero* best = nullptr;
    float bestDistance = 0.0f;
    for (Hero* each : heroes) {
      if (!each->isAlive || !each->IsInViewFromPosition(mouth)) continue;
      const float d = engine::Vector2::Distance(BellyOf(*each), Flat(mouth));
      if (!best || d < bestDistance) {
        best = each;
        bestDistance = d;
      }
    }
    if (best && best != hero.get()) {
      hero = best;
      monster->hero = best;
    }
  }
  Hero* h = hero.get();
  if (inner && h && h->IsInViewFromPosition(mouth)) {
    timeLastSawHero = now;
    if (!canSeeHero) {
      canSeeHero = true;
      monster->Exclaim();
      monster->timeLastExclaimed = now;
      SetNeckY(neckOrigYLocalPosition + neckHeightOffset);
      SetOn(GetComponent<MonsterAlwaysFacesHero>(), true);
    }
  } else if (canSeeHero) {
    canSeeHero = false;
    SetOn(GetComponent<MonsterAlwaysFacesHero>(), false);
  } else if (timeLastSawHero > 0.0f && now >= timeLastSawHero + kLostSightSeconds &&
             movementDirection == engine::Vector2::zero() && state == FeelerState::Wandering) {
    SetNeckY(neckOrigYLocalPosition);
    AssignNewMovementDirection();
  }
}

bool Feeler::HitsOther(int count, const std::array<engine::RaycastHit2D, 40>& hits) const {
  for (int i = 0; i < count; ++i) {
    const engine::Collider2D* c = hits[static_cast<std::size_t>(i)].collider;
    if (c && c->gameObject() != gameObject()) return true;
  }
  return false;
}

void Feeler::Wander() {
  const float now = engine::Time::time();
  if (now < timeTongueReturned + Frozen(cooldownDuration)) return;
  Hero* h = hero.get();
  if (tongueSpriteRenderer && tongueSpriteRenderer->isVisible() && canSeeHero && h && h->isAlive) {
    const engine::Vector2 belly = BellyOf(*h);
    MyUI* ui = UIOf(h);
    const bool bars = ui && ui->cutsceneBlackBars && ui->cutsceneBlackBars->activeInHierarchy();
    if (!IsFacingX(static_cast<int>(belly.x)) || bars) return;
    if (now < monster->timeLastExclaimed + tongueExtendExclaimDelay) return;
    const int n = engine::Physics2D::LinecastNonAlloc(
        Mouth(), belly, std::span<engine::RaycastHit2D>(hits_), kSightMask);
    if (HitsOther(n, hits_)) {
      monster->timeLastExclaimed = now;
      return;
    }
    sshTongue = SmoothStepHelper::CreateWithDuration(Frozen(tongueDuration));
    state = FeelerState::ExtendingTongue;
    PlayForHero(h, tongueExtendSound.get());
    needToEmitTongueSpit = true;
    return;
  }
  if (now < timeLastSawHero + kLostSightSeconds) return;
  if (movementDirection == engine::Vector2::zero()) AssignNewMovementDirection();
  const engine::Vector2 at = Flat(transform()->position());
  const float reach = movementDistanceCheckDistance;
  const engine::Vector2 up{0.0f, movementDirection.y * 0.5f};
  int n = engine::Physics2D::CircleCastNonAlloc(at, movementCheckRadius, up.normalized(),
                                                std::span<engine::RaycastHit2D>(hits_), reach,
                                                kSightMask);
  if (up != engine::Vector2::zero() && HitsOther(n, hits_)) movementDirection.y = 0.0f;
  const engine::Vector2 side{movementDirection.x * 0.5f, 0.0f};
  n = engine::Physics2D::CircleCastNonAlloc(at, movementCheckRadius, side.normalized(),
                                            std::span<engine::RaycastHit2D>(hits_), reach,
                                            kSightMask);
  if (side != engine::Vector2::zero() && HitsOther(n, hits_)) movementDirection.x = 0.0f;
  if (movementDirection == engine::Vector2::zero()) AssignNewMovementDirection();
  const float speed = IsFrozen() ? monster->baseMoveSpeed * 0.5f : monster->baseMoveSpeed;
  const engine::Vector2 next =
      engine::Vector2::MoveTowards(at, at + movementDirection, speed * engine::Time::deltaTime());
  engine::Vector3 p = transform()->position();
  p.x = next.x;
  p.y = next.y;
  transform()->SetPosition(p);
}

bool Feeler::AssignNewMovementDirection() {
  auto* flip = GetComponent<ObjectIsFlipping>();
  if (state != FeelerState::Wandering || canSeeHero || (flip && flip->enabled())) return false;
  const engine::Vector2 at = Flat(transform()->position());
  std::vector<engine::Vector2> open;
  for (const engine::Vector2& c : checks) {
    const engine::Vector2 dir = c.normalized();
    const int cast = engine::Physics2D::CircleCastNonAlloc(
        at, movementCheckRadius, dir, std::span<engine::RaycastHit2D>(hits_).first(20),
        movementDistanceCheckDistance, kWallMask);
    if (HitsOther(cast, hits_)) continue;
    const int ray = engine::Physics2D::RaycastNonAlloc(
        at, dir, std::span<engine::RaycastHit2D>(hits_).first(20), movementDistanceCheckDistance,
        kWallMask);
    if (HitsOther(ray, hits_)) continue;
    open.push_back(c);
  }
  if (thisRigidbody) thisRigidbody->SetVelocity(engine::Vector2::zero());
  if (!open.empty()) {
    movementDirection =
        open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  } else if (movementDirection == engine::Vector2::zero()) {
    movementDirection = {engine::Random::Range(0, 2) == 0 ? 2.0f : -2.0f,
                         engine::Random::Range(0, 2) == 0 ? 2.0f : -2.0f};
  } else {
    return false;
  }
  if (flip) flip->FlipTowardsX(at.x + movementDirection.x);
  return true;
}

void Feeler::ExtendTongue() {
  Hero* h = hero.get();
  if (!h) {
    StartRetracting(false);
    return;
  }
  const engine::Vector2 belly = BellyOf(*h);
  StretchTongueToPosition(belly);
  Shield* shield = h->shield.get();
  if (shield && shield->IsRaised()) {
    if (shield->shieldCollider) shield->shieldCollider->UpdatePosition();
    const bool opposite = FacesRight() != h->FacesRight();
    const engine::Vector3 tipAt =
        shieldTipPoint ? shieldTipPoint->transform()->position() : tongue->transform()->position();
    if (opposite && engine::Physics2D::OverlapPoint(Flat(tipAt), kShieldMask)) {
      const engine::Vector3 tip = tongueTip ? tongueTip->transform()->position() : tipAt;
      if (tongueTargetPoint) {
        tongueTargetPoint->transform()->SetParent(h->transform());
        tongueTargetPoint->transform()->SetPosition(tip);
      }
      tongueIsLatchedToShield = true;
      shield->HitShield(tip);
      ShowBlocked(*h, tip);
      if (CombatLog* log = CombatLogOf(h)) {
        log->AddEntryWithTextures(LocalisedWith("Combat_YourShieldBlockedFeelerTongue",
                                                {{"%SHIELD_COLOR%", ColorTag(Shield::fontColor)},
                                                 {"%FEELER_COLOR%", ColorTag(fontColor)}}),
                                  log->shieldTexture, log->shieldTexture, log->feelerTexture);
      }
    }
  }
  if (!sshTongue.IsDone() && !tongueIsLatchedToShield) return;
  if (h->isAlive && h->CanTakeDamage()) {
    if (std::none_of(h->feelers.begin(), h->feelers.end(),
                     [this](const engine::Ref<Feeler>& f) { return f.get() == this; })) {
      h->feelers.emplace_back(this);
    }
    state = FeelerState::TongueIsLatched;
  } else {
    StartRetracting(false);
  }
  PlayForHero(h, tongueLatchSound.get());
  if (tongueIsLatchedToShield) return;
  const engine::Vector3 bellyAt = At(belly);
  if (MyUI* ui = UIOf(h)) ui->EmitBloodSplashAtPosition(bellyAt);
  if (!h->CanTakeDamage()) return;
  HitHero(*h, {.amount = monster->baseDamage,
               .bloodAt = bellyAt,
               .textAt = FloatingTextPointOf(*h, bellyAt),
               .stringID = "Combat_FeelerTongueLickedYouForXDamage",
               .color = fontColor,
               .icon = &CombatLog::feelerTexture});
}

void Feeler::HoldTongue() {
  Hero* h = hero.get();
  if (!h) {
    StartRetracting(false);
    return;
  }
  const engine::Vector2 mouth = Mouth();
  if (tongueIsLatchedToShield && tongueTargetPoint) {
    StretchTongueToPosition(Flat(tongueTargetPoint->transform()->position()));
  } else {
    StretchTongueToPosition(BellyOf(*h));
    h->feelerPullingHero = this;
  }
  const float targetX = tongueTargetPoint ? tongueTargetPoint->transform()->position().x : mouth.x;
  const bool near = tongueIsLatchedToShield && ((FacesRight() && targetX <= mouth.x + kNearMouth) ||
                                                (!FacesRight() && targetX >= mouth.x - kNearMouth));
  bool cut = false;
  const engine::Vector2 end = tongueIsLatchedToShield && tongueTargetPoint
                                  ? Flat(tongueTargetPoint->transform()->position())
                                  : BellyOf(*h);
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::LinecastAll(mouth, end, kPinwheelCutMask)) {
    if (!hit.collider || !hit.collider->CompareTag(tags::kPinwheel)) continue;
    cut = true;
    const engine::Vector3 at = At(hit.point);
    if (CombatLog* log = CombatLogOf(h)) {
      log->AddEntryWithTextures(
          LocalisedWith("Combat_PinwheelStruckMonsterNameTongue",
                        {{"%COLOR_ON%", ColorTag(Pinwheel::fontColor)},
                         {"%MONSTER_NAME%", CombatLog::FormatStringWithColorTag(
                                                gameObject()->name(), monster->GetEntityType())}}),
          log->pinwheelTexture, log->pinwheelTexture, log->feelerTexture);
    }
    if (auto* pinwheel = hit.collider->gameObject()->GetComponentInParent<Pinwheel>()) {
      pinwheel->PlayHitSound();
      pinwheel->EmitSparks(at);
    }
    if (MyUI* ui = UIOf(h)) {
      ui->EmitBloodSplashAtPosition(at);
      if (ui->prefabMaster) ui->prefabMaster->CreateBloodSplat(at);
    }
    break;
  }
  const bool release = !canSeeHero ||
                       (tongueIsLatchedToShield && !(h->shield && h->shield->IsRaised())) ||
                       (!tongueIsLatchedToShield && h->feelerPullingHero.get() == this);
  if (near || cut || release) StartRetracting(h->feelerPullingHero.get() == this);
}

void Feeler::StartRetracting(bool pulling) {
  state = FeelerState::RetractingTongue;
  Hero* h = hero.get();
  if (tongueIsLatchedToShield && tongueTargetPoint) {
    tongueTargetPoint->transform()->SetParent(transform());
    tongueTargetPosition = Flat(tongueTargetPoint->transform()->position());
  } else if (h) {
    tongueTargetPosition = BellyOf(*h);
  } else {
    tongueTargetPosition = Mouth();
  }
  tongueIsLatchedToShield = false;
  sshTongue = SmoothStepHelper::CreateWithDuration(
      Frozen(pulling ? tongueDuration * pullingHeroDurationMultiplier : tongueDuration));
  PlayForHero(h, tongueRetractSound.get());
}

void Feeler::RetractTongue() {
  Hero* h = hero.get();
  const bool pulling = h && h->feelerPullingHero.get() == this;
  if (tongue) {
    const float full =
        engine::Vector2::Distance(Mouth(), tongueTargetPosition) * GetTongueScalePerUnit();
    SetLocalXScale(*tongue->transform(),
                   engine::Mathf::SmoothStep(full, 0.0f, sshTongue.GetPercentage()));
  }
  if (pulling) {
    // Reeled in: the hero hangs from the tip.
    if (tongueTip) {
      engine::Vector3 p = tongueTip->transform()->position();
      p.z = h->transform()->position().z;
      h->transform()->SetPosition(p);
    }
  } else if (h) {
    LeaveFeelersOf(*h);
  }
  if (!sshTongue.IsDone()) return;
  if (pulling) DetachHero();
  ScaleTongueAsIdle();
  timeTongueReturned = engine::Time::time();
  state = FeelerState::Wandering;
}

void Feeler::FlapAndFloat() {
  const float stroke = Frozen(canSeeHero ? wingDuration * wingDurationFastAdjuster : wingDuration);
  const float p = engine::Mathf::SmoothStep(0.0f, 1.0f, sshWings.GetPercentage());
  const bool down = wingState == FeelerWingState::GoingDown;
  for (const auto& [shoulder, raised] :
       {std::pair{rightShoulder.get(), rightWingQ}, std::pair{leftShoulder.get(), leftWingQ}}) {
    if (!shoulder) continue;
    shoulder->transform()->SetLocalRotation(
        down ? engine::Quaternion::Lerp(raised, engine::Quaternion::identity(), p)
             : engine::Quaternion::Lerp(engine::Quaternion::identity(), raised, p));
  }
  if (sshWings.IsDone()) {
    if (!down) {
      wingState = FeelerWingState::GoingDown;
      sshWings = SmoothStepHelper::CreateWithDuration(stroke);
    } else if (flap) {
      wingState = FeelerWingState::GoingUp;
      sshWings = SmoothStepHelper::CreateWithDuration(stroke);
    }
  }
  if (!thisRigidbody) return;
  const float g = sshGravity.GetPercentage();
  const bool rising = gravityState == FeelerGravityState::GoingUp;
  thisRigidbody->SetGravityScale(rising ? engine::Mathf::SmoothStep(gravityMin, gravityMax, g)
                                        : engine::Mathf::SmoothStep(gravityMax, gravityMin, g));
  if (sshGravity.IsDone()) {
    gravityState = rising ? FeelerGravityState::GoingDown : FeelerGravityState::GoingUp;
    sshGravity = SmoothStepHelper::CreateWithDuration(Frozen(gravityDuration));
  }
}

// ---- Contacts ------------------------------------------------------------------------------

void Feeler::OnCollisionEnter2D(const engine::Collision2D& collision) {
  OnContact(collision);
}

void Feeler::OnCollisionStay2D(const engine::Collision2D& collision) {
  OnContact(collision);
}

void Feeler::OnContact(const engine::Collision2D& collision) {
  const float now = engine::Time::time();
  if (state == FeelerState::RetractingTongue) {
    engine::GameObject* other = collision.gameObject();
    Hero* touched = other ? other->GetComponent<Hero>() : nullptr;
    if (touched && touched == hero.get() && touched->feelerPullingHero.get() == this) DetachHero();
    return;
  }
  if (state != FeelerState::Wandering || now < timeLastCollisionEntered + kContactGap ||
      now < timeTongueReturned + cooldownDuration) {
    return;
  }
  timeLastCollisionEntered = now;
  AssignNewMovementDirection();
}

void Feeler::DumpFields(engine::Fields& fields) const {
  fields.Add("state", StateName(state));
  fields.Add("canSeeHero", canSeeHero);
  fields.Add("timeLastSawHero", timeLastSawHero);
  fields.Add("timeTongueReturned", timeTongueReturned);
  fields.Add("tongueEndsAt", sshTongue.endTime);
  fields.Add("tongueIsLatchedToShield", tongueIsLatchedToShield);
  fields.Add("tongueLength", tongue ? tongue->transform()->localScale().x : 0.0f);
  fields.Add("movementDirection", movementDirection);
  fields.Add("pullingHero", hero && hero->feelerPullingHero.get() == this);
}

void Feeler::OnBodyCameIntoView() {
  OnCameIntoView();
}

void Feeler::OnHurt(Monster& hurt, DamageImpactType /*impactType*/) {
  Update();
  if (!hurt.isAlive || hurt.isSlain() || hurt.health > 0) return;
  if (state != FeelerState::RetractingTongue) return;
  for (Hero* each : HeroesAround(hurt.hero.get())) {
    if (each->feelerPullingHero.get() == this) {
      hurt.health = 1;
      break;
    }
  }
}

void Feeler::OnStunned(float /*duration*/) {
  canSeeHero = false;
  SetFacesHero(false);
  Restart();
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(gravityMax);
}

}  // namespace game
