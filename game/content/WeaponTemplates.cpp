#include "game/content/WeaponTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/SpecialWeaponTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/text/Gender.h"
#include "game/hud/MyUI.h"
#include "game/items/ArmToUse.h"
#include "game/items/Axe.h"
#include "game/items/AxeSolidHitSparks.h"
#include "game/items/BaseballGrenade.h"
#include "game/items/EmeraldDagger.h"
#include "game/items/InventoryItemType.h"
#include "game/items/Katana.h"
#include "game/items/PTBRItemGender.h"
#include "game/items/PTBRItemSingularity.h"
#include "game/items/RarityNames.h"
#include "game/items/SpikedClub.h"
#include "game/items/WeaponType.h"

namespace game {
namespace {

// Tuning of the axe (chosen). The head is drawn in its own frame, turned from the arm so that
// the raised axe points up and the struck one lies almost level in front of the hero; its
// units are scaled down by the axe's own scale.
constexpr int kAxeBaseDamage = 5;
constexpr engine::Vector3 kAxeLocalPosition{0.0f, -0.3f, 0.0f};
constexpr float kHeadTurn = 30.0f;
constexpr float kHandleLength = 4.6f;
constexpr float kHandleThickness = 0.5f;
constexpr engine::Vector3 kBladeCentre{3.7f, -1.0f, 0.0f};
constexpr engine::Vector2 kBladeSize{2.6f, 2.2f};
// The bright cutting edge along the bottom of the blade.
constexpr float kEdgeY = kBladeCentre.y - kBladeSize.y * 0.5f + 0.15f;
// Hit circles, in the head's frame; radii are world units. The small one sits on the edge and
// stays clear of the floor under the hero, so only a wall or trap in front makes it bounce.
constexpr engine::Vector3 kBladeCircleAt{3.7f, -1.0f, 0.0f};
constexpr float kBladeCircleRadius = 0.5f;
constexpr engine::Vector3 kHandleCircleAt{2.2f, -0.3f, 0.0f};
constexpr float kHandleCircleRadius = 0.35f;
constexpr engine::Vector3 kEdgeCircleAt{3.7f, -1.8f, 0.0f};
constexpr float kEdgeCircleRadius = 0.2f;
// Drawn over the hero's arm.
constexpr int kAxeSortingOrder = 10;

const engine::Color kWood = engine::Color::FromBytes(120, 78, 42);
const engine::Color kDarkWood = engine::Color::FromBytes(62, 40, 22);
const engine::Color kSteel = engine::Color::FromBytes(176, 182, 194);
const engine::Color kDarkSteel = engine::Color::FromBytes(84, 88, 100);
const engine::Color kEdge = engine::Color::FromBytes(236, 240, 246);
const engine::Color kSpark = engine::Color::FromBytes(255, 214, 102);
const engine::Color kGrey = engine::Color::FromBytes(120, 120, 120);

// A hit shape only: the swing asks where it is and how big, so it never touches anything.
engine::CircleCollider2D* HitCircle(const std::string& name, engine::GameObject* parent,
                                    engine::Vector3 at, float radius) {
  auto* circle = Child(name, parent, at)->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(radius);
  circle->SetEnabled(false);
  return circle;
}

void BuildAxeLook(engine::GameObject* head) {
  Look(Child("Handle", head, {kHandleLength * 0.5f - 0.2f, 0.0f, 0.0f}),
       engine::Sprite::RoundedRectangle({kHandleLength, kHandleThickness}, 0.15f, kWood)
           .WithOutline(kDarkWood, 0.08f),
       kAxeSortingOrder);
  Look(Child("Pommel", head, {-0.25f, 0.0f, 0.0f}),
       engine::Sprite::Ellipse({0.55f, 0.55f}, kDarkWood), kAxeSortingOrder);
  Look(Child("Poll", head, {kBladeCentre.x, 0.4f, 0.0f}),
       engine::Sprite::RoundedRectangle({0.9f, 0.55f}, 0.1f, kDarkSteel), kAxeSortingOrder + 1);
  // Narrow where it grips the handle, flaring out to a curved edge.
  const std::vector<engine::Vector2> blade{{0.32f, 1.0f},  {0.68f, 1.0f}, {1.0f, 0.18f},
                                           {0.78f, 0.02f}, {0.5f, 0.0f},  {0.22f, 0.02f},
                                           {0.0f, 0.18f}};
  Look(Child("Blade", head, kBladeCentre),
       engine::Sprite::Polygon(kBladeSize, blade, kSteel).WithOutline(kDarkSteel, 0.08f),
       kAxeSortingOrder + 2);
  Look(Child("BladeEdge", head, {kBladeCentre.x, kEdgeY, 0.0f}),
       engine::Sprite::Ellipse({kBladeSize.x * 0.85f, 0.25f}, kEdge), kAxeSortingOrder + 3);
}

// The rolled names of an axe: one for the plainest rarity, ten for each of the others, as the
// language files list them ("Weapon_Axe_10", "Weapon_Axe_20" .. "Weapon_Axe_79").
void AddAxeNames(engine::GameObject* go) {
  constexpr int kNamesPerRarity = 10;
  auto* names = go->AddComponent<RarityNames>();
  names->stringIDPrefix = "Weapon_Axe";
  names->flavourStringID = "Weapon_Axe_Flavour";
  names->AddNamesByRarity(1, kNamesPerRarity);
}

engine::GameObject* BuildAxe() {
  engine::GameObject* root = engine::GameObject::Create("Axe");
  // The inventory and the item names go by the tag.
  root->SetTag(tags::kAxe);
  auto* axe = root->AddComponent<Axe>();
  axe->weaponType = WeaponType::Axe;
  axe->inventoryItemType = InventoryItemType::Weapon;
  // "Machado" is masculine and singular; "Axt" is feminine.
  axe->ptbrGender = PTBRItemGender::Male;
  axe->ptbrSingularity = PTBRItemSingularity::Singular;
  axe->germanGender = Gender::Female;
  axe->baseDamage = kAxeBaseDamage;
  axe->localPosition = kAxeLocalPosition;
  axe->armToUse = ArmToUse::Right;
  AddOnDemandSound(root, "AxeSwing",
                   {.waveform = engine::AudioWaveform::Noise,
                    .frequency = 900.0f,
                    .endFrequency = 300.0f,
                    .length = 0.15f});
  axe->hitWallSound = AddOnDemandSound(
      engine::GameObject::Create("HitWallSound", root), "AxeHitWall",
      {.waveform = engine::AudioWaveform::Square, .frequency = 1200.0f, .length = 0.08f});
  axe->solidHitSparksPrefab = engine::Resources::Load(templates::kAxeSolidHitSparks);
  AddAxeNames(root);

  engine::GameObject* head = engine::GameObject::Create("Head", root);
  head->transform()->SetLocalEulerAngles({0.0f, 0.0f, kHeadTurn});
  BuildAxeLook(head);
  axe->point = Child("Point", head, kBladeCentre);
  axe->sparksPoint = Child("SparksPoint", head, {kBladeCentre.x, kEdgeY, 0.0f});
  axe->bigCircle = HitCircle("BigCircle", head, kBladeCircleAt, kBladeCircleRadius);
  axe->circles.emplace_back(axe->bigCircle);
  axe->circles.emplace_back(HitCircle("HandleCircle", head, kHandleCircleAt, kHandleCircleRadius));
  axe->smallCircle = HitCircle("SmallCircle", head, kEdgeCircleAt, kEdgeCircleRadius);
  axe->circles.emplace_back(axe->smallCircle);
  return root;
}

engine::GameObject* BuildAxeSolidHitSparks() {
  engine::GameObject* root = engine::GameObject::Create("AxeSolidHitSparks");
  root->AddComponent<AxeSolidHitSparks>();
  // A little star of sparks (chosen).
  const engine::Vector3 at[] = {{0.0f, 0.12f, 0.0f}, {0.12f, -0.06f, 0.0f}, {-0.12f, -0.06f, 0.0f}};
  for (const engine::Vector3& p : at) {
    Look(Child("Spark", root, p), engine::Sprite::Triangle({0.1f, 0.16f}, kSpark),
         kAxeSortingOrder + 4);
  }
  return root;
}

// Tuning of the emerald dagger (chosen). Drawn along its own x axis, tip forward; the blade
// frame is turned so that the stabbing arm points it straight ahead of the hero.
constexpr int kDaggerBaseDamage = 4;
constexpr engine::Vector3 kDaggerLocalPosition{0.0f, -0.3f, 0.0f};
constexpr float kDaggerBladeTurn = 100.0f;
constexpr float kDaggerBladeLength = 3.4f;
constexpr float kDaggerStabRadius = 0.45f;
constexpr float kDaggerArmSway1 = 117.0f;
constexpr float kDaggerArmSway2 = 131.0f;
constexpr float kDaggerArmSwaySeconds = 1.4f;

const engine::Color kEmerald = engine::Color::FromBytes(151, 213, 134);
const engine::Color kDarkEmerald = engine::Color::FromBytes(46, 110, 64);
const engine::Color kGold = engine::Color::FromBytes(214, 176, 84);

void BuildEmeraldDaggerLook(engine::GameObject* blade) {
  Look(Child("Grip", blade, {-0.6f, 0.0f, 0.0f}),
       engine::Sprite::RoundedRectangle({1.3f, 0.4f}, 0.12f, kDarkWood), kAxeSortingOrder);
  Look(Child("Guard", blade, {0.1f, 0.0f, 0.0f}),
       engine::Sprite::RoundedRectangle({0.3f, 1.1f}, 0.1f, kGold), kAxeSortingOrder + 2);
  const std::vector<engine::Vector2> edge{
      {0.0f, 0.2f}, {0.0f, 0.8f}, {0.8f, 0.62f}, {1.0f, 0.5f}, {0.8f, 0.38f}};
  Look(Child("Blade", blade, {0.25f + kDaggerBladeLength * 0.5f, 0.0f, 0.0f}),
       engine::Sprite::Polygon({kDaggerBladeLength, 0.9f}, edge, kEmerald)
           .WithOutline(kDarkEmerald, 0.08f),
       kAxeSortingOrder + 1);
  Look(Child("Gem", blade, {-1.35f, 0.0f, 0.0f}), engine::Sprite::Ellipse({0.45f, 0.45f}, kEmerald),
       kAxeSortingOrder + 1);
}

engine::GameObject* BuildEmeraldDagger() {
  engine::GameObject* root = engine::GameObject::Create("EmeraldDagger");
  root->SetTag(tags::kEmeraldDagger);
  auto* dagger = root->AddComponent<EmeraldDagger>();
  dagger->weaponType = WeaponType::EmeraldDagger;
  dagger->inventoryItemType = InventoryItemType::Weapon;
  // "Adaga" is feminine and singular; "Dolch" is masculine.
  dagger->ptbrGender = PTBRItemGender::Female;
  dagger->ptbrSingularity = PTBRItemSingularity::Singular;
  dagger->germanGender = Gender::Male;
  dagger->baseDamage = kDaggerBaseDamage;
  dagger->localPosition = kDaggerLocalPosition;
  dagger->armToUse = ArmToUse::Right;
  dagger->armZ1 = kDaggerArmSway1;
  dagger->armZ2 = kDaggerArmSway2;
  dagger->armDuration = kDaggerArmSwaySeconds;
  AddOnDemandSound(root, "EmeraldDaggerStab",
                   {.waveform = engine::AudioWaveform::Noise,
                    .frequency = 1800.0f,
                    .endFrequency = 700.0f,
                    .length = 0.09f});
  dagger->backstabSound =
      AddOnDemandSound(engine::GameObject::Create("BackstabSound", root), "EmeraldDaggerBackstab",
                       {.waveform = engine::AudioWaveform::Square,
                        .frequency = 220.0f,
                        .endFrequency = 55.0f,
                        .length = 0.35f});
  dagger->hitWallSound = AddOnDemandSound(
      engine::GameObject::Create("HitWallSound", root), "EmeraldDaggerHitWall",
      {.waveform = engine::AudioWaveform::Square, .frequency = 1500.0f, .length = 0.06f});
  dagger->solidHitSparksPrefab = engine::Resources::Load(templates::kAxeSolidHitSparks);
  auto* names = root->AddComponent<RarityNames>();
  names->stringIDPrefix = "Weapon_EmeraldDagger";
  names->flavourStringID = "Weapon_EmeraldDagger_Flavour";
  names->AddNamesByRarity(1, 10);

  engine::GameObject* blade = engine::GameObject::Create("BladeFrame", root);
  blade->transform()->SetLocalEulerAngles({0.0f, 0.0f, kDaggerBladeTurn});
  BuildEmeraldDaggerLook(blade);
  const engine::Vector3 tip{0.25f + kDaggerBladeLength * 0.8f, 0.0f, 0.0f};
  dagger->point = Child("Point", blade, tip);
  auto* reach = dagger->point->AddComponent<engine::CircleCollider2D>();
  reach->SetRadius(kDaggerStabRadius);
  reach->SetEnabled(false);
  dagger->sparksPoint = Child("SparksPoint", blade, tip);
  return root;
}

// Tuning of the katana (chosen). The blade is drawn along its frame's x axis, which the
// slash pose turns level in front of the hero.
constexpr int kKatanaBaseDamage = 6;
constexpr engine::Vector3 kKatanaLocalPosition{0.0f, -0.3f, 0.0f};
constexpr float kKatanaBladeTurn = 70.0f;
constexpr float kKatanaBladeLength = 11.0f;
constexpr float kKatanaBladeStart = 1.2f;

const engine::Color kKatanaSteel = engine::Color::FromBytes(222, 228, 236);
const engine::Color kKatanaWrap = engine::Color::FromBytes(40, 34, 52);
const engine::Color kKatanaGuard = engine::Color::FromBytes(239, 218, 154);
const engine::Color kSmoke = engine::Color::FromBytes(196, 196, 204, 200);

void BuildKatanaLook(engine::GameObject* frame) {
  Look(Child("Grip", frame, {-0.6f, 0.0f, 0.0f}),
       engine::Sprite::RoundedRectangle({2.6f, 0.55f}, 0.15f, kKatanaWrap), kAxeSortingOrder);
  Look(Child("Guard", frame, {0.9f, 0.0f, 0.0f}),
       engine::Sprite::Ellipse({0.7f, 2.0f}, kKatanaGuard).WithOutline(kDarkWood, 0.06f),
       kAxeSortingOrder + 2);
  // A slight curve towards the tip, the edge on the underside.
  const std::vector<engine::Vector2> blade{
      {0.0f, 0.1f}, {0.0f, 0.9f}, {0.9f, 1.0f}, {1.0f, 0.55f}, {0.9f, 0.3f}};
  Look(Child("Blade", frame, {kKatanaBladeStart + kKatanaBladeLength * 0.5f, 0.0f, 0.0f}),
       engine::Sprite::Polygon({kKatanaBladeLength, 1.0f}, blade, kKatanaSteel)
           .WithOutline(kDarkSteel, 0.05f),
       kAxeSortingOrder + 1);
}

engine::GameObject* BuildKatana() {
  engine::GameObject* root = engine::GameObject::Create("Katana");
  root->SetTag(tags::kKatana);
  auto* katana = root->AddComponent<Katana>();
  katana->weaponType = WeaponType::Katana;
  katana->inventoryItemType = InventoryItemType::Weapon;
  // "Katana" is feminine and singular; the German one is neuter, which takes the plain form.
  katana->ptbrGender = PTBRItemGender::Female;
  katana->ptbrSingularity = PTBRItemSingularity::Singular;
  katana->germanGender = Gender::Null;
  katana->baseDamage = kKatanaBaseDamage;
  katana->localPosition = kKatanaLocalPosition;
  katana->armToUse = ArmToUse::Right;
  AddOnDemandSound(root, "KatanaSlash",
                   {.waveform = engine::AudioWaveform::Noise,
                    .frequency = 2400.0f,
                    .endFrequency = 600.0f,
                    .length = 0.2f});
  katana->hitWallSound = AddOnDemandSound(
      engine::GameObject::Create("HitWallSound", root), "KatanaHitWall",
      {.waveform = engine::AudioWaveform::Square, .frequency = 1800.0f, .length = 0.08f});
  katana->solidHitSparksPrefab = engine::Resources::Load(templates::kAxeSolidHitSparks);
  katana->smokePrefab = engine::Resources::Load(templates::kKatanaSmoke);
  auto* names = root->AddComponent<RarityNames>();
  names->stringIDPrefix = "Weapon_Katana";
  names->flavourStringID = "Weapon_Katana_Flavour";
  names->AddNamesByRarity(1, 10);

  engine::GameObject* frame = engine::GameObject::Create("BladeFrame", root);
  frame->transform()->SetLocalEulerAngles({0.0f, 0.0f, kKatanaBladeTurn});
  BuildKatanaLook(frame);
  katana->pointA = Child("PointA", frame, {kKatanaBladeStart, 0.0f, 0.0f});
  katana->pointB = Child("PointB", frame, {kKatanaBladeStart + kKatanaBladeLength, 0.0f, 0.0f});
  katana->sparksPoint = katana->pointB;
  return root;
}

engine::GameObject* BuildKatanaSmoke() {
  engine::GameObject* root = engine::GameObject::Create("KatanaSmoke");
  root->AddComponent<KatanaSmoke>();
  // A cloud of overlapping puffs around the hero's feet (chosen).
  const engine::Vector3 at[] = {{0.0f, 0.3f, 0.0f},   {-0.35f, 0.15f, 0.0f}, {0.35f, 0.15f, 0.0f},
                                {-0.2f, 0.65f, 0.0f}, {0.25f, 0.7f, 0.0f},   {0.0f, 1.0f, 0.0f}};
  for (const engine::Vector3& p : at) {
    Look(Child("Puff", root, p), engine::Sprite::Ellipse({0.6f, 0.5f}, kSmoke),
         kAxeSortingOrder + 5);
  }
  return root;
}

// Tuning of the spiked club (chosen). Drawn along its frame's x axis, the head at the end;
// the frame is turned so that the slam lays the head on the ground in front of the hero.
constexpr int kClubBaseDamage = 7;
constexpr float kClubFrameTurn = 20.0f;
constexpr float kClubHandleLength = 3.0f;
constexpr engine::Vector3 kClubHeadAt{3.6f, 0.0f, 0.0f};
constexpr float kClubHopImpulse = 9.0f;
constexpr float kClubMaxKnockBack = 6.0f;
constexpr float kClubResetDelay = 0.35f;
// Hit circles, radii in the club's own units (the strike scales them by the club's size).
constexpr float kClubHeadRadius = 2.2f;
constexpr float kClubHandleRadius = 1.4f;
constexpr float kClubCoreRadius = 0.8f;

const engine::Color kClubWood = engine::Color::FromBytes(138, 96, 62);
const engine::Color kClubSpike = engine::Color::FromBytes(218, 188, 180);

void BuildSpikedClubLook(engine::GameObject* frame) {
  Look(Child("Handle", frame, {kClubHandleLength * 0.5f, 0.0f, 0.0f}),
       engine::Sprite::RoundedRectangle({kClubHandleLength + 0.6f, 0.6f}, 0.2f, kClubWood)
           .WithOutline(kDarkWood, 0.1f),
       kAxeSortingOrder);
  Look(Child("Head", frame, kClubHeadAt),
       engine::Sprite::Ellipse({2.6f, 1.9f}, kClubWood).WithOutline(kDarkWood, 0.12f),
       kAxeSortingOrder + 1);
  // Spikes all round the head.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f;
    const float r = a * 3.14159265f / 180.0f;
    engine::GameObject* spike =
        Child("Spike", frame, {kClubHeadAt.x + 1.25f * std::cos(r), 0.95f * std::sin(r), 0.0f});
    spike->transform()->SetLocalEulerAngles({0.0f, 0.0f, a - 90.0f});
    Look(spike, engine::Sprite::Triangle({0.7f, 0.9f}, kClubSpike), kAxeSortingOrder);
  }
}

engine::GameObject* BuildSpikedClub() {
  engine::GameObject* root = engine::GameObject::Create("SpikedClub");
  // The recoil off solid things goes by the tag: the club bounces twice as hard.
  root->SetTag(tags::kSpikedClub);
  auto* club = root->AddComponent<SpikedClub>();
  club->weaponType = WeaponType::SpikedClub;
  club->inventoryItemType = InventoryItemType::Weapon;
  // "Clava" is feminine and singular; "Keule" is feminine.
  club->ptbrGender = PTBRItemGender::Female;
  club->ptbrSingularity = PTBRItemSingularity::Singular;
  club->germanGender = Gender::Female;
  club->baseDamage = kClubBaseDamage;
  club->localPosition = SpikedClub::kIdleLocalPosition;
  club->armToUse = ArmToUse::Right;
  club->heroJumpAmount = kClubHopImpulse;
  club->maxKnockbackAmount = kClubMaxKnockBack;
  club->resetDelay = kClubResetDelay;
  for (size_t i = 0; i < club->physicsMaterials.size(); ++i) {
    club->physicsMaterials[i].bounciness = 0.08f * static_cast<float>(i + 1);
  }
  club->upSound =
      OnDemandSound("UpSound", root, {.frequency = 220.0f, .endFrequency = 440.0f, .length = 0.2f});
  club->completeSound = OnDemandSound("CompleteSound", root,
                                      {.waveform = engine::AudioWaveform::Noise,
                                       .frequency = 600.0f,
                                       .endFrequency = 120.0f,
                                       .length = 0.25f});
  club->dealDamageSound = OnDemandSound(
      "DealDamageSound", root,
      {.waveform = engine::AudioWaveform::Square, .frequency = 160.0f, .length = 0.12f});
  club->hitWallSound = OnDemandSound(
      "HitWallSound", root,
      {.waveform = engine::AudioWaveform::Square, .frequency = 900.0f, .length = 0.1f});
  club->solidHitSparksPrefab = engine::Resources::Load(templates::kAxeSolidHitSparks);
  auto* names = root->AddComponent<RarityNames>();
  names->stringIDPrefix = "Weapon_SpikedClub";
  names->flavourStringID = "Weapon_SpikedClub_Flavour";
  names->AddNamesByRarity(1, 10);

  engine::GameObject* frame = engine::GameObject::Create("ClubFrame", root);
  frame->transform()->SetLocalEulerAngles({0.0f, 0.0f, kClubFrameTurn});
  BuildSpikedClubLook(frame);
  club->point = Child("Point", frame, kClubHeadAt);
  club->sparksPoint = club->point;
  club->circles.emplace_back(HitCircle("HeadCircle", frame, kClubHeadAt, kClubHeadRadius));
  club->circles.emplace_back(
      HitCircle("HandleCircle", frame, {2.0f, 0.0f, 0.0f}, kClubHandleRadius));
  // Inside the head, so a slam begun on the ground does not bounce off the floor.
  club->smallCircle = HitCircle("CoreCircle", frame, kClubHeadAt, kClubCoreRadius);
  club->circles.emplace_back(club->smallCircle);
  return root;
}

// Tuning of the baseball grenade (chosen): a ball in the hand, a bright blast as wide as its
// reach.
constexpr int kGrenadeBaseDamage = 8;
constexpr engine::Vector3 kGrenadeLocalPosition{0.0f, -0.55f, 0.0f};
constexpr float kGrenadeBallSize = 0.9f;
constexpr float kGrenadeAngularDrag = 6.0f;

const engine::Color kBaseballWhite = engine::Color::FromBytes(240, 236, 226);
const engine::Color kStitchRed = engine::Color::FromBytes(200, 40, 36);
const engine::Color kBlastOrange = engine::Color::FromBytes(255, 170, 60);
const engine::Color kBlastCore = engine::Color::FromBytes(255, 238, 170);

engine::GameObject* BuildBaseballGrenade() {
  engine::GameObject* root = engine::GameObject::Create("BaseballGrenade");
  root->SetTag(tags::kBaseballGrenade);
  root->SetLayer(layers::kHeroMissiles);
  Look(root,
       engine::Sprite::Ellipse({kGrenadeBallSize, kGrenadeBallSize}, kBaseballWhite)
           .WithOutline(kGrey, 0.06f),
       kAxeSortingOrder);
  for (const float side : {-1.0f, 1.0f}) {
    Look(Child("Stitches", root, {0.22f * side, 0.0f, 0.0f}),
         engine::Sprite::Ellipse({0.12f, 0.6f}, kStitchRed), kAxeSortingOrder + 1);
  }
  auto* grenade = root->AddComponent<BaseballGrenade>();
  grenade->weaponType = WeaponType::BaseballGrenade;
  grenade->inventoryItemType = InventoryItemType::Weapon;
  // "Granadas" are feminine and plural; "Granaten" too.
  grenade->ptbrGender = PTBRItemGender::Female;
  grenade->ptbrSingularity = PTBRItemSingularity::Plural;
  grenade->germanGender = Gender::Female;
  grenade->baseDamage = kGrenadeBaseDamage;
  grenade->localPosition = kGrenadeLocalPosition;
  grenade->armToUse = ArmToUse::Right;
  grenade->baseballGrenadePrefab = root;
  grenade->explosionPrefab = engine::Resources::Load(templates::kBaseballGrenadeExplosion);
  grenade->throwSound = OnDemandSound("ThrowSound", root,
                                      {.waveform = engine::AudioWaveform::Noise,
                                       .frequency = 700.0f,
                                       .endFrequency = 1400.0f,
                                       .length = 0.12f});
  grenade->bounceSound = OnDemandSound(
      "BounceSound", root, {.frequency = 300.0f, .endFrequency = 200.0f, .length = 0.06f});
  // Held, it touches nothing; a throw wakes the copy's body and colliders.
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetIsKinematic(true);
  // Spin is soon lost on the ground, so a grenade rolls a little and stops near where it fell.
  body->SetAngularDrag(kGrenadeAngularDrag);
  auto* ball = root->AddComponent<engine::CircleCollider2D>();
  ball->SetRadius(kGrenadeBallSize * 0.5f);
  ball->SetSharedMaterial(engine::PhysicsMaterial2D{.friction = 0.9f, .bounciness = 0.3f});
  ball->SetEnabled(false);
  auto* rotator = root->AddComponent<BaseballGrenadeRotator>();
  rotator->SetEnabled(false);
  grenade->rotator = rotator;
  auto* names = root->AddComponent<RarityNames>();
  names->stringIDPrefix = "Weapon_Grenades";
  names->flavourStringID = "Weapon_Grenades_Flavour";
  names->AddNamesByRarity(1, 10);
  return root;
}

engine::GameObject* BuildBaseballGrenadeExplosion() {
  engine::GameObject* root = engine::GameObject::Create("BaseballGrenadeExplosion");
  AddOnDemandSound(root, "GrenadeExplosion",
                   {.waveform = engine::AudioWaveform::Noise,
                    .frequency = 260.0f,
                    .endFrequency = 40.0f,
                    .length = 0.6f});
  auto* explosion = root->AddComponent<BaseballGrenadeExplosion>();
  const float blast = 2.0f * BaseballGrenade::kBlastRadius;
  explosion->circle =
      Look(Child("Circle", root, engine::Vector3::zero()),
           engine::Sprite::Ellipse({blast, blast}, kBlastOrange), kAxeSortingOrder + 6);
  Look(Child("Core", explosion->circle->gameObject(), engine::Vector3::zero()),
       engine::Sprite::Ellipse({blast * 0.45f, blast * 0.45f}, kBlastCore), kAxeSortingOrder + 7);
  return root;
}

}  // namespace

