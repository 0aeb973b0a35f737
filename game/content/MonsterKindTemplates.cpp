/*
 * Builds, in code, the object trees that monster fights need: projectiles, bursts, shield pieces
 * and the health bar texture as templates, and the limbs, weapons, sounds and state scripts that
 * turn a bare monster into its kind. RegisterMonsterAttackTemplates files the builders under path
 * keys, and both the builders and the part functions load finished prefabs back through those
 * keys, so registration has to come first. Each Add...Parts function expects a root that already
 * carries its kind's component and a filled-in Monster, then hangs child objects on it and stores
 * them in the component's fields. Scripts for states that are not yet active are added disabled.
 */
#include "game/content/MonsterKindTemplates.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/MyUI.h"
#include "game/items/ShieldBlockSpark.h"
#include "game/items/ShieldCollider.h"
#include "game/monsters/Archer.h"
#include "game/monsters/ArcherArrow.h"
#include "game/monsters/ArcherArrowFake.h"
#include "game/monsters/ArcherIsAimingAtHero.h"
#include "game/monsters/ArcherIsPullingBack.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/BloatBase.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/ConductorGradient.h"
#include "game/monsters/ConductorIsLoweringArms.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/FireMageBody.h"
#include "game/monsters/FireMageFlameBall.h"
#include "game/monsters/FireMageFlameBallExplosion.h"
#include "game/monsters/FireMageFlameBallParticles.h"
#include "game/monsters/FireMageFlameBallVisibilityHelper.h"
#include "game/monsters/FireMageIsFloating.h"
#include "game/monsters/FireMageIsLoweringArms.h"
#include "game/monsters/FireMageIsRaisingArms.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/LeaperArm.h"
#include "game/monsters/LeaperBlade.h"
#include "game/monsters/LightningBolt.h"
#include "game/monsters/LightningBoltGroup.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsWalkingToTarget.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/OgreBottle.h"
#include "game/monsters/OgreBottleEnlarger.h"
#include "game/monsters/OgreBottleExplosion.h"
#include "game/monsters/OgreIsHoldingBottle.h"
#include "game/monsters/OgreIsThrowingBottle.h"
#include "game/monsters/Shade.h"
#include "game/monsters/Zaerie.h"
#include "game/monsters/ZaerieBackSaw.h"
#include "game/monsters/ZaerieExplosion.h"
#include "game/monsters/ZaerieHandSaw.h"

