/*
 * Flies a launched rocket toward its carrot, sets it off on contact and then fades the blast
 * circle. Contact leads to Explode, which hides the rocket, works out the damage, hands it to the
 * explosion resolver and adds a direct hit on a boss; the object stays until a delayed call
 * removes it together with the blast. A rocket that leaves the screen without going off is removed
 * by a second delayed call. The flag hasExploded ties these paths together: once it is set,
 * movement, contact and the off-screen removal do nothing. The blast object runs on its own clock,
 * started by its Init.
 */
#include "game/items/RocketLauncherRocket.h"

#include <string>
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
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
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
#include "game/core/text/StringReplace.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/Vibrator.h"
#include "game/items/RocketLauncher.h"
#include "game/items/WeaponWithAutoaim.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/RhinoCatBoss.h"
#include "game/story/RhinoCatBossBody.h"

namespace game {
namespace {

// A rocket's blast reaches monsters, loot, heroes, bombs and loose debris.
constexpr int kBlastLayerMask = layers::Mask(
    {layers::kMonsters, layers::kLoot, layers::kHeroes, layers::kBombs, layers::kDebris});

// Contact with these tags leaves the rocket flying, so it can leave the launcher past the hero and
// a raised shield without going off.
bool PassesThrough(const engine::GameObject& other) {
  return other.CompareTag(tags::kHero) || other.CompareTag(tags::kRocketLauncherRocket) ||
         other.CompareTag(tags::kShield);
}

// Stops new particles while those already out live on, so a trail thins out instead of vanishing.
void StopEmitting(const engine::Ref<engine::ParticleSystem>& particles) {
  if (particles) particles->emission().enabled = false;
}

}  // namespace

// These names must match the strings given to Invoke in OnBecameInvisible and Explode.
const engine::MethodTable& RocketLauncherRocket::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyIfStillNotVisible", &RocketLauncherRocket::DestroyIfStillNotVisible),
      engine::Method("DestroyRocketAndExplosion",
                     &RocketLauncherRocket::DestroyRocketAndExplosion)};
  return table;
}

// Null when the launcher is gone or has no hero; callers check for it, and the blast still deals
// the launcher's own damage then.
Hero* RocketLauncherRocket::LauncherHero() const {
  return rocketLauncher ? rocketLauncher->hero.get() : nullptr;
}

void RocketLauncherRocket::Update() {
  if (hasExploded || !carrot) return;
  const engine::Vector3 at = transform()->position();
  // The step scales with frame time: at 60 frames a second it is 16 / 60, about 0.27 units.
  // MoveTowards does not pass its target, so the carrot has to stay ahead or the rocket stops on
  // it.
  transform()->SetPosition(engine::Vector3::MoveTowards(at, carrot->transform()->position(),
                                                        kSpeed * engine::Time::deltaTime()));
}

// A rocket switched off before it explodes is destroyed if it is out of sight; one still drawn
// stays.
void RocketLauncherRocket::OnDisable() {
  DestroyIfStillNotVisible();
}

void RocketLauncherRocket::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The loaded rocket's component is off; only a flying rocket goes off.
  if (!enabled() || hasExploded) return;
  engine::GameObject* other = collision.gameObject();
  if (!other || PassesThrough(*other)) return;
  Explode(other);
}

void RocketLauncherRocket::OnBecameInvisible() {
  if (hasExploded || !enabled()) return;
  const LevelCreator* rooms = LevelCreator::Global.get();
  const LevelCreatorRoom* room = rooms ? rooms->CurrentRoom() : nullptr;
  // A hidden archer may stand in the dark beyond the screen, where the rocket must still reach.
  if (room && !room->hiddenArchers.empty()) return;
  // The check is repeated after half a second, so a rocket that is back in view by then flies on.
  // With no current room the timer starts as well.
  Invoke("DestroyIfStillNotVisible", kUnseenLifetime);
}

