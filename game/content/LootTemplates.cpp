/*
 * Builds the game's loot in code: each builder creates a root object, adds components, bodies and
 * looks, wires the fields and returns the root. RegisterLootTemplates files the builders under
 * their template paths. The coin, heart and soul builders load a further template while they run,
 * so that one must be registered by then, and such a chain must not lead back to its start. Coins,
 * hearts and globes pair a solid circle with a wider trigger. The level-up blast is no template;
 * it is added straight to the scene's UI.
 */
#include "game/content/LootTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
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
#include "game/core/TemplatePaths.h"
#include "game/hud/MyUI.h"
#include "game/progression/Coin.h"
#include "game/progression/CoinPickupSparkles.h"
#include "game/progression/CoinTriggerHandler.h"
#include "game/progression/HealthGlobe.h"
#include "game/progression/HealthGlobeTrigger.h"
#include "game/progression/Heart.h"
#include "game/progression/HeartPickup.h"
#include "game/progression/LevelUpSoulExplosion.h"
#include "game/progression/Soul.h"
#include "game/progression/SoulDoorExplosion.h"
#include "game/progression/SoulGroup.h"
#include "game/progression/SoulGroupSoul.h"
#include "game/progression/SoulLevelUpExplosion.h"

namespace game {
namespace {

// Looks and feel of the pickups (all chosen): a coin is a gold disc one unit across before
// its 0.5 x 0.6 scale, with a rim, that bounces a little; its trigger reaches past its rim so
// a hero walking by takes it before he can kick it.
const engine::Color kCoinGold = engine::Color::FromBytes(251, 216, 90);
const engine::Color kCoinRim = engine::Color::FromBytes(176, 128, 24);
constexpr float kCoinRadius = 0.5f;
constexpr float kCoinTriggerRadius = 0.9f;
constexpr float kCoinMass = 0.1f;
constexpr float kCoinBounciness = 0.45f;
// As with the coin, the trigger has to reach past the solid circle, or the hero would push the
// pickup before touching its trigger: 0.55 over 0.35 for the heart, 0.6 over 0.35 for the globe.
constexpr float kHeartRadius = 0.35f;
constexpr float kHeartTriggerRadius = 0.55f;
constexpr float kHeartMass = 0.5f;
constexpr float kGlobeRadius = 0.35f;
constexpr float kGlobeTriggerRadius = 0.6f;
constexpr float kGlobeMass = 0.5f;
// The globe's layers float above its body; the container bobs between 1 and 1.5 above it.
constexpr float kGlobeLayerDrop = -1.25f;
const engine::Color kHeartRed = engine::Color::FromBytes(230, 20, 40);
const engine::Color kGlobeRed = engine::Color::FromBytes(248, 54, 54);
const engine::Color kSoulBlue = engine::Color::FromBytes(138, 239, 254);
const engine::Color kSoulCore = engine::Color::FromBytes(0, 178, 214);
constexpr int kSoulsPerGroup = 5;
constexpr float kSoulGroupRadius = 0.45f;
// The level-up blast reaches two and a half cells around the hero.
constexpr float kLevelUpBlastRadius = 7.5f;

// Takes the colour by value, so the shared constants passed in keep their own alpha.
engine::Color WithAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

// The system does nothing by itself: it neither plays on awake nor loops, and its emission is off.
// Whoever holds it has to set it going, so a burst can be built well before it is needed.
engine::ParticleSystem* Burst(engine::GameObject* go, engine::Color color, float speed,
                              float lifetime, float size) {
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  particles->main().playOnAwake = false;
  particles->main().loop = false;
  particles->main().startColor = color;
  particles->main().startSpeed = speed;
  particles->main().startLifetime = lifetime;
  particles->main().startSize = size;
  particles->emission().enabled = false;
  return particles;
}

// A pick-up trigger: only a hero (or a push from the coin wall) sets it off, so it keeps out of
// contact with the rest of the loot, else every coin in a pile pairs with every other, and with
// the walls and floors it lies on, which have nothing to be told and would keep a pair for each
// pickup in the piles, passed over in every step of the physics.
void PickupTrigger(engine::GameObject* go, float radius) {
  Circle(go, radius, true)->SetExcludeLayers(layers::Mask({layers::kLoot, layers::kDefault}));
}

engine::Rigidbody2D* LootBody(engine::GameObject* go, float mass) {
  // Sets the layer of this object alone; the coin and globe builders give it to their trigger
  // children separately. With rotation frozen, physics cannot roll a coin, so its shine stays at
  // the upper left, and a heart keeps its point down.
  go->SetLayer(layers::kLoot);
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetMass(mass);
  body->SetFreezeRotation(true);
  return body;
}

// Two lobes and a point, in the 0..1 box.
engine::Sprite HeartShape(engine::Vector2 size, engine::Color fill) {
  std::vector<engine::Vector2> points;
  constexpr int kLobeSteps = 8;
  constexpr float kPi = 3.14159265f;
  points.push_back({0.5f, 0.0f});
  for (int lobe = 0; lobe < 2; ++lobe) {
    const float cx = lobe == 0 ? 0.75f : 0.25f;
    for (int i = 0; i <= kLobeSteps; ++i) {
      // The angle runs from -45 to 180 degrees, 225 degrees in eight steps. For the right lobe,
      // centred at 0.75, the first point is about (0.93, 0.54) and the last is (0.5, 0.72), on the
      // middle line. Both ends count, so a lobe has nine points and the outline 19 with the tip.
      // The highest possible y is 0.72 + 0.25 = 0.97, still inside the box.
      const float a = -0.25f * kPi + kPi * 1.25f * static_cast<float>(i) / kLobeSteps;
      points.push_back({cx + 0.25f * std::cos(a), 0.72f + 0.25f * std::sin(a)});
    }
  }
  return engine::Sprite::Polygon(size, points, fill);
}

engine::GameObject* BuildCoin() {
  engine::GameObject* root = engine::GameObject::Create("Coin");
  // Body and solid circle go on the root, while picture and trigger are children, so both follow
  // wherever the physics moves the coin.
  auto* coin = root->AddComponent<Coin>();
  auto* body = LootBody(root, kCoinMass);
  body->SetSharedMaterial(
      engine::PhysicsMaterial2D{.friction = 0.4f, .bounciness = kCoinBounciness});
  Circle(root, kCoinRadius, false);
  coin->thisRigidbody2D = body;
  coin->thisAudioSource = root->AddComponent<engine::AudioSource>();
  coin->thisAudioSource->SetPlayOnAwake(false);

  engine::GameObject* sprite = engine::GameObject::Create("Sprite", root);
  coin->spriteRenderer = Look(
      sprite, engine::Sprite::Ellipse({1.0f, 1.0f}, kCoinGold).WithOutline(kCoinRim, 0.12f), 5);
  // A child of the sprite and not of the root, so the shine follows whatever moves or scales the
  // picture.
  engine::GameObject* shine = engine::GameObject::Create("Shine", sprite);
  shine->transform()->SetLocalPosition({-0.15f, 0.15f, 0.0f});
  Look(shine, engine::Sprite::Ellipse({0.25f, 0.35f}, WithAlpha(engine::Color::white(), 0.7f)), 6);

  engine::GameObject* trigger = engine::GameObject::Create("Trigger", root);
  trigger->SetLayer(layers::kLoot);
  PickupTrigger(trigger, kCoinTriggerRadius);
  // The trigger's collider is on a child, so its handler needs this link to reach the Coin on the
  // root.
  trigger->AddComponent<CoinTriggerHandler>()->coin = coin;

  coin->hitBlockSound =
      OnDemandSound("HitBlockSound", root, {.frequency = 2200.0f, .length = 0.05f});
  coin->spawnSound = OnDemandSound("SpawnSound", root, {.frequency = 1800.0f, .length = 0.05f});
  // Kept as a bare clip, unlike the two sounds above, which hang on the coin's root. The pitch
  // glides up from 1320 to 1760 Hz within 0.12 seconds.
  coin->pickupSound = engine::AudioClip::Create(
      "CoinPickup", {.frequency = 1320.0f, .endFrequency = 1760.0f, .length = 0.12f});
  // The lookup runs while a coin is being built. RegisterLootTemplates registers the coin before
  // the sparkles, which works as long as no coin is built between the two calls.
  coin->pickupSparklesPrefab = engine::Resources::Load(templates::kCoinPickupSparkles);
  return root;
}

engine::GameObject* BuildCoinPickupSparkles() {
  engine::GameObject* root = engine::GameObject::Create("CoinPickupSparkles");
  auto* sparkles = root->AddComponent<CoinPickupSparkles>();
  // The alpha comes from the component's own constant, so picture and component keep the same
  // starting value when that constant is changed.
  sparkles->circleGradient = Look(
      root,
      engine::Sprite::Ellipse({1.6f, 1.6f}, WithAlpha(kCoinGold, CoinPickupSparkles::kStartAlpha)),
      7);
  return root;
}

engine::GameObject* BuildHeart() {
  engine::GameObject* root = engine::GameObject::Create("Heart");
  auto* heart = root->AddComponent<Heart>();
  LootBody(root, kHeartMass);
  // Both circles of the heart sit on the root, and this field is what tells them apart: it must
  // hold the solid one, not the trigger added next. As there is no trigger child, the layer set by
  // LootBody covers the trigger too.
  heart->physicalCircleCollider = Circle(root, kHeartRadius, false);
  PickupTrigger(root, kHeartTriggerRadius);
  heart->spriteRenderer = Look(
      root,
      HeartShape({0.9f, 0.8f}, kHeartRed).WithOutline(engine::Color::FromBytes(120, 0, 10), 0.04f),
      5);
  heart->pickupSound = engine::AudioClip::Create(
      "HeartPickup", {.frequency = 660.0f, .endFrequency = 990.0f, .length = 0.2f});
  heart->pickupPrefab = engine::Resources::Load(templates::kHeartPickup);
  return root;
}

engine::GameObject* BuildHeartPickup() {
  engine::GameObject* root = engine::GameObject::Create("HeartPickup");
  Burst(root, kHeartRed, 3.0f, 0.6f, 0.15f);
  root->AddComponent<HeartPickup>();
  return root;
}

engine::GameObject* BuildHealthGlobe() {
  engine::GameObject* root = engine::GameObject::Create("HealthGlobe");
  auto* globe = root->AddComponent<HealthGlobe>();
  LootBody(root, kGlobeMass);
  Circle(root, kGlobeRadius, false);
  Look(root, engine::Sprite::Ellipse({0.7f, 0.7f}, WithAlpha(kGlobeRed, 0.9f)), 5);

  engine::GameObject* holder = engine::GameObject::Create("Container", root);
  holder->transform()->SetLocalPosition({0.0f, HealthGlobe::kContainerLowY, 0.0f});
  globe->container = holder;
  engine::GameObject* layers = engine::GameObject::Create("Layers", holder);
  // The drop cancels the middle of the container's bob. At container heights of 1 and 1.5 the
  // layers lie at -0.25 and 0.25, so they sway evenly about the centre of the body.
  layers->transform()->SetLocalPosition({0.0f, kGlobeLayerDrop, 0.0f});
  globe->top = Look(engine::GameObject::Create("Top", layers),
                    engine::Sprite::Ellipse(
                        {1.0f, 0.8f}, WithAlpha(engine::Color::FromBytes(255, 140, 140), 0.5f)),
                    6);
  globe->bot = Look(
      engine::GameObject::Create("Bot", layers),
      engine::Sprite::Ellipse({0.9f, 1.0f}, WithAlpha(engine::Color::FromBytes(180, 20, 30), 0.6f)),
      4);

  engine::GameObject* trigger = engine::GameObject::Create("Trigger", root);
  // The local variable called layers does not hide the namespace here, because a name in front of
  // :: is not looked up among variables.
  trigger->SetLayer(layers::kLoot);
  PickupTrigger(trigger, kGlobeTriggerRadius);
  trigger->AddComponent<HealthGlobeTrigger>()->globe = globe;
  return root;
}

engine::GameObject* BuildSoul() {
  // A soul does not go through LootBody, so it gets neither the loot layer nor frozen rotation,
  // and no collider is added to it here.
  engine::GameObject* root = engine::GameObject::Create("Soul");
  auto* soul = root->AddComponent<Soul>();
  // Souls fly through walls: a kinematic body that only the homing moves.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Look(root, engine::Sprite::Ellipse({0.45f, 0.45f}, WithAlpha(kSoulBlue, 0.45f)), 8);
  Look(engine::GameObject::Create("Core", root), engine::Sprite::Ellipse({0.22f, 0.22f}, kSoulCore),
       9);
  soul->mainParticles =
      Burst(engine::GameObject::Create("MainParticles", root), kSoulBlue, 0.5f, 0.5f, 0.12f);
  soul->trailParticles =
      Burst(engine::GameObject::Create("TrailParticles", root), kSoulCore, 0.1f, 0.4f, 0.08f);
  soul->levelUpExplosionPrefab = engine::Resources::Load(templates::kSoulLevelUpExplosion);
  return root;
}

// Two rings of soul blue.
template <class T>
engine::GameObject* BuildRings(const std::string& name) {
  // T must be a component with circleA and circleB fields that accept what Look returns. The name
  // is used twice, for the object and for its sound clip.
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* rings = root->AddComponent<T>();
  // A clear fill with an outline leaves an open ring for circleA. The shape for circleB has the
  // same size of six units but is a filled disc at alpha 0.6.
  const engine::Sprite ring =
      engine::Sprite::Ellipse({6.0f, 6.0f}, engine::Color::clear()).WithOutline(kSoulBlue, 0.3f);
  rings->circleA = Look(engine::GameObject::Create("CircleA", root), ring, 10);
  rings->circleB = Look(engine::GameObject::Create("CircleB", root),
                        engine::Sprite::Ellipse({6.0f, 6.0f}, WithAlpha(kSoulBlue, 0.6f)), 9);
  // The rings play their sound from their own object.
  auto* source = root->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(engine::AudioClip::Create(
      name, {.frequency = 440.0f, .endFrequency = 880.0f, .length = 0.6f}));
  return root;
}

engine::GameObject* BuildSoulGroup() {
  engine::GameObject* root = engine::GameObject::Create("SoulGroup");
  auto* group = root->AddComponent<SoulGroup>();
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < kSoulsPerGroup; ++i) {
    engine::GameObject* soul = engine::GameObject::Create("Soul" + std::to_string(i + 1), root);
    // Spreads the souls evenly around the circle. Five of them make steps of 72 degrees, so Soul1
    // sits at (0.45, 0) and Soul2 at about (0.14, 0.43).
    const float a = 2.0f * kPi * static_cast<float>(i) / kSoulsPerGroup;
    soul->transform()->SetLocalPosition(
        {kSoulGroupRadius * std::cos(a), kSoulGroupRadius * std::sin(a), 0.0f});
    Look(soul, engine::Sprite::Ellipse({0.3f, 0.3f}, WithAlpha(kSoulBlue, 0.8f)), 8);
    // The members of a group are light stand-alone objects, not copies of the soul template: here
    // they get a picture and this component, but no body and no particles. The group reaches them
    // through its souls list, filled in the order of the names.
    soul->AddComponent<SoulGroupSoul>();
    group->souls.emplace_back(soul);
  }
  return root;
}

}  // namespace

void RegisterLootTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kCoin, BuildCoin);
  resources.RegisterTemplate(templates::kCoinPickupSparkles, BuildCoinPickupSparkles);
  resources.RegisterTemplate(templates::kHeart, BuildHeart);
  resources.RegisterTemplate(templates::kHeartPickup, BuildHeartPickup);
  resources.RegisterTemplate(templates::kHealthGlobe, BuildHealthGlobe);
  resources.RegisterTemplate(templates::kSoul, BuildSoul);
  // BuildRings needs a type and a name, while the other builders take no arguments and can be
  // passed as they are, so a lambda wraps each of its two uses.
  resources.RegisterTemplate(templates::kSoulLevelUpExplosion, [] {
    return BuildRings<SoulLevelUpExplosion>("SoulLevelUpExplosion");
  });
  resources.RegisterTemplate(templates::kSoulDoorExplosion,
                             [] { return BuildRings<SoulDoorExplosion>("SoulDoorExplosion"); });
  resources.RegisterTemplate(templates::kSoulGroup, BuildSoulGroup);
}

void AddLevelUpSoulExplosion() {
  // The UI must already exist in the scene, since without one the call does nothing. A second call
  // would add another object under the UI and point the field at the newer one, so one call per
  // scene is enough.
  MyUI* ui = MyUI::GetUI();
  if (!ui) return;
  engine::GameObject* go = engine::GameObject::Create("LevelUpSoulExplosion", ui->gameObject());
  auto* blast = go->AddComponent<LevelUpSoulExplosion>();
  // Only its radius is read; it takes no part in the physics.
  auto* circle = Circle(go, kLevelUpBlastRadius, true);
  circle->SetEnabled(false);
  // The parts differ in reach. Unless something slows them, particles of part1 travel 8 * 0.8 =
  // 6.4 units and those of part2 5 * 1 = 5, while part3 has no speed and stands as a white flash
  // of size 4 for half a second.
  blast->part1 = Burst(engine::GameObject::Create("Part1", go), kSoulBlue, 8.0f, 0.8f, 0.3f);
  blast->part2 = Burst(engine::GameObject::Create("Part2", go), kSoulCore, 5.0f, 1.0f, 0.2f);
  blast->part3 =
      Burst(engine::GameObject::Create("Part3", go), engine::Color::white(), 0.0f, 0.5f, 4.0f);
  // One blast waits inactive in the scene and is reached through the UI's field, so a level-up
  // needs no new object.
  go->SetActive(false);
  ui->levelUpSoulExplosion = blast;
}

}  // namespace game
