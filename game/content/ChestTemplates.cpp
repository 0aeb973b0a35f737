/*
 * Builds the treasure chest and the pop-up box that describes its loot, in code, from simple
 * shapes, particles and generated tones. The chest goes to the resource registry as a builder
 * function; when that runs, it makes a root object, hangs the parts under it and stores their
 * pointers in the TreasureChest component, which can then reach lid, glows, particles and sounds
 * without a search. The pop-up is built at once under the caller's object and handed over through
 * a MyUI field. Parts that wait for an event start inactive, disabled or not emitting.
 */
#include "game/content/ChestTemplates.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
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
#include "game/hud/MyUI.h"
#include "game/progression/TreasureChest.h"
#include "game/progression/TreasureChestContents.h"
#include "game/progression/TreasureChestPopUp.h"

namespace game {
namespace {

using engine::Color;
using engine::Sprite;

// Everything a chest may hold: each challenge's weapon, gear for the guarded chests of every
// challenge, and the potions; the starting shield is not loot. Templates a build does not
// have yet are left out.
constexpr const char* kPossibleContents[] = {
    templates::kAxe,
    templates::kBaseballGrenade,
    templates::kEmeraldDagger,
    templates::kFlamethrower,
    templates::kIceWand,
    templates::kKatana,
    templates::kRocketLauncher,
    templates::kSpikedClub,
    templates::kGhoulhideShield,
    templates::kVelsorsShield,
    templates::kAdventurerOutfit,
    templates::kTreasureHunterOutfit,
    templates::kGhoulhide,
    templates::kMercenarySuit,
    templates::kVelsorsArmour,
    templates::kAdventurerHat,
    templates::kGhoulhideMask,
    templates::kMercenaryHelm,
    templates::kVelsorsHelm,
    templates::kAntiStunPotion,
    templates::kHealthPotion,
};

// The chest's look (chosen): a wooden box 1.6 wide and 1 tall standing on the floor, a lid
// that rises off it, a gold glow and gold sparkles; its trigger covers the box and the space
// above it where a hero stands.
const Color kWood = Color::FromBytes(150, 96, 44);
const Color kWoodDark = Color::FromBytes(92, 56, 24);
const Color kGold = Color::FromBytes(240, 196, 80);
const Color kEliteRed = Color::FromBytes(200, 40, 60);
constexpr engine::Vector2 kBodySize{1.6f, 1.0f};
constexpr engine::Vector2 kLidSize{1.7f, 0.3f};
// With its centre raised by half its height, the trigger spans 0 to 2.2 above the floor, while the
// closed lid ends at 1.3.
constexpr engine::Vector2 kTriggerSize{1.8f, 2.2f};
constexpr float kSparkleRate = 4.0f;
constexpr float kShineRate = 2.0f;
constexpr float kGuardRate = 12.0f;
// In front of the chest's body and lid.
constexpr int kParticleOrder = 6;

// Takes an on-demand effect and turns it into a steady stream by giving it a rate. The rate is set
// even when emission stays off, so starting such an emitter later takes enabling its emission and
// playing it, not choosing a rate.
engine::ParticleSystem* Emitter(const char* name, engine::GameObject* parent, Color color,
                                float rate, bool emitting) {
  engine::ParticleSystem* particles = OnDemandEffect(
      name, parent,
      {.color = color, .size = 0.08f, .lifetime = 1.0f, .speed = 0.6f, .gravity = -0.1f});
  particles->emission().rateOverTime = rate;
  particles->SetSortingOrder(kParticleOrder);
  particles->emission().enabled = emitting;
  if (emitting) particles->Play();
  return particles;
}

engine::GameObject* BuildTreasureChest() {
  engine::GameObject* root = engine::GameObject::Create("TreasureChest");
  root->SetTag(tags::kTreasureChest);
  root->SetLayer(layers::kInteractive);
  Box(root, kTriggerSize, {0.0f, kTriggerSize.y * 0.5f}, true);
  auto* chest = root->AddComponent<TreasureChest>();
  // Only the lid's movement needs frames.
  chest->SetEnabled(false);

  // Body, lock and lid share this parent, so they can be handled as one through chest->sprites
  // while glows, particles and sounds stay outside it.
  engine::GameObject* sprites = Child("Sprites", root, {0.0f, 0.0f, 0.0f});
  chest->sprites = sprites;
  Look(Child("Body", sprites, {0.0f, kBodySize.y * 0.5f, 0.0f}),
       Sprite::RoundedRectangle(kBodySize, 0.08f, kWood).WithOutline(kWoodDark, 0.06f), 2);
  // Sorting orders run glow 1, body 2, lock 3, lid 4, so the lock shows on the wood and the lid
  // covers whatever it overlaps.
  Look(Child("Lock", sprites, {0.0f, kBodySize.y * 0.7f, 0.0f}),
       Sprite::Rectangle({0.22f, 0.26f}, kGold).WithOutline(kWoodDark, 0.03f), 3);
  // The height is 1.0 + 0.3 / 2 = 1.15, so the closed lid spans 1.0 to 1.3 and rests on the body.
  // The lid sits at zero under the hinge, so its own offset is measured from the closed position.
  engine::GameObject* hinge =
      Child("Hinge", sprites, {0.0f, kBodySize.y + kLidSize.y * 0.5f, 0.0f});
  chest->lid =
      Look(Child("Lid", hinge, {0.0f, 0.0f, 0.0f}),
           Sprite::RoundedRectangle(kLidSize, 0.1f, kWood).WithOutline(kWoodDark, 0.06f), 4);

  engine::GameObject* glow = Child("Glow", root, {0.0f, 1.4f, 0.0f});
  chest->glow = Look(glow, Sprite::Ellipse({2.6f, 2.6f}, kGold), 1);
  // Clear as well as inactive: showing this glow takes both activating the object and raising the
  // alpha.
  chest->glow->SetColor({kGold.r, kGold.g, kGold.b, 0.0f});
  glow->SetActive(false);
  engine::GameObject* unbossed = Child("UnbossedGlow", root, {0.0f, 0.6f, 0.0f});
  // Keeps an alpha of 0.35, unlike the gold glow, so activating its object is enough to show it.
  chest->unbossedGlow = Look(unbossed, Sprite::Ellipse({2.2f, 1.6f}, {1.0f, 0.9f, 0.5f, 0.35f}), 1);
  unbossed->SetActive(false);

  engine::GameObject* contentsObject = Child("TreasureChestContents", root, {0.0f, 1.8f, 0.0f});
  contentsObject->SetTag(tags::kTreasureChestContents);
  auto* contents = contentsObject->AddComponent<TreasureChestContents>();
  // The component is switched off but its object stays active, so it can still be found by its
  // tag.
  contents->SetEnabled(false);
  chest->contents = contents;

  chest->sparkles = Emitter("Sparkles", root, kGold, kSparkleRate, true);
  chest->shine2 = Emitter("Shine2", root, Color::white(), kShineRate, true);
  chest->bossParticles = Emitter("BossParticles", root, kEliteRed, kGuardRate, false);
  // A burst rather than a stream, so it skips Emitter and gets neither a steady rate nor
  // kParticleOrder here.
  chest->bossParticlesFinale = OnDemandEffect(
      "BossParticlesFinale", root, {.color = kGold, .size = 0.1f, .lifetime = 0.9f, .speed = 3.0f});

  // Opening sweeps up an octave, 330 to 660, and closing sweeps down one, 440 to 220, so the two
  // are told apart by direction.
  chest->openingSound = OnDemandSound(
      "OpeningSound", root, {.frequency = 330.0f, .endFrequency = 660.0f, .length = 0.4f});
  chest->closingSound = OnDemandSound(
      "ClosingSound", root, {.frequency = 440.0f, .endFrequency = 220.0f, .length = 0.3f});
  chest->unbossedSound = OnDemandSound(
      "UnbossedSound", root, {.frequency = 660.0f, .endFrequency = 1320.0f, .length = 0.5f});

  // The pool is looked up when the builder runs, so a loot template has to be registered by then
  // to get in. A path that yields null is skipped, which means the pool can be shorter than the
  // list, or even empty.
  for (const char* path : kPossibleContents) {
    if (engine::GameObject* entry = engine::Resources::TryLoad(path)) {
      chest->possibleContents.emplace_back(entry);
    }
  }
  return root;
}

}  // namespace

void RegisterChestTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kTreasureChest, BuildTreasureChest);
}

