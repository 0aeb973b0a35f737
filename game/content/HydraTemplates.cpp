/*
 * Builds the object trees of the hydra fight in code and registers each builder under its template
 * path: the hydra, its vomit and burst, the fight's manager, and the acid pool with its surface,
 * glow, bubbles and stains. A builder creates a root, hangs children and components on it, and
 * stores the parts in the components' fields, so the wiring between head, jaw, neck and effects is
 * decided here. Some builders load other templates by path: the hydra needs the vomit, and the
 * vomit and the damage trigger need the explosion. Those paths must be registered before such a
 * builder runs.
 */
#include "game/content/HydraTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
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
#include "game/story/BossBodyOnFire.h"
#include "game/story/HeroDrippingHydraVomit.h"
#include "game/story/Hydra.h"
#include "game/story/HydraBody.h"
#include "game/story/HydraBodyBase.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraHeadFlinch.h"
#include "game/story/HydraHeadMover.h"
#include "game/story/HydraJaw.h"
#include "game/story/HydraManager.h"
#include "game/story/HydraNostril.h"
#include "game/story/HydraSplashCreator.h"
#include "game/story/HydraVomit.h"
#include "game/story/HydraVomitExplosion.h"
#include "game/story/HydraVomitGradient.h"
#include "game/story/HydraVomitTrail.h"
#include "game/story/HydraWaterContainer.h"
#include "game/story/HydraWaterDamageTrigger.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The hydra's own green, the colour of its name in the combat log.
const Color kScales = Color::FromBytes(132, 152, 98);
const Color kScalesEdge = Color::FromBytes(58, 72, 40);
const Color kBelly = Color::FromBytes(188, 196, 120);
const Color kEye = Color::FromBytes(250, 220, 60);
const Color kBlood = Color::FromBytes(150, 20, 24);
const Color kAcid = Color::FromBytes(140, 230, 60);
const Color kAcidDeep = Color(0.35f, 0.75f, 0.15f, 0.55f);
const Color kAcidGlow = Color(0.55f, 1.0f, 0.3f, 0.25f);
const Color kGrime = Color(0.25f, 0.4f, 0.1f, 0.8f);

// Drawn in front of the hydras (whose parts take orders -2 to -6 by depth) and the walls.
constexpr int kWaterOrder = 2;
// Grime is drawn behind the hydras' parts, and the vomit in front of both them and the water.
constexpr int kGrimeOrder = -8;
constexpr int kVomitOrder = 12;
// The neck's root lies under the pool's floor, behind its walls.
constexpr int kNeckBaseOrder = -12;

// The neck rises from under the pool floor to just below the head, leaning toward the party
// (chosen: the head's rest point is 7 units up and 1.6 left of the hydra's root, so the
// first hydra's head sways within a jump of the lair's ledge).
constexpr int kNeckSegments = 6;
constexpr Vector3 kNeckBottom{0.0f, 1.1f, 0.0f};
// Six segments divide the way from kNeckBottom into five steps of (-0.24, 0.96), about 0.99 long.
// A segment is 1.05 high, so neighbours just overlap; fewer segments or a longer neck would open
// gaps.
constexpr Vector3 kNeckTop{-1.2f, 5.9f, 0.0f};
constexpr Vector3 kHeadSpot{-1.6f, 7.0f, 0.0f};
constexpr Vector2 kSegmentSize{1.3f, 1.05f};
constexpr Vector2 kHeadSize{2.0f, 1.1f};
constexpr Vector2 kJawSize{1.6f, 0.55f};
// Chosen: a hydra takes about the same place as an ogre in a fight, in damage and toughness.
const Color kBloodColor = Color(0.55f, 0.85f, 0.25f, 1.0f);

