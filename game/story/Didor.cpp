/*
 * Runs the boss as a set of timers that renew themselves. Init fixes the position, target hero and
 * attack speed, then enables the component; OnEnable queues the three attacks and, once there are
 * waypoints, the first glide. Each of these methods then queues its own next call by name. Update
 * only interpolates the current glide and turns the due times into the head's glow. Slay reverses
 * this: it stops the timers, loosens the three parts and hands out the rewards.
 */
#include "game/story/Didor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/Punisher.h"
#include "game/story/DidorBody.h"
#include "game/story/DidorBossBody.h"
#include "game/story/DidorGlowball.h"
#include "game/story/DidorShaker.h"
#include "game/story/DidorSwapperOrb.h"

namespace game {
namespace {

constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

// The hero's own level creator comes first, the global one serves when there is no hero or he has
// none. The result can still be null, so callers test it.
LevelCreator* LevelCreatorOf(const Hero* hero) {
  return hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::Global.get();
}

void PlayWithPitch(engine::AudioSource* source) {
  if (!source) return;
  source->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), source);
}

engine::Vector3 Flat(engine::Vector3 v) {
  v.z = 0.0f;
  return v;
}

}  // namespace

// Start and end of the glide are both set to the present spot, so Update holds Didor still there
// until SetNewTargetPosition draws a real target.
void Didor::Init(Hero* newHero) {
  hero = newHero;
  gameObject()->SetName(LanguageManager::GetString("Character_Didor"));
  engine::Vector3 at = transform()->position();
  at.z = 0.0f;
  transform()->SetPosition(at);
  origPosition = at;
  targetPosition = at;
  const Punishments* punishments = Punisher::RunPunishmentsOf(newHero);
  attackSpeed = punishments && punishments->EnemiesAttackTwiceAsFast() ? 0.5f : 1.0f;
  // Must follow the attackSpeed line, since OnEnable multiplies its delays by it: at 0.5 a
  // glowball drawn for 2 to 3 seconds comes after 1 to 1.5.
  SetEnabled(true);
}

// Without waypoints no glide is started here; SetNewTargetPosition then has to be called once they
// have been created.
void Didor::OnEnable() {
  nextGlowballTime = Schedule("LaunchGlowball", kMinGlowballDelay, kMaxGlowballDelay);
  nextMassAttackTime = Schedule("PerformMassAttack", kMinMassAttackDelay, kMaxMassAttackDelay);
  Schedule("CastSwapperOrb", kMinFirstOrbDelay, kMaxFirstOrbDelay);
  if (enabled() && !waypoints.empty()) SetNewTargetPosition();
}

// Drops every queued attack, glide and launch sound; OnEnable queues a fresh set.
void Didor::OnDisable() {
  CancelInvoke();
}

void Didor::OnBecameVisible() {
  // A slain Didor's remains stay where they fell.
  if (isAlive) Init(hero.get());
}

// The due time comes from the same draw as the delay, so the glow peaks just as the attack fires.
// At attackSpeed 0.5, a draw of 8 seconds made at time 20 is due at 24.
float Didor::Schedule(const char* method, float minSeconds, float maxSeconds) {
  const float delay = engine::Random::Range(minSeconds, maxSeconds) * attackSpeed;
  Invoke(method, delay);
  return engine::Time::time() + delay;
}

// The prefab master is taken from the hero's UI and kept, with the shared one as fallback. Without
// a prefab no waypoint is added.
void Didor::CreateWaypointAtPosition(engine::Vector3 position) {
  if (!prefabMaster && hero && hero->ui) prefabMaster = hero->ui->prefabMaster;
  PrefabMaster* prefabs = prefabMaster ? prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->didorWaypoint() : nullptr;
  if (!prefab) return;
  engine::GameObject* point = engine::Instantiate(prefab, position, engine::Quaternion::identity());
  waypoints.emplace_back(point);
  if (LevelCreator* lc = LevelCreatorOf(hero.get())) lc->AddToCurrentLevel(point);
}

