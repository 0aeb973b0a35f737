/*
 * Makes particle effects and sounds that stay silent until other code triggers them. Both kinds
 * are set up here with automatic play switched off, and the caller gets the component back to
 * trigger or adjust further. The effect's look comes from a few numbers that are spread into
 * ranges.
 */
#include "game/content/Effects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"

namespace game {

engine::ParticleSystem* OnDemandEffect(const std::string& name, engine::GameObject* parent,
                                       const EffectLook& look) {
  auto* particles =
      engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
  engine::ParticleMain& main = particles->main();
  main.playOnAwake = false;
  main.loop = false;
  main.startColor = look.color;
  // The look's size is the upper limit: the default 0.12 gives particles from 0.072 to 0.12.
  main.startSize = {look.size * 0.6f, look.size};
  main.startLifetime = {look.lifetime * 0.6f, look.lifetime};
  main.startSpeed = {look.speed * 0.5f, look.speed};
  main.gravityModifier = look.gravity;
  // In world space, particles already emitted stay behind when the parent moves.
  main.simulationSpace = engine::ParticleSimulationSpace::World;
  particles->emission().enabled = false;
  particles->shape().shapeType = engine::ParticleShapeType::Circle;
  particles->shape().radius = 0.2f;
  particles->look().endSize = 0.3f;
  if (look.staysInRoom) {
    constexpr float kBounce = 0.3f;
    constexpr float kLifeLostPerBounce = 0.25f;
    // Collides with the default layer alone; a bounce costs a quarter of the particle's lifetime.
    particles->collision() = {.enabled = true,
                              .collidesWith = layers::Mask(layers::kDefault),
                              .bounce = kBounce,
                              .lifetimeLoss = kLifeLostPerBounce};
  }
  return particles;
}

engine::AudioSource* AddOnDemandSound(engine::GameObject* go, const std::string& clipName,
                                      const engine::AudioClipShape& shape) {
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(engine::AudioClip::Create(clipName, shape));
  return source;
}

// The one name serves for both the child object and its clip.
engine::AudioSource* OnDemandSound(const std::string& name, engine::GameObject* parent,
                                   const engine::AudioClipShape& shape) {
  return AddOnDemandSound(engine::GameObject::Create(name, parent), name, shape);
}

}  // namespace game
