/*
 * Builds the shrine's object tree in code, and the screen panel that names and describes a boon.
 * Each row of a stone table supplies texts, kind, colour, shape and chime; the shrine builder
 * turns it into a floating stone plus a small chip on the pedestal, and keeps the stone both in a
 * list and in a field of its own. Stones and chips leave the builder inactive, so a new shrine is
 * a bare pedestal. The shrine is registered as a template under its path, while the pop-up is
 * built at once below the given root and returned hidden.
 */
#include "game/content/ShrineTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/HeroEquipmentText.h"
#include "game/hud/ShrinePopUp.h"
#include "game/progression/Shrine.h"
#include "game/progression/ShrineStone.h"
#include "game/progression/ShrineStoneHeart.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// The shrine's look, all chosen: a weathered stone pedestal about 1.2 units tall, the stone
// floating half a unit over it and bobbing a quarter unit in 1.1 s legs, its particles
// circling once every four seconds.
const Color kPedestal = Color::FromBytes(120, 116, 128);
const Color kPedestalDark = Color::FromBytes(64, 60, 72);
constexpr Vector2 kTriggerSize = {2.0f, 3.0f};
constexpr float kPedestalHeight = 1.2f;
constexpr float kStoneHeight = 1.9f;
constexpr float kPopUpPointHeight = 2.8f;
constexpr float kStoneDuration = 1.1f;
constexpr float kBobAmount = 0.25f;
constexpr float kSpinSpeed = 90.0f;
constexpr Vector2 kStoneSize = {0.5f, 0.7f};
// Sorting orders stack as pedestal 2, shadow and chip 3, glow 4, stone 5. The middle two are
// derived with +1 and -1, so these constants must stay at least three apart.
constexpr int kPedestalOrder = 2;
constexpr int kStoneOrder = 5;
// The heart stone waits 0.6 s between beats of 0.15 s each way, from 85 % to full size.
constexpr float kHeartWait = 0.6f;
constexpr float kHeartPulse = 0.15f;
constexpr float kHeartSmall = 0.85f;

struct StoneLook {
  const char* name;
  ShrineStoneType type;
  // String IDs, handed on as they are and not as display text. They need not echo the name:
  // DoubleDamageStone uses the Shrine_Power pair.
  const char* nameID;
  const char* descriptionID;
  Color color;
  // A stone shape: a gem, or a heart for the beating stone.
  bool heart;
  // The pitch of the activation chime.
  float chime;
};

// clang-format off
const StoneLook kStones[] = {
    {"DoubleDamageStone", ShrineStoneType::DoubleDamage, "Shrine_Power_Name",     "Shrine_Power_Description",     Color::FromBytes(235, 64, 52),   false, 392.0f},
    {"HasteStone",        ShrineStoneType::Haste,        "Shrine_Swiftness_Name", "Shrine_Swiftness_Description", Color::FromBytes(120, 240, 200), false, 587.0f},
    {"WealthStone",       ShrineStoneType::Wealth,       "Shrine_Wealth_Name",    "Shrine_Wealth_Description",    Color::FromBytes(251, 216, 90),  false, 784.0f},
    {"HealthRegenStone",  ShrineStoneType::Regen,        "Shrine_Regen_Name",     "Shrine_Regen_Description",     Color::FromBytes(255, 96, 150),  true,  523.0f},
    {"ColdStone",         ShrineStoneType::Cold,         "Shrine_Chilling_Name",  "Shrine_Chilling_Description",  Color::FromBytes(140, 200, 255), false, 659.0f},
    {"FireStone",         ShrineStoneType::Fire,         "Shrine_Fire_Name",      "Shrine_Fire_Description",      Color::FromBytes(255, 140, 30),  false, 440.0f},
};
// clang-format on

const std::vector<Vector2> kGemPoints{
    {0.5f, 0.0f}, {1.0f, 0.6f}, {0.75f, 1.0f}, {0.25f, 1.0f}, {0.0f, 0.6f}};
// Points are fractions of the sprite's size, with y upward. The heart starts at its bottom tip and
// runs round by the left; the notch at 0.82 between lobes at 1.0 makes the outline concave.
const std::vector<Vector2> kHeartPoints{{0.5f, 0.0f},  {0.05f, 0.5f}, {0.0f, 0.72f}, {0.12f, 0.95f},
                                        {0.32f, 1.0f}, {0.5f, 0.82f}, {0.68f, 1.0f}, {0.88f, 0.95f},
                                        {1.0f, 0.72f}, {0.95f, 0.5f}};

// One outline serves three sizes: the pop-up icon, the floating stone and the chip. The rim is the
// stone's colour at 55 %, so a red of 235 becomes about 129, and it is opaque whatever the stone's
// alpha.
engine::Sprite StoneSprite(const StoneLook& look, Vector2 size) {
  constexpr float kRimShade = 0.55f;
  const Color rim(look.color.r * kRimShade, look.color.g * kRimShade, look.color.b * kRimShade,
                  1.0f);
  return engine::Sprite::Polygon(size, look.heart ? kHeartPoints : kGemPoints, look.color)
      .WithOutline(rim, 0.04f);
}

