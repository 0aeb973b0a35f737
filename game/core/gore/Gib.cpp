/*
 * Throws a body part with a random force, plays its landing sounds and leaves blood smears on the
 * blocks it hits. Start gathers the hero, the prefab source and the timers, which the collision
 * callback then relies on. Each collision feeds two separate paths, sound and smear, and each path
 * has its own minimum interval. Disabling the part puts its body to sleep and holds back landing
 * sounds until a named call, made after it is enabled again, allows them.
 */
#include "game/core/gore/Gib.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/SoundHelper.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/gore/Decal.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/BloatGib.h"

namespace game {
namespace {

constexpr float kMinPitch = 0.7f;
constexpr float kMaxPitch = 0.9f;
constexpr float kVolume = 0.75f;
constexpr float kMinThrowX = -100.0f;
constexpr float kMaxThrowX = 100.0f;
constexpr float kMinThrowY = 100.0f;
constexpr float kMaxThrowY = 200.0f;
constexpr float kSoundsBackAfter = 1.0f;
constexpr float kLandedAngularDrag = 1.0f;
// A part that hardly moves leaves no smear.
constexpr float kMinSplatSpeed = 0.1f;
constexpr float kMinSplatScale = 0.6f;
constexpr float kMaxSplatScale = 0.8f;
constexpr float kMinSmearHeight = 0.55f;
constexpr float kMaxSmearHeight = 0.65f;
constexpr float kMinSmearWidth = 1.15f;
constexpr float kMaxSmearWidth = 1.35f;
constexpr int kWallSplatOrder = 3;
constexpr int kWallLayerMask = layers::Mask(layers::kDefault);
constexpr const char* kLockedBlockName = "LockedBlock(Clone)";

engine::Vector2 Flat(engine::Vector3 v) {
  return {v.x, v.y};
}

// Gives null when there is no level creator, no container or no room on it; a decal given a null
// room is not listed anywhere.
LevelCreatorRoom* CurrentRoom() {
  LevelCreator* lc = LevelCreator::GetLevelCreator();
  engine::GameObject* container = lc ? lc->currentLevelContainer.get() : nullptr;
  return container ? container->GetComponent<LevelCreatorRoom>() : nullptr;
}

}  // namespace

void Gib::Awake() {
  if (!thisRigidbody) thisRigidbody = GetComponent<engine::Rigidbody2D>();
  if (!thisAudioSource) thisAudioSource = GetComponent<engine::AudioSource>();
}

void Gib::Start() {
  hasCollidedWithSomething = false;
  if (thisAudioSource) thisAudioSource->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  // A box collider's centre is already the body's centre of mass.
  if (thisRigidbody) thisRigidbody->SetInertia(inertiaToUse > 0.0f ? inertiaToUse : 1.0f);

  // This has to precede the UI lookup below, which starts from the hero. A part without a
  // container keeps the hero it already had.
  if (gibContainer) hero = gibContainer->hero.get();
  if (auto* decal = GetComponent<Decal>()) decal->Init(CurrentRoom());
  allowSoundEffects = true;
  // A time well in the past lets the first strike smear at once instead of waiting out
  // kSplatInterval.
  timeLastSplatted = -10.0f;
  // A part started at time 12 can smear up to and including time 16, as the later test is strictly
  // greater.
  stopBleedingAtTime = engine::Time::time() + kBleedingSeconds;

  MyUI* ui = UIOf(hero.get());
  prefabMaster = ui ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (sprite && prefabMaster) {
    // Each new part draws over the older ones.
    sprite->SetSortingOrder(prefabMaster->gibLayers);
    // The counter is shared through the prefab master, so it has to advance for each part or the
    // next one would get the same order.
    ++prefabMaster->gibLayers;
  }
  if (thisAudioSource) thisAudioSource->SetVolume(kVolume);
  if (engine::Random::Range(0, 2) == 0 && sprite) sprite->SetSortingLayerName("PathDwellers0");
  if (thisRigidbody) {
    // The y range is wholly positive, so the push is upward, while x may go either way.
    thisRigidbody->AddForce({engine::Random::Range(kMinThrowX, kMaxThrowX),
                             engine::Random::Range(kMinThrowY, kMaxThrowY)});
  }
}

void Gib::OnDisable() {
  if (thisRigidbody) thisRigidbody->Sleep();
  // This flag separates the very first enabling, which needs no delay, from a later one, where
  // OnEnable schedules the return of sounds.
  hasBeenDisabledBefore = true;
  allowSoundEffects = false;
}

void Gib::OnEnable() {
  // A room shown again is silent for a moment while its parts settle.
  if (hasBeenDisabledBefore) Invoke("AllowSoundEffects", kSoundsBackAfter);
}

void Gib::AllowSoundEffects() {
  allowSoundEffects = true;
}

void Gib::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Angular drag is raised only at the first contact, so the part spins by its original drag until
  // it lands.
  if (!hasCollidedWithSomething) {
    if (thisRigidbody) thisRigidbody->SetAngularDrag(kLandedAngularDrag);
    hasCollidedWithSomething = true;
  }
  PlayLandingSound();
  SplatWall(collision);
}

