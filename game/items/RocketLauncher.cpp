/*
 * Handles one rocket at a time: it is made at the tip as a child of the launcher, carried there
 * while the arms aim, then handed to the room and sent flying. loadedRocket ties the steps
 * together, as LoadRocket fills it only when empty and LaunchRocket empties it. A launch also sets
 * triggerIsSqueezed, and releasing Attack brings the next rocket, so holding the button fires
 * once. Init must supply the hero first. The smoke and the toggler at the end serve the same
 * launcher.
 */
#include "game/items/RocketLauncher.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/input/HeroInput.h"
#include "game/input/Vibrator.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/monsters/Monster.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/story/BossBody.h"

namespace game {
namespace {

void AddToCurrentRoom(engine::GameObject* go) {
  if (LevelCreator* rooms = LevelCreator::Global.get()) rooms->AddToCurrentLevel(go);
}

// Acts only on a change, so an effect already in the wanted state is left alone.
void Switch(const engine::Ref<engine::GameObject>& effect, bool on) {
  if (effect && effect->activeSelf() != on) effect->SetActive(on);
}

void MakeSmoke(const engine::Ref<engine::GameObject>& prefab,
               const engine::Ref<engine::ParticleSystem>& marker, Hero* hero) {
  if (!prefab || !marker) return;
  engine::GameObject* puff = engine::Instantiate(prefab.get(), marker->transform()->position(),
                                                 engine::Quaternion::identity());
  // Init moves the puff into the room and books its removal.
  if (auto* smoke = puff->GetComponent<RocketLauncherSmoke>()) smoke->Init(hero);
}

}  // namespace

void RocketLauncher::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_RocketLauncher_10"));
}

// Judged by the parent's tag alone, so the answer changes as soon as the launcher is taken out of
// the chest.
bool RocketLauncher::IsChestContents() const {
  const engine::Transform* parent = transform()->parent();
  return parent && parent->gameObject()->CompareTag(tags::kTreasureChestContents);
}

void RocketLauncher::OnEnable() {
  // Loot in a chest only lies there.
  if (IsChestContents()) {
    // OnDisable makes the same chest test, so switching off here leaves the red arrow alone.
    SetEnabled(false);
    return;
  }
  ResetHeroArmPositions();
}

void RocketLauncher::OnDisable() {
  if (!IsChestContents()) HideRedArrow();
}

void RocketLauncher::Init(Hero* newHero) {
  // Set before the rest, because posing the arms returns at once without a hero.
  hero = newHero;
  TakeRedArrow();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (!IsChestContents()) ResetHeroArmPositions();
  LoadRocket();
}

void RocketLauncher::ResetHeroArmPositions() {
  if (!hero) return;
  TurnTo(hero->rightArm.get(), kArmAngle);
  TurnTo(hero->leftArm.get(), kArmAngle);
  SetScaleY(hero->leftArm.get(), 1.0f);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, kLauncherAngle});
  transform()->SetLocalScale(kLauncherScale);
}

void RocketLauncher::LoadRocket() {
  // Lets Init, Update and LateUpdate all ask freely: a rocket already in place is kept.
  if (loadedRocket || !rocketPrefab) return;
  const engine::Vector3 at = tip ? tip->transform()->position() : transform()->position();
  engine::GameObject* made =
      engine::Instantiate(rocketPrefab.get(), at, engine::Quaternion::identity());
  // Parented before the angles and scale are set, since both are relative to the launcher.
  made->transform()->SetParent(transform(), true);
  made->transform()->SetLocalEulerAngles(engine::Vector3::zero());
  made->transform()->SetLocalScale(kLoadedRocketScale);
  auto* rocket = made->GetComponent<RocketLauncherRocket>();
  if (!rocket) return;
  rocket->rocketLauncher = this;
  const ShrineEffectsManager* boons = ShrineEffectsManager::Global.get();
  // The effects follow the boons at loading time; RocketLauncherDoubleDamageToggler passes on
  // later changes.
  Switch(rocket->doubleDamageEffect, boons && boons->doubleDamageEffectIsActive);
  Switch(rocket->coldEffect, boons && boons->coldEffectIsActive);
  Switch(rocket->fireEffect, boons && boons->fireEffectIsActive);
  loadedRocket = rocket;
}

// Monsters and boss bodies are searched separately, and a monster wins even if a body is nearer.
// With no target the arms return to rest.
void RocketLauncher::Aim(Hero& h) {
  const engine::Vector3 from =
      h.rightArm ? h.rightArm->transform()->position() : transform()->position();
  Monster* monster = GetClosestMonster(from, true);
  BossBody* body = GetClosestBossBody(from, true);
  if (monster) {
    AimArmAt(h.rightArm.get(), monster->transform()->position());
    ShowRedArrowAt(RedArrowSpot(*monster));
    lastClosestMonster = monster;
  } else if (body) {
    AimArmAt(h.rightArm.get(), body->transform()->position());
    ShowRedArrowAt(RedArrowSpot(*body));
  } else {
    HideRedArrow();
    lastClosestMonster = nullptr;
    ResetHeroArmPositions();
  }
  // Copied after aiming or resetting, so both arms share one angle in either case.
  if (h.rightArm && h.leftArm)
    TurnTo(h.leftArm.get(), h.rightArm->transform()->localEulerAngles().z);
}

