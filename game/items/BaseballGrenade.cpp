/*
 * Throws grenades from the hand and plays out their blasts. The held grenade stays with the hero:
 * Update marks the closest monster with an arrow, and Throw launches a copy whose own Update is
 * off, while handsAreEmpty marks the wait until Attack is released and Init fills the hand again.
 * The copy lives by its fuse timer and its collisions until Explode deals the damage, leaves a
 * BaseballGrenadeExplosion behind and destroys it. That explosion fades out and, after a delay,
 * sets off grenades nearby, so blasts can run on in a chain.
 */
#include "game/items/BaseballGrenade.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/Vibrator.h"
#include "game/monsters/Monster.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

// A blast reaches monsters, loot, heroes, bombs and loose debris.
constexpr int kBlastLayerMask = layers::Mask(
    {layers::kMonsters, layers::kLoot, layers::kHeroes, layers::kBombs, layers::kDebris});
constexpr int kSightLayerMask = layers::Mask({layers::kDefault});
constexpr float kTargetScatter = 1.0f;
// A throw at a target behind a wall flies longer when aimed up and shorter when aimed down.
constexpr float kBlockedLongerMin = 1.5f;
constexpr float kBlockedLongerMax = 1.75f;
constexpr float kBlockedShorterMin = 0.5f;
constexpr float kBlockedShorterMax = 0.75f;
constexpr float kBounceSoundGap = 0.333f;
constexpr float kBlastRumble = 0.2f;
constexpr float kBlastRumbleSeconds = 0.1f;
constexpr int kIcicleShards = 20;
constexpr float kSpinMax = 720.0f;
constexpr float kBangPitchMin = 0.7f;
constexpr float kBangPitchMax = 1.0f;

// Each Vibrator decides for itself, so a hero without a pad or with rumble off feels nothing.
void RumbleEveryHero() {
  if (!GameInfo::global) return;
  for (const engine::Ref<Hero>& h : GameInfo::global->heroes) {
    if (h && h->vibrator) h->vibrator->AddVibration(kBlastRumble, kBlastRumbleSeconds);
  }
}

void AddToCurrentRoom(engine::GameObject* go) {
  if (LevelCreator* rooms = LevelCreator::Global.get()) rooms->AddToCurrentLevel(go);
}

}  // namespace

engine::Vector3 BaseballGrenade::GetDesiredVelocity(engine::Vector3 origin, engine::Vector3 target,
                                                    float seconds) {
  // Also keeps the divisions below from dividing by zero.
  if (seconds <= 0.0f) return engine::Vector3::zero();
  const float gravity = engine::Physics2D::gravity().magnitude();
  const float dx = target.x - origin.x;
  const float x = std::abs(dx) <= 0.00001f ? 0.0f : dx / seconds;
  return {x, (target.y - origin.y) / seconds + gravity * seconds, 0.0f};
}

const engine::MethodTable& BaseballGrenade::Methods() const {
  static const engine::MethodTable table{engine::Method("Explode", &BaseballGrenade::Explode)};
  return table;
}

void BaseballGrenade::Awake() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  transform()->SetLocalScale({kScale, kScale, 1.0f});
  gameObject()->SetName(LanguageManager::GetString("Weapon_Grenades_10"));
}

