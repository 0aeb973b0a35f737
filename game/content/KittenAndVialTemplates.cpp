/*
 * Assembles the kitten, its gibs, the basket and the vial from coloured shapes, colliders and
 * short sounds, and registers a builder for each. Apart from the gibs, a builder creates a root,
 * adds the behaviour component, hangs children under the root and stores in the component the ones
 * it has to drive. The templates form a chain: the basket loads the kitten, and the kitten loads
 * its gibs. Draw orders are offsets from one base per group, so parts that overlap have to be
 * renumbered together.
 */
#include "game/content/KittenAndVialTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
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
#include "game/progression/LevelUpVial.h"
#include "game/progression/LevelUpVialCork.h"
#include "game/progression/PixelKitten.h"
#include "game/progression/PixelKittenBasket.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// All looks are chosen. The kittens are small ginger cats, half a unit long, drawn high in
// their order so the basket's front rows cover the back ones once lowered.
const Color kKittenFur = Color::FromBytes(236, 150, 60);
// Laid as a tint over fur-coloured sprites, so that a shadow can reuse the shape of the part it
// belongs to.
const Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
// Shadows take 120, body and tail 121 and the head 122, all above the basket's front at 100.
constexpr int kKittenOrder = 120;
const Color kWicker = Color::FromBytes(170, 118, 60);
const Color kWickerDark = Color::FromBytes(110, 72, 34);
constexpr Vector2 kBasketSize = {3.6f, 1.3f};
// Reaches 0.2 past the basket on either side and well above it, so a hero is inside the trigger
// before he gets to the wicker.
constexpr Vector2 kBasketTrigger = {4.0f, 3.0f};
// The back is drawn at 40 and the front at 100, which leaves the orders between them for things
// inside the basket.
constexpr int kBasketOrder = 60;

// The vial: a round-bottomed flask about 0.85 units tall with a cork, three liquids and a
// bent straw; it stands where it is placed.
constexpr Vector2 kVialTrigger = {0.6f, 2.0f};
// Mostly transparent, because the glass is drawn over the liquid, which has to show through it.
const Color kGlass{0.8f, 0.9f, 1.0f, 0.35f};
const Color kHeartsRed = Color::FromBytes(230, 40, 60);
const Color kAttackGreen = Color::FromBytes(70, 220, 80);
const Color kMysteryPurple = Color::FromBytes(170, 80, 235);
const Color kCorkBrown = Color::FromBytes(170, 120, 70);
const Color kStrawWhite = Color::FromBytes(245, 245, 245);
// Liquid is drawn at 8, glass at 9, the cork at 10 and the straw at 11.
constexpr int kVialOrder = 8;

engine::GameObject* BuildKitten() {
  engine::GameObject* root = engine::GameObject::Create("PixelKitten");
  auto* kitten = root->AddComponent<PixelKitten>();
  const Color fur = kKittenFur;
  // Gives a piece its own child object and returns its renderer, so that the kitten can hold and
  // move the pieces separately.
  auto part = [root](const char* name, Vector2 at, engine::Sprite look, int order) {
    return Look(Child(name, root, {at.x, at.y, 0.0f}), look, order);
  };
  const engine::Sprite body = engine::Sprite::Ellipse({0.45f, 0.28f}, fur);
  // The outline rises to two ear tips at x 0.15 and 0.85 and dips to 0.75 between them for the top
  // of the head.
  const engine::Sprite head = engine::Sprite::Polygon({0.3f, 0.3f},
                                                      {{0.0f, 0.0f},
                                                       {1.0f, 0.0f},
                                                       {1.0f, 0.8f},
                                                       {0.85f, 1.0f},
                                                       {0.65f, 0.75f},
                                                       {0.35f, 0.75f},
                                                       {0.15f, 1.0f},
                                                       {0.0f, 0.8f}},
                                                      fur);
  const engine::Sprite tail = engine::Sprite::Rectangle({0.06f, 0.28f}, fur);
  // Shadows sit 0.03 to the right of their parts and 0.03 below: the head is at (0.2, 0.13), its
  // shadow at (0.23, 0.1). The positions are written out twice, so moving a part means moving its
  // shadow by hand.
  kitten->bodyShadowSprite =
      part("BodyShadow", {0.03f, -0.03f}, body.WithOutline(kShadow, 0.0f), kKittenOrder);
  kitten->bodyShadowSprite->SetColor(kShadow);
  kitten->headShadowSprite = part("HeadShadow", {0.23f, 0.1f}, head, kKittenOrder);
  kitten->headShadowSprite->SetColor(kShadow);
  kitten->tailShadowSprite = part("TailShadow", {-0.2f, 0.09f}, tail, kKittenOrder);
  kitten->tailShadowSprite->SetColor(kShadow);
  kitten->bodySprite = part("Body", {0.0f, 0.0f}, body, kKittenOrder + 1);
  kitten->headSprite = part("Head", {0.2f, 0.13f}, head, kKittenOrder + 2);
  kitten->tailSprite = part("Tail", {-0.23f, 0.12f}, tail, kKittenOrder + 1);
  kitten->mewSound = OnDemandSound("MewSound", root,
                                   {.frequency = 950.0f, .endFrequency = 700.0f, .length = 0.35f});
  kitten->mewShakeSound = OnDemandSound(
      "MewShakeSound", root, {.frequency = 1100.0f, .endFrequency = 1300.0f, .length = 0.1f});
  // A bare clip, where the two mews are sounds placed under the root; whoever plays it has to
  // bring the source.
  kitten->deathClip = engine::AudioClip::Create(
      "KittenBurst",
      {.waveform = engine::AudioWaveform::Noise, .frequency = 900.0f, .length = 0.4f});
  kitten->gibsPrefab = engine::Resources::Load(templates::kPixelKittenGibs);
  return root;
}

