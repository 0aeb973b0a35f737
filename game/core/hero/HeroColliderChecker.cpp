/*
 * Probes a small circle at the hero's position each frame, then either records the position as
 * good or moves the hero back to the last recorded one.
 */
#include "game/core/hero/HeroColliderChecker.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Game.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"

namespace game {

void HeroColliderChecker::Update() {
  Hero* h = hero ? hero.get() : gameObject()->GetComponent<Hero>();
  Game* game = Game::Global.get();
  if (!h || !game || !h->CanDoStuff()) return;
  // With no room for hits, good ground would look like none and pull the hero back.
  std::vector<engine::Collider2D*>& buffer = game->nonAllocColliders;
  if (buffer.empty()) return;

  engine::Transform* t = h->transform();
  const engine::Vector3 position = t->position();
  const int count = engine::Physics2D::OverlapCircleNonAlloc({position.x, position.y}, kProbeRadius,
                                                             std::span(buffer), kAllowedGroundMask);
  // No hit means off the ground, and a single prohibited hit outweighs all the others.
  bool good = count > 0;
  for (int i = 0; i < count && good; ++i) {
    const engine::Collider2D* found = buffer[static_cast<size_t>(i)];
    if (found && found->gameObject()->CompareTag(tags::kProhibitedArea)) good = false;
  }
  if (good) {
    lastGoodPosition = position;
    hasGoodPosition_ = true;
  } else if (hasGoodPosition_) {
    t->SetPosition(lastGoodPosition);
  }
}

}  // namespace game
