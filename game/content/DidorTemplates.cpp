/*
 * Builds the boss Didor, the two things it throws and the dressing of its lair from generated
 * shapes, particles and sounds. BuildDidor stacks a bobbing body, a shaker and three hittable
 * parts, then points the boss component at them and at the spawn points, effects and sounds it
 * uses. It also loads the glowball and swapper orb templates, so these have to be registered
 * before a Didor is built. The small helpers at the top keep collider, sprite and particle
 * settings in step between the parts.
 */
#include "game/content/DidorTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/story/Didor.h"
#include "game/story/DidorBody.h"
#include "game/story/DidorBossBody.h"
#include "game/story/DidorGlowball.h"
#include "game/story/DidorShaker.h"
#include "game/story/DidorSwapperOrb.h"

namespace game {
namespace {

using engine::Color;
using engine::Sprite;

// Didor's look, chosen: a dusky violet hide with the pink of its combat-log name for the eyes
// and bruises, and a pale electric glow for everything it throws.
const Color kHide = Color::FromBytes(90, 58, 122);
const Color kHideDark = Color::FromBytes(52, 30, 74);
const Color kPink = Color::FromBytes(255, 160, 236);
const Color kBruise = Color::FromBytes(120, 20, 60);
const Color kGlow = Color::FromBytes(190, 240, 255);
const Color kOrb = Color::FromBytes(255, 120, 230);

// The steps of two leave room between the parts: the charge glow goes in at 21, behind the head,
// and the eyes and mouth at 23, over the head but under the front ball.
constexpr int kBackOrder = 20;
constexpr int kHeadOrder = 22;
constexpr int kFrontOrder = 24;
// Seconds per leg of the bob (chosen: a slow, heavy float).
constexpr float kBobSeconds = 1.6f;
constexpr float kHeadRadius = 1.1f;
constexpr float kBallRadius = 0.7f;

// Turns a one-shot effect into a continuous one by giving it a rate and making it loop. The
// settings are in place before Play. A stream made with on set to false is neither emitting nor
// played here, and waits for its owner to start it.
engine::ParticleSystem* Stream(const std::string& name, engine::GameObject* parent,
                               const EffectLook& look, float rate, bool on) {
  engine::ParticleSystem* particles = OnDemandEffect(name, parent, look);
  particles->emission().rateOverTime = rate;
  particles->emission().enabled = on;
  particles->main().loop = true;
  if (on) particles->Play();
  return particles;
}

// One of the three parts: a trigger on the boss layer (heroes and glowballs pass through a
// floating Didor), kinematic until it comes loose.
DidorBossBody* Part(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                    float radius, Color color, int order, Didor* didor, SpriteHitFlasher* flash) {
  engine::GameObject* go = Child(name, parent, at);
  go->SetTag(tags::kBossBody);
  go->SetLayer(layers::kBossBodies);
  // The radius serves both the collider and the sprite, which is drawn at twice that size, so what
  // the player sees is what can be hit. The head's 1.1 gives a sprite 2.2 across.
  Circle(go, radius, true);
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* part = go->AddComponent<DidorBossBody>();
  // The part points back to its boss, so that what happens to any of the three can reach the one
  // Didor they belong to.
  part->boss = didor;
  engine::SpriteRenderer* look =
      Look(go, Sprite::Ellipse({radius * 2.0f, radius * 2.0f}, color).WithOutline(kHideDark, 0.08f),
           order);
  // The flasher is given the part's own colour along with its renderer, as the parts differ: the
  // back ball is darker than the head and the front ball. A part not listed here would be left out
  // of the flash.
  flash->spriteDatas.push_back({look, color});
  part->blackParticles = Stream("BlackParticles", go,
                                {.color = {0.05f, 0.02f, 0.08f, 0.8f},
                                 .size = 0.12f,
                                 .lifetime = 0.8f,
                                 .speed = 0.4f,
                                 .gravity = -0.2f},
                                12.0f, true);
  return part;
}

engine::ParticleSystem* Bruise(const char* name, engine::GameObject* part, engine::Vector3 at) {
  engine::GameObject* spot = Child(name, part, at);
  return Stream(name, spot,
                {.color = kBruise, .size = 0.14f, .lifetime = 0.7f, .speed = 0.5f, .gravity = 0.6f},
                18.0f, false);
}

engine::AudioSource* Sound(const char* name, engine::GameObject* parent,
                           const engine::AudioClipShape& shape) {
  return OnDemandSound(name, parent, shape);
}

// The nesting is root, Body, Shaker, then the parts. Bob and shake each get a transform of their
// own, so neither overwrites the other's position and the parts get the sum of both. Whatever
// hangs directly from the root, such as the health bar, is left out of both movements.
engine::GameObject* BuildDidor() {
  engine::GameObject* root = engine::GameObject::Create("Didor");
  auto* didor = root->AddComponent<Didor>();
  // Armed by the room builder's last step, with its attack speed set.
  didor->SetEnabled(false);
  didor->bloodColor = kPink;
  // Has to exist before the parts are made, because Part adds each one to its list.
  auto* flash = root->AddComponent<SpriteHitFlasher>();
  // A faint haze about the whole body: it tells Didor when it comes back on screen.
  Look(root, Sprite::Ellipse({5.0f, 4.5f}, {kPink.r, kPink.g, kPink.b, 0.08f}), kBackOrder - 2);

  engine::GameObject* bodyObject = Child("Body", root, engine::Vector3::zero());
  bodyObject->SetTag(tags::kDidor);
  auto* bob = bodyObject->AddComponent<DidorBody>();
  bob->duration = kBobSeconds;
  didor->body = bob;
  engine::GameObject* shakerObject = Child("Shaker", bodyObject, engine::Vector3::zero());
  auto* shaker = shakerObject->AddComponent<DidorShaker>();
  // Added switched off, so the body does not shake until the component is enabled.
  shaker->SetEnabled(false);
  didor->shaker = shaker;

  // The head spans -0.5 to 1.7 in height and the balls, centred at -0.85 with radius 0.7, reach up
  // to -0.15. The shapes overlap and read as one body, with the front ball over the head and the
  // back ball behind it.
  didor->head =
      Part("Head", shakerObject, {0.0f, 0.6f, 0.0f}, kHeadRadius, kHide, kHeadOrder, didor, flash);
  didor->frontBall = Part("FrontBall", shakerObject, {0.95f, -0.85f, 0.0f}, kBallRadius, kHide,
                          kFrontOrder, didor, flash);
  didor->backBall = Part("BackBall", shakerObject, {-0.95f, -0.85f, 0.0f}, kBallRadius, kHideDark,
                         kBackOrder, didor, flash);
  engine::GameObject* head = didor->head->gameObject();
  // A face that looks the way Didor faces: two pink eyes and a jagged mouth.
  for (float x : {0.2f, 0.65f}) {
    // Both eyes lie right of the head's centre, as does the mouth, so the face looks towards
    // positive x as built.
    Look(Child("Eye", head, {x, 0.25f, 0.0f}), Sprite::Ellipse({0.3f, 0.38f}, kPink),
         kHeadOrder + 1);
  }
  // The points run from 0 to 1 across a box of 0.7 by 0.25. They zigzag between its two long
  // edges, and the closing line from the last point to the first gives the mouth one straight
  // side.
  Look(Child("Mouth", head, {0.45f, -0.4f, 0.0f}),
       Sprite::Polygon({0.7f, 0.25f},
                       {{0.0f, 1.0f},
                        {0.2f, 0.0f},
                        {0.4f, 1.0f},
                        {0.6f, 0.0f},
                        {0.8f, 1.0f},
                        {1.0f, 0.0f},
                        {1.0f, 1.0f}},
                       kHideDark),
       kHeadOrder + 1);
  // The tell: this glow swells before each throw.
  engine::GameObject* glowObject = Child("ChargeGlow", head, engine::Vector3::zero());
  // Starts fully transparent. Its radius is 1.6 against the head's 1.1 and it is drawn behind the
  // head, so when it lights up it shows as a ring around it, 0.5 wide at this size.
  didor->chargeGlow = Look(
      glowObject, Sprite::Ellipse({3.2f, 3.2f}, {kGlow.r, kGlow.g, kGlow.b, 0.0f}), kHeadOrder - 1);

  // The position in this list is the bruise's index: 0 and 2 are on the head, 1 on the front ball
  // and 3 on the back ball. Reordering the entries changes which spot an index stands for.
  didor->bruiseParticles = {Bruise("Bruise0", head, {-0.4f, 0.3f, 0.0f}),
                            Bruise("Bruise1", didor->frontBall->gameObject(), {0.1f, 0.2f, 0.0f}),
                            Bruise("Bruise2", head, {0.3f, -0.5f, 0.0f}),
                            Bruise("Bruise3", didor->backBall->gameObject(), {-0.1f, 0.1f, 0.0f})};

  // Placed under the shaker, so an orb starts from where the body really is at that moment. The
  // two points below hang from the root and do not bob or shake.
  didor->swapperOrbSpawnPoint = Child("SwapperOrbSpawnPoint", shakerObject, {0.0f, -0.6f, 0.0f});
  didor->floatingTextSpawnPoint = Child("FloatingTextSpawnPoint", root, {0.0f, 2.4f, 0.0f});
  didor->heroKatanaPosition = Child("HeroKatanaPosition", root, {-2.5f, -2.0f, 0.0f});

  // At 2.1 the bar clears the top of the head, which rests at 1.7, and stays below the floating
  // text at 2.4.
  engine::GameObject* bar = Child("HealthBar", root, {0.0f, 2.1f, 0.0f});
  auto* healthBar = bar->AddComponent<CreatureHealthBar>();
  healthBar->creature = didor;
  healthBar->worldWidth = 3.0f;
  didor->healthBar = healthBar;

  // The head's renderer can be fetched here only because Part has already added it.
  auto* facing = root->AddComponent<ObjectAlwaysFacesHero>();
  facing->spriteRenderer = head->GetComponent<engine::SpriteRenderer>();

  didor->launchParticles = OnDemandEffect(
      "LaunchParticles", root, {.color = kGlow, .size = 0.1f, .lifetime = 0.4f, .speed = 3.5f});
  didor->bodyHitParticles = OnDemandEffect(
      "BodyHitParticles", root,
      {.color = kPink, .size = 0.12f, .lifetime = 0.5f, .speed = 3.0f, .gravity = 0.5f});
  didor->swapperOrbExplosion = OnDemandEffect(
      "SwapperOrbExplosion", root, {.color = kOrb, .size = 0.12f, .lifetime = 0.5f, .speed = 4.0f});

  didor->launchGlowballSound = Sound("LaunchGlowballSound", root,
                                     {.waveform = engine::AudioWaveform::Square,
                                      .frequency = 900.0f,
                                      .endFrequency = 1500.0f,
                                      .length = 0.15f});
  didor->swapperOrbInitSound = Sound("SwapperOrbInitSound", root,
                                     {.frequency = 300.0f, .endFrequency = 900.0f, .length = 0.6f});
  didor->yelpSound = Sound("YelpSound", root,
                           {.waveform = engine::AudioWaveform::Triangle,
                            .frequency = 520.0f,
                            .endFrequency = 380.0f,
                            .length = 0.2f});
  didor->bruiseEnabledSound = Sound("BruiseEnabledSound", root,
                                    {.frequency = 180.0f, .endFrequency = 120.0f, .length = 0.3f});
  didor->fanfare = Sound("Fanfare", root,
                         {.waveform = engine::AudioWaveform::Square,
                          .frequency = 392.0f,
                          .endFrequency = 784.0f,
                          .length = 1.5f});

  // Loaded while Didor is being built, so both templates must be known by then.
  didor->glowballPrefab = engine::Resources::Load(templates::kDidorGlowball);
  didor->swapperOrbPrefab = engine::Resources::Load(templates::kDidorSwapperOrb);
  return root;
}

engine::GameObject* BuildGlowball() {
  engine::GameObject* root = engine::GameObject::Create("DidorGlowball");
  root->SetTag(tags::kDidorGlowball);
  // On the projectiles' layer, passing through other glowballs and loose loot.
  root->SetLayer(layers::kIgnoreRaycast);
  auto* ball = root->AddComponent<DidorGlowball>();
  // Solid, unlike the boss's own parts, so that the ball bounces off what it meets. The radius of
  // 0.3 matches the sprite's width of 0.6.
  engine::CircleCollider2D* circle = Circle(root, 0.3f, false);
  // The ball's own layer is in the mask, which is what lets glowballs pass through one another.
  circle->SetExcludeLayers(layers::Mask({layers::kIgnoreRaycast, layers::kLoot}));
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  // With no friction a grazing hit does not slow the ball along the surface. A bounciness of 0.9
  // gives back nine tenths of the speed into the surface, about 9 for 10, where the contact uses
  // this value.
  body->SetSharedMaterial(engine::PhysicsMaterial2D{.friction = 0.0f, .bounciness = 0.9f});
  ball->thisRigidbody2D = body;
  Look(root, Sprite::Ellipse({0.6f, 0.6f}, kGlow).WithOutline(Color::white(), 0.05f), 26);
  Look(Child("Core", root, engine::Vector3::zero()), Sprite::Ellipse({0.3f, 0.3f}, Color::white()),
       27);
  Stream("Crackle", root, {.color = kGlow, .size = 0.08f, .lifetime = 0.25f, .speed = 1.5f}, 30.0f,
         true);
  ball->splashHit = OnDemandEffect(
      "SplashHit", root, {.color = kGlow, .size = 0.08f, .lifetime = 0.3f, .speed = 3.0f});
  ball->destroySound =
      Sound("DestroySound", root,
            {.waveform = engine::AudioWaveform::Noise, .frequency = 2500.0f, .length = 0.2f});
  return root;
}

// The orb gets no collider and no rigid body here, so its movement and contact cannot come from
// physics on this object. Only the component is switched off below; the sprites and the trail are
// already at work while it waits.
engine::GameObject* BuildSwapperOrb() {
  engine::GameObject* root = engine::GameObject::Create("DidorSwapperOrb");
  auto* orb = root->AddComponent<DidorSwapperOrb>();
  // Still until it lets go of the body.
  orb->SetEnabled(false);
  orb->floatingTextColor = kOrb;
  Look(root, Sprite::Ellipse({0.7f, 0.7f}, kOrb).WithOutline(kHideDark, 0.06f), 28);
  // Two swirling marks: the orb reads as a swap.
  Look(Child("SwapMarkA", root, {0.12f, 0.1f, 0.0f}),
       Sprite::Triangle({0.25f, 0.2f}, Color::white()), 29);
  Look(Child("SwapMarkB", root, {-0.12f, -0.1f, 0.0f}),
       Sprite::Triangle({0.25f, 0.2f}, Color::white()), 29);
  Stream("Trail", root, {.color = kOrb, .size = 0.1f, .lifetime = 0.4f, .speed = 0.4f}, 25.0f,
         true);
  orb->beginMovingSound = Sound("BeginMovingSound", root,
                                {.frequency = 600.0f, .endFrequency = 1200.0f, .length = 0.3f});
  // A bare clip rather than a source on the orb, so the sound need not be tied to the orb's own
  // object.
  orb->contactClip =
      engine::AudioClip::Create("SwapperOrbContact", {.waveform = engine::AudioWaveform::Square,
                                                      .frequency = 700.0f,
                                                      .endFrequency = 350.0f,
                                                      .length = 0.25f});
  return root;
}

engine::GameObject* BuildLairBackground() {
  engine::GameObject* root = engine::GameObject::Create("DidorLairBackground");
  // A great dim rosette behind the arena, turned at random by the room builder.
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* petal = Child("Petal", root, engine::Vector3::zero());
    // The turns are 0, 30 and so on up to 150 degrees. An ellipse looks the same after half a
    // turn, so six of them fill the circle with twelve evenly spaced tips.
    petal->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f * static_cast<float>(i)});
    Look(petal, Sprite::Ellipse({26.0f, 6.0f}, {kHideDark.r, kHideDark.g, kHideDark.b, 0.35f}),
         -40);
  }
  Look(root, Sprite::Ellipse({10.0f, 10.0f}, {kHide.r, kHide.g, kHide.b, 0.25f}), -39);
  return root;
}