// Four bits of fur that fly apart when blood is allowed.
engine::GameObject* BuildKittenGibs() {
  engine::GameObject* root = engine::GameObject::Create("PixelKittenGibs");
  const Vector2 at[] = {{-0.1f, 0.0f}, {0.1f, 0.05f}, {0.0f, 0.12f}, {0.05f, -0.08f}};
  int i = 0;
  for (Vector2 p : at) {
    // The counter names the bits Gib0 to Gib3.
    engine::GameObject* bit = Child("Gib" + std::to_string(i++), root, {p.x, p.y, 0.0f});
    Look(bit, engine::Sprite::Ellipse({0.14f, 0.1f}, Color::FromBytes(180, 20, 30)), 7);
    // Light bodies with solid colliders of half the bit's height. The builder gives them no speed
    // of their own.
    bit->AddComponent<engine::Rigidbody2D>()->SetMass(0.05f);
    Circle(bit, 0.05f, false);
  }
  return root;
}

engine::GameObject* BuildBasket() {
  engine::GameObject* root = engine::GameObject::Create("PixelKittenBasket");
  root->SetTag(tags::kPixelKittenBasket);
  root->SetLayer(layers::kInteractive);
  auto* basket = root->AddComponent<PixelKittenBasket>();
  basket->kittenPrefab = engine::Resources::Load(templates::kPixelKitten);
  // The box is placed by its centre, so an offset of half the height, 1.5, puts its bottom edge
  // level with the root and its top at 3.
  Box(root, kBasketTrigger, {0.0f, kBasketTrigger.y * 0.5f}, true);
  Look(Child("Back", root, {0.0f, 0.55f, 0.0f}),
       engine::Sprite::RoundedRectangle({kBasketSize.x, 0.5f}, 0.1f, kWickerDark),
       kBasketOrder - 20);
  // Pivoted at the bottom centre so that it stands on the root's origin. The sides lean outwards:
  // 3.24 units wide at the bottom, 3.6 at the rim.
  Look(Child("Front", root, {0.0f, 0.0f, 0.0f}),
       engine::Sprite::Polygon(kBasketSize,
                               {{0.05f, 0.0f}, {0.95f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, kWicker)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kWickerDark, 0.06f)
           .Named("Basket"),
       kBasketOrder + 40);
  return root;
}

// Turns an on-demand effect into a steady stream. Loop and playOnAwake are switched on and the
// object is left inactive, so activating it is enough to start the bubbles. Negative gravity makes
// them rise.
engine::ParticleSystem* Bubbles(const char* name, engine::GameObject* parent, Color color) {
  engine::ParticleSystem* bubbles = OnDemandEffect(
      name, parent,
      {.color = color, .size = 0.05f, .lifetime = 0.8f, .speed = 0.2f, .gravity = -0.15f});
  bubbles->main().loop = true;
  bubbles->main().playOnAwake = true;
  bubbles->shape().radius = 0.1f;
  // Six a second, living 0.8 seconds each, keeps about five in sight at once.
  bubbles->emission().rateOverTime = 6.0f;
  bubbles->gameObject()->SetActive(false);
  return bubbles;
}

// The three liquids are one shape in three colours. They are created inactive, so a fresh vial
// shows none of them until one is switched on.
engine::GameObject* Liquid(const char* name, engine::GameObject* parent, Color color) {
  engine::GameObject* go = Child(name, parent, {0.0f, 0.05f, 0.0f});
  Look(go,
       engine::Sprite::Polygon(
           {0.42f, 0.5f},
           {{0.2f, 0.0f}, {0.8f, 0.0f}, {1.0f, 0.55f}, {0.7f, 1.0f}, {0.3f, 1.0f}, {0.0f, 0.55f}},
           color)
           .WithPivot({0.5f, 0.0f}),
       kVialOrder);
  go->SetActive(false);
  return go;
}

engine::GameObject* BuildVial() {
  engine::GameObject* root = engine::GameObject::Create("LevelUpVial");
  root->SetTag(tags::kLevelUpVial);
  root->SetLayer(layers::kInteractive);
  auto* vial = root->AddComponent<LevelUpVial>();
  Box(root, kVialTrigger, {0.0f, kVialTrigger.y * 0.5f}, true);
  // Kinematic, so that neither gravity nor a knock moves the vial.
  root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);

  vial->liquidHearts = Liquid("LiquidHearts", root, kHeartsRed);
  vial->liquidAttackPower = Liquid("LiquidAttackPower", root, kAttackGreen);
  vial->liquidMystery = Liquid("LiquidMystery", root, kMysteryPurple);
  vial->heartBubbles = Bubbles("HeartBubbles", root, {1.0f, 0.6f, 0.7f, 0.8f});
  vial->attackPowerBubbles = Bubbles("AttackPowerBubbles", root, {0.7f, 1.0f, 0.7f, 0.8f});
  vial->mysteryBubbles = Bubbles("MysteryBubbles", root, {0.85f, 0.7f, 1.0f, 0.8f});
  // Lifts the bubbles to the middle of the liquid, which starts at 0.05 and is 0.5 tall: 0.05 +
  // 0.25 = 0.3.
  for (engine::ParticleSystem* b :
       {vial->heartBubbles.get(), vial->attackPowerBubbles.get(), vial->mysteryBubbles.get()}) {
    b->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
  }
  // The neck is 0.24 of the 0.5 width, or 0.12 units, slightly less than the cork's 0.14, so the
  // cork covers the mouth.
  Look(Child("Glass", root, {0.0f, 0.0f, 0.0f}),
       engine::Sprite::Polygon({0.5f, 0.85f},
                               {{0.2f, 0.0f},
                                {0.8f, 0.0f},
                                {1.0f, 0.35f},
                                {0.62f, 0.62f},
                                {0.62f, 1.0f},
                                {0.38f, 1.0f},
                                {0.38f, 0.62f},
                                {0.0f, 0.35f}},
                               kGlass)
           .WithPivot({0.5f, 0.0f})
           .WithOutline({0.9f, 0.95f, 1.0f, 0.8f}, 0.03f)
           .Named("VialGlass"),
       kVialOrder + 1);

  engine::GameObject* cork = Child("Cork", root, {0.0f, 0.9f, 0.0f});
  // A solid cork at a hero's middle would stop him dead by the vial and hold him up above
  // the floor: it bounces off the room as debris does, and the heroes pass through it.
  cork->SetLayer(layers::kDebris);
  Look(cork, engine::Sprite::Rectangle({0.14f, 0.12f}, kCorkBrown), kVialOrder + 2);
  cork->AddComponent<LevelUpVialCork>();
  AddOnDemandSound(cork, "CorkBounce", {.frequency = 500.0f, .length = 0.05f});
  // Solid, unlike the root's trigger, so that the cork can bounce; the radius is half its height.
  Circle(cork, 0.06f, false);
  vial->cork = cork;

  engine::GameObject* straw = Child("Straw", root, {0.0f, 0.25f, 0.0f});
  straw->transform()->SetLocalEulerZ(-12.0f);
  Look(straw, engine::Sprite::Rectangle({0.04f, 0.9f}, kStrawWhite).WithPivot({0.5f, 0.0f}),
       kVialOrder + 3);
  // A child of the straw, so it follows the tilt: 0.9 up a straw leaning 12 degrees to the right
  // from y 0.25 comes to about (0.19, 1.13) under the root.
  vial->strawTopPoint = Child("StrawTopPoint", straw, {0.0f, 0.9f, 0.0f});
  straw->SetActive(false);
  vial->straw = straw;
  // Hangs under the root and not under the straw, so it keeps level while the straw leans, and has
  // to be switched on separately.
  engine::GameObject* strawTop = Child("StrawTop", root, {0.0f, 1.15f, 0.0f});
  // Pivoted at its left end, so it reaches 0.18 to the right of wherever it is put.
  Look(strawTop, engine::Sprite::Rectangle({0.18f, 0.04f}, kStrawWhite).WithPivot({0.0f, 0.5f}),
       kVialOrder + 3);
  strawTop->SetActive(false);
  vial->strawTop = strawTop;
  // On the vial's axis and above the glass, whose rim is at 0.85.
  vial->strawInsertionPoint = Child("StrawInsertionPoint", root, {0.0f, 1.2f, 0.0f});

  vial->corkPopSound = OnDemandSound("CorkPopSound", root,
                                     {.frequency = 300.0f, .endFrequency = 900.0f, .length = 0.1f});
  vial->sippingSound = OnDemandSound(
      "SippingSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 1400.0f, .length = 0.3f});
  vial->attackPowerIncreasedSound =
      OnDemandSound("AttackPowerIncreasedSound", root,
                    {.frequency = 520.0f, .endFrequency = 780.0f, .length = 0.2f});
  vial->mysteryUpgradeSound = OnDemandSound(
      "MysteryUpgradeSound", root, {.frequency = 440.0f, .endFrequency = 880.0f, .length = 0.5f});
  return root;
}

}  // namespace

// Listed from the innermost template outwards: the gibs come before the kitten that loads them,
// and the kitten before the basket.
void RegisterKittenAndVialTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kPixelKittenGibs, BuildKittenGibs);
  resources.RegisterTemplate(templates::kPixelKitten, BuildKitten);
  resources.RegisterTemplate(templates::kPixelKittenBasket, BuildBasket);
  resources.RegisterTemplate(templates::kLevelUpVial, BuildVial);
}

}  // namespace game
