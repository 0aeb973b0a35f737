/*
 * Builds the special weapons and their projectiles out of drawn shapes, particle systems and
 * generated sounds, and registers the builders under their template paths. A weapon's builder
 * starts with WeaponRoot, which fills the fields the weapons share, then hangs looks, sounds and
 * boon effects under the root and stores them in the weapon component. The launcher, the rocket
 * and the wand load other templates by path while they are being built, so those paths must be
 * registered before such a builder runs. Effects that belong to no weapon are made separately and
 * kept in MyUI.
 */
#include "game/content/SpecialWeaponTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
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
#include "game/core/text/Gender.h"
#include "game/hud/MyUI.h"
#include "game/items/ArmToUse.h"
#include "game/items/Bow.h"
#include "game/items/FlagBanner.h"
#include "game/items/Flamethrower.h"
#include "game/items/FriendlyArrow.h"
#include "game/items/IceWand.h"
#include "game/items/InventoryItemType.h"
#include "game/items/MrBiggunsWeapon.h"
#include "game/items/PTBRItemGender.h"
#include "game/items/PTBRItemSingularity.h"
#include "game/items/RarityNames.h"
#include "game/items/RocketLauncher.h"
#include "game/items/RocketLauncherRocket.h"
#include "game/items/WeaponType.h"
#include "game/progression/ShrineStoneType.h"

