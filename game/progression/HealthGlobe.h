#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// A pooled health globe: it drops, then drifts with two swirling, pulsing layers, and heals
// every living hero by a quarter to a third of that hero's maximum health. A picked-up globe
// is destroyed rather than pooled.
class HealthGlobe : public engine::Behaviour {
  ENGINE_COMPONENT(HealthGlobe)

 public:
  static constexpr float kMinTopDuration = 3.0f;
  static constexpr float kMaxTopDuration = 5.0f;
  static constexpr float kMinBotDuration = 3.5f;
  static constexpr float kMaxBotDuration = 5.5f;
  // Each layer starts at an angle in [-35, 35] and swings 35 degrees from there.
  static constexpr float kMaxStartAngle = 35.0f;
  static constexpr float kSwingAngle = 35.0f;
  static constexpr float kMinAlphaPulse = 1.75f;
  static constexpr float kMaxAlphaPulse = 2.5f;
  static constexpr float kTopMinAlpha = 0.2f;
  static constexpr float kTopMaxAlpha = 0.8f;
  static constexpr float kBotMinAlpha = 0.5f;
  static constexpr float kBotMaxAlpha = 0.8f;
  static constexpr float kMinContainerDuration = 3.0f;
  static constexpr float kMaxContainerDuration = 4.0f;
  static constexpr float kContainerLowY = 1.0f;
  static constexpr float kContainerHighY = 1.5f;
  // The globe falls at full gravity, then eases to a drift over this long.
  static constexpr float kGravityEaseTime = 1.0f;
  static constexpr float kDriftGravityScale = 0.15f;

  // The globe colour in log lines.
  static constexpr const char* fontColor = "#f83636";

  // The two swirling layers and their current swings.
  engine::Ref<engine::SpriteRenderer> top;
  engine::Ref<engine::SpriteRenderer> bot;
  SmoothStepHelper sshTop;
  SmoothStepHelper sshBot;
  bool topIsMovingClockwise = false;
  bool botIsMovingClockwise = false;
  engine::Quaternion topQLeft;
  engine::Quaternion topQRight;
  engine::Quaternion botQLeft;
  engine::Quaternion botQRight;
  float topDuration = 0.0f;
  float botDuration = 0.0f;

  // Holds both layers; bobbed up and down.
  engine::Ref<engine::GameObject> container;
  SmoothStepHelper sshContainer;
  bool containerIsGoingUp = false;
  float containerDuration = 0.0f;
  bool hasBeenPickedUp = false;

  // The layers' pulsing transparency.
  SmoothStepHelper sshTopAlpha;
  SmoothStepHelper sshBotAlpha;
  bool topAlphaIsIncreasing = false;
  bool botAlphaIsIncreasing = false;
  SmoothStepHelper sshGravity;

  // The pool's hero.
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
  void SetNewTopAlphas();
  void SetNewBotAlphas();
  void ReverseContainer();

  void Awake() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace game
