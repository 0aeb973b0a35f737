/*
 * Swings a neck between upright and a slight tilt, flipping direction whenever the timer runs out.
 * While held still only the rotation is skipped; the timer runs on, so the neck rejoins the rhythm
 * where it would have been.
 */
#include "game/monsters/CreatureNeck.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/Creature.h"
#include "game/core/hero/Hero.h"
#include "game/story/Conversation.h"

namespace game {

void CreatureNeck::Start() {
  // Applies the tilt only to read it back as a quaternion, then undoes it.
  transform()->SetLocalEulerZ(kNodDegrees);
  q = transform()->localRotation();
  transform()->SetLocalRotation(engine::Quaternion::identity());
  BeginMoving();
}

void CreatureNeck::BeginMoving() {
  ssh = SmoothStepHelper::CreateWithDuration(duration);
}

void CreatureNeck::LateUpdate() {
  const bool heldStill = (creature && creature->isFlinching) || (hero && hero->currentConversation);
  if (!heldStill) {
    const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    const engine::Quaternion from = movingUp ? engine::Quaternion::identity() : q;
    const engine::Quaternion to = movingUp ? q : engine::Quaternion::identity();
    transform()->SetLocalRotation(engine::Quaternion::Lerp(from, to, s));
  }
  if (ssh.IsDone()) {
    movingUp = !movingUp;
    BeginMoving();
  }
}

}  // namespace game
