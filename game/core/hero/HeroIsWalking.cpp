/*
 * Rocks the walking hero from side to side, with footsteps and dust that depend on the floor.
 * OnEnable starts a chain in which Tilt probes the floor, flips the angle and schedules its own
 * next call; OnDisable breaks the chain and levels the body. Tilt leaves its floor result in
 * isStandingOnFloor, which Update reads each frame to switch the dust emission.
 */
#include "game/core/hero/HeroIsWalking.h"

#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/items/Shield.h"

namespace game {
namespace {

// Floor blocks lie on the default layer.
constexpr int kFloorMask = layers::Mask(layers::kDefault);
constexpr float kTiltAbove = 340.0f;
constexpr float kTiltRight = 1.4f;
constexpr float kTiltLeft = 358.6f;
// Seconds between tilts: slower behind a raised shield, slowest while feelers hold the hero.
constexpr float kTiltHeldShield = 0.2f;
constexpr float kTiltShield = 0.15f;
constexpr float kTiltNormal = 0.1f;

// The random pitch keeps repeated steps from sounding alike. Without a volume manager the source
// plays directly.
void Footstep(engine::AudioSource* source, float minPitch, float maxPitch) {
  if (!source) return;
  source->SetPitch(engine::Random::Range(minPitch, maxPitch));
  if (VolumeManager::Global) {
    VolumeManager::Global->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

}  // namespace

const engine::MethodTable& HeroIsWalking::Methods() const {
  static const engine::MethodTable table{engine::Method("Tilt", &HeroIsWalking::Tilt)};
  return table;
}

void HeroIsWalking::Awake() {
  hero = gameObject()->GetComponent<Hero>();
  collider2DNonAllocs.fill(nullptr);
}

void HeroIsWalking::OnEnable() {
  // Tilt schedules itself, so a leftover call would run as a second chain beside the new one and
  // double the pace.
  CancelInvoke();
  if (hero && hero->feetDust) {
    hero->feetDust->emission().enabled = true;
    hero->feetDust->Play();
  }
  Tilt();
}

void HeroIsWalking::OnDisable() {
  CancelInvoke();
  transform()->SetLocalEulerZ(0.0f);
  if (hero && hero->feetDust) hero->feetDust->Stop();
}

void HeroIsWalking::Tilt() {
  isStandingOnFloor = false;
  bool onElevator = false;
  if (const engine::CircleCollider2D* feet = feetFloorCollider.get()) {
    // The collider's offset is local to its object, while the overlap query needs a world
    // position.
    const engine::Vector3 centre =
        feet->transform()->TransformPoint({feet->offset().x, feet->offset().y, 0.0f});
    const int count = engine::Physics2D::OverlapCircleNonAlloc(
        {centre.x, centre.y}, feet->radius(), std::span(collider2DNonAllocs), kFloorMask);
    // Only the first count entries belong to this query; later ones may be left from an earlier
    // call. The array takes at most 10 colliders.
    for (int i = 0; i < count; ++i) {
      const engine::Collider2D* found = collider2DNonAllocs[static_cast<size_t>(i)];
      if (!found || !found->gameObject()->CompareTag(tags::kBlock)) continue;
      // The first block found decides which footstep is heard; further blocks don't change it.
      if (!isStandingOnFloor) onElevator = found->gameObject()->name() == "ElevatorPlatformBottom";
      isStandingOnFloor = true;
    }
  }

  engine::Transform* t = transform();
  if (isStandingOnFloor) {
    // The current angle is the only memory of the side. From 0 the body goes to 358.6 with a
    // footstep; 358.6 is above 340, so the next tilt goes to 1.4 in silence, and the one after
    // back to 358.6.
    if (t->localEulerAngles().z > kTiltAbove) {
      t->SetLocalEulerZ(kTiltRight);
    } else {
      t->SetLocalEulerZ(kTiltLeft);
      if (hero) {
        if (onElevator) {
          Footstep(hero->elevatorFootstepSound.get(), 0.9f, 1.1f);
        } else {
          Footstep(hero->footstepSound.get(), 0.8f, 1.0f);
        }
      }
    }
  } else {
    t->SetLocalEulerZ(0.0f);
  }

  float next = kTiltNormal;
  if (hero && hero->shield && hero->shield->IsRaised()) {
    next = hero->feelers.empty() ? kTiltShield : kTiltHeldShield;
  }
  Invoke("Tilt", next);
}

void HeroIsWalking::Update() {
  if (!hero || !hero->feetDust) return;
  // A hero parented to another object raises no dust, even while standing on a block.
  hero->feetDust->emission().enabled = isStandingOnFloor && transform()->parent() == nullptr;
}

}  // namespace game