// Also called after a throw once Attack is released, so every step here must be fine to repeat.
void BaseballGrenade::Init(Hero* newHero) {
  hero = newHero;
  if (hero) {
    MyUI* ui = UIOf(hero.get());
    // Player 1 gets arrow 0. A number of 0 wraps to a huge index, which the size check rejects.
    const auto index = static_cast<size_t>(hero->player.number - 1);
    if (ui && index < ui->redArrows.size()) redArrow = ui->redArrows[index];
  }
  transform()->SetLocalPosition(localPosition);
  HoldingPose();
  transform()->SetLocalScale({kScale, kScale, 1.0f});
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void BaseballGrenade::HoldingPose() {
  if (!hero) return;
  TurnTo(hero->rightArm.get(), kRightArmHoldAngle);
  if (engine::GameObject* leftArm = hero->leftArm.get()) {
    TurnTo(leftArm, kLeftArmHoldAngle);
    engine::Vector3 scale = leftArm->transform()->localScale();
    scale.y = 1.0f;
    leftArm->transform()->SetLocalScale(scale);
  }
}

// The arrow belongs to the UI, not to this object, so it would stay on screen when the weapon is
// put away.
void BaseballGrenade::OnDisable() {
  if (redArrow && redArrow->gameObject()->activeSelf()) redArrow->gameObject()->SetActive(false);
}

void BaseballGrenade::Update() {
  if (!hero || engine::Time::timeScale() <= 0.0f) return;
  transform()->SetLocalPosition(localPosition);
  Hero& h = *hero;
  engine::GameObject* arrow = redArrow ? redArrow->gameObject() : nullptr;
  if (!h.isAlive) {
    if (arrow && arrow->activeSelf()) arrow->SetActive(false);
    return;
  }
  Monster* target = GetClosestMonster(transform()->position(), false);
  if (target && arrow) {
    const engine::Vector3 at = target->redArrowPosition
                                   ? target->redArrowPosition->transform()->position()
                                   : target->transform()->position();
    arrow->transform()->SetPosition({at.x, at.y + 0.2f, at.z});
    if (!arrow->activeSelf()) arrow->SetActive(true);
  } else if (!target) {
    if (arrow && arrow->activeSelf()) arrow->SetActive(false);
    lastClosestMonster = nullptr;
  }
  if (AttackMayStart(&h)) {
    Throw();
  } else if (handsAreEmpty && !HeroInput::GetAction(MimAction::Attack, &h)) {
    // Init shows the sprite that Throw hid and puts the arms back into the holding pose.
    handsAreEmpty = false;
    Init(&h);
  }
}

// Launches a copy and returns it; the held grenade is only hidden, ready for the next throw.
// Callers must have checked hero, as Update does, because it is used here without a test.
engine::GameObject* BaseballGrenade::Throw() {
  Hero& h = *hero;
  handsAreEmpty = true;
  TurnTo(h.rightArm.get(), kRightArmThrowAngle);
  TurnTo(h.leftArm.get(), kLeftArmThrowAngle);
  if (h.stats) ++h.stats->attacksPerformed;

  const engine::Vector3 from = transform()->position();
  // Without a prefab the held grenade itself is copied.
  engine::GameObject* source = baseballGrenadePrefab ? baseballGrenadePrefab.get() : gameObject();
  engine::GameObject* thrown = engine::Instantiate(source, from, transform()->rotation());
  // Thrown from the hand, the copy belongs to the room, at the hand's size.
  thrown->transform()->SetLocalScale(transform()->lossyScale());
  AddToCurrentRoom(thrown);
  auto* copy = thrown->GetComponent<BaseballGrenade>();
  if (copy->spriteRenderer) copy->spriteRenderer->SetEnabled(true);
  // The copy only flies, bounces and explodes; it is not held by anyone.
  copy->SetEnabled(false);
  // The copy needs its own hero and damage, because Explode reads them long after the throw.
  copy->hero = hero;
  copy->baseDamage = baseDamage;
  copy->PullPin();
  auto* body = thrown->GetComponent<engine::Rigidbody2D>();
  if (body) {
    // The body has to be dynamic before it is launched, or gravity wouldn't bend the throw.
    body->SetIsKinematic(false);
    body->SetGravityScale(kThrownGravityScale);
  }
  for (engine::Collider2D* c : thrown->GetComponents<engine::Collider2D>()) c->SetEnabled(true);

  const Monster* target = GetClosestMonster(from, false);
  // The monster comes first, then the hero's empty-target point, then the hand itself, which gives
  // a lob close to the hero.
  engine::Vector3 aim = target ? target->transform()->position()
                        : h.baseballGrenadeEmptyTarget
                            ? h.baseballGrenadeEmptyTarget->transform()->position()
                            : from;
  aim.x += engine::Random::Range(-kTargetScatter, kTargetScatter);
  aim.y += engine::Random::Range(-kTargetScatter, kTargetScatter);
  float t = engine::Random::Range(kFlightTimeMin, kFlightTimeMax);
  // The line is tested to the scattered aim, not to the monster itself. For a target 6 across and
  // 2 up, stretching 1 second to 1.5 changes the launch from (6, 11.81) to about (4, 16.05):
  // slower across and steeper.
  if (engine::Physics2D::Linecast({from.x, from.y}, {aim.x, aim.y}, kSightLayerMask).collider) {
    t *= aim.y >= from.y ? engine::Random::Range(kBlockedLongerMin, kBlockedLongerMax)
                         : engine::Random::Range(kBlockedShorterMin, kBlockedShorterMax);
  }
  if (body) {
    const engine::Vector3 v = GetDesiredVelocity(thrown->transform()->position(), aim, t);
    body->SetVelocity({v.x, v.y});
  }
  if (copy->rotator) copy->rotator->BeginRotating();
  if (throwSound && VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(throwSound.get());
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  return thrown;
}

void BaseballGrenade::PullPin() {
  Invoke("Explode", engine::Random::Range(kFuseMin, kFuseMax));
}

void BaseballGrenade::OnCollisionEnter2D(const engine::Collision2D&) {
  if (rotator && rotator->enabled()) rotator->SetEnabled(false);
  const float now = engine::Time::time();
  // Zero means no bounce yet. The time is renewed at silent bounces too: hits at 1.0, 1.2, 1.4 and
  // 1.8 seconds sound only at 1.0 and 1.8.
  if (lastTimeCollided == 0.0f || now - lastTimeCollided >= kBounceSoundGap) {
    if (bounceSound && VolumeManager::Global) {
      VolumeManager::Global->PlaySoundEffect(bounceSound.get());
    }
  }
  lastTimeCollided = now;
}

void BaseballGrenade::Explode() {
  // The fuse and a neighbouring blast can both call this; the flag lets only the first through.
  if (hasExploded) return;
  hasExploded = true;
  CancelInvoke("Explode");
  const engine::Vector3 at = transform()->position();
  Hero* h = hero.get();
  if (explosionPrefab) {
    engine::GameObject* blast =
        engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());
    if (auto* explosion = blast->GetComponent<BaseballGrenadeExplosion>()) explosion->Init(h);
    AddToCurrentRoom(blast);
  }
  RumbleEveryHero();
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  if (prefabs) prefabs->CreateScorchMark(at);

  std::vector<engine::Collider2D*> inBlast =
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, kBlastLayerMask);
  int a = baseDamage;
  if (h) {
    const Passives& p = h->passives;
    a += h->baseDamage + p.gear_grenadeDamage + p.gear_baseDamage + p.gear_explosionDamage;
  }
  int b = h ? h->GetAdjustedDamage(a) : a;
  if (Shown(doubleDamageEffect)) b *= 2;
  const bool isCrit = b == 2 * a;
  const bool cold = Shown(coldEffect);
  if (cold) {
    MyUI* ui = UIOf(h);
    if (engine::ParticleSystem* shards = ui ? ui->icicleShattering.get() : nullptr) {
      shards->transform()->SetPosition(at);
      shards->Emit(kIcicleShards);
    }
  }
  PrefabMaster::PushRigidbodiesFromExplosion(inBlast, gameObject(), b, h, isCrit, cold,
                                             Shown(fireEffect), -1);

  // Boss bodies are on a layer the blast mask leaves out, so they get a query of their own. It
  // returns one collider, so a blast hurts at most one part this way.
  engine::Collider2D* bossPart = engine::Physics2D::OverlapCircle(
      {at.x, at.y}, kBlastRadius, layers::Mask({layers::kBossBodies}));
  if (bossPart && bossPart->gameObject()->CompareTag(tags::kBossBody)) {
    if (auto* body = bossPart->gameObject()->GetComponent<BossBody>()) {
      if (h && h->stats) h->stats->damageDealt += b;
      const engine::Vector3 other = bossPart->transform()->position();
      body->DealDamageAndStuff(b, Midpoint(at, other), true, isCrit);
      if (h) h->passives.GiveHealthOnHit();
    }
  }
  // Comes last, because the blast steps above still use this object.
  engine::Object::Destroy(gameObject());
}