// The acid surface, in units from the lair's manager cell (the pool's left wall face is 1.5
// right of it, and the pool is 12 wide).
constexpr float kPoolLeft = 1.5f;
constexpr float kPoolWidth = 12.0f;
constexpr float kSurfaceY = -1.5f;
constexpr int kSurfaceTiles = 5;
// A tile is drawn at kTileScale, so its width on screen is kTileWidth * kTileScale =
// kWrapDistance. That is also the spacing of the tiles, which therefore meet edge to edge.
constexpr float kTileWidth = HydraWaterContainer::kWrapDistance / HydraWaterContainer::kTileScale;
// The trigger fills the pool's deep row (its cell is 3 high) but for a sliver at the top,
// so a hero standing on the ledge beside it is never burnt.
constexpr Vector2 kPoolTriggerSize{kPoolWidth, 2.8f};

// Turns an on-demand effect into a looping one that plays from the start. When on is false the
// system still runs but its emission is off, so a component can start the flow later by enabling
// emission. A rate of 0 gives nothing over time even then, so those effects need a rate as well.
engine::ParticleSystem* Continuous(const std::string& name, engine::GameObject* parent,
                                   const EffectLook& look, float rate, bool on) {
  engine::ParticleSystem* ps = OnDemandEffect(name, parent, look);
  ps->main().playOnAwake = true;
  ps->main().loop = true;
  ps->emission().rateOverTime = rate;
  ps->emission().enabled = on;
  return ps;
}

// Blood stages: the scales darken and redden as the hydra is cut.
engine::Sprite StageSprite(engine::Sprite sprite, int stage, const char* name) {
  // t runs from 0 at the first stage to 1 at the last. The fill goes only 60% of the way to blood,
  // ending near (143, 73, 54), so the body keeps some green, while the outline turns fully to
  // blood and thickens from 0.08 to 0.14. The division needs at least two stages.
  const float t = static_cast<float>(stage) / static_cast<float>(Hydra::kBloodStages - 1);
  const Color fill = Color::Lerp(kScales, kBlood, t * 0.6f);
  const Color edge = Color::Lerp(kScalesEdge, kBlood, t);
  sprite.fill = fill;
  return sprite.WithOutline(edge, 0.08f + 0.06f * t)
      .Named(std::string(name) + std::to_string(stage));
}

engine::Sprite SegmentSprite(int stage) {
  return StageSprite(engine::Sprite::Ellipse(kSegmentSize, kScales), stage, "HydraNeck");
}

engine::Sprite HeadSprite(int stage) {
  // The skull and lower jaw, pointing left at the party.
  return StageSprite(engine::Sprite::Polygon(kHeadSize,
                                             {{1.0f, 0.25f},
                                              {1.0f, 0.85f},
                                              {0.6f, 1.0f},
                                              {0.3f, 0.8f},
                                              {0.0f, 0.4f},
                                              {0.05f, 0.2f},
                                              {0.55f, 0.0f}},
                                             kScales),
                     stage, "HydraHead");
}

// A hittable, burnable piece of the hydra on the boss-body layer.
HydraBody* BodyPart(engine::GameObject* go, Hydra* hydra, HydraBodyPart part, Vector2 size) {
  // Tag, layer, collider and HydraBody all go on the same object, so whatever touches the collider
  // can find the part it belongs to and, through boss, the hydra.
  go->SetTag(tags::kBossBody);
  go->SetLayer(layers::kBossBodies);
  Box(go, size);
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  // Kinematic, so gravity and impacts do not move the part; its position is left to code.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* hydraBody = go->AddComponent<HydraBody>();
  hydraBody->boss = hydra;
  hydraBody->part = part;
  auto* fire = go->AddComponent<BossBodyOnFire>();
  fire->bossBody = hydraBody;
  // Flames start with no rate and no emission, and the fire component below starts disabled, so a
  // fresh hydra does not burn. The body and its fire point at each other, which lets either side
  // reach the other.
  fire->ps = Continuous("Flames", go,
                        {.color = Color::FromBytes(255, 140, 40),
                         .size = 0.18f,
                         .lifetime = 0.5f,
                         .speed = 1.2f,
                         .gravity = -0.4f},
                        0.0f, false);
  fire->SetEnabled(false);
  hydraBody->onFire = fire;
  return hydraBody;
}

engine::AudioSource* Voice(engine::GameObject* parent, const char* name,
                           const engine::AudioClipShape& shape) {
  return OnDemandSound(name, parent, shape);
}

