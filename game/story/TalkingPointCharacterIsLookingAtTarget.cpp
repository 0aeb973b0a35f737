/*
 * Compares the horizontal positions of the speaker and his target each frame and asks the
 * speaker's flipper to turn him to the matching side. Nothing happens while the character, the
 * target or the flipper is missing.
 */
#include "game/story/TalkingPointCharacterIsLookingAtTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ObjectIsFlipping.h"

namespace game {
namespace {

// The nearest flipper wins: the mouth's parent is tried before its grandparent.
ObjectIsFlipping* FlipperOf(const engine::Transform* mouth) {
  const engine::Transform* parent = mouth->parent();
  if (!parent) return nullptr;
  if (auto* flipping = parent->gameObject()->GetComponent<ObjectIsFlipping>()) return flipping;
  const engine::Transform* grandparent = parent->parent();
  return grandparent ? grandparent->gameObject()->GetComponent<ObjectIsFlipping>() : nullptr;
}

}  // namespace

void TalkingPointCharacterIsLookingAtTarget::Update() {
  if (!talkingPoint || !talkingPoint->character || !talkingPoint->lookAtTarget) return;
  ObjectIsFlipping* flipping = FlipperOf(transform());
  if (!flipping) return;
  // An enabled flipper is taken as a turn in progress; one already heading the right way is not
  // started again. Equal x counts as the positive side.
  const bool turning = flipping->enabled();
  if (talkingPoint->lookAtTarget->transform()->position().x >=
      talkingPoint->character->transform()->position().x) {
    if (!(turning && flipping->flippingToPositive)) flipping->FlipToPositive();
  } else if (!(turning && !flipping->flippingToPositive)) {
    flipping->FlipToNegative();
  }
}

}  // namespace game