namespace game {
namespace {

// Drawn over the hero's arm, as the axe is.
constexpr int kWeaponOrder = 10;

const engine::Color kOlive = engine::Color::FromBytes(92, 110, 62);
const engine::Color kDarkOlive = engine::Color::FromBytes(48, 58, 32);
const engine::Color kLauncherTan = engine::Color::FromBytes(197, 192, 162);
const engine::Color kRocketRed = engine::Color::FromBytes(200, 52, 40);
const engine::Color kRocketWhite = engine::Color::FromBytes(236, 232, 222);
const engine::Color kExhaust = engine::Color::FromBytes(255, 170, 60);
// The fourth byte is opacity: 143 of 255 is about 0.56, so the scene shows through the blast,
// while the core at 200 is denser.
const engine::Color kBlast = engine::Color::FromBytes(255, 150, 50, 143);
const engine::Color kBlastCore = engine::Color::FromBytes(255, 236, 170, 200);
const engine::Color kSmokeGrey = engine::Color::FromBytes(170, 168, 160, 200);
const engine::Color kIce = engine::Color::FromBytes(128, 219, 242);
const engine::Color kDeepIce = engine::Color::FromBytes(60, 140, 190);
// Faint, about 0.35 opaque, since it lies as a large disc around the crystal, the rocket and the
// weapons under the cold boon.
const engine::Color kIceGlow = engine::Color::FromBytes(180, 236, 255, 90);
const engine::Color kWandWood = engine::Color::FromBytes(112, 84, 60);
const engine::Color kTankRed = engine::Color::FromBytes(170, 50, 36);
const engine::Color kSteel = engine::Color::FromBytes(150, 154, 164);
const engine::Color kDarkSteel = engine::Color::FromBytes(70, 72, 80);
const engine::Color kFlame = engine::Color::FromBytes(255, 125, 29);
const engine::Color kPilot = engine::Color::FromBytes(90, 150, 255);
const engine::Color kBowWood = engine::Color::FromBytes(98, 74, 46);
const engine::Color kString = engine::Color::FromBytes(230, 226, 210);
const engine::Color kFeather = engine::Color::FromBytes(200, 60, 50);
const engine::Color kPole = engine::Color::FromBytes(120, 90, 60);
const engine::Color kClothRed = engine::Color::FromBytes(176, 36, 48);
const engine::Color kClothGold = engine::Color::FromBytes(236, 196, 80);
const engine::Color kShadow = engine::Color::FromBytes(0, 0, 0, 70);
const engine::Color kCatGrey = engine::Color::FromBytes(150, 140, 132);
const engine::Color kCatDark = engine::Color::FromBytes(84, 76, 70);
const engine::Color kBoonRed = engine::Color::FromBytes(255, 60, 60, 120);
const engine::Color kBoonFire = engine::Color::FromBytes(255, 140, 40);

// A particle system that keeps emitting while its emission is on.
engine::ParticleSystem* Stream(const std::string& name, engine::GameObject* parent,
                               engine::Vector3 at, const EffectLook& look, float rate, bool on) {
  // Starts from an on-demand effect and turns it into an endless one. Because it plays from the
  // moment it is active, flipping emission.enabled is enough to start or stop the flow; a stream
  // built with on set to false runs but gives out nothing.
  engine::ParticleSystem* ps = OnDemandEffect(name, parent, look);
  ps->transform()->SetLocalPosition(at);
  ps->main().loop = true;
  ps->main().playOnAwake = true;
  ps->emission().rateOverTime = rate;
  ps->emission().enabled = on;
  return ps;
}

// One of a weapon's or projectile's shrine looks, off until its boon runs.
engine::GameObject* BoonLook(const std::string& name, engine::GameObject* parent,
                             engine::Vector2 size, engine::Color color) {
  engine::GameObject* go = Child(name, parent, engine::Vector3::zero());
  // One order below the weapon, so the ellipse shows as a rim around it and does not cover it.
  Look(go, engine::Sprite::Ellipse(size, color), kWeaponOrder - 1);
  go->SetActive(false);
  return go;
}

// The rolled names: prefix_10 for the plainest rarity and perRarity more for each above.
// The flag has no flavour text.
void AddNames(engine::GameObject* root, const std::string& prefix, int perRarity,
              bool flavour = true) {
  auto* names = root->AddComponent<RarityNames>();
  names->stringIDPrefix = prefix;
  // The prefix Weapon_IceWand gives Weapon_IceWand_Flavour; without flavour the field keeps its
  // default.
  if (flavour) names->flavourStringID = prefix + "_Flavour";
  // One name for the plainest rarity and perRarity for each above; with 0, as the flag and the cat
  // pass, there is a single name.
  names->AddNamesByRarity(1, perRarity);
}

// The name lists' string IDs, as the language files number them.
constexpr const char* kRocketLauncherNamesPrefix = "Weapon_RocketLauncher";
constexpr const char* kIceWandNamesPrefix = "Weapon_IceWand";
constexpr const char* kFlamethrowerNamesPrefix = "Weapon_Flamethrower";
constexpr const char* kFlagNamesPrefix = "Weapon_Flag";
constexpr const char* kMrBiggunsNamesPrefix = "Weapon_MrBigguns";

// Shared start of the weapon builders. W has to be a component with the weapon fields set below;
// the typed pointer comes back so that the builder can go on to fill what is special to W.
template <class W>
W* WeaponRoot(engine::GameObject* root, WeaponType type, int damage, engine::Vector3 at) {
  // The object's name doubles as its tag, so renaming a weapon in its builder also changes the tag
  // that other code may look for.
  root->SetTag(root->name());
  auto* weapon = root->AddComponent<W>();
  weapon->weaponType = type;
  // The usual kind; the cat replaces it after this call.
  weapon->inventoryItemType = InventoryItemType::Weapon;
  weapon->baseDamage = damage;
  weapon->localPosition = at;
  weapon->armToUse = ArmToUse::Right;
  return weapon;
}

// ---- Rocket launcher ------------------------------------------------------------------------

// Tuning (chosen). The launcher is drawn along its own x axis, which its pose turns level
// ahead of the hero; the rocket sits at the muzzle.
constexpr int kLauncherDamage = 10;
constexpr engine::Vector3 kLauncherAt{0.0f, -0.45f, 0.0f};
constexpr float kTubeLength = 5.4f;
constexpr float kTubeThickness = 1.2f;
// The tube ends at 5.4 / 2 = 2.7, and the muzzle point lies 0.3 beyond it, at x 3.0.
constexpr engine::Vector3 kMuzzleAt{kTubeLength * 0.5f + 0.3f, 0.0f, 0.0f};
// The rocket's own frame: nose along +x, the carrot a little ahead of it.
constexpr float kRocketLength = 3.0f;
// The rocket's body ends at x 1.5, so this point is 2.5 ahead of it. As a child of the rocket it
// turns with it and so gives its heading.
constexpr engine::Vector3 kCarrotAt{4.0f, 0.0f, 0.0f};

// Loads the rocket and both smoke templates while building, so their paths have to be registered
// by then. The boon looks are filled in by a loop at the end.
engine::GameObject* BuildRocketLauncher() {
  engine::GameObject* root = engine::GameObject::Create("RocketLauncher");
  auto* launcher =
      WeaponRoot<RocketLauncher>(root, WeaponType::RocketLauncher, kLauncherDamage, kLauncherAt);
  // "Lança-foguetes" is masculine and singular; "Raketenwerfer" too.
  launcher->ptbrGender = PTBRItemGender::Male;
  launcher->germanGender = Gender::Male;
  Look(Child("Tube", root, engine::Vector3::zero()),
       engine::Sprite::RoundedRectangle({kTubeLength, kTubeThickness}, 0.2f, kOlive)
           .WithOutline(kDarkOlive, 0.12f),
       kWeaponOrder);
  Look(Child("Band", root, {1.2f, 0.0f, 0.0f}),
       engine::Sprite::Rectangle({0.5f, kTubeThickness * 1.1f}, kLauncherTan), kWeaponOrder + 1);
  // One order under the tube, so the grip's upper end disappears behind it.
  Look(Child("Grip", root, {-0.4f, -1.0f, 0.0f}),
       engine::Sprite::RoundedRectangle({0.6f, 1.3f}, 0.15f, kDarkOlive), kWeaponOrder - 1);
  Look(Child("Sight", root, {0.4f, 0.85f, 0.0f}),
       engine::Sprite::Rectangle({0.9f, 0.5f}, kDarkOlive), kWeaponOrder);
  launcher->tip = Child("Tip", root, kMuzzleAt);
  // Stands at x 3.6, just past the muzzle; its partner at the back stands at x -3.3, the same 0.6
  // beyond the tube's other end.
  launcher->smokeFront = OnDemandEffect("SmokeFront", root, {.color = kSmokeGrey});
  launcher->smokeFront->transform()->SetLocalPosition(kMuzzleAt +
                                                      engine::Vector3{0.6f, 0.0f, 0.0f});
  launcher->smokeBack = OnDemandEffect("SmokeBack", root, {.color = kSmokeGrey});
  launcher->smokeBack->transform()->SetLocalPosition({-kTubeLength * 0.5f - 0.6f, 0.0f, 0.0f});
  launcher->launchSound = OnDemandSound("LaunchSound", root,
                                        {.waveform = engine::AudioWaveform::Noise,
                                         .frequency = 1800.0f,
                                         .endFrequency = 200.0f,
                                         .length = 0.35f});
  // Kept as templates for copies to be made from, apart from the launcher's own smoke effects
  // above, which stay on the weapon.
  launcher->rocketPrefab = engine::Resources::Load(templates::kRocketLauncherRocket);
  launcher->smokeFrontPrefab = engine::Resources::Load(templates::kRocketLauncherSmokeFront);
  launcher->smokeBackPrefab = engine::Resources::Load(templates::kRocketLauncherSmokeBack);
  // The launcher's own boon looks, each passing its boon on to the loaded rocket.
  struct Boon {
    // A pointer to a member of Weapon2, so that one loop can fill three different fields; the
    // launcher's class inherits them.
    engine::Ref<engine::GameObject> Weapon2::*field;
    const char* name;
    ShrineStoneType stone;
    engine::Color color;
  };
  const Boon boons[] = {
      {&Weapon2::doubleDamageEffect, "DoubleDamageEffect", ShrineStoneType::DoubleDamage, kBoonRed},
      {&Weapon2::coldEffect, "ColdEffect", ShrineStoneType::Cold, kIceGlow},
      {&Weapon2::fireEffect, "FireEffect", ShrineStoneType::Fire, kBoonFire},
  };
  for (const Boon& b : boons) {
    // 5.4 * 1.1 = 5.94 long and 2 high against a tube of 5.4 by 1.2, so colour shows on all sides.
    engine::GameObject* effect = BoonLook(b.name, root, {kTubeLength * 1.1f, 2.0f}, b.color);
    // The toggler is part of the look, so it stays idle while the look is off. It needs the
    // launcher to reach the rocket and the stone type to know which boon to pass on.
    auto* toggler = effect->AddComponent<RocketLauncherDoubleDamageToggler>();
    toggler->rocketLaucher = launcher;
    toggler->stoneEffectToToggle = b.stone;
    launcher->*b.field = effect;
  }
  AddNames(root, kRocketLauncherNamesPrefix, 9);
  return root;
}

// Builds the rocket in its loaded state. Launching it therefore means undoing several things: the
// component, the collider and the flame's emission all start off.
engine::GameObject* BuildRocket() {
  engine::GameObject* root = engine::GameObject::Create("RocketLauncherRocket");
  root->SetTag(tags::kRocketLauncherRocket);
  root->SetLayer(layers::kHeroMissiles);
  // Order 12 draws the body over the launcher's tube at 10 and its band at 11, so a loaded rocket
  // stays visible.
  Look(root,
       engine::Sprite::RoundedRectangle({kRocketLength, 1.0f}, 0.3f, kRocketWhite)
           .WithOutline(kDarkSteel, 0.1f),
       kWeaponOrder + 2);
  // The polygon's corners are fractions of its 0.9 by 1.0 box, and the one at (1, 0.5) is the tip,
  // pointing along +x like the rest of the rocket.
  Look(
      Child("Nose", root, {kRocketLength * 0.5f + 0.3f, 0.0f, 0.0f}),
      engine::Sprite::Polygon({0.9f, 1.0f}, {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}, kRocketRed),
      kWeaponOrder + 2);
  Look(Child("Fins", root, {-kRocketLength * 0.5f, 0.0f, 0.0f}),
       engine::Sprite::Rectangle({0.6f, 1.6f}, kRocketRed), kWeaponOrder + 1);
  auto* rocket = root->AddComponent<RocketLauncherRocket>();
  rocket->carrot = Child("Carrot", root, kCarrotAt);
  // Sits half a unit behind the tail, at x -2.0. Emission is off, as a rocket waiting in the
  // launcher does not burn.
  rocket->flame =
      Stream("Flame", root, {-kRocketLength * 0.5f - 0.5f, 0.0f, 0.0f},
             {.color = kExhaust, .size = 0.16f, .lifetime = 0.35f, .speed = 0.6f, .gravity = 0.0f},
             90.0f, false);
  rocket->explosionPrefab = engine::Resources::Load(templates::kRocketLauncherExplosion);
  // Wider and taller than the 3 by 1 body and drawn behind it, so it reads as a halo.
  rocket->doubleDamageEffect = BoonLook("DoubleDamageEffect", root, {4.0f, 2.0f}, kBoonRed);
  rocket->coldEffect = BoonLook("ColdEffect", root, {4.0f, 2.0f}, kIceGlow);
  // Lives on the cold look and drives the parts hung there.
  auto* frost = rocket->coldEffect->AddComponent<RocketColdEffect>();
  frost->circleGradient =
      Child("CircleGradient", rocket->coldEffect.get(), engine::Vector3::zero());
  Look(frost->circleGradient.get(), engine::Sprite::Ellipse({3.0f, 3.0f}, kIceGlow), kWeaponOrder);
  // Emission is on from the start, but the stream hangs under the inactive cold look, so frost
  // appears just while that look is on.
  frost->particles =
      Stream("Frost", rocket->coldEffect.get(), engine::Vector3::zero(),
             {.color = kIce, .size = 0.08f, .speed = 0.5f, .gravity = 0.0f}, 40.0f, true);
  // A plain child and not a BoonLook, because fire is shown by two particle streams with no disc
  // behind them. That is why it has to be switched off by hand below.
  rocket->fireEffect = Child("FireEffect", root, engine::Vector3::zero());
  // The negative gravity makes the flames drift upwards.
  const EffectLook fire{
      .color = kBoonFire, .size = 0.12f, .lifetime = 0.4f, .speed = 0.8f, .gravity = -0.2f};
  rocket->fireEffectParticles1 =
      Stream("Fire1", rocket->fireEffect.get(), engine::Vector3::zero(), fire, 60.0f, true);
  rocket->fireEffectParticles2 =
      Stream("Fire2", rocket->fireEffect.get(), {-1.0f, 0.0f, 0.0f}, fire, 40.0f, true);
  rocket->fireEffect->SetActive(false);
  // Loaded, the rocket is inert: a kinematic body, no collider, the component off. A fired
  // rocket flies by its own steps, so gravity never bends it.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetIsKinematic(true);
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  body->SetMass(0.05f);
  // 3.0 + 0.8 = 3.8 long, so that the box takes in the nose as well as the body.
  engine::BoxCollider2D* box = Box(root, {kRocketLength + 0.8f, 1.0f});
  box->SetEnabled(false);
  rocket->SetEnabled(false);
  return root;
}

engine::GameObject* BuildRocketExplosion() {
  engine::GameObject* root = engine::GameObject::Create("RocketLauncherExplosion");
  AddOnDemandSound(root, "RocketExplosion",
                   {.waveform = engine::AudioWaveform::Noise,
                    .frequency = 220.0f,
                    .endFrequency = 30.0f,
                    .length = 0.8f});
  auto* explosion = root->AddComponent<RocketLauncherExplosion>();
  // The diameter comes from the blast radius the rocket's class defines, so the picture follows
  // that number: a radius of 4 would give a circle 8 across with a core of 3.2.
  const float size = 2.0f * RocketLauncherRocket::kBlastRadius;
  explosion->circleGradient = Look(Child("CircleGradient", root, engine::Vector3::zero()),
                                   engine::Sprite::Ellipse({size, size}, kBlast), kWeaponOrder + 6);
  // A child of the circle, so scaling or hiding the circle takes the core along.
  Look(Child("Core", explosion->circleGradient->gameObject(), engine::Vector3::zero()),
       engine::Sprite::Ellipse({size * 0.4f, size * 0.4f}, kBlastCore), kWeaponOrder + 7);
  return root;
}

// A puff that bursts out once as it is made.
engine::GameObject* BuildRocketSmoke(const char* name, float speed) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<RocketLauncherSmoke>();
  engine::ParticleSystem* ps = OnDemandEffect(
      "Puff", root,
      {.color = kSmokeGrey, .size = 0.35f, .lifetime = 1.2f, .speed = speed, .gravity = -0.05f});
  ps->main().playOnAwake = true;
  // 160 a second for 0.15 seconds makes about 24 puffs. Each lives 1.2 seconds, so the cloud is
  // gone roughly 1.35 seconds after it starts.
  ps->main().duration = 0.15f;
  ps->emission().enabled = true;
  ps->emission().rateOverTime = 160.0f;
  return root;
}

// ---- Ice wand -------------------------------------------------------------------------------

// Tuning (chosen). The wand is drawn along its own y axis, the crystal at the top.
constexpr int kWandDamage = 6;
constexpr engine::Vector3 kWandAt{0.0f, -0.55f, 0.0f};
constexpr float kStickLength = 5.5f;
// The stick ends at y 5.5 and the crystal's middle sits 0.6 above that, at 6.1.
constexpr engine::Vector3 kCrystalAt{0.0f, kStickLength + 0.6f, 0.0f};
constexpr float kBoltSpeed = 14.0f;
constexpr float kBoltReach = 0.45f;

// The crystal, the bolt's starting point, the glow, the shine and the sparkles all use kCrystalAt,
// so a change to the stick's length moves them together. The bolt's template is loaded here and
// must be registered by then.
engine::GameObject* BuildIceWand() {
  engine::GameObject* root = engine::GameObject::Create("IceWand");
  auto* wand = WeaponRoot<IceWand>(root, WeaponType::IceWand, kWandDamage, kWandAt);
  // "Varinha de gelo" is feminine; "Eisstab" is masculine.
  wand->ptbrGender = PTBRItemGender::Female;
  wand->germanGender = Gender::Male;
  // Placed at half its own length, so the foot is at the root's origin and the wand turns about
  // its lower end.
  Look(Child("Stick", root, {0.0f, kStickLength * 0.5f, 0.0f}),
       engine::Sprite::RoundedRectangle({0.55f, kStickLength}, 0.2f, kWandWood)
           .WithOutline(kDarkOlive, 0.08f),
       kWeaponOrder);
  const std::vector<engine::Vector2> diamond{
      {0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}};
  Look(Child("Crystal", root, kCrystalAt),
       engine::Sprite::Polygon({1.4f, 2.2f}, diamond, kIce).WithOutline(kDeepIce, 0.1f),
       kWeaponOrder + 1);
  wand->boltSpawnPoint = Child("BoltSpawnPoint", root, kCrystalAt);
  wand->circleGradient = Look(Child("CircleGradient", root, kCrystalAt),
                              engine::Sprite::Ellipse({3.0f, 3.0f}, kIceGlow), kWeaponOrder - 1);
  // Starts the ring at the size the wand's class treats as idle, so there is no jump when the
  // component takes over.
  wand->circleGradient->transform()->SetLocalScale(
      {IceWand::kIdleRingScale, IceWand::kIdleRingScale, 1.0f});
  wand->readyToFireShine = Stream("ReadyToFireShine", root, kCrystalAt,
                                  {.color = engine::Color::white(),
                                   .size = 0.1f,
                                   .lifetime = 0.4f,
                                   .speed = 1.2f,
                                   .gravity = 0.0f},
                                  30.0f, true);
  // Stream switches this on, which would make the shine run from the start. Emission stays
  // enabled, so a call to play the system is all it takes.
  wand->readyToFireShine->main().playOnAwake = false;
  wand->floatySparkles =
      Stream("FloatySparkles", root, kCrystalAt,
             {.color = kIce, .size = 0.07f, .lifetime = 0.9f, .speed = 0.3f, .gravity = -0.05f},
             12.0f, true);
  wand->launchParticles = OnDemandEffect(
      "LaunchParticles", root, {.color = kIce, .size = 0.1f, .lifetime = 0.35f, .speed = 5.0f});
  // A cone sends the sparks off in one general direction, like a shot.
  wand->launchParticles->shape().shapeType = engine::ParticleShapeType::Cone;
  wand->boltSpawnSound = OnDemandSound("BoltSpawnSound", root,
                                       {.waveform = engine::AudioWaveform::Triangle,
                                        .frequency = 1400.0f,
                                        .endFrequency = 2200.0f,
                                        .length = 0.18f});
  wand->readyToFireSound = OnDemandSound(
      "ReadyToFireSound", root, {.frequency = 1600.0f, .endFrequency = 2000.0f, .length = 0.1f});
  wand->noTargetSound = OnDemandSound(
      "NoTargetSound", root,
      {.waveform = engine::AudioWaveform::Square, .frequency = 220.0f, .length = 0.1f});
  wand->boltPrefab = engine::Resources::Load(templates::kIceWandBolt);
  wand->doubleDamageEffect = BoonLook("DoubleDamageEffect", root, {2.0f, 2.0f}, kBoonRed);
  wand->coldEffect = BoonLook("ColdEffect", root, {2.0f, 2.0f}, kIceGlow);
  wand->fireEffect = BoonLook("FireEffect", root, {2.0f, 2.0f}, kBoonFire);
  AddNames(root, kIceWandNamesPrefix, 9);
  return root;
}

// The bolt gets no body and no collider; what it has is a speed and a distance threshold, so its
// flight and its hit are not left to physics contacts.
engine::GameObject* BuildIceWandBolt() {
  engine::GameObject* root = engine::GameObject::Create("IceWandBolt");
  root->SetTag(tags::kIceWandBolt);
  // A long tip at (1, 0.5) points along +x, and the widest part lies about a third of the way
  // along, at x 0.35.
  const std::vector<engine::Vector2> shard{
      {0.0f, 0.5f}, {0.35f, 0.0f}, {1.0f, 0.5f}, {0.35f, 1.0f}};
  Look(root, engine::Sprite::Polygon({0.5f, 0.3f}, shard, kIce).WithOutline(kDeepIce, 0.03f),
       kWeaponOrder + 3);
  auto* bolt = root->AddComponent<IceWandBolt>();
  bolt->movementSpeed = kBoltSpeed;
  bolt->distanceThreshold = kBoltReach;
  bolt->particleTrail =
      Stream("Trail", root, engine::Vector3::zero(),
             {.color = kIce, .size = 0.1f, .lifetime = 0.45f, .speed = 0.2f, .gravity = 0.0f},
             70.0f, true);
  // OnDemandSound makes a source under the root, and the bolt's field takes just the clip from it.
  bolt->explosionClip = OnDemandSound("BurstSound", root,
                                      {.waveform = engine::AudioWaveform::Noise,
                                       .frequency = 3000.0f,
                                       .endFrequency = 900.0f,
                                       .length = 0.2f})
                            ->clip();
  // The bolt has looks for double damage and fire alone; its own icy colour and trail are there
  // whatever the boon.
  bolt->doubleDamageEffect = BoonLook("DoubleDamageEffect", root, {0.7f, 0.7f}, kBoonRed);
  bolt->fireEffect = BoonLook("FireEffect", root, {0.7f, 0.7f}, kBoonFire);
  return root;
}

// ---- Flamethrower ---------------------------------------------------------------------------

// Tuning (chosen). The nozzle points along the weapon's x axis; the unseen fire zone stands
// in front of the hero, its length along its own y axis, which is turned to point ahead.
constexpr int kFlamethrowerDamage = 3;
constexpr engine::Vector3 kNozzleAt{2.6f, 0.25f, 0.0f};
// Both times lie below the 0.5 second length of the throwing clip; raising them past it, or
// shortening the clip, breaks that relation.
constexpr float kRoarMin = 0.35f;
constexpr float kRoarMax = 0.45f;
// Width first, then length: y is the long side, which the zone's turn of -90 degrees lays along
// the weapon's x axis.
constexpr engine::Vector2 kZoneSize{1.6f, 7.6f};
constexpr engine::Vector3 kZoneAt{FlamethrowerTrigger::kStandingReach, 0.15f, 0.0f};

// Builds two halves that point at each other: the weapon with its flames and sounds, and under it
// the fire zone that finds what the flames touch. What is seen and what hits are separate, so a
// change to one calls for a look at the other.
engine::GameObject* BuildFlamethrower() {
  engine::GameObject* root = engine::GameObject::Create("Flamethrower");
  auto* thrower = WeaponRoot<Flamethrower>(root, WeaponType::Flamethrower, kFlamethrowerDamage,
                                           Flamethrower::kWeaponLocalPosition);
  // "Lança-chamas" is masculine; "Flammenwerfer" too.
  thrower->ptbrGender = PTBRItemGender::Male;
  thrower->germanGender = Gender::Male;
  Look(Child("Tank", root, {-0.6f, -0.4f, 0.0f}),
       engine::Sprite::RoundedRectangle({2.2f, 1.6f}, 0.5f, kTankRed).WithOutline(kDarkSteel, 0.1f),
       kWeaponOrder);
  Look(Child("Barrel", root, {1.2f, 0.25f, 0.0f}),
       engine::Sprite::RoundedRectangle({3.0f, 0.5f}, 0.15f, kSteel).WithOutline(kDarkSteel, 0.08f),
       kWeaponOrder + 1);
  Look(Child("Nozzle", root, kNozzleAt), engine::Sprite::Rectangle({0.4f, 0.8f}, kDarkSteel),
       kWeaponOrder + 2);
  thrower->tip = Child("Tip", root, kNozzleAt);
  // The small pilot flame burns from the start, and the full flame below starts with its emission
  // off.
  thrower->flameInactive =
      Stream("FlameInactive", root, kNozzleAt + engine::Vector3{0.3f, 0.0f, 0.0f},
             {.color = kPilot, .size = 0.09f, .lifetime = 0.25f, .speed = 0.4f, .gravity = -0.1f},
             25.0f, true);
  // The full flame sprays along its forward axis, which the weapon turns to the nozzle's way.
  thrower->flameActive =
      Stream("FlameActive", root, kNozzleAt + engine::Vector3{0.4f, 0.0f, 0.0f},
             {.color = kFlame, .size = 0.45f, .lifetime = 0.6f, .speed = 13.0f, .gravity = -0.15f},
             160.0f, false);
  // Speed 13 for 0.6 seconds carries a flame about 7.8 units, close to the zone's length of 7.6.
  // Changing speed, lifetime or zone alone makes the visible fire and the burning reach disagree.
  thrower->flameActive->shape().shapeType = engine::ParticleShapeType::Cone;
  thrower->flameActive->shape().angle = 9.0f;
  thrower->flameActive->shape().radius = 0.1f;
  // Larger than the starting size of 0.45, so the flames swell as they fly.
  thrower->flameActive->look().endSize = 2.2f;
  // Hangs under the full flame so that it shares its place and direction, but its emission has a
  // switch of its own and must be turned on separately for the cold boon.
  thrower->coldFlameParticles =
      Stream("ColdFlame", thrower->flameActive->gameObject(), engine::Vector3::zero(),
             {.color = kIce, .size = 0.2f, .lifetime = 0.5f, .speed = 10.0f, .gravity = 0.0f},
             60.0f, false);
  thrower->coldFlameParticles->shape().shapeType = engine::ParticleShapeType::Cone;
  thrower->throwingSound = OnDemandSound("ThrowingSound", root,
                                         {.waveform = engine::AudioWaveform::Noise,
                                          .frequency = 500.0f,
                                          .endFrequency = 350.0f,
                                          .length = 0.5f});
  // The weapon keeps both the source and its clip, which are one and the same sound.
  thrower->throwingClip = thrower->throwingSound->clip();
  thrower->clipTimeMin = kRoarMin;
  thrower->clipTimeMax = kRoarMax;

  engine::GameObject* zone = Child("FlameZone", root, kZoneAt);
  zone->SetLayer(layers::kHeroMissiles);
  // Turning by -90 degrees takes the zone's +y to the weapon's +x, so stretching it along y makes
  // it reach forward.
  zone->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  // A y scale of 0 gives the zone no length at first. The reach follows the scale: 0.5 would make
  // it 7.6 * 0.5 = 3.8 long, and 1 the full 7.6.
  zone->transform()->SetLocalScale({1.0f, 0.0f, 1.0f});
  // A weightless body of its own, so that the zone also meets resting things such as boss
  // parts without bodies; it carries only a trigger, so nothing pushes it about.
  auto* zoneBody = zone->AddComponent<engine::Rigidbody2D>();
  zoneBody->SetGravityScale(0.0f);
  zoneBody->SetFreezeRotation(true);
  engine::BoxCollider2D* box = Box(zone, kZoneSize, engine::Vector2::zero(), true);
  // The collider and the trigger component both start off, so the zone burns nothing until the
  // weapon turns them on.
  box->SetEnabled(false);
  auto* trigger = zone->AddComponent<FlamethrowerTrigger>();
  trigger->triggerCollider = box;
  trigger->SetEnabled(false);
  // Sits on the same object as the collider and the body, and holds the weapon so that what it
  // meets can be dealt with in the weapon's name.
  auto* fire = zone->AddComponent<FlamethrowerTriggerCollider>();
  fire->flamethrower = thrower;
  thrower->trigger = trigger;
  thrower->triggerCollider = fire;
  thrower->doubleDamageEffect = BoonLook("DoubleDamageEffect", root, {3.5f, 2.5f}, kBoonRed);
  thrower->coldEffect = BoonLook("ColdEffect", root, {3.5f, 2.5f}, kIceGlow);
  thrower->fireEffect = BoonLook("FireEffect", root, {3.5f, 2.5f}, kBoonFire);
  AddNames(root, kFlamethrowerNamesPrefix, 6);
  return root;
}

// ---- Bow ------------------------------------------------------------------------------------

// Tuning (chosen). The bow's frame has the arrow along +x; the shot arrow copies the drawn
// one's pose in that frame.
constexpr int kBowDamage = 4;
constexpr engine::Vector3 kBowAt{0.0f, -0.45f, 0.0f};
// Pulling the string slides the arrow back from x 0.6 to -0.5, a draw of 1.1 units.
constexpr engine::Vector2 kArrowRest{0.6f, 0.0f};
constexpr engine::Vector2 kArrowDrawn{-0.5f, 0.0f};
constexpr float kArrowLength = 3.6f;
constexpr float kArrowSpeed = 18.0f;

// Used for both the arrow on the bow and the one that flies, so the swap at the moment of firing
// cannot be seen. It puts a renderer on the object it is given and adds the head at x 2.0 and the
// fletching at x -1.6.
void BuildArrowLook(engine::GameObject* arrow) {
  Look(arrow, engine::Sprite::Rectangle({kArrowLength, 0.16f}, kBowWood), kWeaponOrder + 1);
  Look(Child("Head", arrow, {kArrowLength * 0.5f + 0.2f, 0.0f, 0.0f}),
       engine::Sprite::Polygon({0.5f, 0.5f}, {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}}, kSteel),
       kWeaponOrder + 1);
  Look(Child("Fletching", arrow, {-kArrowLength * 0.5f + 0.2f, 0.0f, 0.0f}),
       engine::Sprite::Rectangle({0.6f, 0.45f}, kFeather), kWeaponOrder + 1);
}

