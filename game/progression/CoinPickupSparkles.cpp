/*
 * Fades a sprite out and then destroys its game object. Init has to be called to start it: it sets
 * the fade timer and schedules DestroyThis with the same duration, while Update turns the timer's
 * progress into transparency.
 */
#include "game/progression/CoinPickupSparkles.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dungeon/LevelCreator.h"

namespace game {

void CoinPickupSparkles::Init(Hero* /*hero*/) {
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->AddToCurrentLevel(gameObject());
  }
  circleSmoothHelper = SmoothStepHelper::CreateWithDuration(kDuration);
  gameObject()->SetActive(true);
  Invoke("DestroyThis", kDuration);
}

void CoinPickupSparkles::DestroyThis() {
  engine::Object::Destroy(gameObject());
}

void CoinPickupSparkles::Update() {
  if (!circleGradient) return;
  // Only the alpha of the copied colour is replaced, so the tint stays. At progress 0.5 the alpha
  // is about 0.19, half its start value.
  engine::Color c = circleGradient->color();
  c.a = engine::Mathf::SmoothStep(kStartAlpha, 0.0f, circleSmoothHelper.GetPercentage());
  circleGradient->SetColor(c);
}

const engine::MethodTable& CoinPickupSparkles::Methods() const {
  static const engine::MethodTable table{
      engine::Method("DestroyThis", &CoinPickupSparkles::DestroyThis)};
  return table;
}

}  // namespace game