// Builds the head with its sounds, movers, jaw and nostril, and sets hydra->head, which BuildHydra
// reads right afterwards to finish the neck chain. The hydra must already have its component.
void BuildHead(engine::GameObject* root, Hydra* hydra) {
  engine::GameObject* headObject = Child("Head", root, kHeadSpot);
  // The collider is 1.8 wide against a drawn width of 2.0, so the tips of the skull stick out of
  // it.
  BodyPart(headObject, hydra, HydraBodyPart::Head, {kHeadSize.x * 0.9f, kHeadSize.y});
  Look(headObject, HeadSprite(0));
  auto* head = headObject->AddComponent<HydraHead>();
  head->hydra = hydra;
  hydra->head = head;
  // HeadSpot is a child of the root and not of the head, so it keeps the rest position when the
  // head moves away from it. The points below are children of the head and travel with it.
  head->headSpot = Child("HeadSpot", root, kHeadSpot);
  // The snout ends 1.0 left of the head's centre, so vomit appears 0.3 in front of it.
  head->vomitSpawnPoint = Child("VomitSpawnPoint", headObject, {-1.3f, 0.0f, 0.0f});
  head->nosePoint = Child("NosePoint", headObject, {-1.0f, 0.2f, 0.0f});
  head->lookAtHelper = Child("LookAtHelper", headObject, Vector3::zero());
  // Loaded while the hydra is being built, so each hydra holds its missile template from the
  // start.
  head->vomitPrefab = engine::Resources::Load(templates::kHydraVomit);
  head->vomitSound = Voice(headObject, "HydraVomitSound",
                           {.waveform = engine::AudioWaveform::Noise,
                            .frequency = 220.0f,
                            .endFrequency = 90.0f,
                            .length = 0.35f});
  head->hitSound = Voice(headObject, "HydraHitSound",
                         {.waveform = engine::AudioWaveform::Square,
                          .frequency = 160.0f,
                          .endFrequency = 110.0f,
                          .length = 0.15f});
  head->deathSound = Voice(headObject, "HydraDeathSound",
                           {.waveform = engine::AudioWaveform::Saw,
                            .frequency = 200.0f,
                            .endFrequency = 50.0f,
                            .length = 1.2f});
  // One mover per axis, so the two directions are driven separately. The first entry of headMovers
  // has xAxis set, the second has not.
  for (const bool x : {true, false}) {
    auto* mover = headObject->AddComponent<HydraHeadMover>();
    mover->xAxis = x;
    mover->head = head;
    head->headMovers.emplace_back(mover);
  }
  headObject->AddComponent<HydraHeadFlinch>()->head = head;

  // The upper jaw lifts to open the mouth; it sits just in front of the head.
  engine::GameObject* jawObject = Child("Jaw", headObject, {0.3f, 0.25f, 0.0f});
  // The jaw object is the hinge and the sprite hangs 0.75 to its left. With a width of 1.6 the
  // sprite's right end lies 0.05 past the hinge, so turning the jaw object swings the tip while
  // the back stays nearly in place.
  auto* jaw = jawObject->AddComponent<HydraJaw>();
  head->jaw = jaw;
  engine::GameObject* jawSprite = Child("HydraJawSprite", jawObject, {-0.75f, 0.05f, 0.0f});
  jawSprite->SetTag(tags::kBossBody);
  // A loose piece at death like the rest, though it is never hit itself.
  jawSprite->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  jaw->sr =
      Look(jawSprite,
           engine::Sprite::Polygon(
               kJawSize, {{1.0f, 0.0f}, {1.0f, 0.9f}, {0.45f, 1.0f}, {0.0f, 0.35f}, {0.1f, 0.0f}},
               kScales)
               .WithOutline(kScalesEdge, 0.08f)
               .Named("HydraJaw"));
  // The eye is a child of the jaw sprite, so it lifts with the upper jaw.
  Look(Child("Eye", jawSprite, {0.35f, 0.15f, 0.0f}),
       engine::Sprite::Ellipse({0.28f, 0.2f}, kEye).WithOutline(Color::black(), 0.05f), 1);
  jaw->spitSplash = OnDemandEffect(
      "SpitSplash", jawObject,
      {.color = kAcid, .size = 0.14f, .lifetime = 0.5f, .speed = 3.0f, .gravity = 0.8f});
  // Close to the tip of the jaw, which is 0.75 + 0.8 = 1.55 left of the hinge, so the spit leaves
  // from the front of the mouth.
  jaw->spitSplash->transform()->SetLocalPosition({-1.5f, -0.2f, 0.0f});
  // The jaw component is off as built and does its work only once it is enabled.
  jaw->SetEnabled(false);

  // The puffs have their rate set but emission off. HydraNostril sits on the particle object
  // itself, next to the system it works with, and not on the Nostril object above it. Negative
  // gravity makes the puffs rise.
  engine::GameObject* nostril = Child("Nostril", headObject, {-0.9f, 0.35f, 0.0f});
  Continuous("Puffs", nostril,
             {.color = Color(0.7f, 0.9f, 0.5f, 0.6f),
              .size = 0.12f,
              .lifetime = 0.6f,
              .speed = 0.6f,
              .gravity = -0.2f},
             12.0f, false)
      ->gameObject()
      ->AddComponent<HydraNostril>();

  // Rate 0 and emission off, so nothing spouts as built. No field keeps this system; it is
  // attached to the head and moves with it.
  Continuous(
      "BloodSpoutA", headObject,
      {.color = kBloodColor, .size = 0.16f, .lifetime = 0.8f, .speed = 3.0f, .gravity = 1.0f}, 0.0f,
      false);
  // One sprite per blood stage, in stage order, so the index into the list is the stage. Clearing
  // first keeps the indices right whatever the list held before.
  hydra->headSprites.clear();
  for (int stage = 0; stage < Hydra::kBloodStages; ++stage) {
    hydra->headSprites.push_back(HeadSprite(stage));
  }
}