// The arrow on the bow is a mere picture with no collider or body; the flying one is a template of
// its own. Through WeaponRoot the name given here, FriendlyBow, is the tag as well.
engine::GameObject* BuildBow() {
  engine::GameObject* root = engine::GameObject::Create("FriendlyBow");
  auto* bow = WeaponRoot<Bow>(root, WeaponType::Bow, kBowDamage, kBowAt);
  // The state has to agree with what is built below: an arrow lying on the bow at its resting
  // place.
  bow->bowState = FriendlyBowState::IdleWithArrow;
  // The outline bulges to +x, where the arrow points, and the last corner at (0.4, 0.5) hollows
  // the inner side, which makes a crescent.
  const std::vector<engine::Vector2> limb{{0.0f, 0.0f},  {0.55f, 0.2f}, {1.0f, 0.5f},
                                          {0.55f, 0.8f}, {0.0f, 1.0f},  {0.4f, 0.5f}};
  bow->spriteRenderer = Look(
      root, engine::Sprite::Polygon({1.4f, 5.0f}, limb, kBowWood).WithOutline(kDarkOlive, 0.08f),
      kWeaponOrder);
  Look(Child("String", root, {-0.05f, 0.0f, 0.0f}),
       engine::Sprite::Rectangle({0.06f, 5.0f}, kString), kWeaponOrder);
  bow->fakeArrow = Child("FakeArrow", root, {kArrowRest.x, kArrowRest.y, 0.0f});
  BuildArrowLook(bow->fakeArrow.get());
  // The same constant that placed the arrow above, so the first draw starts where the arrow is
  // seen.
  bow->fakeArrowBasePosition = kArrowRest;
  bow->fakeArrowPulledPosition = kArrowDrawn;
  bow->pullbackSound = OnDemandSound("PullbackSound", root,
                                     {.waveform = engine::AudioWaveform::Saw,
                                      .frequency = 160.0f,
                                      .endFrequency = 240.0f,
                                      .length = 0.2f});
  bow->fireSound = OnDemandSound("FireSound", root,
                                 {.waveform = engine::AudioWaveform::Noise,
                                  .frequency = 2400.0f,
                                  .endFrequency = 800.0f,
                                  .length = 0.12f});
  return root;
}

