#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CreatureNeck;
class Hero;

// The pose of a hero catching an item in a story scene: both arms up, the item in hand
// hidden, rays and a turning sunburst behind him.
class HeroItemGet : public engine::Behaviour {
  ENGINE_COMPONENT(HeroItemGet)

 public:
  static constexpr float kNeckAngle = 9.24f;
  static constexpr float kRightArmAngle = 190.7f;
  static constexpr float kLeftArmAngle = 165.1f;

  engine::Ref<Hero> hero;
  // The neck that follows the aim; it rests during the pose.
  engine::Ref<CreatureNeck> neck;
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::GameObject> leftArm;
  engine::Ref<engine::AudioSource> getSound;
  engine::Ref<engine::ParticleSystem> rays;
  engine::Ref<engine::SpriteRenderer> sunburst;
  // Degrees per second.
  float sunburstRotatationSpeed = 0.0f;
  engine::Ref<engine::SpriteRenderer> circleGradient;

  void DoGetPose();
  void ReturnToNormal();
  void Update() override;
};

}  // namespace game
