/*
 * Animates a health globe by running several independent timers. Init draws random durations,
 * angles and directions, attaches the globe to the current level and activates it last, when the
 * state that Update reads is complete. Update then eases gravity down, swings and pulses the two
 * layers and bobs their container. Each motion is applied before its timer is tested, so it
 * reaches its end value before turning round, and the next one starts from that same value.
 */
#include "game/progression/HealthGlobe.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"

namespace game {
namespace {

// A coin flip: 0 means clockwise (or increasing).
bool CoinFlip() {
  return engine::Random::Range(0, 2) == 0;
}

// Maps a timer's progress to a weight that starts and ends slowly, since the Lerp in Swing would
// otherwise turn at an even speed and reverse abruptly.
float Eased(const SmoothStepHelper& ssh) {
  return engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
}

// Stores both ends of the swing even when the layer is missing. An angle of -20 gives a swing
// between -20 and 15 degrees.
void StartSwing(engine::SpriteRenderer* layer, engine::Quaternion& left,
                engine::Quaternion& right) {
  const float angle =
      engine::Random::Range(-HealthGlobe::kMaxStartAngle, HealthGlobe::kMaxStartAngle);
  left = engine::Quaternion::Euler(0.0f, 0.0f, angle);
  right = engine::Quaternion::Euler(0.0f, 0.0f, angle + HealthGlobe::kSwingAngle);
  if (layer) layer->transform()->SetLocalRotation(left);
}

// The flag chooses the direction: true runs from left to right, false back again. When the timer
// is done, the flag flips and a new timer of the same duration replaces it, through the references
// to the globe's own fields.
void Swing(engine::SpriteRenderer* layer, SmoothStepHelper& ssh, bool& clockwise,
           engine::Quaternion left, engine::Quaternion right, float duration) {
  if (layer) {
    layer->transform()->SetLocalRotation(clockwise
                                             ? engine::Quaternion::Lerp(left, right, Eased(ssh))
                                             : engine::Quaternion::Lerp(right, left, Eased(ssh)));
  }
  if (ssh.IsDone()) {
    clockwise = !clockwise;
    ssh = SmoothStepHelper::CreateWithDuration(duration);
  }
}

// Changes only the alpha and leaves turning round to the caller. Half-way, the top layer's range
// of 0.2 to 0.8 gives 0.5 in either direction.
void Pulse(engine::SpriteRenderer* layer, const SmoothStepHelper& ssh, bool increasing, float lo,
           float hi) {
  if (!layer) return;
  engine::Color c = layer->color();
  const float p = ssh.GetPercentage();
  c.a = increasing ? engine::Mathf::SmoothStep(lo, hi, p) : engine::Mathf::SmoothStep(hi, lo, p);
  layer->SetColor(c);
}

}  // namespace

void HealthGlobe::Awake() {
  body_ = GetComponent<engine::Rigidbody2D>();
}

void HealthGlobe::Init(Hero* newHero) {
  hero = newHero;
  if (LevelCreator* levelCreator = LevelCreator::GetLevelCreator()) {
    levelCreator->AddToCurrentLevel(gameObject());
  }
  topDuration = engine::Random::Range(kMinTopDuration, kMaxTopDuration);
  botDuration = engine::Random::Range(kMinBotDuration, kMaxBotDuration);
  sshTop = SmoothStepHelper::CreateWithDuration(topDuration);
  sshBot = SmoothStepHelper::CreateWithDuration(botDuration);
  topIsMovingClockwise = CoinFlip();
  botIsMovingClockwise = CoinFlip();
  // Each swing starts part-way through, so two globes never swing in step.
  sshTop.ExtendDuration(-engine::Random::Range(kMinTopDuration, kMaxTopDuration) / 2.0f);
  // The cut is smaller than the shortest swing: at most 2.75 s off at least 3.5 s here, and at
  // most 2.5 s off at least 3 s for the top layer.
  sshBot.ExtendDuration(-engine::Random::Range(kMinBotDuration, kMaxBotDuration) / 2.0f);
  StartSwing(top.get(), topQLeft, topQRight);
  StartSwing(bot.get(), botQLeft, botQRight);
  topAlphaIsIncreasing = CoinFlip();
  SetNewTopAlphas();
  botAlphaIsIncreasing = CoinFlip();
  SetNewBotAlphas();
  containerDuration = engine::Random::Range(kMinContainerDuration, kMaxContainerDuration);
  // Needs containerDuration, drawn just above. It flips the stored direction, so a new globe rises
  // first and a reused one starts opposite to its last direction.
  ReverseContainer();
  sshGravity = SmoothStepHelper::CreateWithDuration(kGravityEaseTime);
  hasBeenPickedUp = false;
  gameObject()->SetActive(true);
}

// Draws a new length for each pulse, unlike the swings, which keep one duration until the next
// Init.
void HealthGlobe::SetNewTopAlphas() {
  topAlphaIsIncreasing = !topAlphaIsIncreasing;
  sshTopAlpha =
      SmoothStepHelper::CreateWithDuration(engine::Random::Range(kMinAlphaPulse, kMaxAlphaPulse));
}

void HealthGlobe::SetNewBotAlphas() {
  botAlphaIsIncreasing = !botAlphaIsIncreasing;
  sshBotAlpha =
      SmoothStepHelper::CreateWithDuration(engine::Random::Range(kMinAlphaPulse, kMaxAlphaPulse));
}

void HealthGlobe::ReverseContainer() {
  containerIsGoingUp = !containerIsGoingUp;
  sshContainer = SmoothStepHelper::CreateWithDuration(containerDuration);
}

void HealthGlobe::Update() {
  // Gravity eases from 1 to 0.15 and is 0.575 half-way. Once the timer has run out, the globe
  // keeps the low value.
  if (body_) {
    body_->SetGravityScale(
        engine::Mathf::SmoothStep(1.0f, kDriftGravityScale, sshGravity.GetPercentage()));
  }
  Swing(top.get(), sshTop, topIsMovingClockwise, topQLeft, topQRight, topDuration);
  Swing(bot.get(), sshBot, botIsMovingClockwise, botQLeft, botQRight, botDuration);

  Pulse(top.get(), sshTopAlpha, topAlphaIsIncreasing, kTopMinAlpha, kTopMaxAlpha);
  if (sshTopAlpha.IsDone()) SetNewTopAlphas();
  Pulse(bot.get(), sshBotAlpha, botAlphaIsIncreasing, kBotMinAlpha, kBotMaxAlpha);
  if (sshBotAlpha.IsDone()) SetNewBotAlphas();

  if (container) {
    engine::Transform* holder = container->transform();
    engine::Vector3 local = holder->localPosition();
    const float p = sshContainer.GetPercentage();
    local.y = containerIsGoingUp ? engine::Mathf::SmoothStep(kContainerLowY, kContainerHighY, p)
                                 : engine::Mathf::SmoothStep(kContainerHighY, kContainerLowY, p);
    holder->SetLocalPosition(local);
  }
  // Stands outside the container check, so the timer and direction keep going without a container.
  if (sshContainer.IsDone()) ReverseContainer();
}

void HealthGlobe::DumpFields(engine::Fields& fields) const {
  fields.Add("hasBeenPickedUp", hasBeenPickedUp);
}

}  // namespace game