// Builds a whole hydra from the root up. The order matters: neck segments first, then the head,
// then the links between them, because the last segment links to the head's body.
engine::GameObject* BuildHydra() {
  engine::GameObject* root = engine::GameObject::Create("Hydra");
  auto* hydra = root->AddComponent<Hydra>();
  hydra->bloodColor = kBloodColor;

  // The neck's base swirls under the acid.
  engine::GameObject* base = Child("NeckBase", root, Vector3::zero());
  Look(base, engine::Sprite::Ellipse({2.2f, 1.4f}, kScales).WithOutline(kScalesEdge, 0.1f),
       kNeckBaseOrder);
  base->AddComponent<HydraBodyBase>();
  base->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);

  std::vector<HydraBody*> neck;
  for (int i = 0; i < kNeckSegments; ++i) {
    // Segment 0 sits at kNeckBottom and segment 5 at kNeckTop; segment 2, for example, has t = 0.4
    // and lands at (-0.48, 3.02). Dividing by the count minus one needs at least two segments.
    const float t = static_cast<float>(i) / static_cast<float>(kNeckSegments - 1);
    engine::GameObject* segment =
        Child("Neck" + std::to_string(i), root, Vector3::Lerp(kNeckBottom, kNeckTop, t));
    // The hit box is one unit square, a little smaller than the drawn ellipse of 1.3 by 1.05.
    neck.push_back(BodyPart(segment, hydra, HydraBodyPart::Body, {1.0f, 1.0f}));
    // Renderers are added from the bottom of the neck upwards and show stage 0. The belly below
    // has a renderer of its own that is left out of this list, so it is not among those that go
    // with bodySprites.
    hydra->bodySpriteRenderers.emplace_back(Look(segment, SegmentSprite(0)));
    Look(Child("Belly", segment, {0.0f, 0.0f, 0.0f}),
         engine::Sprite::Ellipse({0.7f, 0.45f}, kBelly).Named("HydraBelly"), 0)
        ->gameObject()
        ->SetTag(tags::kBossBody);
  }
  // The neck's segments share one set of stage sprites, indexed by stage like the head's.
  for (int stage = 0; stage < Hydra::kBloodStages; ++stage) {
    hydra->bodySprites.push_back(SegmentSprite(stage));
  }
  BuildHead(root, hydra);
  // Each segment points to the next one up, and the top one to the head, so following bodyAbove
  // from any segment ends at the head. The loop compares i + 1 with the size because size() is
  // unsigned and subtracting from it would wrap round on an empty list.
  for (size_t i = 0; i + 1 < neck.size(); ++i) neck[i]->bodyAbove = neck[i + 1];
  neck.back()->bodyAbove = hydra->head->GetComponent<HydraBody>();
  // The counterpart of the head's spout, on the top segment, so blood can come from both sides
  // where head and neck part. It is also silent as built.
  Continuous(
      "BloodSpoutB", neck.back()->gameObject(),
      {.color = kBloodColor, .size = 0.16f, .lifetime = 0.8f, .speed = 3.0f, .gravity = 1.0f}, 0.0f,
      false);

  // Both effects belong to the root and are fired on demand, so they do not depend on a particular
  // segment or on the head.
  hydra->bloodSplash = OnDemandEffect(
      "BloodSplash", root,
      {.color = kBloodColor, .size = 0.14f, .lifetime = 0.6f, .speed = 3.0f, .gravity = 1.0f});
  hydra->vomitExplosion = OnDemandEffect(
      "VomitExplosion", root,
      {.color = kAcid, .size = 0.2f, .lifetime = 0.9f, .speed = 4.0f, .gravity = 1.0f});
  root->AddComponent<SpriteHitFlasher>();
  return root;
}