// Built ready to fly: unlike the rocket's, its collider and component are left on.
engine::GameObject* BuildFriendlyArrow() {
  engine::GameObject* root = engine::GameObject::Create("FriendlyArrow");
  root->SetTag(tags::kFriendlyArrow);
  root->SetLayer(layers::kHeroMissiles);
  BuildArrowLook(root);
  auto* arrow = root->AddComponent<FriendlyArrow>();
  // Finds the renderer that BuildArrowLook put on the root, so that call has to come first.
  arrow->arrowRenderer = root->GetComponent<engine::SpriteRenderer>();
  // Half a unit below the shaft and one order behind it, which makes the arrow seem to fly above
  // the ground.
  arrow->shadowRenderer =
      Look(Child("Shadow", root, {0.0f, -0.5f, 0.0f}),
           engine::Sprite::Ellipse({kArrowLength, 0.2f}, kShadow), kWeaponOrder);
  // One arrow length ahead in the arrow's own frame, so it turns with the arrow and shows where it
  // is heading.
  arrow->carrot = Child("Carrot", root, {kArrowLength, 0.0f, 0.0f});
  arrow->movespeed = kArrowSpeed;
  // It flies straight: no gravity bends its line.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  // So light that a hit passes hardly any push on to what it strikes.
  body->SetMass(0.05f);
  arrow->thisRigidbody = body;
  arrow->thisCollider = Box(root, {kArrowLength + 0.5f, 0.3f});
  arrow->collidedSound = OnDemandSound(
      "CollidedSound", root,
      {.waveform = engine::AudioWaveform::Square, .frequency = 900.0f, .length = 0.05f});
  return root;
}