namespace game {

namespace {

// Projectiles fly on a layer that no sight, fire or blast query reads (chosen).
constexpr int kProjectileLayer = layers::kIgnoreRaycast;

// Shared by the attacks and the body parts, so a steel arrow tip and a saw blade match. The soft
// discs and the halo take the r, g and b of these colours and supply their own alpha.
const engine::Color kWood = engine::Color::FromBytes(120, 84, 48);
const engine::Color kSteel = engine::Color::FromBytes(200, 206, 214);
const engine::Color kLightning = engine::Color::FromBytes(255, 243, 106);
const engine::Color kFlame = engine::Color::FromBytes(255, 126, 40);
const engine::Color kAcid = engine::Color::FromBytes(179, 114, 218);

// A limb drawn from its pivot outwards along +x.
engine::SpriteRenderer* Limb(engine::GameObject* go, engine::Vector2 size, engine::Color color,
                             int order) {
  // The pivot at the middle of the left edge puts the shoulder on the object's origin, so turning
  // the object swings the limb and its hand ends up at x = size.x. The corner radius follows the
  // thickness: a limb 0.1 thick gets corners of 0.04.
  return Look(go,
              engine::Sprite::RoundedRectangle(size, size.y * 0.4f, color)
                  .WithOutline(engine::Color::black(), 0.02f)
                  .WithPivot({0.0f, 0.5f}),
              order);
}

// One preset for short bursts that fall slightly. The caller gets the system back and may turn it
// into a steady stream, as the conductor's ear sparks do.
engine::ParticleSystem* Sparks(const std::string& name, engine::GameObject* parent,
                               engine::Color color, float size = 0.08f) {
  return OnDemandEffect(
      name, parent,
      {.color = color, .size = size, .lifetime = 0.35f, .speed = 3.0f, .gravity = 0.2f});
}

engine::CircleCollider2D* ProbeCircle(engine::GameObject* go, float radius) {
  // Only its place and size are read.
  engine::CircleCollider2D* circle = Circle(go, radius, true);
  // Switched off so that the probe itself touches nothing while it overlaps heroes and walls; its
  // radius and offset can still be read and changed, as the lightning bolt does with the offset.
  circle->SetEnabled(false);
  return circle;
}

// Freezing rotation keeps collisions from turning the projectile, so its angle is whatever the
// scripts set. A gravity scale of 0 gives straight flight and 0.5 gives a lazy arc.
engine::Rigidbody2D* FlyingBody(engine::GameObject* go, float gravityScale) {
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(gravityScale);
  body->SetFreezeRotation(true);
  return body;
}

// ---- Attacks ---------------------------------------------------------------------------------

engine::GameObject* BuildArrow() {
  // The root's origin is the front end of the shaft: with the pivot on the right edge, the 0.6
  // long shaft covers x from -0.6 to 0. Placing or turning the root therefore places or turns the
  // arrow about its front.
  engine::GameObject* root = engine::GameObject::Create("ArcherArrow");
  root->SetTag(tags::kArcherArrow);
  root->SetLayer(kProjectileLayer);
  auto* arrow = root->AddComponent<ArcherArrow>();
  arrow->spriteRenderer =
      Look(root, engine::Sprite::Rectangle({0.6f, 0.05f}, kWood).WithPivot({1.0f, 0.5f}), 6);
  // Drawn one order above the shaft so that the steel covers the end of the wood.
  Look(Child("Tip", root, engine::Vector3::zero()),
       engine::Sprite::Polygon({0.14f, 0.12f}, {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}, kSteel),
       7);
  // A marker one unit ahead on the arrow's own axis. It turns with the root, so its world position
  // minus the root's gives the heading at any rotation.
  arrow->carrot = Child("Carrot", root, {1.0f, 0.0f, 0.0f});
  // The arrow strikes with its head.
  arrow->circleCollider = Circle(root, 0.08f, false);
  // With radius 0.08 the circle covers x from -0.03 to 0.13, so nearly all of the shaft can pass
  // through things without counting as a hit. Moving the sprite means moving this offset too.
  arrow->circleCollider->SetOffset({0.05f, 0.0f});
  // Arrows fly straight (chosen): the archer aims along the line of sight.
  arrow->rb = FlyingBody(root, 0.0f);
  arrow->launchSound = OnDemandSound(
      "LaunchSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 1200.0f, .length = 0.12f});
  arrow->makingContactAudioSource =
      OnDemandSound("ContactSound", root, {.frequency = 260.0f, .length = 0.06f});
  return root;
}

engine::GameObject* BuildOgreBottle() {
  engine::GameObject* root = engine::GameObject::Create("OgreBottle");
  root->SetLayer(kProjectileLayer);
  auto* bottle = root->AddComponent<OgreBottle>();
  root->AddComponent<OgreBottleEnlarger>();
  // Drawn at five times its size: the bottle is carried and thrown at a scale of 0.2.
  engine::GameObject* sprites = Child("SpritesContainer", root, engine::Vector3::zero());
  // The sprites hang from their own container, so they can be spun or scaled without touching the
  // root that holds the collider and the body.
  bottle->spritesContainer = sprites;
  bottle->mainSpriteRenderer = Look(sprites,
                                    engine::Sprite::RoundedRectangle({1.25f, 2.0f}, 0.4f, kAcid)
                                        .WithOutline(engine::Color::black(), 0.12f),
                                    8);
  Look(Child("Neck", sprites, {0.0f, 1.25f, 0.0f}),
       engine::Sprite::Rectangle({0.5f, 0.6f}, engine::Color::FromBytes(90, 60, 40)), 8);
  // At the carrying scale of 0.2 this radius of 1.5 comes to 0.3 units.
  engine::CircleCollider2D* circle = Circle(root, 1.5f, true);
  // A bottle in the hand must not hit the ogre holding it. For the bottle to strike anything in
  // flight, the collider has to be enabled as well as the body simulated.
  circle->SetEnabled(false);
  engine::Rigidbody2D* body = FlyingBody(root, 0.5f);
  // In the hand it rides with the arm; the throw lets it fly.
  body->SetSimulated(false);
  bottle->rotationSpeed = 540.0f;
  bottle->trail = OnDemandEffect("Trail", root,
                                 {.color = {0.7f, 0.45f, 0.85f, 0.7f},
                                  .size = 0.1f,
                                  .lifetime = 0.5f,
                                  .speed = 0.3f,
                                  .gravity = -0.1f});
  // A rate, enabled emission and looping turn the effect into a steady trail. At 30 particles a
  // second living 0.5 seconds each, about 15 are alive at a time.
  bottle->trail->emission().rateOverTime = 30.0f;
  bottle->trail->emission().enabled = true;
  bottle->trail->main().loop = true;
  // The burst is looked up while the bottle is being built, so its template must be registered
  // before a bottle is first built.
  bottle->explosionPrefab = engine::Resources::Load(templates::kOgreBottleExplosion);
  return root;
}

engine::GameObject* BuildOgreBottleExplosion() {
  engine::GameObject* root = engine::GameObject::Create("OgreBottleExplosion");
  auto* burst = root->AddComponent<OgreBottleExplosion>();
  // The disc is a child, so it can grow or fade by itself; its alpha of 0.45 lets the scene show
  // through the cloud.
  burst->gradient =
      Look(Child("Gradient", root, engine::Vector3::zero()),
           engine::Sprite::Ellipse({3.5f, 3.5f}, {kAcid.r, kAcid.g, kAcid.b, 0.45f}), 9);
  AddOnDemandSound(root, "OgreBottleBurst",
                   {.waveform = engine::AudioWaveform::Noise, .frequency = 500.0f, .length = 0.3f});
  return root;
}

// One segment of a strike. Its root is the start of the stroke and its far end lies 1.4 units
// along +x, so segments can be chained by putting the next root at the end of the last.
engine::GameObject* BuildLightningBolt() {
  engine::GameObject* root = engine::GameObject::Create("LightningBolt");
  auto* bolt = root->AddComponent<LightningBolt>();
  // A zig-zag stroke from the segment's start to its end.
  bolt->spriteRenderer = Look(root,
                              engine::Sprite::Polygon({1.4f, 0.35f},
                                                      {{0.0f, 0.45f},
                                                       {0.45f, 1.0f},
                                                       {0.55f, 0.6f},
                                                       {1.0f, 0.55f},
                                                       {0.55f, 0.0f},
                                                       {0.45f, 0.4f}},
                                                      kLightning)
                                  .WithPivot({0.0f, 0.5f}),
                              12);
  // Despite the name, this marks the far end of the stroke: its x equals the sprite's width of
  // 1.4. Change the two together or chained segments will show gaps.
  bolt->middle = Child("Middle", root, {1.4f, 0.0f, 0.0f});
  engine::CircleCollider2D* reach = ProbeCircle(root, 0.8f);
  // Centres the circle on the stroke, at half of 1.4. With radius 0.8 it covers x from -0.1 to
  // 1.5, a little past both ends, so neighbouring segments overlap.
  reach->SetOffset({0.7f, 0.0f});
  return root;
}

// The parent object of a whole strike. It draws nothing itself; it holds the segment prefab, the
// thunder and the tag by which the strike can be recognised.
engine::GameObject* BuildLightningBoltGroup() {
  engine::GameObject* root = engine::GameObject::Create("LightningBoltGroup");
  root->SetTag(tags::kLightningBoltGroup);
  auto* group = root->AddComponent<LightningBoltGroup>();
  group->boltPrefab = engine::Resources::Load(templates::kLightningBolt);
  // Starts on the root itself, unlike the arrow's carrot, so it gives no direction until something
  // moves it.
  group->carrot = Child("Carrot", root, engine::Vector3::zero());
  group->lightningAudioSource = AddOnDemandSound(
      root, "Lightning",
      {.waveform = engine::AudioWaveform::Noise, .frequency = 3000.0f, .length = 0.4f});
  return root;
}

// Moved by script rather than by forces, so it gets a kinematic body instead of FlyingBody. The
// sprite, the flames and the collider are set apart, so each can be switched or changed without
// the others.
engine::GameObject* BuildFlameBall() {
  engine::GameObject* root = engine::GameObject::Create("FireMageFlameBall");
  root->SetTag(tags::kFireMageFlameBall);
  root->SetLayer(kProjectileLayer);
  auto* ball = root->AddComponent<FireMageFlameBall>();
  engine::GameObject* sprite = Child("Sprite", root, engine::Vector3::zero());
  Look(sprite,
       engine::Sprite::Ellipse({0.5f, 0.5f}, kFlame)
           .WithOutline(engine::Color::FromBytes(255, 220, 120), 0.05f),
       10);
  // The helper sits on the sprite's object because the root has no renderer of its own; the link
  // leads from there back to the ball.
  sprite->AddComponent<FireMageFlameBallVisibilityHelper>()->ball = ball;
  // The radius is half of the sprite's 0.5 width, so the touching area matches the drawn disc
  // without its outline.
  Circle(root, 0.25f, true);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // A kinematic body ignores gravity and is not pushed by what it meets, so the ball keeps to the
  // course its script gives it.
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  ball->carrot = Child("Carrot", root, engine::Vector3::zero());
  // This holder carries both the flames and their script, so the two can be handled as one object
  // apart from the ball.
  engine::GameObject* trail = Child("Particles", root, engine::Vector3::zero());
  ball->particles = OnDemandEffect(
      "Flames", trail,
      {.color = kFlame, .size = 0.14f, .lifetime = 0.5f, .speed = 0.5f, .gravity = -0.2f});
  // At 40 particles a second living 0.5 seconds, about 20 trail the ball at a time; their negative
  // gravity makes them rise.
  ball->particles->emission().rateOverTime = 40.0f;
  ball->particles->emission().enabled = true;
  ball->particles->main().loop = true;
  ball->fireMageFlameBallParticles = trail->AddComponent<FireMageFlameBallParticles>();
  ball->explosionPrefab = engine::Resources::Load(templates::kFireMageFlameBallExplosion);
  AddOnDemandSound(root, "FlameBall",
                   {.waveform = engine::AudioWaveform::Noise, .frequency = 300.0f, .length = 0.5f});
  return root;
}

engine::GameObject* BuildFlameBallExplosion() {
  engine::GameObject* root = engine::GameObject::Create("FireMageFlameBallExplosion");
  auto* burst = root->AddComponent<FireMageFlameBallExplosion>();
  // The disc sits on the root here, so scaling the root scales the whole burst.
  burst->circle = Look(root, engine::Sprite::Ellipse({1.6f, 1.6f}, kFlame), 11);
  AddOnDemandSound(
      root, "FlameBurst",
      {.waveform = engine::AudioWaveform::Noise, .frequency = 700.0f, .length = 0.25f});
  return root;
}

// A blocking area half a unit wide and one unit tall, centred on its root. It has no renderer; the
// tag and the layer are what tell others that it is a shield.
engine::GameObject* BuildShieldCollider() {
  engine::GameObject* root = engine::GameObject::Create("ShieldCollider");
  root->SetTag(tags::kShield);
  root->SetLayer(layers::kShields);
  // A trigger: it stops what strikes it without pushing its own hero about.
  Box(root, {0.5f, 1.0f}, engine::Vector2::zero(), true);
  root->AddComponent<ShieldCollider>();
  // Built inactive, so a fresh copy blocks nothing until it is switched on. Put it in place first,
  // then activate it.
  root->SetActive(false);
  return root;
}

// A thin four-pointed star. In the unit box the tips lie at the middles of the sides and the
// notches only 0.1 from the centre on each axis. The points run clockwise from the top; out of
// order, the outline would cross itself.
engine::GameObject* BuildShieldBlockSpark() {
  engine::GameObject* root = engine::GameObject::Create("ShieldBlockSpark");
  root->AddComponent<ShieldBlockSpark>();
  Look(root,
       engine::Sprite::Polygon({0.5f, 0.5f},
                               {{0.5f, 1.0f},
                                {0.6f, 0.6f},
                                {1.0f, 0.5f},
                                {0.6f, 0.4f},
                                {0.5f, 0.0f},
                                {0.4f, 0.4f},
                                {0.0f, 0.5f},
                                {0.4f, 0.6f}},
                               engine::Color::FromBytes(255, 236, 140)),
       14);
  return root;
}

// A disc, a flash of flame and smoke together. The flame particles live 0.45 seconds and the smoke
// 1.0, so grey still drifts upwards once the orange is gone.
engine::GameObject* BuildZaerieExplosion() {
  engine::GameObject* root = engine::GameObject::Create("ZaerieExplosion");
  auto* burst = root->AddComponent<ZaerieExplosion>();
  burst->gradient =
      Look(Child("Gradient", root, engine::Vector3::zero()),
           engine::Sprite::Ellipse({2.2f, 2.2f}, {kFlame.r, kFlame.g, kFlame.b, 0.5f}), 11);
  burst->orangeExplosion = OnDemandEffect("OrangeExplosion", root,
                                          {.color = kFlame,
                                           .size = 0.14f,
                                           .lifetime = 0.45f,
                                           .speed = 4.0f,
                                           .gravity = 0.1f,
                                           .staysInRoom = true});
  burst->smoke = OnDemandEffect("Smoke", root,
                                {.color = {0.35f, 0.35f, 0.38f, 0.7f},
                                 .size = 0.25f,
                                 .lifetime = 1.0f,
                                 .speed = 1.2f,
                                 .gravity = -0.1f,
                                 .staysInRoom = true});
  burst->thisAudioSource = AddOnDemandSound(
      root, "ZaerieBurst",
      {.waveform = engine::AudioWaveform::Noise, .frequency = 400.0f, .length = 0.45f});
  return root;
}

// Only the colour is chosen here; position and size are left to whatever shows the bar.
engine::GameObject* BuildHealthBarTexture() {
  engine::GameObject* root = engine::GameObject::Create("CreatureHealthBarGuiTexture");
  root->AddComponent<engine::ScreenTexture>()->SetColor(engine::Color::FromBytes(220, 30, 40));
  return root;
}

}  // namespace

// ---- Kinds -----------------------------------------------------------------------------------

void AddArcherParts(engine::GameObject* root, Monster* monster) {
  // The Archer has to be on the root already, because the result is used unchecked; the other part
  // functions rely on the same for their kinds.
  auto* archer = root->GetComponent<Archer>();
  archer->monster = monster;
  // The bow arm, aimed at the hero; the nocked arrow sits in a holder that is drawn at a
  // quarter size and mirrored, so that drawing the arrow back moves it toward the body.
  engine::GameObject* left = Child("LeftShoulder", root, {0.15f, 0.2f, 0.0f});
  // The bow, the arrow tip and the nocked arrow all hang from this shoulder, so turning it aims
  // the whole set at once.
  archer->leftShoulder = left;
  Limb(Child("BowArm", left, engine::Vector3::zero()), {0.55f, 0.1f},
       engine::Color::FromBytes(128, 156, 84), 4);
  archer->bow = Child("Bow", left, {0.6f, 0.0f, 0.0f});
  Look(archer->bow.get(),
       engine::Sprite::Polygon(
           {0.18f, 0.7f},
           {{0.0f, 0.0f}, {1.0f, 0.2f}, {1.0f, 0.8f}, {0.0f, 1.0f}, {0.6f, 0.75f}, {0.6f, 0.25f}},
           kWood),
       5);
  archer->arrowTip = Child("ArrowTip", left, {0.75f, 0.0f, 0.0f});
  engine::GameObject* holder = Child("FakeArrowHolder", left, {1.05f, 0.0f, 0.0f});
  // A point at x in the holder lies at 1.05 - 0.25 * x on the shoulder, so a growing x moves it
  // back toward the body. The fake arrow's length of 2.4 shows as 0.6, the length of the real
  // arrow's shaft; keep the two in step or the arrow will jump in size when loosed.
  holder->transform()->SetLocalScale({-0.25f, 0.25f, 1.0f});
  engine::GameObject* fake =
      Child("FakeArrow", holder, {ArcherArrowFake::origLocalPositionX, 0.0f, 0.0f});
  fake->transform()->SetLocalScale({1.0f, ArcherArrowFake::kFullScaleY, 1.0f});
  Look(fake, engine::Sprite::Rectangle({2.4f, 0.15f}, kWood).WithPivot({0.0f, 0.5f}), 6);
  // Disabled until a draw begins, so the nocked arrow rests at its starting offset.
  fake->AddComponent<ArcherArrowFake>()->SetEnabled(false);
  archer->fakeArrow = fake;
  // The drawing arm reaches for the nock of the arrow.
  engine::GameObject* right = Child("RightShoulder", root, {-0.1f, 0.2f, 0.0f});
  archer->rightShoulder = right;
  engine::GameObject* rightArm = Child("RightArm", right, engine::Vector3::zero());
  // The arm is a separate object under the shoulder, so the arm can be turned or shifted while the
  // shoulder stays as its fixed reference.
  archer->rightArm = rightArm;
  Limb(rightArm, {0.45f, 0.1f}, engine::Color::FromBytes(110, 136, 70), 6);
  // The nock: the far end of the 2.4 long fake arrow. As a child of the arrow it moves with the
  // draw, which gives the right hand a point to follow.
  archer->rightArmCarrot = Child("RightArmCarrot", fake, {2.4f, 0.0f, 0.0f});
  archer->heroBodyCheck = ProbeCircle(Child("HeroBodyCheck", root, engine::Vector3::zero()), 0.8f);
  archer->arrowPrefab = engine::Resources::Load(templates::kArcherArrow);
  archer->smackSound = OnDemandSound(
      "SmackSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 200.0f, .length = 0.12f});
  archer->takingDamageAudioSource = OnDemandSound(
      "TakingDamageSound", root, {.frequency = 330.0f, .endFrequency = 220.0f, .length = 0.15f});
  // Aiming and pulling back are states kept as components; enabling one starts it. Both are linked
  // to the archer before they can run and left disabled, so a new archer is in neither state.
  auto* aiming = root->AddComponent<ArcherIsAimingAtHero>();
  aiming->archer = archer;
  aiming->SetEnabled(false);
  auto* pulling = root->AddComponent<ArcherIsPullingBack>();
  pulling->archer = archer;
  pulling->SetEnabled(false);
}

void AddOgreParts(engine::GameObject* root, Monster* monster) {
  auto* ogre = root->GetComponent<Ogre>();
  ogre->monster = monster;
  ogre->spriteRenderer = monster->spriteRenderer;
  engine::GameObject* left = Child("LeftArm", root, {-0.45f, 0.35f, 0.0f});
  // At 250 degrees the arm hangs almost straight down and a little outwards: its direction is
  // about (-0.34, -0.94).
  left->transform()->SetLocalEulerZ(250.0f);
  Limb(left, {0.7f, 0.28f}, engine::Color::FromBytes(96, 50, 140), 1);
  ogre->leftArm = left;
  // The throwing arm, raised with the bottle; it swings back over the head before a throw.
  engine::GameObject* right = Child("RightArm", root, {0.45f, 0.45f, 0.0f});
  // Starts at the holding script's own low angle, so the arm does not jump when that script takes
  // over.
  right->transform()->SetLocalEulerZ(OgreIsHoldingBottle::low);
  Limb(right, {0.8f, 0.3f}, engine::Color::FromBytes(130, 76, 182), 5);
  ogre->rightArm = right;
  // Just past the end of the 0.8 long arm and a child of it, so the point stays at the hand
  // through every swing.
  ogre->bottleSpawnPoint = Child("BottleSpawnPoint", right, {0.85f, 0.0f, 0.0f});
  ogre->bottleThrowSound = OnDemandSound(
      "BottleThrowSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 600.0f, .length = 0.2f});
  // Left enabled, unlike the throwing script below: a new ogre begins by holding a bottle.
  // Enabling both at the start would have two scripts turning the same arm.
  root->AddComponent<OgreIsHoldingBottle>()->ogre = ogre;
  auto* throwing = root->AddComponent<OgreIsThrowingBottle>();
  throwing->ogre = ogre;
  throwing->SetEnabled(false);
}

void AddConductorParts(engine::GameObject* root, Monster* monster) {
  auto* conductor = root->GetComponent<Conductor>();
  conductor->monster = monster;
  conductor->spriteRenderer = monster->spriteRenderer;
  // The link is taken once, here, so the patrol script must already be on the root.
  conductor->monsterIsPatrolling = root->GetComponent<MonsterIsPatrolling>();
  const engine::Color sleeve = engine::Color::FromBytes(50, 70, 104);
  engine::GameObject* right = Child("RightShoulder", root, {0.12f, 0.3f, 0.0f});
  conductor->rightShoulder = right;
  // Shoulder and arm are separate objects, so a raise of the shoulder and a tremble of the arm can
  // be added together without overwriting each other.
  conductor->rightArm = Child("RightArm", right, engine::Vector3::zero());
  Limb(conductor->rightArm.get(), {0.6f, 0.12f}, sleeve, 5);
  engine::GameObject* left = Child("LeftShoulder", root, {-0.12f, 0.3f, 0.0f});
  conductor->leftShoulder = left;
  conductor->leftArm = Child("LeftArm", left, engine::Vector3::zero());
  Limb(conductor->leftArm.get(), {0.6f, 0.12f}, sleeve, 1);
  // Hangs from the root and not from an arm, so the origin of the strike stays steady while the
  // arms move.
  conductor->lightningSpawnPoint = Child("LightningSpawnPoint", root, {0.55f, 0.3f, 0.0f});
  conductor->lightningBoltGroupPrefab = engine::Resources::Load(templates::kLightningBoltGroup);
  // The charge halo and the ear sparks: the tell of a coming strike.
  engine::GameObject* halo = Child("Halo", root, {0.0f, 0.3f, 0.0f});
  auto* gradient = halo->AddComponent<ConductorGradient>();
  // The halo starts with alpha 0 and its script disabled, so it is present but unseen until a
  // charge raises the alpha. Order 0 keeps it behind the body and both arms.
  gradient->circleGradient = Look(
      halo, engine::Sprite::Ellipse({2.6f, 2.6f}, {kLightning.r, kLightning.g, kLightning.b, 0.0f}),
      0);
  gradient->conductor = conductor;
  gradient->SetEnabled(false);
  conductor->conductorGradient = gradient;
  conductor->earSparks = Sparks("EarSparks", monster->neck.get(), kLightning, 0.06f);
  // Only the rate and the loop are set here. The trails of the bottle and the flame ball also
  // enable emission because they run throughout; these sparks belong to a charge.
  conductor->earSparks->emission().rateOverTime = 40.0f;
  conductor->earSparks->main().loop = true;
  conductor->chargingSound = OnDemandSound(
      "ChargingSound", root, {.frequency = 200.0f, .endFrequency = 900.0f, .length = 0.5f});
  // The script and the conductor point at each other; it stays disabled until there are raised
  // arms to lower.
  auto* lowering = root->AddComponent<ConductorIsLoweringArms>();
  lowering->conductor = conductor;
  lowering->SetEnabled(false);
  conductor->isLoweringArms = lowering;
  // It acts only once its head and its feet are on screen together.
  conductor->visibilityPoints.emplace_back(Child("VisibilityTop", root, {0.0f, 1.2f, 0.0f}));
  // The two points lie 1.9 units apart, from 1.2 above the root to 0.7 below. They are appended,
  // so a second call on the same monster would leave four.
  conductor->visibilityPoints.emplace_back(Child("VisibilityBottom", root, {0.0f, -0.7f, 0.0f}));
}

void AddFireMageParts(engine::GameObject* root, Monster* monster) {
  auto* mage = root->GetComponent<FireMage>();
  mage->monster = monster;
  mage->spriteRenderer = monster->spriteRenderer;
  mage->monsterIsPatrolling = root->GetComponent<MonsterIsPatrolling>();
  // The whole figure bobs: body, head and arms hang from the body sprite's object.
  engine::GameObject* body = monster->spriteRenderer->gameObject();
  // This has to come after the monster's own parts exist, as both the neck and the body sprite are
  // taken from it.
  monster->neck->transform()->SetParent(body->transform(), false);
  body->AddComponent<FireMageBody>()->fireMage = mage;
  auto* floating = root->AddComponent<FireMageIsFloating>();
  // The bob is given the body's object instead of the root, so it can be added on top of the
  // patrol's movement without changing the root's position.
  floating->spriteContainer = body;
  // Arms hang out from the robe at rest and rise over the head to cast.
  const engine::Color sleeve = engine::Color::FromBytes(150, 50, 16);
  // The poses mirror each other about the vertical: at rest the arms are 35 degrees either side of
  // straight down (270), raised 25 degrees either side of straight up (90).
  mage->leftShoulderDefaultLocalEulers = {0.0f, 0.0f, 235.0f};
  mage->rightShoulderDefaultLocalEulers = {0.0f, 0.0f, 305.0f};
  mage->leftShoulderRaisedLocalEulers = {0.0f, 0.0f, 115.0f};
  // Mind the wrap when blending: the right arm's short way from 305 to 65 is 120 degrees up
  // through 360, while a plain numeric blend would sweep 240 degrees down through 180. The left
  // arm's 235 to 115 has no such wrap.
  mage->rightShoulderRaisedLocalEulers = {0.0f, 0.0f, 65.0f};
  engine::GameObject* left = Child("LeftShoulder", body, {-0.1f, 0.35f, 0.0f});
  Limb(left, {0.5f, 0.12f}, sleeve, 1);
  Look(Child("Glow", left, {0.5f, 0.0f, 0.0f}), engine::Sprite::Ellipse({0.14f, 0.14f}, kFlame), 2);
  engine::GameObject* right = Child("RightShoulder", body, {0.1f, 0.35f, 0.0f});
  Limb(right, {0.5f, 0.12f}, sleeve, 5);
  Look(Child("Glow", right, {0.5f, 0.0f, 0.0f}), engine::Sprite::Ellipse({0.14f, 0.14f}, kFlame),
       6);
  mage->leftShoulder = left;
  mage->rightShoulder = right;
  // The starting pose is read from the same fields that the arm scripts can return to, so the rest
  // angles are written in one place only.
  left->transform()->SetLocalEulerAngles(mage->leftShoulderDefaultLocalEulers);
  right->transform()->SetLocalEulerAngles(mage->rightShoulderDefaultLocalEulers);
  // Raising and lowering work on the same shoulders, so both start disabled and only one should be
  // enabled at a time.
  auto* raising = root->AddComponent<FireMageIsRaisingArms>();
  raising->fireMage = mage;
  raising->SetEnabled(false);
  mage->isRaisingArms = raising;
  auto* lowering = root->AddComponent<FireMageIsLoweringArms>();
  lowering->fireMage = mage;
  lowering->SetEnabled(false);
  mage->isLoweringArms = lowering;
  // The field holds the ball's script, not its object, so the component is fetched from the loaded
  // prefab. If nothing was loaded the field is left as it was, and casting needs to allow for
  // that.
  if (engine::GameObject* ball = engine::Resources::Load(templates::kFireMageFlameBall)) {
    mage->flameBallPrefab = ball->GetComponent<FireMageFlameBall>();
  }
}

// Chosen: a low growl of a voice.
constexpr float kLeaperVoice = 180.0f;

// Both arms are built by one loop, so a change to a blade or a swing reaches both sides. The
// script links are set before the blades and the walk are ever enabled.
void AddLeaperParts(engine::GameObject* root, Monster* monster) {
  auto* leaper = root->GetComponent<Leaper>();
  leaper->monster = monster;
  // The side decides the shoulder's place, the draw order and which fields are filled. The left
  // arm and blade use orders 1 and 2, the right ones 5 and 6, so one pair can pass behind the body
  // and the other in front.
  for (const bool isLeft : {true, false}) {
    engine::GameObject* arm =
        Child(isLeft ? "LeftArm" : "RightArm", root, {isLeft ? -0.3f : 0.3f, 0.1f, 0.0f});
    Limb(arm, {0.45f, 0.1f}, engine::Color::FromBytes(130, 150, 160), isLeft ? 1 : 5);
    // The blade runs along the outer part of the arm.
    Look(Child("Blade", arm, {0.25f, 0.06f, 0.0f}),
         engine::Sprite::Polygon({0.5f, 0.12f}, {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}, kSteel)
             .WithOutline(engine::Color::black(), 0.015f)
             .WithPivot({0.0f, 0.5f}),
         isLeft ? 2 : 6);
    auto* swing = arm->AddComponent<LeaperArm>();
    swing->leaper = leaper;
    // Chosen: a slow calm sway, a blur of steel when angry.
    swing->duration = 1.1f;
    // About nine times quicker than the calm sway of 1.1 seconds.
    swing->fastDuration = 0.12f;
    auto* blade = arm->AddComponent<LeaperBlade>();
    blade->leaper = leaper;
    // The two points span the cutting line along the arm, from 0.2 to 0.75. The drawn blade runs
    // from 0.25 to 0.75, so the line ends at its tip; change these with the sprite.
    blade->pointA = Child("PointA", arm, {0.2f, 0.0f, 0.0f});
    blade->pointB = Child("PointB", arm, {0.75f, 0.0f, 0.0f});
    // The arm sways all the time, so the blade starts disabled to keep a calm leaper from cutting.
    blade->SetEnabled(false);
    (isLeft ? leaper->leftArm : leaper->rightArm) = swing;
    (isLeft ? leaper->leftBlade : leaper->rightBlade) = blade;
  }
  // A wide ring of 3 units around the leaper's own centre, used for its size and place only.
  leaper->heroCheckPoint =
      ProbeCircle(Child("HeroCheckPoint", root, engine::Vector3::zero()), 3.0f);
  // The kidnapping walks it in and out and gives it lines.
  auto* walk = root->AddComponent<MonsterIsWalkingToTarget>();
  walk->monster = monster;
  // Walking to a target is for scenes only, so it is kept disabled and does not compete with the
  // leaper's own movement.
  walk->SetEnabled(false);
  leaper->monsterIsWalkingToTarget = walk;
  // Over the head, where a speech bubble starts.
  MakeTalkingPoint(root, {0.15f, 0.7f, 0.0f}, kLeaperVoice);
  leaper->jumpSparks = Sparks("JumpSparks", root, kSteel);
  leaper->jumpSound = OnDemandSound("JumpSound", root,
                                    {.frequency = 300.0f, .endFrequency = 600.0f, .length = 0.15f});
  leaper->catchingBreathSound = OnDemandSound(
      "CatchingBreathSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 150.0f, .length = 0.3f});
}

// A circular saw blade: a toothed disc.
engine::Sprite SawBlade(float diameter) {
  // The points are in the unit box that Polygon scales by the diameter, so a tooth radius of 0.5
  // just reaches the edge.
  std::vector<engine::Vector2> points;
  constexpr int kTeeth = 10;
  // Ten teeth need twenty points, a tip and a notch in turn, 18 degrees apart. For i = 0 the tip
  // is (1.0, 0.5); for i = 1 the notch is about (0.84, 0.61). An odd count would put two tips next
  // to each other where the ring closes.
  for (int i = 0; i < kTeeth * 2; ++i) {
    const float a = static_cast<float>(i) * engine::Mathf::PI / static_cast<float>(kTeeth);
    const float r = i % 2 == 0 ? 0.5f : 0.36f;
    points.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
  }
  return engine::Sprite::Polygon({diameter, diameter}, std::move(points), kSteel)
      .WithOutline(engine::Color::black(), 0.015f);
}

void AddZaerieParts(engine::GameObject* root, Monster* monster) {
  auto* zaerie = root->GetComponent<Zaerie>();
  zaerie->monster = monster;
  zaerie->bodyContainerSpriteRenderer = monster->spriteRenderer;
  // Taken from the root, so the flipping script must have been added beforehand.
  zaerie->flip = root->GetComponent<ObjectIsFlipping>();
  auto* body = root->GetComponent<engine::Rigidbody2D>();
  zaerie->thisRigidbody2D = body;
  // It tumbles when it falls dead and rights itself while alive.
  body->SetFreezeRotation(false);
  // Drag wears the speed down, so the flyer slows to a halt when nothing drives it instead of
  // drifting on.
  body->SetDrag(1.0f);
  // The body sprite must have been set before this, since its height places the flame: a sprite
  // 0.8 high puts the holder 0.4 below the root, at the lower edge.
  const float h = monster->spriteRenderer->sprite().size.y;
  zaerie->healthSmoke = OnDemandEffect("HealthSmoke", root,
                                       {.color = {0.55f, 0.55f, 0.6f, 0.6f},
                                        .size = 0.12f,
                                        .lifetime = 0.6f,
                                        .speed = 0.8f,
                                        .gravity = -0.1f,
                                        .staysInRoom = true});
  // Once played, it streams until stopped: 30 particles a second living 0.6 seconds keep about 18
  // in the air.
  zaerie->healthSmoke->emission().rateOverTime = 30.0f;
  zaerie->healthSmoke->emission().enabled = true;
  zaerie->healthSmoke->main().loop = true;
  // The effect hangs from a holder at the lower edge, so it follows the body when it tumbles;
  // positive gravity pulls the flames downwards.
  zaerie->flame = OnDemandEffect(
      "Flame", Child("FlameHolder", root, {0.0f, -h * 0.5f, 0.0f}),
      {.color = kFlame, .size = 0.1f, .lifetime = 0.3f, .speed = 1.5f, .gravity = 0.3f});
  zaerie->flame->emission().rateOverTime = 20.0f;
  zaerie->flame->emission().enabled = true;
  zaerie->flame->main().loop = true;
  zaerie->bounceSound = OnDemandSound(
      "BounceSound", root, {.frequency = 520.0f, .endFrequency = 380.0f, .length = 0.08f});
  // The saw arm reaches forward; the saw on its end cuts on contact.
  engine::GameObject* arm = Child("RightArm", root, {0.15f, 0.0f, 0.0f});
  Limb(arm, {0.45f, 0.09f}, engine::Color::FromBytes(100, 106, 122), 4);
  zaerie->rightArm = arm;
  engine::GameObject* sawGo = Child("HandSaw", arm, {0.5f, 0.0f, 0.0f});
  // The saw gets its own layer because it has its own collider, and layer checks look at the
  // object that is hit, not at its parent.
  sawGo->SetLayer(layers::kMonsters);
  auto* saw = sawGo->AddComponent<ZaerieHandSaw>();
  saw->zaerie = zaerie;
  saw->spriteRenderer = Look(sawGo, SawBlade(0.42f), 5);
  // A solid circle, not a trigger, so the cut arrives as a contact. Its radius of 0.2 lies just
  // inside the tooth tips, at 0.21 for a diameter of 0.42.
  Circle(sawGo, 0.2f, false);
  saw->sparks = Sparks("Sparks", sawGo, engine::Color::FromBytes(255, 220, 120), 0.05f);
  saw->cutSound = AddOnDemandSound(
      sawGo, "ZaerieSawCut",
      {.waveform = engine::AudioWaveform::Square, .frequency = 1800.0f, .length = 0.1f});
  zaerie->handSaw = saw;
  engine::GameObject* back = Child("BackSaw", root, {-0.3f, 0.2f, 0.0f});
  auto* backSaw = back->AddComponent<ZaerieBackSaw>();
  // Drawn behind the body. It is given a sprite and a script but no collider, so unlike the hand
  // saw it makes no contact of its own.
  backSaw->sr = Look(back, SawBlade(0.5f), 1);
}

namespace {

// Arms for the bloat and the shade: short stubs swinging from the shoulders.
void AddBloatArms(BloatBase& kind, engine::GameObject* root, Monster* monster, engine::Color skin) {
  // Works through the shared base, so it serves the bloat and the shade alike. The kind-specific
  // parts come after it, since they build on the links and arms set here.
  kind.monster = monster;
  kind.spriteRenderer = monster->spriteRenderer;
  kind.neck = monster->neck;
  kind.monsterIsPatrolling = root->GetComponent<MonsterIsPatrolling>();
  engine::GameObject* right = Child("RightArm", root, {0.45f, 0.05f, 0.0f});
  right->transform()->SetLocalEulerZ(0.0f);
  Limb(right, {0.4f, 0.14f}, skin, 5);
  engine::GameObject* left = Child("LeftArm", root, {-0.45f, 0.05f, 0.0f});
  // Mirroring by scale makes the limb point left, but also flips its sense of turning: at +30
  // degrees the right hand moves to about (0.35, 0.2) from its shoulder and the left to (-0.35,
  // -0.2). A matching raise needs the opposite sign on the left.
  left->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
  Limb(left, {0.4f, 0.14f}, skin, 1);
  kind.rightArm = right;
  kind.leftArm = left;
  // At 14 cycles a second the square wave is heard as separate clicks, about a dozen in 0.9
  // seconds. That length matches the bloat's 0.9 wind-up keyframe, so change them together.
  kind.fastClickingSound = OnDemandSound(
      "FastClickingSound", root,
      {.waveform = engine::AudioWaveform::Square, .frequency = 14.0f, .length = 0.9f});
}

}  // namespace

void AddBloatParts(engine::GameObject* root, Monster* monster) {
  auto* bloat = root->GetComponent<Bloat>();
  // Must come first: it creates the right arm from which the dagger hangs.
  AddBloatArms(*bloat, root, monster, engine::Color::FromBytes(150, 20, 180));
  // The dagger rests along the arm and turns point-in for the stab.
  engine::GameObject* dagger = Child("Dagger", bloat->rightArm.get(), {0.4f, 0.0f, 0.0f});
  // The pivot at the hilt lets the dagger turn in the hand; order 6 puts it in front of the arm at
  // 5.
  Look(dagger,
       engine::Sprite::Polygon({0.35f, 0.08f}, {{0.0f, 0.2f}, {1.0f, 0.5f}, {0.0f, 0.8f}}, kSteel)
           .WithOutline(engine::Color::black(), 0.01f)
           .WithPivot({0.0f, 0.5f}),
       6);
  bloat->dagger = dagger;
  // The hilt stays at the end of the 0.4 long arm and only the angle changes. Turned by 180
  // degrees, the 0.35 long blade reaches back along the arm to x = 0.05.
  bloat->suicideDaggerLocalPosition = {0.4f, 0.0f, 0.0f};
  bloat->suicideDaggerLocalEulers = {0.0f, 0.0f, 180.0f};
  // Our stab: the arm goes up, taps the belly twice, winds up ticking, then strikes.
  bloat->animationKeyframes = {{110.0f, 0.35f}, {80.0f, 0.15f}, {110.0f, 0.15f},
                               {80.0f, 0.15f},  {140.0f, 0.9f}, {40.0f, 0.08f}};
  bloat->tapSound = OnDemandSound("TapSound", root, {.frequency = 1200.0f, .length = 0.05f});
  // A slippery blob: a hop against a ledge's side slides up it rather than sticking there.
  root->GetComponent<engine::Rigidbody2D>()->SetSharedMaterial(
      engine::PhysicsMaterial2D{.friction = 0.0f, .bounciness = 0.0f});
  bloat->jumpSound = OnDemandSound("JumpSound", root,
                                   {.frequency = 240.0f, .endFrequency = 420.0f, .length = 0.12f});
}

void AddShadeParts(engine::GameObject* root, Monster* monster) {
  auto* shade = root->GetComponent<Shade>();
  // Gives the shade the same arms as the bloat in its own colour, without dagger or keyframes.
  AddBloatArms(*shade, root, monster, engine::Color::FromBytes(60, 45, 80));
  auto* body = root->GetComponent<engine::Rigidbody2D>();
  shade->thisRigidbody = body;
  // It glides: nothing pulls it down.
  body->SetGravityScale(0.0f);
}

void AddFeelerParts(engine::GameObject* root, Monster* monster) {
  auto* feeler = root->GetComponent<Feeler>();
  feeler->monster = monster;
  auto* body = root->GetComponent<engine::Rigidbody2D>();
  feeler->thisRigidbody = body;
  // It flies, so gravity must not add to the movement its script gives it.
  body->SetGravityScale(0.0f);
  const engine::Color flesh = engine::Color::FromBytes(200, 70, 120);
  // The tongue leaves the mouth on the front of the head; its x scale is its length.
  engine::GameObject* tongue = Child("Tongue", monster->neck.get(), {0.18f, 0.15f, 0.0f});
  // The sprite is one unit long with its pivot at the mouth, so the x scale reads directly as
  // reach: a scale of 2.5 gives a tongue 2.5 units long that still starts at the mouth.
  feeler->tongueSpriteRenderer =
      Look(tongue, engine::Sprite::Rectangle({1.0f, 0.09f}, flesh).WithPivot({0.0f, 0.5f}), 6);
  feeler->tongue = tongue;
  // At local x = 1 the tip stays on the tongue's end at any length. It also inherits the stretch:
  // at an x scale of 2.5 its 0.16 width is drawn as 0.4 unless its own x scale is divided by 2.5.
  feeler->tongueTip = Child("TongueTip", tongue, {1.0f, 0.0f, 0.0f});
  Look(feeler->tongueTip.get(), engine::Sprite::Ellipse({0.16f, 0.16f}, flesh), 7);
  // Slightly short of the tip, by 3 percent of the current length, as it scales with the tongue.
  feeler->shieldTipPoint = Child("ShieldTipPoint", tongue, {0.97f, 0.0f, 0.0f});
  // A child of the root and not of the tongue, so stretching or turning the tongue does not drag
  // its own target along.
  feeler->tongueTargetPoint = Child("TongueTargetPoint", root, engine::Vector3::zero());
  // Bat-like wings, raised from the shoulders and beaten down.
  const engine::Color wing = engine::Color::FromBytes(90, 0, 64);
  // Both wings share one shape; only the side, the mirroring and the draw order differ.
  for (const bool isRight : {true, false}) {
    engine::GameObject* shoulder = Child(isRight ? "RightShoulder" : "LeftShoulder", root,
                                         {isRight ? 0.2f : -0.2f, 0.3f, 0.0f});
    engine::GameObject* wingGo = Child("Wing", shoulder, engine::Vector3::zero());
    // The mirror is on the wing and not on the shoulder, so the shoulder's own scale stays plain.
    // As with the bloat's arms, the left shoulder needs the opposite angle for a matching beat.
    if (!isRight) wingGo->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    Look(wingGo,
         engine::Sprite::Polygon(
             {0.8f, 0.5f},
             {{0.0f, 0.5f}, {0.4f, 1.0f}, {1.0f, 0.9f}, {0.75f, 0.45f}, {0.5f, 0.6f}, {0.3f, 0.3f}},
             wing)
             .WithOutline(engine::Color::black(), 0.02f)
             .WithPivot({0.0f, 0.5f}),
         isRight ? 1 : 0);
    (isRight ? feeler->rightShoulder : feeler->leftShoulder) = shoulder;
  }
  // Our wandering: the eight compass steps.
  feeler->checks = {{2.0f, 0.0f}, {-2.0f, 0.0f}, {0.0f, 2.0f},  {0.0f, -2.0f},
                    {2.0f, 2.0f}, {-2.0f, 2.0f}, {2.0f, -2.0f}, {-2.0f, -2.0f}};
  feeler->tongueExtendSound = OnDemandSound(
      "TongueExtendSound", root, {.frequency = 300.0f, .endFrequency = 900.0f, .length = 0.2f});
  feeler->tongueLatchSound = OnDemandSound(
      "TongueLatchSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 350.0f, .length = 0.1f});
  feeler->tongueRetractSound = OnDemandSound(
      "TongueRetractSound", root, {.frequency = 900.0f, .endFrequency = 250.0f, .length = 0.3f});
  feeler->constrictSound = OnDemandSound(
      "ConstrictSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 120.0f, .length = 0.25f});
}

// Run this before monsters are given their parts, because those functions load arrows, lightning
// and flame balls by these keys. A template that another one loads while being built stands ahead
// of it in the list; keep that order when adding more.
void RegisterMonsterAttackTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kArcherArrow, BuildArrow);
  resources.RegisterTemplate(templates::kOgreBottleExplosion, BuildOgreBottleExplosion);
  resources.RegisterTemplate(templates::kOgreBottle, BuildOgreBottle);
  resources.RegisterTemplate(templates::kLightningBolt, BuildLightningBolt);
  resources.RegisterTemplate(templates::kLightningBoltGroup, BuildLightningBoltGroup);
  resources.RegisterTemplate(templates::kFireMageFlameBallExplosion, BuildFlameBallExplosion);
  resources.RegisterTemplate(templates::kFireMageFlameBall, BuildFlameBall);
  resources.RegisterTemplate(templates::kShieldCollider, BuildShieldCollider);
  resources.RegisterTemplate(templates::kShieldBlockSpark, BuildShieldBlockSpark);
  resources.RegisterTemplate(templates::kCreatureHealthBarGuiTexture, BuildHealthBarTexture);
  resources.RegisterTemplate(templates::kZaerieExplosion, BuildZaerieExplosion);
}

// Sets up what monsters share instead of owning, once per interface: a second call would create
// another set of objects and point the fields at the new sparks.
void AddMonsterServices(MyUI& ui) {
  // The shared sparks hang under the interface and not under a monster, so they can finish playing
  // after the monster that caused them is gone.
  engine::GameObject* root = engine::GameObject::Create("MonsterEffects", ui.gameObject());
  ui.archerKnockbackSparks = Sparks("ArcherKnockbackSparks", root, engine::Color::white(), 0.1f);
  ui.lightningSparksHit = Sparks("LightningSparksHit", root, kLightning);
  // A separate object without a parent, marked by its tag so that it can be found without a stored
  // link.
  engine::GameObject::Create("ShieldColliders")->SetTag(tags::kShieldColliders);
}

}  // namespace game
