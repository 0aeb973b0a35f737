#include "game/monsters/ObjectAlwaysFacesHero.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/Hero.h"

namespace game {

void ObjectAlwaysFacesHero::Update() {
  FaceHero();
}

void ObjectAlwaysFacesHero::FaceHero() {
  Face(true);
}

void ObjectAlwaysFacesHero::FaceAwayFromHero() {
  Face(false);
}

void ObjectAlwaysFacesHero::Face(bool towards) {
  if (!hero) hero = Hero::GetHero();
  if (!hero) return;
  // Facing right is a positive x scale.
  const bool heroOnTheRight = hero->transform()->position().x >= transform()->position().x;
  const bool faceRight = towards ? heroOnTheRight : !heroOnTheRight;
  engine::Vector3 scale = transform()->localScale();
  const float size = std::fabs(scale.x);
  scale.x = faceRight ? size : -size;
  transform()->SetLocalScale(scale);
}

}  // namespace game