// The lights are faint ellipses and not light sources, one in each corner of a 24 by 16 rectangle
// about the root. They are drawn at -38, over the rosette at -40 and its centre at -39. Each sends
// up 4 motes a second that live 2 seconds, so about 8 float at each spot.
engine::GameObject* BuildLairLights() {
  engine::GameObject* root = engine::GameObject::Create("DidorLairLights");
  const engine::Vector3 spots[] = {
      {-12.0f, 8.0f, 0.0f}, {12.0f, 8.0f, 0.0f}, {-12.0f, -8.0f, 0.0f}, {12.0f, -8.0f, 0.0f}};
  for (const engine::Vector3& at : spots) {
    engine::GameObject* light = Child("Light", root, at);
    Look(light, Sprite::Ellipse({7.0f, 7.0f}, {kPink.r, kPink.g, kPink.b, 0.12f}), -38);
    Stream("Motes", light,
           {.color = {kPink.r, kPink.g, kPink.b, 0.5f},
            .size = 0.08f,
            .lifetime = 2.0f,
            .speed = 0.3f,
            .gravity = -0.05f},
           4.0f, true);
  }
  return root;
}

engine::GameObject* BuildWaypoint() {
  // Only its place is read.
  return engine::GameObject::Create("DidorWaypoint");
}

}  // namespace

// The glowball and the orb are registered ahead of Didor, whose builder loads them both.
void RegisterDidorTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kDidorGlowball, BuildGlowball);
  resources.RegisterTemplate(templates::kDidorSwapperOrb, BuildSwapperOrb);
  resources.RegisterTemplate(templates::kDidor, BuildDidor);
  resources.RegisterTemplate(templates::kDidorWaypoint, BuildWaypoint);
  resources.RegisterTemplate(templates::kDidorLairBackground, BuildLairBackground);
  resources.RegisterTemplate(templates::kDidorLairLights, BuildLairLights);
}

}  // namespace game
