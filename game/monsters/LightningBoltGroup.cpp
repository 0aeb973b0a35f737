/*
 * Builds a chain of segments by having CreateBolt schedule itself by name, each segment normally
 * beginning at the middle object of the one before. The chain ends when a segment's circle covers
 * the carrot, which triggers the strike, or when the twelfth segment has missed. startPosition,
 * carrot, damage and the hero must be set and LookAtCarrot called before CreateBolts, since
 * segments copy the group's rotation and the strike reads the rest.
 */
#include "game/monsters/LightningBoltGroup.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/LightningBolt.h"
#include "game/monsters/MonsterAttackFeedback.h"

namespace game {

namespace {

// The test is done in world space: the offset goes through the transform and the radius is scaled
// by the absolute x scale, so a mirrored parent does not make it negative. A point on the rim
// counts as inside.
bool CircleContains(const engine::CircleCollider2D& circle, engine::Vector3 point) {
  const engine::Vector2 o = circle.offset();
  const engine::Vector3 c = circle.transform()->TransformPoint({o.x, o.y, 0.0f});
  const float r = circle.radius() * std::fabs(circle.transform()->lossyScale().x);
  const float dx = point.x - c.x;
  const float dy = point.y - c.y;
  return dx * dx + dy * dy <= r * r;
}

}  // namespace

void LightningBoltGroup::Init(Hero* newHero) {
  hero = newHero;
  boltsCreated = 0;
  if (auto* sound = GetComponent<engine::AudioSource>()) PlayForHero(newHero, sound);
}

void LightningBoltGroup::LookAtCarrot() {
  if (!carrot) return;
  const engine::Vector3 d = carrot->transform()->position() - transform()->position();
  // In the plane of play: the chain's +x points at the carrot.
  transform()->SetRotation(
      engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg));
}

void LightningBoltGroup::CreateBolts() {
  nextSpawnPosition = startPosition;
  CreateBolt();
}

void LightningBoltGroup::CreateBolt() {
  if (!boltPrefab || hasStruck) return;
  engine::GameObject* bolt =
      engine::Instantiate(boltPrefab.get(), nextSpawnPosition, transform()->rotation());
  if (!bolt) return;
  boltsCreated += 1;
  bolt->transform()->SetParent(transform());
  bolt->transform()->SetLocalRotation(engine::Quaternion::identity());
  // Half the segments, at random, are flipped in local y, which varies the chain's look without
  // changing its +x direction.
  if (engine::Random::Range(0, 2) == 0) {
    engine::Vector3 s = bolt->transform()->localScale();
    s.y = -1.0f;
    bolt->transform()->SetLocalScale(s);
  }
  auto* circle = bolt->GetComponent<engine::CircleCollider2D>();
  // Without a carrot the target is this segment's own spawn point.
  const engine::Vector3 target = carrot ? carrot->transform()->position() : nextSpawnPosition;
  if (circle && CircleContains(*circle, target)) {
    hasStruck = true;
    MyUI* ui = UIOf(hero.get());
    PrefabMaster* prefabs =
        ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
    if (prefabs) prefabs->CreateScorchMark(target);
    PrefabMaster::PushRigidbodiesFromExplosion(
        engine::Physics2D::OverlapCircleAll({target.x, target.y}, kStrikeRadius, kStrikeMask),
        gameObject(), damage, hero.get(), false, false, false, -1);
    if (conductor) conductor->LowerArmsInAMoment();
    // The wait is longer than a segment's 0.7 s life, so the segments fade out on their own before
    // the group that parents them goes.
    Invoke("DestroyThis", kLingerSeconds);
    return;
  }
  // At least eleven waits of 0.01 s separate the first segment from the twelfth, about 0.11 s in
  // all.
  if (boltsCreated < kMaxBolts) {
    const auto* lb = bolt->GetComponent<LightningBolt>();
    nextSpawnPosition =
        lb && lb->middle ? lb->middle->transform()->position() : bolt->transform()->position();
    Invoke("CreateBolt", kBoltSeconds);
    return;
  }
  Invoke("DestroyThis", kLingerSeconds);
  if (conductor) conductor->EnableLoweringArms();
}

void LightningBoltGroup::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

const engine::MethodTable& LightningBoltGroup::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("CreateBolt", &LightningBoltGroup::CreateBolt),
       engine::Method("DestroyThis", &LightningBoltGroup::DestroyThis)});
  return t;
}

void LightningBoltGroup::DumpFields(engine::Fields& fields) const {
  fields.Add("boltsCreated", boltsCreated);
  fields.Add("hasStruck", hasStruck);
  fields.Add("damage", damage);
}

}  // namespace game