// With several heroes the target is redrawn at each glide, and all attacks aim at that hero until
// the next one. A lone hero is kept as he is.
void Didor::SetNewTargetPosition() {
  if (!hero) {
    hero = Hero::GetHero();
  } else if (const GameInfo* game = GameInfo::global.get(); game && game->heroes.size() > 1) {
    const int pick = engine::Random::Range(0, static_cast<int>(game->heroes.size()));
    Hero* drawn = game->heroes[static_cast<size_t>(pick)].get();
    // A fallen hero drawn keeps the old target.
    if (drawn && drawn->isAlive) {
      hero = drawn;
      if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->hero = drawn;
    }
  }
  // Returning here queues nothing, so the chain of glides rests until the next outside call.
  if (waypoints.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(waypoints.size()));
  const engine::GameObject* point = waypoints[static_cast<size_t>(index)].get();
  origPosition = Flat(transform()->position());
  // A waypoint that no longer exists turns this glide into a pause on the spot; the next draw may
  // pick another.
  targetPosition = point ? Flat(point->transform()->position()) : origPosition;
  const float glide = engine::Random::Range(kMinGlideSeconds, kMaxGlideSeconds);
  ssh = SmoothStepHelper::CreateWithDuration(glide);
  // One chain of glides: the builder's first call and the arming's would otherwise run two.
  CancelInvoke("SetNewTargetPosition");
  // The rest is added to the glide, so a glide ends before the next begins: 2.5 seconds of gliding
  // and 2 of rest give a new target after 4.5.
  Invoke("SetNewTargetPosition", glide + engine::Random::Range(kMinRestSeconds, kMaxRestSeconds));
}

// The position is rebuilt from the two end points each frame, so a move made to this transform by
// other code lasts only until the next Update.
void Didor::Update() {
  const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  transform()->SetPosition(engine::Vector3::Lerp(origPosition, targetPosition, t));
  ShowChargeGlow();
}

void Didor::ShowChargeGlow() {
  engine::SpriteRenderer* glow = chargeGlow.get();
  if (!glow) return;
  const float now = engine::Time::time();
  // Goes from 0 to 1 over the last `lead` seconds before `due`. With a lead of 0.5, an attack 0.25
  // seconds away gives 0.5; one further off than the lead gives 0.
  auto ramp = [now](float due, float lead) {
    return engine::Mathf::Clamp01(1.0f - (due - now) / lead);
  };
  const float single = ramp(nextGlowballTime, kGlowballTellSeconds * attackSpeed);
  // The mass attack only comes while the head is on screen, and so does its tell.
  const float mass =
      HeadIsVisible() ? ramp(nextMassAttackTime, kMassAttackTellSeconds * attackSpeed) : 0.0f;
  engine::Color c = glow->color();
  // A single glowball brings the glow to 0.7 at most, while a mass attack reaches full strength
  // and also swells it, up to 1.8 times its size.
  c.a = std::max(single * 0.7f, mass);
  glow->SetColor(c);
  const float size = 1.0f + kMassAttackGlowGrowth * mass;
  glow->transform()->SetLocalScale({size, size, 1.0f});
}

bool Didor::HeadIsVisible() const {
  const auto* look =
      head ? head->gameObject()->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
  return look && look->isVisible();
}

engine::GameObject* Didor::LaunchBall(engine::Vector3 from) {
  if (!glowballPrefab) return nullptr;
  engine::GameObject* ball =
      engine::Instantiate(glowballPrefab.get(), from, engine::Quaternion::identity());
  // The ball gets its owner before Init runs, so Init can already use it. Velocity and level are
  // left to SetUpBall, which accepts the null returned when there is no prefab.
  if (auto* glowball = ball->GetComponent<DidorGlowball>()) {
    glowball->didor = this;
    glowball->Init(hero.get());
  }
  return ball;
}

void Didor::SetUpBall(engine::GameObject* ball, float gravityScale, engine::Vector3 aimAt,
                      float flightSeconds) {
  if (!ball) return;
  if (auto* rb = ball->GetComponent<engine::Rigidbody2D>()) {
    rb->SetGravityScale(gravityScale);
    // Aimed as if under full gravity: a lighter or heavier ball lands long or short.
    const engine::Vector3 v =
        BaseballGrenade::GetDesiredVelocity(ball->transform()->position(), aimAt, flightSeconds);
    rb->SetVelocity({v.x, v.y});
  }
  if (LevelCreator* lc = LevelCreatorOf(hero.get())) lc->AddToCurrentLevel(ball);
}

