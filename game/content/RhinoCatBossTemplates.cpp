#include "game/content/RhinoCatBossTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatBoss.h"
#include "game/story/RhinoCatBossBody.h"
#include "game/story/RhinoCatFeetLanding.h"
#include "game/story/RhinoCatHead.h"
#include "game/story/RhinoCatSpikeProjectile.h"
#include "game/story/RhinoCatTail.h"

namespace game {
namespace {

using engine::Color;
using engine::Sprite;
using engine::Vector2;
using engine::Vector3;

// The talking cat's grey, swollen: a hide that reddens tier by tier, a pale horn, and the
// amber of his combat-log name in the eyes and along the spikes.
const Color kHide = Color::FromBytes(130, 130, 140);
const Color kHideDark = Color::FromBytes(70, 70, 80);
const Color kHorn = Color::FromBytes(230, 225, 200);
const Color kAmber = Color::FromBytes(228, 150, 0);
const Color kBlood = Color::FromBytes(150, 10, 20);
// The hide and its outline per health tier, chosen: each tier a step further into red.
const Color kTierHide[RhinoCatBoss::kTiers] = {kHide, Color::FromBytes(140, 120, 125),
                                               Color::FromBytes(150, 100, 105),
                                               Color::FromBytes(150, 75, 80)};
const Color kTierOutline[RhinoCatBoss::kTiers] = {kHideDark, Color::FromBytes(110, 40, 45),
                                                  Color::FromBytes(130, 25, 30),
                                                  Color::FromBytes(150, 10, 20)};

// Sizes chosen: about three times the talking cat, so the boss fills a good part of the screen
// and its leaps read from afar.
constexpr Vector2 kBodySize = {3.8f, 2.4f};
constexpr Vector2 kHeadSize = {1.7f, 1.5f};
constexpr Vector3 kHeadAt = {1.9f, 0.75f, 0.0f};
// The bob of the head (local heights) and the swing of the tail, seconds per leg.
constexpr float kHeadYDown = 0.7f;
constexpr float kHeadYUp = 0.85f;
constexpr float kHeadBobSeconds = 0.45f;
constexpr float kTailSwingSeconds = 0.7f;
constexpr float kTalkingCatBobSeconds = 0.6f;
constexpr float kTalkingCatBobHeight = 0.06f;
constexpr float kTalkingCatTailSeconds = 0.9f;
constexpr int kBodyOrder = 10;
// Heavy enough that a hero standing in its way is shoved aside rather than stopping it.
constexpr float kBossMass = 30.0f;
// The ballistic helper aims for a body falling at twice the world's gravity, so that a leap
// comes down where it was aimed.
constexpr float kLeapGravityScale = 2.0f;

Sprite BodyLook(int tier) {
  return Sprite::Ellipse(kBodySize, kTierHide[tier])
      .WithOutline(kTierOutline[tier], 0.08f)
      .Named("RhinoCatBossBody" + std::to_string(tier));
}

Sprite HeadLook(int tier) {
  return Sprite::Ellipse(kHeadSize, kTierHide[tier])
      .WithOutline(kTierOutline[tier], 0.07f)
      .Named("RhinoCatBossHead" + std::to_string(tier));
}

engine::ParticleSystem* Bleeding(const char* name, engine::GameObject* parent, Vector3 at) {
  engine::GameObject* spot = Child(name, parent, at);
  engine::ParticleSystem* drip = OnDemandEffect(
      name, spot,
      {.color = kBlood, .size = 0.12f, .lifetime = 0.8f, .speed = 0.8f, .gravity = 1.0f});
  drip->emission().rateOverTime = 14.0f;
  drip->emission().enabled = false;
  drip->main().loop = true;
  return drip;
}

// The cat's tail on its pivot: the pivot swings, the tail hangs from it.
RhinoCatTail* Tail(engine::GameObject* cat, Vector3 pivotAt, Vector2 size, Color color,
                   Color outline, int order, float seconds) {
  engine::GameObject* pivot = Child("TailPivot", cat, pivotAt);
  engine::GameObject* tailObject = Child("Tail", pivot, Vector3::zero());
  Look(tailObject,
       Sprite::RoundedRectangle(size, size.y * 0.5f, color)
           .WithOutline(outline, 0.05f)
           .WithPivot({1.0f, 0.5f})
           .Named("RhinoCatTail"),
       order);
  auto* tail = tailObject->AddComponent<RhinoCatTail>();
  tail->duration = seconds;
  return tail;
}

engine::GameObject* BuildRhinoCatBoss() {
  engine::GameObject* root = engine::GameObject::Create("RhinoCatBoss");
  root->SetTag(tags::kBoss);
  // On the monsters' layer: it lands on the room, shoves heroes and a katana finds it.
  root->SetLayer(layers::kMonsters);
  auto* boss = root->AddComponent<RhinoCatBoss>();
  boss->bloodColor = kBlood;
  // Alive from the moment the hand-over makes it.
  boss->isAlive = true;
  auto* cat = root->AddComponent<RhinoCat>();
  cat->SetEnabled(false);
  boss->rhinoCat = cat;
  cat->jumpSound = OnDemandSound("JumpSound", root,
                                 {.frequency = 180.0f, .endFrequency = 420.0f, .length = 0.3f});
  auto* rb = root->AddComponent<engine::Rigidbody2D>();
  rb->SetFreezeRotation(true);
  rb->SetGravityScale(kLeapGravityScale);
  rb->SetUseAutoMass(false);
  rb->SetMass(kBossMass);
  rb->SetSharedMaterial(engine::PhysicsMaterial2D{.friction = 0.6f, .bounciness = 0.0f});
  // Centred, so that the cat lying on its back takes the same room. Heroes pass through it: a
  // leap aimed at a hero comes down where he stands, within reach of his blows, rather than
  // on his head.
  Box(root, {kBodySize.x * 0.9f, kBodySize.y * 0.9f})
      ->SetExcludeLayers(layers::Mask(layers::kHeroes));
  auto* facing = root->AddComponent<ObjectAlwaysFacesHero>();
  root->AddComponent<ObjectIsFlipping>();
  auto* flash = root->AddComponent<SpriteHitFlasher>();

  // The body: its look per tier and the damage entry with the colliders weapons strike.
  engine::GameObject* bodyObject = Child("Body", root, Vector3::zero());
  bodyObject->SetTag(tags::kBossBody);
  bodyObject->SetLayer(layers::kBossBodies);
  boss->body = Look(bodyObject, BodyLook(0), kBodyOrder);
  for (int tier = 0; tier < RhinoCatBoss::kTiers; ++tier) {
    boss->bodySprites.push_back(BodyLook(tier));
    boss->headSprites.push_back(HeadLook(tier));
  }
  Box(bodyObject, {kBodySize.x * 0.95f, kBodySize.y * 0.95f});
  engine::CircleCollider2D* headReach = Circle(bodyObject, kHeadSize.y * 0.5f, false);
  headReach->SetOffset({kHeadAt.x, kHeadAt.y});
  auto* entry = bodyObject->AddComponent<RhinoCatBossBody>();
  entry->boss = boss;
  flash->spriteDatas.push_back({boss->body.get(), Color::white()});
  facing->spriteRenderer = boss->body;

  // The legs: four stubs under the belly.
  for (float x : {-1.25f, -0.55f, 0.55f, 1.25f}) {
    Look(Child("Leg", root, {x, -1.05f, 0.0f}),
         Sprite::RoundedRectangle({0.45f, 0.5f}, 0.18f, kHide).WithOutline(kHideDark, 0.05f),
         kBodyOrder - 1);
  }

  // The head, with its horn and amber eyes; it bobs.
  engine::GameObject* headObject = Child("Head", root, kHeadAt);
  boss->head = Look(headObject, HeadLook(0), kBodyOrder + 2);
  flash->spriteDatas.push_back({boss->head.get(), Color::white()});
  Look(Child("Horn", headObject, {0.75f, 0.15f, 0.0f}),
       Sprite::Triangle({0.45f, 0.7f}, kHorn).WithOutline(kHideDark, 0.04f), kBodyOrder + 3);
  for (float side : {-1.0f, 1.0f}) {
    Look(Child("Ear", headObject, {side * 0.45f, 0.7f, 0.0f}),
         Sprite::Triangle({0.45f, 0.5f}, kHide).WithOutline(kHideDark, 0.04f), kBodyOrder + 1);
  }
  Look(Child("Eye", headObject, {0.35f, 0.2f, 0.0f}), Sprite::Ellipse({0.3f, 0.34f}, kAmber),
       kBodyOrder + 3);
  Look(Child("Pupil", headObject, {0.4f, 0.2f, 0.0f}),
       Sprite::Ellipse({0.08f, 0.26f}, Color::FromBytes(20, 20, 20)), kBodyOrder + 4);
  auto* bob = headObject->AddComponent<RhinoCatHead>();
  bob->duration = kHeadBobSeconds;
  bob->yDown = kHeadYDown;
  bob->yUp = kHeadYUp;
  bob->mrBigguns = cat;

  // The tail, a solid swinging piece that lies still once the cat has fallen.
  boss->tail = Tail(root, {-1.75f, 0.2f, 0.0f}, {1.8f, 0.4f}, kHide, kHideDark, kBodyOrder - 1,
                    kTailSwingSeconds);
  engine::GameObject* tailObject = boss->tail->gameObject();
  tailObject->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* tailShape = tailObject->AddComponent<engine::PolygonCollider2D>();
  tailShape->SetPoints({{-1.8f, -0.2f}, {0.0f, -0.2f}, {0.0f, 0.2f}, {-1.8f, 0.2f}});
  tailShape->SetIsTrigger(true);
  tailObject->SetLayer(layers::kBossBodies);

  // The spikes along the back: each a place and a heading a projectile leaves from. They stand
  // on the back's curve, fanned out from its middle.
  const struct {
    Vector3 at;
    float degrees;
  } kSpikes[] = {{{-1.3f, 0.85f, 0.0f}, 35.0f},
                 {{-0.65f, 1.1f, 0.0f}, 15.0f},
                 {{0.0f, 1.2f, 0.0f}, 0.0f},
                 {{0.65f, 1.1f, 0.0f}, -15.0f}};
  for (const auto& spike : kSpikes) {
    engine::GameObject* point = Child("Spike", root, spike.at);
    point->transform()->SetLocalEulerAngles({0.0f, 0.0f, spike.degrees});
    boss->spikes.push_back(Look(point,
                                Sprite::Triangle({0.35f, 0.7f}, kHorn)
                                    .WithOutline(kAmber, 0.05f)
                                    .WithPivot({0.5f, 0.1f})
                                    .Named("RhinoCatBackSpike"),
                                kBodyOrder - 2));
  }

  // The feet: the points tested at a landing, and the triggers that thud on blocks.
  for (float x : {-1.25f, 1.25f}) {
    boss->feetFloorCheckers.emplace_back(Child("FeetFloorChecker", root, {x, -1.4f, 0.0f}));
  }
  boss->feetLandingSound = OnDemandSound(
      "FeetLandingSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 120.0f, .length = 0.3f});
  // Off the monsters' layer, where a katana looks for the cat's own body.
  engine::GameObject* feet = Child("RhinoCatFeetLanding", root, {0.0f, -1.15f, 0.0f});
  feet->SetLayer(layers::kIgnoreRaycast);
  Box(feet, {2.8f, 0.3f}, Vector2::zero(), true);
  auto* landing = feet->AddComponent<RhinoCatFeetLanding>();
  landing->rhinoCatBoss = boss;
  landing->landingSound = OnDemandSound("LandingSound", feet,
                                        {.waveform = engine::AudioWaveform::Triangle,
                                         .frequency = 70.0f,
                                         .endFrequency = 40.0f,
                                         .length = 0.35f});

  // Effects: puffs at take-off and landing, blood at hits, and the bleeding of tiers 1 to 3.
  boss->jumpParticles = OnDemandEffect(
      "JumpParticles", root,
      {.color = kHideDark, .size = 0.16f, .lifetime = 0.6f, .speed = 2.5f, .gravity = 0.3f});
  boss->landingParticles =
      OnDemandEffect("LandingParticles", Child("LandingPuff", root, {0.0f, -1.2f, 0.0f}),
                     {.color = Color::FromBytes(150, 140, 120),
                      .size = 0.18f,
                      .lifetime = 0.7f,
                      .speed = 3.0f,
                      .gravity = 0.2f});
  boss->bloodSplash = OnDemandEffect(
      "BloodSplash", root,
      {.color = kBlood, .size = 0.14f, .lifetime = 0.6f, .speed = 3.5f, .gravity = 1.0f});
  boss->bodyBloodSplash1 = Bleeding("BodyBloodSplash1", bodyObject, {-0.9f, 0.5f, 0.0f});
  boss->bodyBloodSplash2 = Bleeding("BodyBloodSplash2", bodyObject, {0.6f, -0.3f, 0.0f});
  boss->bodyBloodSplash3 = Bleeding("BodyBloodSplash3", bodyObject, {-0.2f, 0.9f, 0.0f});
  boss->headBloodSplash1 = Bleeding("HeadBloodSplash1", headObject, {-0.3f, 0.4f, 0.0f});
  boss->headBloodSplash2 = Bleeding("HeadBloodSplash2", headObject, {0.2f, -0.4f, 0.0f});
  boss->headBloodSplash3 = Bleeding("HeadBloodSplash3", headObject, {0.5f, 0.5f, 0.0f});

  boss->shootSpikesSound = OnDemandSound("ShootSpikesSound", root,
                                         {.waveform = engine::AudioWaveform::Square,
                                          .frequency = 1200.0f,
                                          .endFrequency = 500.0f,
                                          .length = 0.25f});
  boss->squealSound = OnDemandSound("SquealSound", root,
                                    {.waveform = engine::AudioWaveform::Triangle,
                                     .frequency = 900.0f,
                                     .endFrequency = 1400.0f,
                                     .length = 0.2f});
  boss->deathSound = OnDemandSound("DeathSound", root,
                                   {.waveform = engine::AudioWaveform::Triangle,
                                    .frequency = 700.0f,
                                    .endFrequency = 150.0f,
                                    .length = 1.2f});

  boss->floatingTextSpawnPoint = Child("FloatingTextSpawnPoint", root, {0.0f, 2.3f, 0.0f});
  engine::GameObject* bar = Child("HealthBar", root, {0.0f, 1.9f, 0.0f});
  auto* healthBar = bar->AddComponent<CreatureHealthBar>();
  healthBar->creature = boss;
  healthBar->worldWidth = 3.0f;
  boss->healthBar = healthBar;

  boss->spikeProjectilePrefab = engine::Resources::Load(templates::kRhinoCatSpikeProjectile);
  return root;
}

engine::GameObject* BuildSpikeProjectile() {
  engine::GameObject* root = engine::GameObject::Create("RhinoCatSpikeProjectile");
  // Through walls and floors: only heroes and shields end it.
  root->SetLayer(layers::kBossMissiles);
  auto* spike = root->AddComponent<RhinoCatSpikeProjectile>();
  root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Circle(root, 0.22f, true);
  // Spun about its middle.
  spike->sprite = Look(Child("Sprite", root, Vector3::zero()),
                       Sprite::Triangle({0.3f, 0.6f}, kHorn)
                           .WithOutline(kAmber, 0.05f)
                           .Named("RhinoCatSpikeProjectile"),
                       30);
  spike->carrot = Child("Carrot", root, Vector3::zero());
  spike->hitSoundClip = engine::AudioClip::Create(
      "RhinoCatSpikeHit",
      {.waveform = engine::AudioWaveform::Noise, .frequency = 3000.0f, .length = 0.12f});
  return root;
}

}  // namespace

void GiveTalkingCatHeadAndTail(engine::GameObject* root, RhinoCat* cat, engine::GameObject* head,
                               Color hide, Color outline) {
  const float y = head->transform()->localPosition().y;
  auto* bob = head->AddComponent<RhinoCatHead>();
  bob->duration = kTalkingCatBobSeconds;
  bob->yDown = y;
  bob->yUp = y + kTalkingCatBobHeight;
  bob->mrBigguns = cat;
  Tail(root, {-0.7f, 0.0f, 0.0f}, {0.7f, 0.16f}, hide, outline, -1, kTalkingCatTailSeconds);
}

void RegisterRhinoCatBossTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kRhinoCatSpikeProjectile, BuildSpikeProjectile);
  resources.RegisterTemplate(templates::kRhinoCatBoss, BuildRhinoCatBoss);
}

}  // namespace game