// ---- Flag banner ----------------------------------------------------------------------------

// Tuning (chosen): a pole with its cloth at the top, drawn upright along its own y axis.
constexpr engine::Vector3 kFlagAt{0.0f, -0.45f, 0.0f};
constexpr float kPoleHeight = 4.2f;
constexpr engine::Vector2 kClothSize{2.2f, 1.5f};

// The root's origin is the middle of the pole, so the foot is at y -2.1 and the top at 2.1. The
// flag is both a weapon and a thing that lies in the world, hence the body, the solid outline and
// the separate pick-up trigger.
engine::GameObject* BuildFlagBanner() {
  engine::GameObject* root = engine::GameObject::Create("FlagBanner");
  root->SetLayer(layers::kDroppedFlag);
  auto* flag = WeaponRoot<FlagBanner>(root, WeaponType::FlagBanner, 1, kFlagAt);
  flag->ptbrGender = PTBRItemGender::Female;
  flag->germanGender = Gender::Female;
  // Order 0, far under the rest of the flag, keeps the shadow on the ground.
  Look(Child("Shadow", root, {0.0f, -kPoleHeight * 0.5f, 0.0f}),
       engine::Sprite::Ellipse({1.4f, 0.35f}, kShadow), 0);
  Look(Child("Pole", root, engine::Vector3::zero()),
       engine::Sprite::RoundedRectangle({0.25f, kPoleHeight}, 0.1f, kPole), kWeaponOrder);
  Look(Child("Finial", root, {0.0f, kPoleHeight * 0.5f + 0.15f, 0.0f}),
       engine::Sprite::Ellipse({0.4f, 0.4f}, kClothGold), kWeaponOrder);
  // The cloth's centre is at (1.2, 1.35): its left edge starts at x 0.1, just inside the pole's
  // side, and its top is level with the pole's. The corner at (0.85, 0.5) cuts the notch in its
  // free end.
  flag->flagSpriteRenderer =
      Look(Child("Cloth", root,
                 {kClothSize.x * 0.5f + 0.1f, kPoleHeight * 0.5f - kClothSize.y * 0.5f, 0.0f}),
           engine::Sprite::Polygon(
               kClothSize,
               {{0.0f, 0.0f}, {1.0f, 0.15f}, {0.85f, 0.5f}, {1.0f, 0.85f}, {0.0f, 1.0f}}, kClothRed)
               .WithOutline(kClothGold, 0.08f),
           kWeaponOrder + 1);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Keeps the pole upright when something bumps into it.
  body->SetFreezeRotation(true);
  auto* outline = root->AddComponent<engine::PolygonCollider2D>();
  // Solid along the pole alone, 0.6 wide and 4.2 high; the cloth stops nothing.
  outline->SetPoints({{-0.3f, -kPoleHeight * 0.5f},
                      {0.3f, -kPoleHeight * 0.5f},
                      {0.3f, kPoleHeight * 0.5f},
                      {-0.3f, kPoleHeight * 0.5f}});
  // A child with its own tag and layer, so that reaching for the flag and bumping into it are told
  // apart. At 2.0 wide the trigger extends 0.7 beyond the solid outline on either side.
  engine::GameObject* pickUp = Child("PickUpTrigger", root, engine::Vector3::zero());
  pickUp->SetTag(tags::kFlagBanner);
  pickUp->SetLayer(layers::kInteractive);
  flag->interactionTrigger = Box(pickUp, {2.0f, kPoleHeight}, engine::Vector2::zero(), true);
  flag->returnSpeech = OnDemandSound("ReturnSpeech", root,
                                     {.waveform = engine::AudioWaveform::Triangle,
                                      .frequency = 520.0f,
                                      .endFrequency = 780.0f,
                                      .length = 0.5f})
                           ->clip();
  AddNames(root, kFlagNamesPrefix, 0, false);
  // A flag lies at the size it is carried.
  root->transform()->SetLocalScale({FlagBanner::kScale, FlagBanner::kScale, 1.0f});
  return root;
}

