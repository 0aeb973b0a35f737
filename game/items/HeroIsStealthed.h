#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// A hero's stealth: the hero darkens with glowing eyes while his other sprites fade out over
// 0.75 s. On only while that fade runs; the hero's isStealthed says whether he is hidden.
// Unstealth is the one way stealth ends, and it always restarts the wait before the next.
class HeroIsStealthed : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsStealthed)

 public:
  static constexpr float kFadeSeconds = 0.75f;
  static constexpr int kFadeInSmoke = 24;
  static constexpr int kWoreOffSmoke = 50;

  engine::Ref<Hero> hero;
  SmoothStepHelper ssh;
  std::vector<engine::Ref<engine::SpriteRenderer>> skinSpriteRenderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> skinShadowSpriteRenderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> otherSpriteRenderers;
  std::vector<engine::Color> otherSpriteRendererColors;
  engine::Color blackSkinColor = engine::Color::black();
  engine::Color emeraldEyeColor = engine::Color::white();
  // Game time of the last Unstealth.
  float timeCheck = 0.0f;
  engine::Ref<engine::SpriteRenderer> emeraldDagger;
  engine::Color normalHeroEmeraldDaggerGlow = engine::Color::white();
  engine::Ref<engine::AudioSource> fadeOutSound;

  // Starts the fade into stealth.
  void FadeOut();
  // Ends stealth or a fade into it; in any case restarts the wait.
  void Unstealth();

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  Hero* HeroOf();
  bool IsSkin(const engine::SpriteRenderer* sr) const;
};

}  // namespace game