void Didor::LaunchGlowball() {
  if (head && hero) {
    engine::GameObject* ball = LaunchBall(head->transform()->position());
    const float flight = engine::Random::Range(1.0f, 1.5f);
    // The integer draw gives 0 or 1, so about half the balls fly with a gravity of 0.5 to 1.5 and
    // the others with exactly 1.
    const float gravity =
        engine::Random::Range(0, 2) == 1 ? engine::Random::Range(0.5f, 1.5f) : 1.0f;
    SetUpBall(ball, gravity, hero->transform()->position(), flight);
    PlayLaunchAudio();
  }
  // Outside the test on purpose of the chain: a launch skipped for want of a head or hero still
  // queues the next try.
  nextGlowballTime = Schedule("LaunchGlowball", kMinGlowballDelay, kMaxGlowballDelay);
}

void Didor::PerformMassAttack() {
  if (HeadIsVisible() && head && hero) {
    for (int i = 0; i < kMassAttackBalls; ++i) {
      engine::GameObject* ball = LaunchBall(head->transform()->position());
      // Half of these balls are lighter than normal, down to no gravity at all, but none is
      // heavier.
      const float gravity =
          engine::Random::Range(0, 2) == 1 ? engine::Random::Range(0.0f, 1.0f) : 1.0f;
      engine::Vector3 aim = hero->transform()->position();
      // Each ball gets its own offset of up to 1.5 units on both axes, so the five spread around
      // the hero.
      aim.x += engine::Random::Range(-kMassAttackSpread, kMassAttackSpread);
      aim.y += engine::Random::Range(-kMassAttackSpread, kMassAttackSpread);
      SetUpBall(ball, gravity, aim, engine::Random::Range(1.0f, 2.0f));
    }
    PlayLaunchAudio();
    // One sound plays at once and four follow at 0.1, 0.2, 0.3 and 0.4 seconds, which makes one
    // for each ball.
    for (int i = 1; i < kMassAttackBalls; ++i) {
      Invoke("PlayLaunchAudio", kLaunchSoundStep * static_cast<float>(i));
    }
  }
  nextMassAttackTime = Schedule("PerformMassAttack", kMinMassAttackDelay, kMaxMassAttackDelay);
}

// A stealthed hero or an off-screen head skips the cast, but the next one is queued all the same.
void Didor::CastSwapperOrb() {
  if (HeadIsVisible() && hero && !hero->isStealthed && swapperOrbPrefab) {
    if (swapperOrbInitSound) {
      VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), swapperOrbInitSound.get());
    }
    const engine::Vector3 at = swapperOrbSpawnPoint ? swapperOrbSpawnPoint->transform()->position()
                                                    : transform()->position();
    engine::GameObject* orbObject =
        engine::Instantiate(swapperOrbPrefab.get(), at, engine::Quaternion::identity());
    if (auto* orb = orbObject->GetComponent<DidorSwapperOrb>()) {
      orb->hero = hero;
      orb->didor = this;
      // It bobs with the body while it waits.
      if (body) orbObject->transform()->SetParent(body->transform());
      // The wait is queued on the orb, so cancelling Didor's own calls does not stop it. At
      // attackSpeed 0.5 it lasts 0.75 to 1 second.
      orb->Invoke("BeginMoving", engine::Random::Range(kMinOrbWait, kMaxOrbWait) * attackSpeed);
    }
  }
  Schedule("CastSwapperOrb", kMinOrbDelay, kMaxOrbDelay);
}

void Didor::PlayLaunchAudio() {
  PlayWithPitch(launchGlowballSound.get());
}

void Didor::EmitSwapperOrbExplosion() {
  if (!swapperOrbExplosion || !hero) return;
  swapperOrbExplosion->transform()->SetPosition(hero->transform()->position());
  swapperOrbExplosion->Emit(kOrbBurst);
}