// The burst the vomit and the pool's damage trigger both refer to: one splash sound and one spray
// of acid.
engine::GameObject* BuildVomitExplosion() {
  engine::GameObject* root = engine::GameObject::Create("HydraVomitExplosion");
  root->AddComponent<HydraVomitExplosion>();
  AddOnDemandSound(root, "HydraSplash",
                   {.waveform = engine::AudioWaveform::Noise,
                    .frequency = 900.0f,
                    .endFrequency = 300.0f,
                    .length = 0.3f});
  OnDemandEffect("Splash", root,
                 {.color = kAcid,
                  .size = 0.16f,
                  .lifetime = 0.7f,
                  .speed = 3.5f,
                  .gravity = 1.0f,
                  .staysInRoom = true});
  return root;
}

engine::GameObject* BuildVomit() {
  engine::GameObject* root = engine::GameObject::Create("HydraVomit");
  root->SetTag(tags::kHydraVomit);
  root->SetLayer(layers::kBossMissiles);
  auto* vomit = root->AddComponent<HydraVomit>();
  // Moved by its own steps, yet a dynamic body so that walls and floors report the burst.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Without gravity the missile keeps to the path its own steps give it, and with rotation frozen
  // a contact cannot spin its sprite or swing its children round. The small mass keeps its push on
  // other bodies slight.
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  body->SetMass(0.05f);
  // A solid circle and not a trigger, so contacts arrive as collisions. Its radius of 0.3 closely
  // fits the drawn ellipse of 0.65 by 0.6.
  Circle(root, 0.3f, false);
  Look(root,
       engine::Sprite::Ellipse({0.65f, 0.6f}, kAcid)
           .WithOutline(Color::FromBytes(60, 120, 20), 0.06f)
           .Named("HydraVomit"),
       kVomitOrder);
  // Starts on the missile itself, at zero offset, so it marks no direction until it is moved.
  vomit->carrot = Child("Carrot", root, Vector3::zero());
  vomit->particles =
      Continuous("Particles", root,
                 {.color = kAcid, .size = 0.14f, .lifetime = 0.4f, .speed = 0.4f, .gravity = 0.3f},
                 25.0f, true);
  // Unlike the particles above, the trail starts with emission off. At 40 a second and a lifetime
  // of 0.75 s it holds about 30 drops once it runs, against about 10 for the particles.
  vomit->trailingParticles = Continuous(
      "Trail", root,
      {.color = kAcidDeep, .size = 0.12f, .lifetime = 0.75f, .speed = 0.2f, .gravity = 0.5f}, 40.0f,
      false);
  vomit->trailingParticles->gameObject()->AddComponent<HydraVomitTrail>();
  // Drawn one order below the missile, since the glow is 3 units wide and would otherwise tint it.
  engine::GameObject* glow = Child("Glow", root, Vector3::zero());
  Look(glow, engine::Sprite::Ellipse({3.0f, 3.0f}, kAcidGlow).Named("HydraVomitGlow"),
       kVomitOrder - 1);
  glow->AddComponent<HydraVomitGradient>();
  vomit->explosionPrefab = engine::Resources::Load(templates::kHydraVomitExplosion);
  return root;
}