// The stone hangs under the container, but its chip hangs under the root, so the chip can be shown
// while the stone itself is inactive.
ShrineStone* BuildStone(const StoneLook& look, engine::GameObject* container,
                        engine::GameObject* root) {
  engine::GameObject* go = Child(look.name, container, {0.0f, 0.0f, 0.0f});
  ShrineStone* stone = nullptr;
  // The heart component is itself a ShrineStone, so it replaces the plain one, and everything set
  // after this branch applies to both.
  if (look.heart) {
    auto* heart = go->AddComponent<ShrineStoneHeart>();
    heart->smallScale = {kHeartSmall, kHeartSmall, 1.0f};
    heart->normalScale = {1.0f, 1.0f, 1.0f};
    heart->waitDuration = kHeartWait;
    heart->pulseDuration = kHeartPulse;
    heart->beatSound = OnDemandSound("BeatSound", go, {.frequency = 70.0f, .length = 0.12f});
    stone = heart;
  } else {
    stone = go->AddComponent<ShrineStone>();
  }
  stone->shrineName = look.name;
  stone->shrineNameStringID = look.nameID;
  stone->shrineDescriptionStringID = look.descriptionID;
  stone->fontColor = look.color;
  stone->type = look.type;
  stone->popUpIconTexture = StoneSprite(look, {1.0f, 1.0f});
  stone->spriteRenderer = Look(go, StoneSprite(look, kStoneSize), kStoneOrder);
  stone->glow = Look(
      Child("Glow", go, {0.0f, 0.0f, 0.1f}),
      engine::Sprite::Ellipse({1.1f, 1.1f}, Color(look.color.r, look.color.g, look.color.b, 0.25f)),
      kStoneOrder - 1);
  // The shadow is first placed in the root's space, at the pedestal's top. That is 0.7 below the
  // stone's origin (1.2 against 1.9).
  stone->shadow = Look(Child("Shadow", root, {0.0f, kPedestalHeight, 0.0f}),
                       engine::Sprite::Ellipse({0.6f, 0.12f}, Color(0.0f, 0.0f, 0.0f, 0.35f)),
                       kPedestalOrder + 1);
  // As a child of the stone, the shadow is switched on and off together with it.
  stone->shadow->gameObject()->transform()->SetParent(go->transform());

  engine::ParticleSystem* circling = OnDemandEffect(
      "Particles", go,
      {.color = look.color, .size = 0.08f, .lifetime = 1.2f, .speed = 0.3f, .gravity = -0.05f});
  // These settings turn an on-demand effect into a steady one that starts with the stone. At 8
  // particles a second living 1.2 s each, about ten are alive at a time.
  circling->main().loop = true;
  circling->main().playOnAwake = true;
  // Local space makes live particles follow their object as it turns; in world space they would
  // stay behind.
  circling->main().simulationSpace = engine::ParticleSimulationSpace::Local;
  circling->shape().radius = 0.45f;
  circling->emission().enabled = true;
  circling->emission().rateOverTime = 8.0f;
  stone->particles = circling;
  stone->activationParticles = OnDemandEffect(
      "ActivationParticles", go,
      {.color = look.color, .size = 0.16f, .lifetime = 0.9f, .speed = 3.0f, .gravity = 0.2f});
  stone->activationSound =
      OnDemandSound("ActivationSound", go, {.frequency = look.chime, .length = 0.5f});
  // The second chime sounds a fifth above the first and lasts longer: 392 Hz is paired with 588
  // Hz.
  stone->activationSound2 =
      OnDemandSound("ActivationSound2", go, {.frequency = look.chime * 1.5f, .length = 0.7f});

  // A chip of the same stone rests on the pedestal, below the floating one.
  engine::GameObject* chip =
      Child(std::string(look.name) + "Small", root, {0.25f, kPedestalHeight + 0.08f, 0.0f});
  Look(chip, StoneSprite(look, {0.18f, 0.18f}), kPedestalOrder + 1);
  chip->SetActive(false);
  stone->smallStoneObject = chip;
  go->SetActive(false);
  return stone;
}