void BaseballGrenade::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("handsAreEmpty", handsAreEmpty);
  fields.Add("hasExploded", hasExploded);
}

void BaseballGrenadeRotator::BeginRotating() {
  // A negative value spins the other way; the spin lasts until a collision disables this
  // behaviour.
  anglesPerSecond = engine::Random::Range(-kSpinMax, kSpinMax);
  SetEnabled(true);
}

void BaseballGrenadeRotator::FixedUpdate() {
  engine::Vector3 angles = transform()->localEulerAngles();
  // Scaled by the physics step: at 360 degrees per second, a step of 0.02 seconds turns 7.2
  // degrees.
  angles.z += anglesPerSecond * engine::Time::fixedDeltaTime();
  transform()->SetLocalEulerAngles(angles);
}

const engine::MethodTable& BaseballGrenadeExplosion::Methods() const {
  static const engine::MethodTable table{
      engine::Method("ExplodeOtherGrenades", &BaseballGrenadeExplosion::ExplodeOtherGrenades),
      engine::Method("DestroyThis", &BaseballGrenadeExplosion::DestroyThis)};
  return table;
}

void BaseballGrenadeExplosion::Init(Hero*) {
  // An inactive copy is switched on before its timers and sound are started.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  Invoke("DestroyThis", kLifetime);
  if (auto* bang = GetComponent<engine::AudioSource>()) {
    bang->SetPitch(engine::Random::Range(kBangPitchMin, kBangPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(bang);
  }
  // Update reads this helper for the fade, so the fade spans the same kLifetime as the object.
  ssh = SmoothStepHelper::CreateWithDuration(kLifetime);
  if (circle) {
    engine::Color c = circle->color();
    c.a = kCircleAlpha;
    circle->SetColor(c);
  }
  // kChainDelay has to stay below kLifetime, or the object is gone before the chain can run.
  Invoke("ExplodeOtherGrenades", kChainDelay);
}

void BaseballGrenadeExplosion::Update() {
  if (!circle) return;
  engine::Color c = circle->color();
  // Halfway through, the eased alpha is half of kCircleAlpha.
  c.a = engine::Mathf::SmoothStep(kCircleAlpha, 0.0f, ssh.GetPercentage());
  circle->SetColor(c);
}

// Sets off other grenades within the blast radius. Each can leave an explosion of its own with its
// own delay, so a chain moves on one hop at a time, and hasExploded keeps two grenades from
// setting each other off forever.
void BaseballGrenadeExplosion::ExplodeOtherGrenades() {
  const engine::Vector3 at = transform()->position();
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(
           {at.x, at.y}, BaseballGrenade::kBlastRadius, layers::Mask({layers::kHeroMissiles}))) {
    if (!c || !c->gameObject()->CompareTag(tags::kBaseballGrenade)) continue;
    if (auto* grenade = c->gameObject()->GetComponent<BaseballGrenade>()) grenade->Explode();
  }
}

void BaseballGrenadeExplosion::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

}  // namespace game