void RocketLauncher::Update() {
  if (engine::Time::timeScale() <= 0.0f || !hero) return;
  Hero& h = *hero;
  if (h.isAlive) {
    Aim(h);
    if (AttackMayStart(&h)) {
      LaunchRocket();
    } else if (triggerIsSqueezed && !HeroInput::GetAction(MimAction::Attack, &h)) {
      triggerIsSqueezed = false;
      LoadRocket();
    }
  } else {
    HideRedArrow();
  }
  // Comes after aiming, so the rocket sits where the tip is now and not where it was a frame ago.
  // It also applies to a dead hero.
  if (loadedRocket && tip) loadedRocket->transform()->SetPosition(tip->transform()->position());
}

void RocketLauncher::LateUpdate() {
  // Catches a release that the per-frame step missed, say while the hero could not act.
  if (loadedRocket || !hero || engine::Time::timeScale() <= 0.0f) return;
  // Stricter than Update: no key at all may be down, not just Attack.
  if (!engine::Input::anyKey() && !HeroInput::GetAction(MimAction::Attack, hero.get())) {
    LoadRocket();
  }
}

void RocketLauncher::LaunchRocket() {
  if (!loadedRocket) return;
  Hero& h = *hero;
  triggerIsSqueezed = true;
  if (h.stats) ++h.stats->attacksPerformed;

  RocketLauncherRocket* rocket = loadedRocket.get();
  engine::GameObject* go = rocket->gameObject();
  // The line of flight, read while the rocket still sits in the (perhaps mirrored) arms.
  const engine::Vector3 at = go->transform()->position();
  const engine::Vector3 ahead = rocket->carrot ? rocket->carrot->transform()->position() : at;
  // Done before scale and angle are set, so that the arms no longer turn or mirror the rocket.
  AddToCurrentRoom(go);
  engine::Vector3 scale = kFlyingRocketScale;
  if (!h.FacesRight()) scale.x = -scale.x;
  go->transform()->SetLocalScale(scale);
  // A mirrored rocket points its nose along its negative x axis.
  const float sign = h.FacesRight() ? 1.0f : -1.0f;
  // With no carrot, or one on the rocket's own spot, there is no direction to read and the present
  // angle stays.
  if (ahead.x != at.x || ahead.y != at.y) {
    // Facing left with the carrot at (-1, 1) from the rocket, the sign makes this atan2(-1, 1), or
    // -45 degrees. The nose on the negative x axis then points up and left.
    const float degrees =
        std::atan2(sign * (ahead.y - at.y), sign * (ahead.x - at.x)) * engine::Mathf::Rad2Deg;
    go->transform()->SetEulerAngles({0.0f, 0.0f, degrees});
  }
  if (rocket->flame) {
    rocket->flame->emission().enabled = true;
    rocket->flame->Play();
  }
  // Physics, script and collider are switched on only once scale and angle are final.
  if (auto* body = go->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(false);
  rocket->SetEnabled(true);
  if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  // From here Update no longer pins the rocket to the tip, and LoadRocket may make another.
  loadedRocket = nullptr;

  if (launchSound) {
    launchSound->SetPitch(engine::Random::Range(kLaunchPitchMin, kLaunchPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(launchSound.get());
  }
  h.ShakeScreen();
  if (h.vibrator) h.vibrator->AddVibration(kRumble, kRumbleSeconds);
  MakeSmoke(smokeFrontPrefab, smokeFront, &h);
  MakeSmoke(smokeBackPrefab, smokeBack, &h);
  if (auto* body = h.thisRigidbody2D.get()) {
    // The recoil's x part flips with the facing.
    const float x = h.FacesRight() ? -kRecoilX : kRecoilX;
    body->AddForce({x + h.fakeVelocity.x, kRecoilY + h.fakeVelocity.y});
  }
}

void RocketLauncher::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("rocketLoaded", static_cast<bool>(loadedRocket));
  fields.Add("triggerIsSqueezed", triggerIsSqueezed);
  fields.Add("target", lastClosestMonster ? lastClosestMonster->gameObject()->name() : "");
}

// Init passes this same string to Invoke, so the two must change together.
const engine::MethodTable& RocketLauncherSmoke::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &RocketLauncherSmoke::DestroyThis)};
  return table;
}

void RocketLauncherSmoke::Init(Hero*) {
  AddToCurrentRoom(gameObject());
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  Invoke("DestroyThis", kLifetime);
}

void RocketLauncherSmoke::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

void RocketLauncherDoubleDamageToggler::OnEnable() {
  Toggle(true);
}

void RocketLauncherDoubleDamageToggler::OnDisable() {
  Toggle(false);
}

// Reaches only the rocket loaded at this moment: one in flight keeps its effects, and the next one
// reads the boons in LoadRocket.
void RocketLauncherDoubleDamageToggler::Toggle(bool on) {
  RocketLauncherRocket* rocket =
      rocketLaucher && rocketLaucher->loadedRocket ? rocketLaucher->loadedRocket.get() : nullptr;
  if (!rocket) return;
  switch (stoneEffectToToggle) {
    case ShrineStoneType::DoubleDamage:
      Switch(rocket->doubleDamageEffect, on);
      break;
    case ShrineStoneType::Cold:
      Switch(rocket->coldEffect, on);
      break;
    case ShrineStoneType::Fire:
      Switch(rocket->fireEffect, on);
      break;
    // Other stone types change nothing on the rocket.
    default:
      break;
  }
}

}  // namespace game
