#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Bow;
class Hero;

// An arrow shot from the hero's bow: it flies straight and sticks in the first thing it hits;
// a monster it hits takes the damage and the arrow is gone.
class FriendlyArrow : public engine::Behaviour {
  ENGINE_COMPONENT(FriendlyArrow)

 public:
  // An arrow leaves the string a little off its line, up to this many degrees.
  static constexpr float kScatterDegrees = 8.0f;
  static constexpr float kImpactVolume = 0.1f * 0.25f;

  engine::Ref<Hero> hero;
  engine::Ref<Bow> bow;
  engine::Ref<engine::Rigidbody2D> thisRigidbody;
  // A point ahead of the arrow that gives its direction.
  engine::Ref<engine::GameObject> carrot;
  float movespeed = 0.0f;
  engine::Ref<engine::Collider2D> thisCollider;
  bool hasHitSomething = false;
  engine::Ref<engine::AudioSource> collidedSound;
  engine::Ref<engine::SpriteRenderer> arrowRenderer;
  engine::Ref<engine::SpriteRenderer> shadowRenderer;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void DumpFields(engine::Fields& fields) const override;

  void StartFlying(Hero* newHero);
  void DisableCollider();
  void MakeSpriteRenderersAppearBehindBlocks();
};

}  // namespace game
