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

// A hero's stealth, the power of the emerald dagger. FadeOut darkens the skin, lights the eyes
// and fades the other sprites out; Unstealth is the one way it ends, and it restarts the wait
// before the next fade. The component is enabled only while a fade runs.
class HeroIsStealthed : public engine::Behaviour {
  ENGINE_COMPONENT(HeroIsStealthed)

 public:
  static constexpr float kFadeDuration = 0.75f;
  // Undisturbed time, holding the dagger, before the hero fades into stealth.
  static constexpr float kWaitBeforeStealth = 2.0f;

  engine::Ref<Hero> hero;
  SmoothStepHelper ssh;
  // The skin darkens; the shadows stay as they are; every other sprite fades out.
  std::vector<engine::Ref<engine::SpriteRenderer>> skinSpriteRenderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> skinShadowSpriteRenderers;
  std::vector<engine::Ref<engine::SpriteRenderer>> otherSpriteRenderers;
  std::vector<engine::Color> otherSpriteRendererColors;
  engine::Color blackSkinColor = engine::Color::black();
  engine::Color emeraldEyeColor = engine::Color::green();
  // Game time of the last Unstealth.
  float timeCheck = 0.0f;
  // The dagger's own sprite while a stealth lasts.
  engine::Ref<engine::SpriteRenderer> emeraldDagger;
  engine::Color normalHeroEmeraldDaggerGlow = engine::Color::green();
  engine::Ref<engine::AudioSource> fadeOutSound;

  void FadeOut();
  void Unstealth();
  bool IsFading() const { return enabled(); }
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  Hero* TheHero() const;
};

}  // namespace game
