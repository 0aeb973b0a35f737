/*
 * Plays a single burst of sparks and then removes its own object after a set time.
 */
#include "game/dungeon/SmallKeyPickupSparkles.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/dungeon/LevelCreator.h"

namespace game {
namespace {

// The glint is one burst of this many sparks (chosen).
constexpr int kSparks = 16;

}  // namespace

void SmallKeyPickupSparkles::Init(Hero* /*hero*/) {
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->AddToCurrentLevel(gameObject());
  }
  gameObject()->SetActive(true);
  if (auto* sparks = GetComponent<engine::ParticleSystem>()) sparks->Emit(kSparks);
  // Set even without a particle system, so the object still goes after kLifetime, 1.2 seconds.
  Invoke("DestroyThis", kLifetime);
}

void SmallKeyPickupSparkles::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& SmallKeyPickupSparkles::Methods() const {
  // The name must match the string Init passes to Invoke.
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &SmallKeyPickupSparkles::DestroyThis)};
  return table;
}

}  // namespace game