void BuildRedArrows(MyUI& ui, engine::GameObject* uiRoot) {
  // One for each of up to four local players; pointing down at the target (chosen look).
  constexpr int kPlayers = 4;
  const engine::Color red = engine::Color::FromBytes(230, 40, 40);
  for (int player = 1; player <= kPlayers; ++player) {
    engine::GameObject* arrow =
        engine::GameObject::Create("RedArrow" + std::to_string(player), uiRoot);
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    ui.redArrows.emplace_back(Look(
        arrow,
        engine::Sprite::Triangle({0.35f, 0.35f}, red).WithOutline(engine::Color::black(), 0.04f),
        kAxeSortingOrder + 8));
    arrow->SetActive(false);
  }
}

void RegisterWeaponTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kAxe, BuildAxe);
  resources.RegisterTemplate(templates::kAxeSolidHitSparks, BuildAxeSolidHitSparks);
  resources.RegisterTemplate(templates::kEmeraldDagger, BuildEmeraldDagger);
  resources.RegisterTemplate(templates::kKatana, BuildKatana);
  resources.RegisterTemplate(templates::kKatanaSmoke, BuildKatanaSmoke);
  resources.RegisterTemplate(templates::kSpikedClub, BuildSpikedClub);
  resources.RegisterTemplate(templates::kBaseballGrenadeExplosion, BuildBaseballGrenadeExplosion);
  resources.RegisterTemplate(templates::kBaseballGrenade, BuildBaseballGrenade);
  RegisterSpecialWeaponTemplates(engine);
}

}  // namespace game