void BuildTreasureChestPopUp(MyUI& ui, engine::GameObject* root) {
  // The box's look (chosen): the HUD's dark panel, a 17-pixel title over the stars and the
  // attribute lines, and a small pointer down at the chest.
  constexpr int kTitleSize = 17;
  constexpr int kLineSize = 14;
  engine::GameObject* go = engine::GameObject::Create("TreasureChestPopUp", root);
  go->transform()->SetPosition({0.5f, 0.5f, 8.0f});
  auto* popUp = go->AddComponent<TreasureChestPopUp>();
  popUp->starsColor = Color::FromBytes(255, 216, 0);

  // Insets are in pixels relative to the pop-up object, so moving that one object carries the
  // whole box along.
  auto texture = [go](const char* name, engine::Rect inset, const Sprite& look, Color color,
                      float z) {
    engine::GameObject* part = Child(name, go, {0.0f, 0.0f, z});
    auto* t = part->AddComponent<engine::ScreenTexture>();
    t->SetPixelInset(inset);
    t->SetLook(look);
    t->SetColor(color);
    return t;
  };
  const Color panel{0.08f, 0.08f, 0.11f, 0.3922f};
  // The negative height makes the box hang down from its origin, covering y 0 to -60.
  popUp->background = texture("Background", {0.0f, 0.0f, 200.0f, -60.0f},
                              Sprite::Rectangle({1.0f, 1.0f}, Color::white()), panel, 0.0f);
  // Spans x 90 to 110, centred under the 200-pixel box, and y -70 to -60, touching its bottom
  // edge. The polygon has its flat side on top and its tip below; sharing the panel colour makes
  // it read as part of the box.
  popUp->triangle = texture(
      "Triangle", {90.0f, -70.0f, 20.0f, 10.0f},
      Sprite::Polygon({1.0f, 1.0f}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}}, Color::white()),
      panel, 0.0f);

  auto text = [go](const char* name, float y, int size) {
    engine::GameObject* part = Child(name, go, {0.0f, 0.0f, 1.0f});
    auto* t = part->AddComponent<engine::ScreenText>();
    t->SetAnchor(engine::TextAnchor::UpperLeft);
    t->SetFontSize(size);
    t->SetPixelOffset({20.0f, y});
    return t;
  };
  // Offsets count down from the box's top edge, so a new line or a larger font also means a taller
  // box and a lower triangle.
  popUp->title = text("Title", -6.0f, kTitleSize);
  popUp->stars = text("Stars", -28.0f, kLineSize);
  popUp->description = text("Description", -48.0f, kLineSize);
  popUp->description->SetColor({0.85f, 0.85f, 0.85f, 1.0f});
  go->SetActive(false);
  ui.treasureChestPopUp = popUp;
}

}  // namespace game