// ---- The carried cat ------------------------------------------------------------------------

// Tuning (chosen): the cat's look is turned against his pose so that he sits upright in the
// hero's arms.
constexpr float kCatUpright = 44.0f;
constexpr engine::Vector3 kCatAt{0.0f, -0.55f, 0.0f};
constexpr engine::Vector3 kNeckNormal{0.0f, 0.8f, 0.0f};
// The neck rises 2.4 - 0.8 = 1.6 units over the time below.
constexpr engine::Vector3 kNeckUp{0.0f, 2.4f, 0.0f};
constexpr float kNeckUpSeconds = 0.35f;

// The cat is carried through the weapon system but deals no damage. His parts form a chain, look,
// neck, head, then ears and eyes, so that moving the neck alone lifts the whole face.
engine::GameObject* BuildMrBiggunsWeapon() {
  engine::GameObject* root = engine::GameObject::Create("MrBiggunsWeapon");
  auto* cat = WeaponRoot<MrBiggunsWeapon>(root, WeaponType::MrBiggunsWeapon, 0, kCatAt);
  // Has to come after WeaponRoot, which marks whatever it makes as a plain weapon.
  cat->inventoryItemType = InventoryItemType::MrBigguns;
  cat->germanGender = Gender::Male;
  // The turn goes on this child and not on the root, whose own pose is left for the weapon code to
  // set.
  engine::GameObject* look = Child("Look", root, engine::Vector3::zero());
  look->transform()->SetLocalEulerAngles({0.0f, 0.0f, kCatUpright});
  Look(Child("Body", look, engine::Vector3::zero()),
       engine::Sprite::Ellipse({4.2f, 3.2f}, kCatGrey).WithOutline(kCatDark, 0.15f), kWeaponOrder);
  Look(Child("Tail", look, {-2.3f, 0.6f, 0.0f}),
       engine::Sprite::RoundedRectangle({0.6f, 2.6f}, 0.3f, kCatDark), kWeaponOrder - 1);
  // Built at the same place that is stored below as the neck's normal position, so he starts at
  // rest.
  cat->biggunsNeck = Child("Neck", look, kNeckNormal);
  Look(cat->biggunsNeck.get(), engine::Sprite::RoundedRectangle({1.4f, 1.6f}, 0.5f, kCatGrey),
       kWeaponOrder + 1);
  cat->biggunsHead = Child("Head", cat->biggunsNeck.get(), {0.6f, 1.2f, 0.0f});
  Look(cat->biggunsHead.get(),
       engine::Sprite::Ellipse({2.2f, 1.9f}, kCatGrey).WithOutline(kCatDark, 0.12f),
       kWeaponOrder + 2);
  // The ears sit at x -0.6 and 0.6, one order behind the head. The eyes come out at -0.16 and
  // 0.56, in front of it, and the shift of 0.2 makes him look towards +x.
  for (const float side : {-0.6f, 0.6f}) {
    Look(Child("Ear", cat->biggunsHead.get(), {side, 1.0f, 0.0f}),
         engine::Sprite::Triangle({0.7f, 0.8f}, kCatDark), kWeaponOrder + 1);
    Look(Child("Eye", cat->biggunsHead.get(), {side * 0.6f + 0.2f, 0.15f, 0.0f}),
         engine::Sprite::Ellipse({0.35f, 0.45f}, kClothGold), kWeaponOrder + 3);
  }
  cat->biggunsNeckPositionNormal = kNeckNormal;
  cat->biggunsNeckPositionUp = kNeckUp;
  cat->neckUpDuration = kNeckUpSeconds;
  // The head serves as the weapon's point, so that point rises and falls with the neck.
  cat->point = cat->biggunsHead;
  cat->equipSound = OnDemandSound("Meow", root,
                                  {.waveform = engine::AudioWaveform::Triangle,
                                   .frequency = 720.0f,
                                   .endFrequency = 460.0f,
                                   .length = 0.3f});
  AddNames(root, kMrBiggunsNamesPrefix, 0);
  return root;
}

}  // namespace