void RocketLauncherRocket::DestroyIfStillNotVisible() {
  if (hasExploded) return;
  const auto* look = GetComponent<engine::SpriteRenderer>();
  // A rocket without a sprite renderer counts as unseen and is destroyed.
  if (look && look->isVisible()) return;
  engine::Object::Destroy(gameObject());
}

void RocketLauncherRocket::Explode(engine::GameObject* touched) {
  if (hasExploded) return;
  // Set before anything else, so that a second trigger during the blast returns at the guard above
  // and damage is dealt once.
  hasExploded = true;
  Hero* h = LauncherHero();
  const engine::Vector3 at = transform()->position();
  if (explosionPrefab) {
    explosion = engine::Instantiate(explosionPrefab.get(), at, engine::Quaternion::identity());
    if (auto* blast = explosion->GetComponent<RocketLauncherExplosion>()) blast->Init(h);
  }

  // Flame, sprite and collider go at once, but the rocket object itself must stay: it is passed to
  // the resolver below and carries the delayed removal.
  if (flame) engine::Object::Destroy(flame->gameObject());
  if (auto* look = GetComponent<engine::SpriteRenderer>()) look->SetEnabled(false);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  // Already marked exploded, so switching off does not take the rocket before its blast ends.
  SetEnabled(false);

  if (PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster()) prefabs->CreateScorchMark(at);
  if (GameInfo::global) {
    // The rumble goes to all heroes in the game, not just the one who fired.
    for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
      if (each && each->vibrator) each->vibrator->AddVibration(kRumble, kRumbleSeconds);
    }
  }

  // Sums the flat damage before adjustment: launcher 10, hero 5 and gear bonuses of 3 give a = 18.
  // Without a hero the launcher's 10 stands alone.
  int a = rocketLauncher ? rocketLauncher->baseDamage : 0;
  if (h) {
    const Passives& p = h->passives;
    a += h->baseDamage + p.gear_rocketLauncherDamage + p.gear_baseDamage + p.gear_explosionDamage;
  }
  int b = h ? h->GetAdjustedDamage(a) : a;
  // Read here because the effect is switched off further down. It doubles the adjusted damage, not
  // the flat sum.
  if (Weapon2::Shown(doubleDamageEffect)) b *= 2;
  // The crit flag is read off the numbers: with a = 18, a final b of 36 sets it, whether the
  // doubling came from the hero's adjustment or from the effect.
  const bool isCrit = b == 2 * a;
  const bool cold = Weapon2::Shown(coldEffect);
  const bool fire = Weapon2::Shown(fireEffect);

  // The touched object is held across the resolver, which may slay it.
  const engine::Ref<engine::GameObject> struck = touched;
  PrefabMaster::PushRigidbodiesFromExplosion(
      engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, kBlastLayerMask),
      gameObject(), b, h, isCrit, cold, fire, -1);
  // The reference is empty if the blast destroyed the object, and also when nothing was touched;
  // the direct hit is then skipped.
  if (struck) HitBossDirectly(*struck, h, b, isCrit);

  if (doubleDamageEffect && doubleDamageEffect->activeSelf()) doubleDamageEffect->SetActive(false);
  if (cold) {
    MyUI* ui = UIOf(h);
    // The shards come from one particle system kept in the UI, so it is moved to the blast before
    // it emits.
    if (engine::ParticleSystem* shards = ui ? ui->icicleShattering.get() : nullptr) {
      shards->transform()->SetPosition(at);
      shards->Emit(kIcicleShards);
    }
    if (auto* frost = coldEffect->GetComponent<RocketColdEffect>()) {
      StopEmitting(frost->particles);
      if (frost->circleGradient) frost->circleGradient->SetActive(false);
    }
  }
  if (fire) {
    StopEmitting(fireEffectParticles1);
    StopEmitting(fireEffectParticles2);
    // The second fire system is also emptied at once, while particles of the first are left to
    // burn out.
    if (fireEffectParticles2) fireEffectParticles2->Clear();
  }
  // The delay of 1.2 s outlasts the circle's fade of 1.1 s, so the blast is invisible before it is
  // removed.
  Invoke("DestroyRocketAndExplosion", kRemovalDelay);
}

