/*
 * Turns the hero once about its z axis over a duration fixed in OnEnable, then levels it and
 * switches itself off in Update.
 */
#include "game/core/hero/HeroIsSpinning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/hero/Hero.h"

namespace game {
namespace {

constexpr float kFullTurn = 360.0f;

}  // namespace

void HeroIsSpinning::OnEnable() {
  if (!hero) hero = gameObject()->GetComponent<Hero>();
  const float speedGear = hero ? static_cast<float>(hero->passives.gear_movementSpeed) : 0.0f;
  // Gear works as a percentage off the duration: 20 gives 0.3 * 0.8 = 0.24 seconds.
  ssh = SmoothStepHelper::CreateWithDuration(kSpinSeconds * (1.0f - speedGear / 100.0f));
}

void HeroIsSpinning::Update() {
  engine::Transform* t = transform();
  if (ssh.IsDone()) {
    t->SetLocalEulerZ(0.0f);
    SetEnabled(false);
    return;
  }
  // The sign of the x scale tells the facing, so a mirrored hero turns the other way.
  const float target = t->localScale().x >= 0.0f ? -kFullTurn : kFullTurn;
  t->SetLocalEulerZ(engine::Mathf::SmoothStep(0.0f, target, ssh.GetPercentage()));
}

}  // namespace game