void Gib::PlayLandingSound() {
  const float now = engine::Time::time();
  // After a sound at time 10.0, further landings stay silent until 10.3.
  if (!allowSoundEffects || now - timeSoundEffectLastPlayed < kSoundInterval) return;
  MyUI* ui = UIOf(hero.get());
  SoundHelper* sounds = ui ? ui->soundHelper.get() : nullptr;
  // The global volume manager stands in when the hero's UI is missing or has none.
  VolumeManager* vm = ui && ui->vm ? ui->vm.get() : VolumeManager::Global.get();
  if (!sounds || !vm) return;
  const bool bloat = bloatGib && bloatGib->enabled();
  engine::AudioSource* sound =
      bloat ? sounds->bloatGibLandingSound.get() : sounds->gibLandingSound.get();
  if (!sound) return;
  vm->PlaySoundEffect(sound);
  // Stamped only after a sound was played, so a failed lookup does not use up the interval.
  timeSoundEffectLastPlayed = now;
}

void Gib::SplatWall(const engine::Collision2D& collision) {
  const float now = engine::Time::time();
  engine::GameObject* other = collision.gameObject();
  if (now > stopBleedingAtTime || now - timeLastSplatted < kSplatInterval || !centerPoint) return;
  // Only blocks take smears, and locked blocks are told apart by object name, so renaming that
  // prefab would break the exclusion.
  if (!other || !other->CompareTag(tags::kBlock) || other->name() == kLockedBlockName) return;
  const engine::Vector2 v = thisRigidbody ? thisRigidbody->velocity() : engine::Vector2::zero();
  // Both axes must be slow to skip the smear: a part sliding at (0.5, 0) still leaves one. Without
  // a rigid body the velocity counts as zero and nothing is drawn.
  if (std::fabs(v.x) < kMinSplatSpeed && std::fabs(v.y) < kMinSplatSpeed) return;
  if (!prefabMaster || collision.contactCount() < 1) return;

  const engine::Vector2 contact = collision.GetContact(0).point;
  engine::GameObject* splat = prefabMaster->CreateBloodSplat({contact.x, contact.y, 0.0f});
  if (!splat) return;
  if (auto* sprite = splat->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetColor(wallSplatColor);
    sprite->SetSortingLayerName("Ground");
    sprite->SetSortingOrder(kWallSplatOrder);
  }
  engine::Transform* t = splat->transform();
  engine::Vector3 euler = t->localEulerAngles();
  // The smear starts out level, whatever rotation the splat was created with; the side-face case
  // below turns it.
  euler.z = 0.0f;
  t->SetLocalEulerAngles(euler);
  // A flat smear along the face it struck.
  engine::Vector3 scale = t->localScale() * engine::Random::Range(kMinSplatScale, kMaxSplatScale);
  // With a splat of scale 1, a size of 0.7, a height of 0.6 and a width of 1.25 give y 0.42 and x
  // 0.875.
  scale.y *= engine::Random::Range(kMinSmearHeight, kMaxSmearHeight);
  scale.x *= engine::Random::Range(kMinSmearWidth, kMaxSmearWidth);

  const engine::Vector3 block = other->transform()->position();
  // The line runs from the part's centre to the block's centre, so its hit point tells which face
  // was struck. If it hits nothing, the smear stays level at the contact point.
  const engine::RaycastHit2D hit = engine::Physics2D::Linecast(
      Flat(centerPoint->transform()->position()), Flat(block), kWallLayerMask);
  if (hit) {
    t->SetPosition({hit.point.x, hit.point.y, t->position().z});
    // Struck on a side face: the smear runs up the wall.
    if (std::fabs(hit.point.x - block.x) > std::fabs(hit.point.y - block.y)) {
      // For a block at (5, 2) hit at (4.5, 2.1), the offsets are 0.5 across and 0.1 up, so the
      // smear is turned upright. Equal offsets leave it level.
      euler.z = 90.0f;
      t->SetLocalEulerAngles(euler);
    }
  }
  // Mirroring by negative scale varies the look without changing the size.
  if (engine::Random::Range(0, 2) == 1) scale.x = -scale.x;
  if (engine::Random::Range(0, 2) == 1) scale.y = -scale.y;
  t->SetLocalScale(scale);
  // Set last, so the early returns above leave the interval untouched.
  timeLastSplatted = now;
}

void Gib::DestroyParticleSystems() {
  for (engine::ParticleSystem* particles :
       gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    engine::Object::Destroy(particles);
  }
  // Start sets the volume to kVolume, so this mute holds only if it comes after Start.
  if (thisAudioSource) thisAudioSource->SetVolume(0.0f);
}

void Gib::DumpFields(engine::Fields& fields) const {
  fields.Add("hasCollidedWithSomething", hasCollidedWithSomething);
  fields.Add("allowSoundEffects", allowSoundEffects);
  fields.Add("stopBleedingAtTime", stopBleedingAtTime);
  fields.Add("timeLastSplatted", timeLastSplatted);
  fields.Add("timeSoundEffectLastPlayed", timeSoundEffectLastPlayed);
}

const engine::MethodTable& Gib::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(), {engine::Method("AllowSoundEffects", &Gib::AllowSoundEffects)});
  return t;
}

}  // namespace game
