/*
 * Sets off the blast of a hero's level-up. Execute moves the object to the hero, emits the
 * particles, slays the monsters in the circle and then pushes loose objects away. LateUpdate keeps
 * the effect on the hero until the timer started by Execute runs out, then deactivates the object
 * so that it can be used again.
 */
#include "game/progression/LevelUpSoulExplosion.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/DamageImpactType.h"
#include "game/monsters/Monster.h"

namespace game {

void LevelUpSoulExplosion::Execute(Hero* newHero) {
  hero = newHero;
  if (!newHero) return;
  gameObject()->SetActive(true);
  transform()->SetPosition(newHero->transform()->position());
  ssh = SmoothStepHelper::CreateWithDuration(kLinger);
  if (part1) {
    part1->gameObject()->SetActive(true);
    part1->Emit(kPart1Particles);
  }
  if (part2) part2->Emit(kPart2Particles);
  if (part3) part3->Emit(kPart3Particles);

  auto* circle = GetComponent<engine::CircleCollider2D>();
  if (!circle) return;
  // The reach of the blast comes from the collider, so resizing it changes both the slaying and
  // the pushing. Without a collider the particles still play.
  const float radius = circle->radius();
  const engine::Vector3 at = transform()->position();
  const engine::Vector2 centre{at.x, at.y};

  // A monster made of several colliders is met once per collider, and a slain one may still be
  // in the circle: each monster dies once.
  std::vector<Monster*> slain;
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll(centre, radius, layers::Mask(layers::kMonsters))) {
    auto* monster = collider->gameObject()->GetComponent<Monster>();
    if (!monster || monster->isSlain() || monster->IsDestroying()) continue;
    if (std::find(slain.begin(), slain.end(), monster) != slain.end()) continue;
    slain.push_back(monster);
  }
  // Slaying starts once the search is complete, so its effects on the monsters cannot disturb the
  // loop over the colliders.
  for (Monster* monster : slain) {
    monster->Slay(DamageImpactType::Explosion);
  }

  // Loot and debris fly, bombs go off; the monsters are already dealt with above.
  PrefabMaster::PushRigidbodiesFromExplosion(
      engine::Physics2D::OverlapCircleAll(centre, radius, kFlungLayersMask), gameObject(),
      kBombDamageFactor * newHero->baseDamage, newHero, true, false, false, -1);
}

void LevelUpSoulExplosion::LateUpdate() {
  if (hero) transform()->SetPosition(hero->transform()->position());
  // Deactivating also ends these updates until the next Execute, which activates the object and
  // starts a new timer.
  if (ssh.IsDone()) gameObject()->SetActive(false);
}

}  // namespace game