// A soft tone with a slow attack and release, so overlapping starts blend instead of clicking.
engine::AudioSource* Music(engine::GameObject* root, const char* name, float frequency,
                           float length) {
  return Voice(root, name,
               {.waveform = engine::AudioWaveform::Triangle,
                .frequency = frequency,
                .length = length,
                .attack = 0.5f,
                .release = 0.8f,
                .gain = 0.3f});
}

engine::GameObject* BuildManager() {
  engine::GameObject* root = engine::GameObject::Create("HydraManager");
  root->SetTag(tags::kHydraManager);
  auto* manager = root->AddComponent<HydraManager>();
  // Chosen: the fight's drone is longer than its 8 s restart, so each start overlaps the last.
  manager->musicA = Music(root, "HydraMusicA", 73.4f, 10.0f);
  // Two sources with the same tone: with 10 s of sound and a restart every 8 s the two overlap for
  // 2 s, and a single source would have to cut off the old sound to start the new one.
  manager->musicB = Music(root, "HydraMusicB", 73.4f, 10.0f);
  manager->fanfareA = Music(root, "HydraFanfareA", 392.0f, 4.0f);
  manager->fanfareB = Music(root, "HydraFanfareB", 523.3f, 4.0f);
  // The middle of the pool: kPoolLeft + kPoolWidth / 2 = 1.5 + 6 = 7.5.
  manager->starPosition = Child("StarPosition", root, {7.5f, 3.0f, 0.0f});
  return root;
}

engine::GameObject* BuildSplashCreator() {
  engine::GameObject* root = engine::GameObject::Create("HydraSplashCreator");
  auto* splash = root->AddComponent<HydraSplashCreator>();
  // Just inside the pool's walls, on its surface.
  splash->pointA = Child("PointA", root, {kPoolLeft + 0.1f, kSurfaceY, 0.0f});
  // The two points stand at x = 1.6 and x = 13.4, which keeps a splash placed between them 0.1
  // clear of either wall.
  splash->pointB = Child("PointB", root, {kPoolLeft + kPoolWidth - 0.1f, kSurfaceY, 0.0f});
  splash->splashSystem = OnDemandEffect(
      "SplashSystem", root,
      {.color = kAcid, .size = 0.12f, .lifetime = 0.6f, .speed = 2.5f, .gravity = 1.0f});
  return root;
}

// Builds the moving surface as a row of equal tiles, listed from left to right in the container's
// sprites, which then moves them.
engine::GameObject* BuildWaterContainer() {
  engine::GameObject* root = engine::GameObject::Create("HydraWaterContainer");
  auto* water = root->AddComponent<HydraWaterContainer>();
  water->speed = 1.0f;
  for (int i = 0; i < kSurfaceTiles; ++i) {
    // The end tiles start at their scale for d = 0; the container sets them every frame.
    const float x = kPoolLeft + HydraWaterContainer::kWrapDistance * (static_cast<float>(i) - 0.5f);
    // The half step in x puts tile 0 just outside the pool, with its right edge on kPoolLeft, and
    // tile 1 just inside. The spare tile gives the surface something to bring in as the row
    // shifts.
    engine::GameObject* tile = Child("Surface" + std::to_string(i), root, {x, kSurfaceY, 0.0f});
    tile->transform()->SetLocalScale({HydraWaterContainer::kTileScale, 1.0f, 1.0f});
    water->sprites.emplace_back(
        Look(tile,
             engine::Sprite::RoundedRectangle({kTileWidth, 0.35f}, 0.15f, kAcid)
                 .WithOutline(Color::FromBytes(200, 255, 120), 0.05f)
                 .Named("HydraWaterSurface"),
             kWaterOrder + 1));
  }
  return root;
}

