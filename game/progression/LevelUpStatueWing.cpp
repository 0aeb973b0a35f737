/*
 * Animates two independent things in Update: a cross-fade between two stacked sprites, timed by
 * sshColor, and a turn of the pivot between the folded and the open pose, timed by ssh. The colour
 * and movement methods only set up sprites, timers and flags; Update does the work from there.
 * BecomeTeal also enables the component, which Update needs in order to run.
 */
#include "game/progression/LevelUpStatueWing.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/LevelUpStatue.h"

namespace game {
namespace {

void SetAlpha(engine::SpriteRenderer* renderer, float a) {
  if (!renderer) return;
  engine::Color c = renderer->color();
  c.a = a;
  renderer->SetColor(c);
}

}  // namespace

// Without a parent the wing turns about its own transform.
engine::Transform* LevelUpStatueWing::Pivot() {
  engine::Transform* parent = transform()->parent();
  return parent ? parent : transform();
}

float LevelUpStatueWing::SpawnRate() const {
  return statue ? statue->spawnRate : 0.0f;
}

void LevelUpStatueWing::Awake() {
  // Read before the first turn, as Update uses it as the folded end of each move.
  parentQOrig = Pivot()->localRotation();
}

// The first sprite should be the one sr2 ended on, so that sr takes over at full alpha with no
// visible jump.
void LevelUpStatueWing::CrossFade(const engine::Sprite& from, const engine::Sprite& to,
                                  float seconds) {
  if (sr) {
    sr->SetSprite(from);
    SetAlpha(sr.get(), 1.0f);
  }
  if (sr2) {
    sr2->SetSprite(to);
    SetAlpha(sr2.get(), 0.0f);
  }
  sshColor = SmoothStepHelper::CreateWithDuration(seconds);
}

void LevelUpStatueWing::BecomeTeal() {
  CrossFade(spriteGrey, spriteTeal, kTealSeconds);
  SetEnabled(true);
}

void LevelUpStatueWing::BecomeRed() {
  // At a spawnRate of 0.25 this fade lasts 1.25 seconds, while green and purple take 0.75.
  CrossFade(spriteTeal, spriteRed, SpawnRate() + 1.0f);
}

void LevelUpStatueWing::BecomeGreen() {
  CrossFade(spriteRed, spriteGreen, 1.0f - SpawnRate());
}

void LevelUpStatueWing::BecomePurple() {
  CrossFade(spriteGreen, spritePurple, 1.0f - SpawnRate());
}

void LevelUpStatueWing::BecomeGrey() {
  CrossFade(spritePurple, spriteGrey, kGreySeconds);
}

void LevelUpStatueWing::Raise() {
  ssh = SmoothStepHelper::CreateWithDuration(kRaiseSeconds);
  raising = true;
  const ChallengeManager* manager = ChallengeManager::Get();
  // This challenge skips the red stage and goes straight to green.
  if (manager && manager->currentChallenge.type == ChallengeType::OneHundredHealthChallenge) {
    BecomeGreen();
  } else {
    BecomeRed();
  }
}

void LevelUpStatueWing::Lower() {
  ssh = SmoothStepHelper::CreateWithDuration(kLowerSeconds);
  lowering = true;
}

void LevelUpStatueWing::QuickFlap() {
  raising = false;
  lowering = false;
  // Both halves are flagged at once; Update runs quickFlapUp first, folding the wing, then
  // quickFlapDown, opening it. Each takes half of SpawnRate.
  quickFlapUp = true;
  quickFlapDown = true;
  ssh = SmoothStepHelper::CreateWithDuration(SpawnRate() * 0.5f);
}

void LevelUpStatueWing::Update() {
  const float fade = sshColor.GetPercentage();
  SetAlpha(sr.get(), engine::Mathf::SmoothStep(1.0f, 0.0f, fade));
  SetAlpha(sr2.get(), engine::Mathf::SmoothStep(0.0f, 1.0f, fade));

  const float c = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  const engine::Quaternion open = engine::Quaternion::identity();
  engine::Transform* pivot = Pivot();
  if (raising) {
    pivot->SetLocalRotation(engine::Quaternion::Slerp(parentQOrig, open, c));
    if (ssh.IsDone()) raising = false;
  } else if (quickFlapUp) {
    pivot->SetLocalRotation(engine::Quaternion::Slerp(open, parentQOrig, c));
    if (ssh.IsDone()) {
      quickFlapUp = false;
      // The second half needs its own timer, since ssh is now done and would end it at once.
      ssh = SmoothStepHelper::CreateWithDuration(SpawnRate() * 0.5f);
    }
  } else if (quickFlapDown) {
    pivot->SetLocalRotation(engine::Quaternion::Slerp(parentQOrig, open, c));
    if (ssh.IsDone()) quickFlapDown = false;
  } else if (lowering) {
    pivot->SetLocalRotation(engine::Quaternion::Slerp(open, parentQOrig, c));
    if (ssh.IsDone()) lowering = false;
  }
}

const engine::MethodTable& LevelUpStatueWing::Methods() const {
  // These strings are looked up by name, so they must match the callers' spelling.
  static const engine::MethodTable table{engine::Method("QuickFlap", &LevelUpStatueWing::QuickFlap),
                                         engine::Method("Lower", &LevelUpStatueWing::Lower)};
  return table;
}

}  // namespace game
