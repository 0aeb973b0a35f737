/*
 * Moves a monster along x the way it faces until it reaches the target's x, then lets the cutscene
 * go on. Nothing here turns the monster or records the start, so startSpot, target and facing must
 * be set before the walk begins.
 */
#include "game/monsters/MonsterIsWalkingToTarget.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsWalking.h"
#include "game/story/Cutscene.h"
#include "game/story/CutsceneController.h"

namespace game {

void MonsterIsWalkingToTarget::Awake() {
  if (!monster) monster = GetComponent<Monster>();
}

void MonsterIsWalkingToTarget::Update() {
  if (!monster || !target) return;
  engine::Transform* t = transform();
  const float dir = t->localScale().x >= 0.0f ? 1.0f : -1.0f;
  t->Translate({dir * monster->baseMoveSpeed * engine::Time::deltaTime(), 0.0f, 0.0f});

  const float x = t->position().x;
  const float goal = target->transform()->position().x;
  // A target straight above the start is never reached: the walk has no side to end on.
  const bool arrived = (startSpot.x > goal && x <= goal + kArrivalMargin) ||
                       (startSpot.x < goal && x >= goal - kArrivalMargin);
  if (!arrived) return;
  if (cutsceneController) {
    // The flag is cleared before the next sequence begins, so that sequence does not find the old
    // event still playing.
    if (cutsceneController->cutscene) cutsceneController->cutscene->isPlayingEvent = false;
    cutsceneController->BeginNextSequence();
  }
  if (auto* walking = GetComponent<MonsterIsWalking>()) walking->SetEnabled(false);
  // Left enabled, the next Update would find the monster arrived again and begin yet another
  // sequence.
  SetEnabled(false);
}

}  // namespace game