// Lights bruises in list order as health falls; ones already lit are neither restarted nor heard
// again.
void Didor::EnableBruiseEmissions() {
  if (health >= maxHealth || maxHealth <= 0 || bruiseParticles.empty()) return;
  const float lost = 1.0f - static_cast<float>(health) / static_cast<float>(maxHealth);
  const size_t n = bruiseParticles.size();
  for (size_t i = 0; i < n; ++i) {
    engine::ParticleSystem* bruise = bruiseParticles[i].get();
    if (bruise && !bruise->emission().enabled) {
      bruise->emission().enabled = true;
      bruise->Play();
      PlayWithPitch(bruiseEnabledSound.get());
    }
    // Tested after lighting, so any loss shows at least one bruise. With four bruises and 60 of
    // 100 health, 0.4 is lost: the first (0.25) passes, the second (0.5) is lit and ends the loop.
    if (static_cast<float>(i + 1) / static_cast<float>(n) > lost) break;
  }
}

void Didor::Slay() {
  Boss::Slay();
  OpenTreasureChests();
  // Keeps OnBecameVisible from arming Didor again and makes his parts ignore further hits.
  isAlive = false;
  if (Hero* target = hero.get()) {
    ++target->eventsCompleted;
    if (target->stats) ++target->stats->enemiesSlain;
  }
  if (healthBar) engine::Object::Destroy(healthBar->gameObject());
  // With Update off the body no longer glides, and the cancel clears attacks still waiting.
  SetEnabled(false);
  CancelInvoke();
  if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(false);
  for (const engine::Ref<engine::ParticleSystem>& bruise : bruiseParticles) {
    if (bruise) bruise->emission().enabled = false;
  }
  if (launchParticles) launchParticles->gameObject()->SetActive(false);

  DidorBossBody* parts[] = {head.get(), frontBall.get(), backBall.get()};
  if (bodyHitParticles) {
    for (DidorBossBody* part : parts) {
      if (!part) continue;
      bodyHitParticles->transform()->SetPosition(part->transform()->position());
      bodyHitParticles->Emit(kDeathBurst);
    }
  }
  // Taken before the parts are detached; coins, hearts and keys drop from here, while the souls
  // come from Didor's own position.
  const engine::Vector3 headAt = head ? head->transform()->position() : transform()->position();
  for (DidorBossBody* part : parts) {
    if (part) part->Detach();
  }

  GiveDeathSouls(transform()->position());
  DropDeathCoins(headAt);
  DropDeathHearts(headAt, kDeathHearts);
  if (GameInfo* game = GameInfo::global.get()) game->ExecuteHealthOnKillForAllHeroes();
  ThrowSmallKeys(headAt, kDeathKeys);

  LevelCreator* lc = LevelCreatorOf(hero.get());
  if (lc && lc->currentLevelContainer) {
    // The level's music is looked up on the current level's container and stopped before the
    // fanfare plays.
    if (auto* music = lc->currentLevelContainer->GetComponent<engine::AudioSource>()) {
      music->Stop();
    }
  }
  if (fanfare) VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), fanfare.get());

  Hero* target = hero.get();
  if (target && target->CanSubmitAchievements() && target->ui && target->ui->achievementHelper) {
    target->ui->achievementHelper->SendMessage("DidorSlain");
  }
}

// Names passed to Invoke must match an entry here, so renaming a method means changing its string
// in both places.
const engine::MethodTable& Didor::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("SetNewTargetPosition", &Didor::SetNewTargetPosition),
       engine::Method("LaunchGlowball", &Didor::LaunchGlowball),
       engine::Method("PerformMassAttack", &Didor::PerformMassAttack),
       engine::Method("CastSwapperOrb", &Didor::CastSwapperOrb),
       engine::Method("PlayLaunchAudio", &Didor::PlayLaunchAudio),
       engine::Method("EmitSwapperOrbExplosion", &Didor::EmitSwapperOrbExplosion)});
  return t;
}

void Didor::DumpFields(engine::Fields& fields) const {
  Boss::DumpFields(fields);
  fields.Add("waypoints", static_cast<int>(waypoints.size()));
  fields.Add("attackSpeed", attackSpeed);
  int bruises = 0;
  for (const engine::Ref<engine::ParticleSystem>& bruise : bruiseParticles) {
    if (bruise && bruise->emission().enabled) ++bruises;
  }
  fields.Add("bruisesOn", bruises);
  fields.Add("target", hero ? hero->gameObject()->name() : std::string());
}

}  // namespace game