engine::GameObject* BuildShrine() {
  engine::GameObject* root = engine::GameObject::Create("Shrine");
  root->SetTag(tags::kShrine);
  root->SetLayer(layers::kInteractive);
  auto* shrine = root->AddComponent<Shrine>();
  // Shifting the box up by half its height, 1.5 of 3, puts its lower edge at the shrine's origin.
  shrine->boxCollider2D = Box(root, kTriggerSize, {0.0f, kTriggerSize.y * 0.5f}, true);
  shrine->stoneDuration = kStoneDuration;
  shrine->upAmount = {0.0f, kBobAmount, 0.0f};
  shrine->stoneParticlesSpinSpeed = kSpinSpeed;

  // The bottom pivot stands the pedestal on the origin, so kPedestalHeight is also the height of
  // its top, where the shadows and chips are placed.
  Look(Child("Pedestal", root, {0.0f, 0.0f, 0.0f}),
       engine::Sprite::Polygon(
           {0.9f, kPedestalHeight},
           {{0.1f, 0.0f}, {0.9f, 0.0f}, {0.75f, 0.85f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 0.85f}},
           kPedestal)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kPedestalDark, 0.05f)
           .Named("ShrinePedestal"),
       kPedestalOrder);
  // Clear of the bobbing stone, whose origin rises to 2.15 at most (1.9 + 0.25).
  shrine->popUpPoint = Child("PopUpPoint", root, {0.0f, kPopUpPointHeight, 0.0f});
  engine::GameObject* container = Child("StoneContainer", root, {0.0f, kStoneHeight, 0.0f});
  shrine->stoneContainer = container;

  // Pairs with kStones by position alone, so both must keep the same order. A row added there
  // without an entry here would make the loop read past the end of this array.
  engine::Ref<ShrineStone> Shrine::*const perKind[] = {
      &Shrine::doubleDamageStone, &Shrine::hasteStone, &Shrine::wealthStone,
      &Shrine::healthRegenStone,  &Shrine::coldStone,  &Shrine::fireStone};
  size_t kind = 0;
  for (const StoneLook& look : kStones) {
    ShrineStone* stone = BuildStone(look, container, root);
    shrine->shrineStones.emplace_back(stone);
    shrine->*perKind[kind++] = stone;
  }
  return root;
}

}  // namespace

void RegisterShrineTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kShrine, BuildShrine);
}

ShrinePopUp* BuildShrinePopUp(engine::GameObject* root) {
  // The chest box's dark panel with a gold-grey rim, the stone's icon on the left and a
  // pointer down at the shrine (look chosen). The box fills itself to its texts.
  constexpr int kTitleSize = 17;
  constexpr int kDescriptionSize = 13;
  constexpr float kIconSize = 40.0f;
  const Color panel{0.07f, 0.07f, 0.1f, HeroEquipmentText::kBackgroundAlpha};
  engine::GameObject* go = engine::GameObject::Create("ShrinePopUp", root);
  go->transform()->SetPosition({0.5f, 0.5f, 7.0f});
  auto* popUp = go->AddComponent<ShrinePopUp>();
  // Parts share the pop-up's x and y and differ in z: panel and pointer at 0, icon at 0.1, texts
  // at 0.2. Pixel insets and offsets do the actual layout.
  auto texture = [go](const char* name, float z, engine::Sprite look, engine::Rect inset) {
    engine::GameObject* part = engine::GameObject::Create(name, go);
    part->transform()->SetLocalPosition({0.0f, 0.0f, z});
    auto* t = part->AddComponent<engine::ScreenTexture>();
    t->SetLook(std::move(look));
    t->SetPixelInset(inset);
    return t;
  };
  // Negative heights extend downward from the inset's y: the panel starts out spanning 0 to -60,
  // and the icon below spans -8 to -48.
  popUp->background = texture("Background", 0.0f,
                              engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.08f, Color::white())
                                  .WithOutline(Color::FromBytes(160, 150, 120), 0.02f),
                              {0.0f, 0.0f, 200.0f, -60.0f});
  // The look is plain white so that the panel colour comes through unchanged; the pointer gets the
  // same colour and reads as part of the box.
  popUp->background->SetColor(panel);
  popUp->triangle =
      texture("Triangle", 0.0f,
              engine::Sprite::Polygon({1.0f, 1.0f}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}},
                                      Color::white()),
              {0.0f, 0.0f, 18.0f, 10.0f});
  popUp->triangle->SetColor(panel);
  // Fully transparent, so the icon's place stays empty until a stone's look is set.
  popUp->icon = texture("Icon", 0.1f, engine::Sprite::Rectangle({1.0f, 1.0f}, Color::clear()),
                        {10.0f, -8.0f, kIconSize, -kIconSize});
  auto text = [go](const char* name, float y, int size) {
    engine::GameObject* part = engine::GameObject::Create(name, go);
    part->transform()->SetLocalPosition({0.0f, 0.0f, 0.2f});
    auto* t = part->AddComponent<engine::ScreenText>();
    t->SetAnchor(engine::TextAnchor::UpperLeft);
    t->SetFontSize(size);
    t->SetRichText(true);
    t->SetShadow(true);
    t->SetPixelOffset({20.0f, y});
    return t;
  };
  // Line offsets follow the font sizes: 17 pixels from -6 end at -23, before the stars at -28; 13
  // more end at -41, before the description at -45.
  popUp->title = text("Title", -6.0f, kTitleSize);
  // A boon has no rarity: the stars line stays hidden.
  popUp->stars = text("Stars", -28.0f, kDescriptionSize);
  popUp->description = text("Description", -45.0f, kDescriptionSize);
  // Only the description is given a wrap width.
  popUp->description->SetWrapWidth(280.0f);
  go->SetActive(false);
  return popUp;
}

}  // namespace game
