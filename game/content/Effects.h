#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// The look of a small effect: sparks, dust, splashes.
struct EffectLook {
  engine::Color color = engine::Color::white();
  // World units.
  float size = 0.12f;
  // Seconds each particle lives.
  float lifetime = 0.6f;
  float speed = 2.5f;
  // Multiplies gravity; dust and blood fall, sparks hardly.
  float gravity = 0.4f;
  // Bounces off the room's walls instead of flying through them into the dark beyond.
  bool staysInRoom = false;
};

// A particle effect that only emits on demand (Emit), with a look that reads as a small
// burst of particles rather than the particle system's large defaults.
engine::ParticleSystem* OnDemandEffect(const std::string& name, engine::GameObject* parent,
                                       const EffectLook& look = {});

// A sound made on demand: a generated clip on a new child object, quiet until played.
engine::AudioSource* OnDemandSound(const std::string& name, engine::GameObject* parent,
                                   const engine::AudioClipShape& shape = {});
// The same on an existing object.
engine::AudioSource* AddOnDemandSound(engine::GameObject* go, const std::string& clipName,
                                      const engine::AudioClipShape& shape = {});

}  // namespace game