// Finds the body to hurt and the name to log from the touched object's tag, then deals the damage.
// Anything that yields no body returns before stats, healing or log are touched. A missing hero
// skips those three, but the boss is still hurt.
void RocketLauncherRocket::HitBossDirectly(engine::GameObject& touched, Hero* h, int damage,
                                           bool isCrit) {
  BossBody* body = nullptr;
  std::string bossName;
  if (touched.CompareTag(tags::kBossBody)) {
    body = touched.GetComponent<BossBody>();
    if (body && body->boss) bossName = body->boss->LocalisedNameForCombatLog();
  } else if (touched.CompareTag(tags::kBoss)) {
    // Ve Zavizaz's whole body is his root collider: the rocket strikes him through his body.
    const auto* cat = touched.GetComponent<RhinoCatBoss>();
    if (cat && cat->body) body = cat->body->GetComponent<RhinoCatBossBody>();
    bossName = LanguageManager::GetString("Character_MrBigguns");
  }
  if (!body) return;
  if (h && h->stats) h->stats->damageDealt += damage;
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 other = touched.transform()->position();
  // The midpoint between rocket and touched object serves as the point of impact.
  body->DealDamageAndStuff(damage, Weapon2::Midpoint(at, other), true, isCrit);
  if (h) h->passives.GiveHealthOnHit();
  if (CombatLog* log = h ? Weapon2::CombatLogOf(*h) : nullptr) {
    std::string line = LanguageManager::GetString("RocketLauncher_PummeledBossForXDamage");
    // The boss name is filled in first, then the number, so damage of 36 replaces %NUMBER% with
    // "36".
    line = ReplaceAll(std::move(line), "%BOSS_NAME%", bossName);
    log->AddEntry(ReplaceAll(std::move(line), "%NUMBER%", std::to_string(damage)));
  }
}

void RocketLauncherRocket::DestroyRocketAndExplosion() {
  // The blast may be unset, when there was no prefab, or already gone; the rocket is removed
  // either way.
  if (explosion) engine::Object::Destroy(explosion.get());
  engine::Object::Destroy(gameObject());
}

void RocketLauncherRocket::DumpFields(engine::Fields& fields) const {
  fields.Add("hasExploded", hasExploded);
  // False both while loaded and after the blast; hasExploded tells the two apart.
  fields.Add("flying", enabled());
}

// Explode calls this right after making the blast. Until it runs, duration is 0 and Update would
// show the circle fully faded.
void RocketLauncherExplosion::Init(Hero*) {
  if (LevelCreator* rooms = LevelCreator::Global.get()) rooms->AddToCurrentLevel(gameObject());
  startTime = engine::Time::time();
  duration = kDuration;
  endTime = startTime + duration;
  if (auto* bang = GetComponent<engine::AudioSource>()) {
    // A random pitch between 0.8 and 1.0 keeps repeated blasts from sounding alike. Without a
    // VolumeManager the blast is silent.
    bang->SetPitch(engine::Random::Range(kBangPitchMin, kBangPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(bang);
  }
}

void RocketLauncherExplosion::Update() {
  if (!circleGradient) return;
  // Progress runs from 0 to 1 and is held there, so a late frame cannot overshoot; a duration of 0
  // counts as finished and avoids dividing by zero.
  const float p = duration > 0.0f
                      ? engine::Mathf::Clamp01((engine::Time::time() - startTime) / duration)
                      : 1.0f;
  engine::Color c = circleGradient->color();
  // Halfway, at 0.55 s, p is 0.5 and the alpha is 0.2804, half of kCircleAlpha. The color's other
  // channels keep their values.
  c.a = engine::Mathf::SmoothStep(kCircleAlpha, 0.0f, p);
  circleGradient->SetColor(c);
}

void RocketLauncherExplosion::DumpFields(engine::Fields& fields) const {
  fields.Add("startTime", startTime);
  fields.Add("endTime", endTime);
  fields.Add("alpha", circleGradient ? circleGradient->color().a : 0.0f);
}

}  // namespace game
