#include "game/monsters/Zaerie.h"

#include <span>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Game.h"
#include "game/core/Hero.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/Monster.h"

namespace game {

namespace {

constexpr float kBlastRadius = 1.0f;
constexpr int kBlastMask = layers::Mask({layers::kMonsters, layers::kLoot, layers::kHeroes,
                                         layers::kBombs, layers::kShields, layers::kDebris});

}  // namespace

void Zaerie::Init(Hero* newHero) {
  hero = newHero;
  if (Monster* monster = GetComponent<Monster>()) {
    monster->SetUpForKind("Character_Zaerie", newHero, &LevelCreator::zaerieStats);
  }
}

void Zaerie::BeginExplosionCountdown() {
  Invoke("Explode", engine::Random::Range(kMinFuseSeconds, kMaxFuseSeconds));
}

void Zaerie::Explode() {
  if (isDead) return;
  isDead = true;
  CancelInvoke();
  Monster* monster = GetComponent<Monster>();
  const engine::Vector3 at = transform()->position();
  const engine::Vector2 centre{at.x, at.y};
  Hero* target = monster && monster->hero ? monster->hero.get() : hero.get();
  const int damage = monster ? monster->baseDamage : 0;
  const bool frozen = monster && monster->iciclesAreActive;
  const bool burning = monster && monster->onFire;

  if (Game* game = Game::Global.get()) {
    std::vector<engine::Collider2D*>& buffer = game->nonAllocColliders;
    const int hits = engine::Physics2D::OverlapCircleNonAlloc(
        centre, kBlastRadius, std::span<engine::Collider2D*>(buffer), kBlastMask);
    PrefabMaster::PushRigidbodiesFromExplosion(buffer, gameObject(), damage, target, false, frozen,
                                               burning, hits);
  } else {
    PrefabMaster::PushRigidbodiesFromExplosion(
        engine::Physics2D::OverlapCircleAll(centre, kBlastRadius, kBlastMask), gameObject(), damage,
        target, false, frozen, burning, -1);
  }
  if (monster) monster->Slay(DamageImpactType::Explosion);
}

const engine::MethodTable& Zaerie::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Explode", &Zaerie::Explode)});
  return t;
}

}  // namespace game
