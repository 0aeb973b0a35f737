/*
 * Looks the hero up by tag once, then steps toward him at 2 units a second, so a 0.02 s frame
 * moves it 0.04.
 */
#include "game/monsters/LifelessBolt.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"

namespace game {

void LifelessBolt::Start() {
  hero = engine::GameObject::FindWithTag(tags::kHero);
}

void LifelessBolt::Update() {
  if (!hero) return;
  transform()->SetPosition(engine::Vector3::MoveTowards(
      transform()->position(), hero->transform()->position(), kSpeed * engine::Time::deltaTime()));
}

}  // namespace game