// Makes one system of each kind under the UI root. The burst does not hang under a bolt, so it can
// play on after the bolt that caused it is gone. Both are reached through MyUI and are not
// registered as templates.
void BuildSpecialWeaponEffects(MyUI& ui, engine::GameObject* uiRoot) {
  ui.iceWandBoltExplosion =
      OnDemandEffect("IceWandBoltExplosion", uiRoot,
                     {.color = kIce, .size = 0.12f, .lifetime = 0.5f, .speed = 3.0f});
  ui.monsterRespawnSmoke = OnDemandEffect(
      "MonsterRespawnSmoke", uiRoot,
      {.color = kSmokeGrey, .size = 0.4f, .lifetime = 1.0f, .speed = 1.5f, .gravity = -0.1f});
}

// Lists templates that others load ahead of those that load them: the explosion before the rocket,
// the rocket and both smokes before the launcher, the bolt before the wand. Keep a new template in
// front of the builders that load it.
void RegisterSpecialWeaponTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kRocketLauncherExplosion, BuildRocketExplosion);
  // Both smokes come from one builder that takes arguments, so a lambda fixes the name and speed
  // for each; the front puff at 2.5 spreads faster than the back one at 1.5.
  resources.RegisterTemplate(templates::kRocketLauncherSmokeFront,
                             [] { return BuildRocketSmoke("RocketLauncherSmokeFront", 2.5f); });
  resources.RegisterTemplate(templates::kRocketLauncherSmokeBack,
                             [] { return BuildRocketSmoke("RocketLauncherSmokeBack", 1.5f); });
  resources.RegisterTemplate(templates::kRocketLauncherRocket, BuildRocket);
  resources.RegisterTemplate(templates::kRocketLauncher, BuildRocketLauncher);
  resources.RegisterTemplate(templates::kIceWandBolt, BuildIceWandBolt);
  resources.RegisterTemplate(templates::kIceWand, BuildIceWand);
  resources.RegisterTemplate(templates::kFlamethrower, BuildFlamethrower);
  resources.RegisterTemplate(templates::kFriendlyArrow, BuildFriendlyArrow);
  resources.RegisterTemplate(templates::kBow, BuildBow);
  resources.RegisterTemplate(templates::kFlagBanner, BuildFlagBanner);
  resources.RegisterTemplate(templates::kMrBiggunsWeapon, BuildMrBiggunsWeapon);
}

}  // namespace game