engine::GameObject* BuildDamageTrigger() {
  engine::GameObject* root = engine::GameObject::Create("HydraWaterDamageTrigger");
  root->SetLayer(layers::kIgnoreRaycast);
  // Shifted down by 0.1, the 2.8 high box runs from -1.5 to 1.3 in a cell that reaches 1.5. The
  // 0.2 left free at the top is the sliver that protects heroes on the ledge.
  Box(root, kPoolTriggerSize, {0.0f, -0.1f}, true);
  // A body of its own that never sleeps: a hero resting in the acid falls asleep, and a pair
  // of sleeping bodies gets no stay callbacks, yet he must go on burning.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
  auto* trigger = root->AddComponent<HydraWaterDamageTrigger>();
  trigger->explosionPrefab = engine::Resources::Load(templates::kHydraVomitExplosion);
  return root;
}

// The origin lies at the surface and in the middle of the pool's width, unlike the surface tiles,
// which are measured from the manager cell.
engine::GameObject* BuildWaterGlow() {
  engine::GameObject* root = engine::GameObject::Create("HydraWaterGlow");
  // The acid itself, down from the surface to the pool floor, over the hydras' roots.
  Look(Child("Acid", root, {0.0f, -1.55f, 0.0f}),
       engine::Sprite::Rectangle({kPoolWidth, 3.2f}, kAcidDeep).Named("HydraAcid"), kWaterOrder);
  // The acid ends at y = 0.05 and the glow starts at -0.05 and reaches 0.85, so they overlap
  // slightly and no gap shows at the surface.
  Look(Child("Glow", root, {0.0f, 0.4f, 0.0f}),
       engine::Sprite::Rectangle({kPoolWidth, 0.9f}, kAcidGlow).Named("HydraAcidGlow"),
       kWaterOrder);
  return root;
}

// Shared by the bubbles and the popping drops, which differ only in look, rate and spread.
engine::GameObject* BuildEmitterPiece(const char* name, const EffectLook& look, float rate,
                                      float spreadX) {
  engine::GameObject* root = engine::GameObject::Create(name);
  engine::ParticleSystem* ps = Continuous("Particles", root, look, rate, true);
  ps->shape().shapeType = engine::ParticleShapeType::Circle;
  // The spread is a radius, so the emitting area is twice as wide: 3 covers 6 units of the pool.
  ps->shape().radius = spreadX;
  return root;
}

engine::GameObject* BuildGrimeContainer() {
  engine::GameObject* root = engine::GameObject::Create("HydraGrimeContainer");
  // Stains where the acid has splashed the pool's walls (chosen places).
  const Vector3 spots[] = {{1.9f, 0.6f, 0.0f},   {2.3f, -1.0f, 0.0f}, {13.1f, 0.8f, 0.0f},
                           {12.7f, -0.6f, 0.0f}, {6.0f, -1.3f, 0.0f}, {9.5f, -1.35f, 0.0f}};
  // The number only keeps the children's names apart. The places are measured like the pool, from
  // the manager cell, and lie between its walls at 1.5 and 13.5.
  int i = 0;
  for (const Vector3& at : spots) {
    Look(Child("Grime" + std::to_string(i++), root, at),
         engine::Sprite::Ellipse({0.9f, 0.5f}, kGrime).Named("HydraGrime"), kGrimeOrder);
  }
  return root;
}

engine::GameObject* BuildGrimeOnBlocks() {
  engine::GameObject* root = engine::GameObject::Create("HydraGrimeOnBlocks");
  // One unit long, so an x scale of n makes a strip n units long.
  Look(root, engine::Sprite::Rectangle({1.0f, 0.3f}, kGrime).Named("HydraGrimeStrip"), kGrimeOrder);
  return root;
}

