/*
 * Builds the elevator car and the shaft door from code and registers the two builders as
 * templates. The car is a solid platform with a drawn cage, spark emitters, sounds and a button
 * panel, and its Elevator component is given pointers to the parts it drives. The door is a
 * separate template with its own collider, sounds and sparks. Both builders return a parentless
 * root object whose pivot is the reference for the offsets inside it, so moving a pivot means
 * rechecking those offsets.
 */
#include "game/content/ElevatorTemplates.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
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
#include "game/dungeon/Elevator.h"
#include "game/dungeon/ElevatorButtonPanel.h"
#include "game/dungeon/ElevatorDoor.h"

namespace game {
namespace {

using engine::Color;
using engine::Sprite;

const Color kIron = Color::FromBytes(86, 90, 98);
const Color kIronDark = Color::FromBytes(44, 46, 52);
const Color kRust = Color::FromBytes(140, 80, 44);
const Color kSpark = Color::FromBytes(255, 214, 120);
const Color kButtonGlow = Color::FromBytes(255, 240, 160);

// The car fills the three-cell shaft; its floor's top is half a unit above its pivot, level
// with the floor of the row it stops at.
constexpr float kCarWidth = 8.6f;
constexpr float kPlatformHeight = 1.0f;
// Measured from the platform's top to the roof beam's middle.
constexpr float kCarHeight = 5.5f;
constexpr int kCarOrder = 2;

// A continuous variant of the on-demand effect. Looping and a rate of 40 particles per second are
// set in advance, so enabling the emission is enough to start a steady stream and disabling it
// stops the supply.
engine::ParticleSystem* Sparks(const char* name, engine::GameObject* parent, engine::Vector3 at) {
  engine::ParticleSystem* sparks = OnDemandEffect(
      name, Child(name, parent, at),
      {.color = kSpark, .size = 0.07f, .lifetime = 0.4f, .speed = 3.0f, .gravity = 0.8f});
  sparks->emission().rateOverTime = 40.0f;
  sparks->emission().enabled = false;
  sparks->main().loop = true;
  return sparks;
}

// Links the panel and the elevator in both directions. The panel component starts disabled, while
// its object, collider and drawing are in place from the start.
engine::GameObject* BuildButtonPanel(engine::GameObject* car, Elevator* elevator) {
  engine::GameObject* root = Child("ElevatorButtonPanel", car, {2.6f, 2.0f, 0.0f});
  root->SetTag(tags::kElevatorButtonPanel);
  root->SetLayer(layers::kInteractive);
  auto* panel = root->AddComponent<ElevatorButtonPanel>();
  panel->SetEnabled(false);
  panel->elevator = elevator;
  // The area where a hero is offered the button: the car's right half.
  panel->panelCollider = Box(root, {3.0f, 3.0f}, {-0.6f, -1.0f}, true);
  Look(root, Sprite::RoundedRectangle({0.7f, 1.1f}, 0.1f, kIronDark).WithOutline(kRust, 0.05f),
       kCarOrder + 2);
  Look(Child("Button", root, {0.0f, 0.15f, 0.0f}), Sprite::Ellipse({0.3f, 0.3f}, kRust),
       kCarOrder + 3);
  // The glow lies over the button at the same spot, one order higher. Its renderer is switched off
  // and not its object, so lighting the button takes a single SetEnabled on panel->glow.
  panel->glow =
      Look(Child("Glow", root, {0.0f, 0.15f, 0.0f}),
           Sprite::Ellipse({0.9f, 0.9f}, {kButtonGlow.r, kButtonGlow.g, kButtonGlow.b, 0.6f}),
           kCarOrder + 4);
  panel->glow->SetEnabled(false);
  // The click sits on the panel's own object and no field here keeps it, unlike the car's other
  // sounds.
  AddOnDemandSound(
      root, "ElevatorButtonClick",
      {.waveform = engine::AudioWaveform::Square, .frequency = 1200.0f, .length = 0.05f});
  elevator->buttonPanel = panel;
  return root;
}

engine::GameObject* BuildElevator() {
  engine::GameObject* root = engine::GameObject::Create("Elevator");
  auto* elevator = root->AddComponent<Elevator>();

  // The platform is the car's solid part. It is centred on the pivot, so it reaches from -0.5 to
  // 0.5, and its kinematic body is moved by code and not by gravity or by what lands on it.
  engine::GameObject* platform = Child("ElevatorPlatformBottom", root, engine::Vector3::zero());
  platform->SetTag(tags::kBlock);
  Box(platform, {kCarWidth, kPlatformHeight});
  platform->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Look(platform,
       Sprite::Rectangle({kCarWidth, kPlatformHeight}, kIron).WithOutline(kIronDark, 0.08f),
       kCarOrder);
  // A cage of bars and a roof beam on its cable, drawn only.
  const float top = kPlatformHeight * 0.5f + kCarHeight;
  Look(Child("Roof", root, {0.0f, top, 0.0f}),
       Sprite::Rectangle({kCarWidth, 0.3f}, kIron).WithOutline(kIronDark, 0.05f), kCarOrder);
  for (float x : {-kCarWidth * 0.5f + 0.15f, kCarWidth * 0.5f - 0.15f}) {
    // With top at 6 the bar's middle is at 3.25, so its 5.5 units run from the platform's top at
    // 0.5 up to the roof at 6. The extra 0.25 is half the platform's top height and has to change
    // with kPlatformHeight.
    Look(Child("Bar", root, {x, top * 0.5f + 0.25f, 0.0f}),
         Sprite::Rectangle({0.2f, kCarHeight}, kIronDark), kCarOrder - 1);
  }
  // Half the cable's length is added to its middle, so it hangs from 46 down to the roof at 6.
  Look(Child("Cable", root, {0.0f, top + 20.0f, 0.0f}),
       Sprite::Rectangle({0.12f, 40.0f}, kIronDark), kCarOrder - 2);

  // One emitter sits at the roof beam and the other at the platform's underside.
  elevator->sparksTop = Sparks("SparksTop", root, {0.0f, top, 0.0f});
  elevator->sparksBottom = Sparks("SparksBottom", root, {0.0f, -kPlatformHeight * 0.5f, 0.0f});
  elevator->movingSound = OnDemandSound(
      "MovingSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 120.0f, .length = 2.5f});
  elevator->startSound = OnDemandSound("StartSound", root,
                                       {.waveform = engine::AudioWaveform::Square,
                                        .frequency = 90.0f,
                                        .endFrequency = 160.0f,
                                        .length = 0.5f});
  elevator->endSound = OnDemandSound("EndSound", root,
                                     {.waveform = engine::AudioWaveform::Square,
                                      .frequency = 160.0f,
                                      .endFrequency = 70.0f,
                                      .length = 0.4f});
  BuildButtonPanel(root, elevator);
  return root;
}

engine::GameObject* BuildElevatorDoor() {
  // Drawn lying down, reaching from half a unit behind its pivot to two and a half ahead: the
  // room builder stands it up with a quarter turn, and placed a unit above a row's middle it
  // then closes the row from floor to ceiling.
  constexpr engine::Vector2 kDoorSize{3.0f, 0.5f};
  // Pointing down after the quarter turn, the door reaches from 0.5 above its pivot to 2.5 below;
  // with the pivot one unit above the row's middle, that is 1.5 to either side of it.
  constexpr engine::Vector2 kDoorMiddle{1.0f, 0.0f};
  engine::GameObject* root = engine::GameObject::Create("ElevatorDoor");
  root->SetTag(tags::kBlock);
  auto* door = root->AddComponent<ElevatorDoor>();
  door->SetEnabled(false);
  // The collider takes its offset from kDoorMiddle and the plate below takes its position from it,
  // so what is drawn and what blocks stay together.
  Box(root, kDoorSize, kDoorMiddle);
  root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  engine::GameObject* plate = Child("Plate", root, {kDoorMiddle.x, kDoorMiddle.y, 0.0f});
  Look(plate, Sprite::Rectangle(kDoorSize, kRust).WithOutline(kIronDark, 0.06f), kCarOrder + 1);
  // Rivet positions count from the plate's middle, so they land at 0, 1 and 2 from the door's
  // pivot.
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    Look(Child("Rivet", plate, {x, 0.0f, 0.0f}), Sprite::Ellipse({0.15f, 0.15f}, kIron),
         kCarOrder + 2);
  }
  door->closedSound = OnDemandSound(
      "ClosedSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 300.0f, .length = 0.2f});
  door->openedSound = OnDemandSound("OpenedSound", root,
                                    {.frequency = 220.0f, .endFrequency = 440.0f, .length = 0.25f});
  door->sparksOnClosed = OnDemandEffect(
      "SparksOnClosed", root, {.color = kSpark, .size = 0.07f, .lifetime = 0.35f, .speed = 2.5f});
  door->sparksOnOpened = OnDemandEffect(
      "SparksOnOpened", root, {.color = kSpark, .size = 0.07f, .lifetime = 0.35f, .speed = 2.5f});
  return root;
}

}  // namespace

void RegisterElevatorTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  // Hands over the builder function itself and not a finished object, so registering builds
  // nothing.
  resources.RegisterTemplate(templates::kElevator, BuildElevator);
  resources.RegisterTemplate(templates::kElevatorDoor, BuildElevatorDoor);
}

}  // namespace game
