/*
 * Drives the bat with two independent loops: Update closes in on the hero, while Attack spits a
 * tooth and schedules its own next call by name. Start finds the hero and sets off the first
 * attack, and toothNumber decides whether the wait after a tooth is short or long.
 */
#include "game/monsters/Bat.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

void Bat::Start() {
  hero = engine::GameObject::FindWithTag(tags::kHero);
  toothNumber = 1;
  Invoke("Attack", engine::Random::Range(kMinPause, kMaxPause));
}

void Bat::Update() {
  if (!hero) return;
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 target = hero->transform()->position();
  // Inside this distance it hovers in place; it does not back away when the hero comes nearer.
  if (engine::Vector3::Distance(at, target) <= kKeepAway) return;
  transform()->SetPosition(
      engine::Vector3::MoveTowards(at, target, kSpeed * engine::Time::deltaTime()));
}

void Bat::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->layer() == layers::kHeroMissiles) PlayClipOnce(squeal);
}

void Bat::Attack() {
  if (toothPrefab) {
    engine::Instantiate(toothPrefab.get(), transform()->position(), engine::Quaternion::identity());
  }
  // Tooth 1 is followed by tooth 2 after 0.15 to 0.25 s, then comes a pause of 2 to 3 s, so a new
  // pair starts every 2.15 to 3.25 s.
  if (toothNumber == 1) {
    toothNumber = 2;
    Invoke("Attack", engine::Random::Range(kMinPairGap, kMaxPairGap));
  } else {
    toothNumber = 1;
    Invoke("Attack", engine::Random::Range(kMinPause, kMaxPause));
  }
}

const engine::MethodTable& Bat::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("Attack", &Bat::Attack)});
  return t;
}

void Bat::DumpFields(engine::Fields& fields) const {
  fields.Add("toothNumber", toothNumber);
  fields.Add("attackPending", IsInvoking("Attack"));
}

void Bat::PlayHurtSound(Monster& /*monster*/) {
  PlayClipOnce(squeal);
}

}  // namespace game
