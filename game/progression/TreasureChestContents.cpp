/*
 * Bobs the loot holder by easing its height from yA to yB; when a swing's time is up, Update calls
 * SetMovement, which swaps the ends and restarts the timer.
 */
#include "game/progression/TreasureChestContents.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

void TreasureChestContents::SetMovement() {
  ssh = SmoothStepHelper::CreateWithDuration(kSwingSeconds);
  yA = movingUp ? kLowY : kHighY;
  yB = movingUp ? kHighY : kLowY;
  movingUp = !movingUp;
  SetEnabled(true);
}

void TreasureChestContents::Update() {
  float y = engine::Mathf::SmoothStep(yA, yB, ssh.GetPercentage());
  // A shield swings between 1.7 - 2.3 = -0.6 and -0.5; it takes precedence over an outfit.
  if (containsShield) {
    y -= kShieldDrop;
  } else if (containsOutfit) {
    y -= kOutfitDrop;
  }
  y += yOffset;
  engine::Vector3 p = transform()->localPosition();
  p.y = y;
  transform()->SetLocalPosition(p);
  if (engine::Time::time() >= ssh.endTime) SetMovement();
}

void TreasureChestContents::DumpFields(engine::Fields& fields) const {
  fields.Add("movingUp", movingUp);
  fields.Add("localY", transform()->localPosition().y);
}

}  // namespace game