// A green-black gradient along a wall of the pool, dark at the wall (local up).
engine::GameObject* BuildFadeToBlack() {
  engine::GameObject* root = engine::GameObject::Create("HydraFadeToBlack");
  // From the wall outwards. Band 0 sits at y = 0.33 with the strongest alpha, band 1 at 0 and band
  // 2 at -0.33; each is 0.33 high, so they meet without a gap and together fill about one unit.
  constexpr float kAlphas[] = {0.5f, 0.3f, 0.12f};
  for (int i = 0; i < 3; ++i) {
    Look(Child("Band" + std::to_string(i), root, {0.0f, 0.33f * static_cast<float>(1 - i), 0.0f}),
         engine::Sprite::Rectangle({1.0f, 0.33f}, Color(0.05f, 0.12f, 0.02f, kAlphas[i]))
             .Named("HydraShade"),
         kGrimeOrder + 1);
  }
  return root;
}

// An empty object with nothing to draw; its tag and its position are all it offers.
engine::GameObject* BuildLairPlaceholder() {
  engine::GameObject* marker = engine::GameObject::Create("HydraLairPlaceholder");
  marker->SetTag(tags::kHydraLair);
  return marker;
}

}  // namespace

// Hangs a drip effect on a hero and returns the effect's own object, not the hero. Emission is off
// at first, and HeroDrippingHydraVomit sits beside the system on that object. It is the one
// builder here that needs an existing parent, so it is called directly instead of being
// registered.
engine::GameObject* BuildHeroDrippingHydraVomit(engine::GameObject* hero) {
  engine::ParticleSystem* ps =
      Continuous("DrippingHydraVomit", hero,
                 {.color = kAcid, .size = 0.1f, .lifetime = 0.7f, .speed = 0.3f, .gravity = 1.2f},
                 20.0f, false);
  ps->gameObject()->AddComponent<HeroDrippingHydraVomit>();
  return ps->gameObject();
}

// Ties each path to its builder. A template that is added here without a matching path, or loaded
// under a path that is left out here, cannot be found by Resources::Load.
void RegisterHydraTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kHydra, BuildHydra);
  resources.RegisterTemplate(templates::kHydraVomit, BuildVomit);
  resources.RegisterTemplate(templates::kHydraVomitExplosion, BuildVomitExplosion);
  resources.RegisterTemplate(templates::kHydraManager, BuildManager);
  resources.RegisterTemplate(templates::kHydraSplashCreator, BuildSplashCreator);
  resources.RegisterTemplate(templates::kHydraWaterContainer, BuildWaterContainer);
  resources.RegisterTemplate(templates::kHydraWaterDamageTrigger, BuildDamageTrigger);
  resources.RegisterTemplate(templates::kHydraWaterGlow, BuildWaterGlow);
  // A lambda, because BuildEmitterPiece takes arguments and a registered builder takes none. The
  // radius is 12 * 0.25 = 3, so the bubbles rise from the middle half of the pool, about 8 of them
  // at a time (6 a second living 1.4 s).
  resources.RegisterTemplate(templates::kHydraWaterBubbles, [] {
    return BuildEmitterPiece("HydraWaterBubbles",
                             {.color = Color(0.8f, 1.0f, 0.6f, 0.7f),
                              .size = 0.15f,
                              .lifetime = 1.4f,
                              .speed = 0.4f,
                              .gravity = -0.25f},
                             6.0f, kPoolWidth * 0.25f);
  });
  // Wider than the bubbles: a radius of 4.8 covers 9.6 of the pool's 12 units, leaving 1.2 free at
  // either wall.
  resources.RegisterTemplate(templates::kHydraWaterSurfacePopping, [] {
    return BuildEmitterPiece(
        "HydraWaterSurfacePopping",
        {.color = kAcid, .size = 0.1f, .lifetime = 0.5f, .speed = 1.5f, .gravity = 0.8f}, 5.0f,
        kPoolWidth * 0.4f);
  });
  resources.RegisterTemplate(templates::kHydraGrimeContainer, BuildGrimeContainer);
  resources.RegisterTemplate(templates::kHydraGrimeOnBlocks, BuildGrimeOnBlocks);
  resources.RegisterTemplate(templates::kHydraFadeToBlack, BuildFadeToBlack);
  resources.RegisterTemplate(templates::kHydraLairPlaceholder, BuildLairPlaceholder);
}

}  // namespace game
