/*
 * Builds the template objects for the traps: pinwheel, poison cloud, poison trap, bomb and bomb
 * explosion. RegisterTrapTemplates hands one builder function per template path to the engine's
 * Resources, and each builder assembles a root object with its behaviour component, sprites,
 * sounds and, where it has them, body and collider. Builders fill in the behaviour's fields
 * directly, so the parts are wired together here. Two builders depend on others through Resources:
 * the trap loads the cloud's template and the bomb loads the explosion's.
 */
#include "game/content/TrapTemplates.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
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
#include "game/dungeon/Bomb.h"
#include "game/dungeon/BombExplosion.h"
#include "game/dungeon/Pinwheel.h"
#include "game/dungeon/PoisonCloud.h"
#include "game/dungeon/PoisonCloudColliderResizer.h"
#include "game/dungeon/PoisonCloudVolumeAdjuster.h"
#include "game/dungeon/PoisonTrap.h"
#include "game/dungeon/PoisonTrapEye.h"

namespace game {
namespace {

using engine::Color;

// Traps sit on the layer that the walls' and heroes' ground queries leave out; their
// triggers still meet heroes and monsters.
constexpr int kTrapLayer = layers::kIgnoreRaycast;
constexpr int kBombLayer = layers::kBombs;
// The base for trap drawing order: the skull is drawn at -5 and its eyes and teeth at -4, while
// the pinwheel adds 10 and 11 and so comes out at 5 and 6.
constexpr int kTrapOrder = -5;
// Over the creatures, under the HUD (chosen).
constexpr int kEffectOrder = 30;

const Color kSteel = Color::FromBytes(200, 205, 215);
const Color kBladeEdge = Color::FromBytes(90, 92, 100);
const Color kBone = Color::FromBytes(214, 206, 180);
const Color kBoneEdge = Color::FromBytes(96, 88, 70);
const Color kAcid = Color::FromBytes(120, 210, 60);
const Color kAcidMist = Color(0.45f, 0.85f, 0.2f, 0.55f);
const Color kBombBlack = Color::FromBytes(40, 40, 46);
const Color kFuse = Color::FromBytes(255, 190, 60);

// The blade's size at scale 1; a pinwheel is drawn at 0.2 to 0.37 of it (chosen: 1.2 to 2.2
// units across, well inside a 3-unit cell).
constexpr float kBladeDiameter = 6.0f;
// Slightly less than the drawn radius of 3, so the blade tips reach 0.3 units past the trigger at
// scale 1.
constexpr float kBladeRadius = 2.7f;
constexpr float kBladeSpin = 540.0f;

// The acid skull watches this far in front of its mouth (chosen: most of a room's height).
constexpr float kMouthDistance = 0.6f;
// Like kMouthDistance, this is measured from the skull's root, so the end line lies 7.5 - 0.6 =
// 6.9 units beyond the mouth.
constexpr float kWatchDistance = 7.5f;

engine::AudioSource* Sound(engine::GameObject* parent, const char* name,
                           const engine::AudioClipShape& shape) {
  return OnDemandSound(name, parent, shape);
}

// Four hooked blades round the hub, as fractions of the blade's box.
std::vector<engine::Vector2> BladeOutline() {
  constexpr int kBlades = 4;
  constexpr float kHook = 35.0f;
  // In units this is 0.12 * 6 = 0.72 from the centre, just inside the hub's radius of 0.75, so the
  // hub hides the inner corners. Above 0.125 they would show outside it.
  constexpr float kInner = 0.12f;
  std::vector<engine::Vector2> points;
  // Each blade adds three points: two on the rim, 35 degrees apart, then one near the hub where
  // the next blade starts. Blade 0 gives (1, 0.5), about (0.91, 0.79) and (0.5, 0.62); blade 1
  // then starts at (0.5, 1), which makes a straight radial edge. The twelve points run
  // counterclockwise, and the last, (0.62, 0.5), closes back to the first.
  for (int i = 0; i < kBlades; ++i) {
    const float base = static_cast<float>(i) * 360.0f / kBlades;
    for (const auto& [angle, reach] :
         {std::pair{base, 0.5f}, std::pair{base + kHook, 0.5f}, std::pair{base + 90.0f, kInner}}) {
      const float rad = angle * engine::Mathf::Deg2Rad;
      // The box's centre is (0.5, 0.5), so a reach of 0.5 just touches its sides; a larger one
      // would leave the 0 to 1 range.
      points.emplace_back(0.5f + reach * std::cos(rad), 0.5f + reach * std::sin(rad));
    }
  }
  return points;
}

engine::GameObject* BuildPinwheel() {
  engine::GameObject* root = engine::GameObject::Create("Pinwheel");
  root->SetTag(tags::kPinwheel);
  root->SetLayer(kTrapLayer);
  auto* pinwheel = root->AddComponent<Pinwheel>();
  pinwheel->rotationSpeed = kBladeSpin;
  // Four blades round a hub; the whole root turns, so the look is on the root.
  const float r = kBladeDiameter * 0.5f;
  pinwheel->mainSprite =
      Look(root,
           engine::Sprite::Polygon({kBladeDiameter, kBladeDiameter}, BladeOutline(), kSteel)
               .WithOutline(kBladeEdge, 0.15f)
               .Named("PinwheelBlade"),
           kTrapOrder + 10);
  // The hub is a child, so it turns with the root, and it is drawn one order above the blades to
  // cover their inner corners.
  Look(Child("Hub", root, engine::Vector3::zero()),
       engine::Sprite::Ellipse({r * 0.5f, r * 0.5f}, kBladeEdge).Named("PinwheelHub"),
       kTrapOrder + 11);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // A kinematic body ignores gravity and forces, so the pinwheel moves only as code moves it.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // Off until the blade is on screen.
  Circle(root, kBladeRadius, true)->SetEnabled(false);
  pinwheel->hitSound = Sound(root, "PinwheelHit",
                             {.waveform = engine::AudioWaveform::Square,
                              .frequency = 1800.0f,
                              .endFrequency = 900.0f,
                              .length = 0.12f});
  pinwheel->aboutFaceSound = Sound(root, "PinwheelAboutFace",
                                   {.frequency = 520.0f, .endFrequency = 640.0f, .length = 0.1f});
  return root;
}

engine::GameObject* BuildPoisonCloud() {
  engine::GameObject* root = engine::GameObject::Create("PoisonCloud");
  root->SetLayer(kTrapLayer);
  auto* cloud = root->AddComponent<PoisonCloud>();
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Without gravity the cloud does not sink, and with its rotation frozen no contact can turn it.
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  cloud->thisRigidbody2D = body;
  // The resizer grows it from nothing shortly after the cloud is born.
  auto* circle = Circle(root, PoisonCloudColliderResizer::kSmallestRadius, true);
  auto* resizer = root->AddComponent<PoisonCloudColliderResizer>();
  resizer->circle = circle;
  auto* hiss = AddOnDemandSound(root, "AcidCloudHiss",
                                {.waveform = engine::AudioWaveform::Noise,
                                 .frequency = 2400.0f,
                                 .length = 1.0f,
                                 .gain = 0.5f});
  // The one-second noise repeats for as long as the source plays. It starts by itself but at
  // volume zero, so it stays silent until something raises the volume.
  hiss->SetLoop(true);
  hiss->SetPlayOnAwake(true);
  hiss->SetVolume(0.0f);
  root->AddComponent<PoisonCloudVolumeAdjuster>();

  engine::GameObject* mist = Child("Cloud", root, engine::Vector3::zero());
  auto* particles = mist->AddComponent<engine::ParticleSystem>();
  particles->main().startLifetime = engine::ParticleRange(0.8f, 1.2f);
  particles->main().startSpeed = engine::ParticleRange(0.2f, 0.5f);
  particles->main().startSize = engine::ParticleRange(0.5f, 0.9f);
  particles->main().startColor = kAcidMist;
  particles->shape().shapeType = engine::ParticleShapeType::Circle;
  particles->shape().radius = 0.5f;
  particles->look().endSize = 1.4f;
  // With lifetimes of 0.8 to 1.2 seconds, 30 a second settles at roughly 24 to 36 live particles;
  // raising either value thickens the mist.
  particles->emission().rateOverTime = 30.0f;
  particles->SetSortingOrder(kEffectOrder);
  cloud->childParticleSystem = particles;
  return root;
}

// A bone skull in the wall face; its mouth and its gaze point local down.
engine::GameObject* BuildPoisonTrap() {
  engine::GameObject* root = engine::GameObject::Create("PoisonTrap");
  root->SetTag(tags::kPoisonTrap);
  root->SetLayer(kTrapLayer);
  auto* trap = root->AddComponent<PoisonTrap>();
  trap->spriteRenderer = Look(root,
                              engine::Sprite::RoundedRectangle({1.1f, 0.9f}, 0.35f, kBone)
                                  .WithOutline(kBoneEdge, 0.08f)
                                  .Named("AcidSkull"),
                              kTrapOrder);
  // The sign of x picks both the child's name and the trap field that receives the eye, so the two
  // offsets must keep opposite signs or one field would stay unset.
  for (float x : {-0.22f, 0.22f}) {
    engine::GameObject* eye = Child(x < 0.0f ? "LeftEye" : "RightEye", root, {x, 0.05f, 0.0f});
    auto* glow = eye->AddComponent<PoisonTrapEye>();
    glow->spriteRenderer = Look(
        eye, engine::Sprite::Ellipse({0.2f, 0.2f}, kAcid).Named("AcidSkullEye"), kTrapOrder + 1);
    (x < 0.0f ? trap->leftEye : trap->rightEye) = glow;
  }
  // The skull is 0.9 tall, so its lower edge is at -0.45 and the mouth point sits 0.15 below it,
  // clear of the drawn bone.
  trap->mouth = Child("Mouth", root, {0.0f, -kMouthDistance, 0.0f});
  Look(Child("Teeth", root, {0.0f, -0.32f, 0.0f}),
       engine::Sprite::Rectangle({0.5f, 0.14f}, kBoneEdge).Named("AcidSkullTeeth"), kTrapOrder + 1);
  trap->endLine = Child("EndLine", root, {0.0f, -kWatchDistance, 0.0f});
  trap->triggerSound = Sound(root, "AcidTrapBreath",
                             {.waveform = engine::AudioWaveform::Noise,
                              .frequency = 900.0f,
                              .length = 0.6f,
                              .release = 0.4f});
  trap->poisonCloudPrefab = engine::Resources::Load(templates::kPoisonCloud);
  return root;
}

// The sound is kept as a bare clip, since this builder gives the object no audio source. The flash
// is only a picture: no collider is added here, so resizing it changes no hit area.
engine::GameObject* BuildBombExplosion() {
  engine::GameObject* root = engine::GameObject::Create("BombExplosion");
  auto* blast = root->AddComponent<BombExplosion>();
  blast->explosionSound =
      engine::AudioClip::Create("BombExplosion", {.waveform = engine::AudioWaveform::Noise,
                                                  .frequency = 150.0f,
                                                  .length = 0.6f,
                                                  .release = 0.4f});
  Look(root,
       engine::Sprite::Ellipse({3.0f, 3.0f}, Color(1.0f, 0.6f, 0.15f, 0.7f)).Named("BombFlash"),
       kEffectOrder);
  return root;
}

engine::GameObject* BuildBomb() {
  engine::GameObject* root = engine::GameObject::Create("Bomb");
  root->SetTag(tags::kBomb);
  root->SetLayer(kBombLayer);
  auto* bomb = root->AddComponent<Bomb>();
  // The body is white because a tint multiplies the sprite's colour: white takes on a tint
  // exactly, while the black outline stays black.
  bomb->spriteRenderer = Look(root,
                              engine::Sprite::Ellipse({0.6f, 0.6f}, Color::white())
                                  .WithOutline(Color::black(), 0.05f)
                                  .Named("Bomb"),
                              2);
  bomb->normalColor = kBombBlack;
  bomb->redColor = Color::FromBytes(220, 30, 20);
  // Half the body's 0.6 height, which puts the fuse on the top rim.
  bomb->fuse = Child("Fuse", root, {0.0f, 0.3f, 0.0f});
  Look(bomb->fuse.get(), engine::Sprite::Ellipse({0.1f, 0.1f}, kFuse).Named("BombFuse"), 3);
  bomb->bounceSound =
      engine::AudioClip::Create("BombBounce", {.frequency = 180.0f, .length = 0.08f});
  bomb->explosionPrefab = engine::Resources::Load(templates::kBombExplosion);
  // The collider's radius of 0.3 matches the drawn body, so change the two sizes together.
  root->AddComponent<engine::Rigidbody2D>();
  Circle(root, 0.3f, false);
  return root;
}

}  // namespace

// Passes the builder functions themselves, not finished objects. The paths for the cloud and the
// explosion must stay the same ones that BuildPoisonTrap and BuildBomb load.
void RegisterTrapTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kPinwheel, BuildPinwheel);
  resources.RegisterTemplate(templates::kPoisonCloud, BuildPoisonCloud);
  resources.RegisterTemplate(templates::kPoisonTrap, BuildPoisonTrap);
  resources.RegisterTemplate(templates::kBombExplosion, BuildBombExplosion);
  resources.RegisterTemplate(templates::kBomb, BuildBomb);
}

}  // namespace game
