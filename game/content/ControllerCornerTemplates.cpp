/*
 * Builds two versions of a gamepad diagram, Xbox and PS3, from a single builder and a single table
 * of buttons. The flag passed to the builder chooses object names, button labels and colours,
 * while positions and shapes are shared. The root carries the set-up, saving and diagram
 * components; the loop over the table then creates the button sprites and hands each one both to
 * the diagram's list and to its own slot in the set-up. Both versions are registered as templates,
 * so neither is built here directly.
 */
#include "game/content/ControllerCornerTemplates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Effects.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/input/ControllerButtons.h"
#include "game/input/ControllerSetup.h"
#include "game/story/SaveControllerButtons.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// A pad diagram (chosen): a 1.3 x 0.75 pad hung on the back wall at head height, its buttons in
// their places on it, and a trigger reaching down to the floor the hero stands on.
constexpr Vector2 kPadSize{1.3f, 0.75f};
constexpr Vector2 kTriggerSize{0.7f, 2.0f};
constexpr Vector2 kTriggerOffset{0.0f, -0.7f};
const Color kPadColor = Color::FromBytes(45, 48, 56);
const Color kPadEdge = Color::FromBytes(120, 125, 140);
const Color kGrey = Color::FromBytes(170, 172, 180);
const Color kDark = Color::FromBytes(25, 26, 30);

// Each value has a fixed size and outline in ButtonLook; the colour comes from the table.
enum class Shape { Square, Round, Bar, Stick };

// One physical button. Slots are named after the PS3 pad, so the cross slot is shown as "A" on the
// Xbox diagram and as "Cross" on the other.
struct ButtonSpot {
  ControllerSetupButton ControllerSetup::*slot;
  const char* xboxName;
  const char* shapesName;
  // Offset from the pad's centre. The bumpers at y 0.43 are 0.07 tall and so begin at 0.395, just
  // over the pad's top edge at 0.375.
  Vector2 at;
  Shape shape;
  Color xboxColor;
  Color shapesColor;
};

// The sixteen buttons, each with its name on the two kinds of pad.
const ButtonSpot kButtons[] = {
    {&ControllerSetup::up, "Up", "Up", {-0.38f, 0.12f}, Shape::Square, kGrey, kGrey},
    {&ControllerSetup::down, "Down", "Down", {-0.38f, -0.12f}, Shape::Square, kGrey, kGrey},
    {&ControllerSetup::left, "Left", "Left", {-0.5f, 0.0f}, Shape::Square, kGrey, kGrey},
    {&ControllerSetup::right, "Right", "Right", {-0.26f, 0.0f}, Shape::Square, kGrey, kGrey},
    {&ControllerSetup::select, "Back", "Select", {-0.1f, 0.14f}, Shape::Bar, kGrey, kGrey},
    {&ControllerSetup::start, "Start", "Start", {0.1f, 0.14f}, Shape::Bar, kGrey, kGrey},
    {&ControllerSetup::triangle,
     "Y",
     "Triangle",
     {0.38f, 0.14f},
     Shape::Round,
     Color::FromBytes(240, 200, 40),
     Color::FromBytes(60, 200, 160)},
    {&ControllerSetup::circle,
     "B",
     "Circle",
     {0.5f, 0.02f},
     Shape::Round,
     Color::FromBytes(220, 60, 50),
     Color::FromBytes(230, 80, 90)},
    {&ControllerSetup::cross,
     "A",
     "Cross",
     {0.38f, -0.1f},
     Shape::Round,
     Color::FromBytes(80, 190, 70),
     Color::FromBytes(110, 150, 230)},
    {&ControllerSetup::square,
     "X",
     "Square",
     {0.26f, 0.02f},
     Shape::Round,
     Color::FromBytes(60, 120, 230),
     Color::FromBytes(220, 130, 200)},
    {&ControllerSetup::l1, "Left Bumper", "L1", {-0.4f, 0.43f}, Shape::Bar, kGrey, kGrey},
    {&ControllerSetup::l2, "Left Trigger", "L2", {-0.4f, 0.56f}, Shape::Bar, kGrey, kGrey},
    {&ControllerSetup::l3, "Left Stick", "L3", {-0.15f, -0.2f}, Shape::Stick, kDark, kDark},
    {&ControllerSetup::r1, "Right Bumper", "R1", {0.4f, 0.43f}, Shape::Bar, kGrey, kGrey},
    {&ControllerSetup::r2, "Right Trigger", "R2", {0.4f, 0.56f}, Shape::Bar, kGrey, kGrey},
    {&ControllerSetup::r3, "Right Stick", "R3", {0.15f, -0.2f}, Shape::Stick, kDark, kDark},
};

engine::Sprite ButtonLook(Shape shape, Color color) {
  switch (shape) {
    case Shape::Square:
      return engine::Sprite::Rectangle({0.11f, 0.11f}, color);
    case Shape::Round:
      return engine::Sprite::Ellipse({0.11f, 0.11f}, color);
    case Shape::Bar:
      return engine::Sprite::RoundedRectangle({0.22f, 0.07f}, 0.03f, color);
    case Shape::Stick:
      // The dark fill is close to the pad's own colour, so the grey outline is what makes the
      // sticks stand out.
      return engine::Sprite::Ellipse({0.18f, 0.18f}, color).WithOutline(kGrey, 0.02f);
  }
  return engine::Sprite::Rectangle({0.1f, 0.1f}, color);
}

// Root, pad and component fields come first, because the loop at the end writes into both the
// set-up and the diagram.
engine::GameObject* BuildButtonsController(bool xbox) {
  engine::GameObject* root =
      engine::GameObject::Create(xbox ? "XboxButtonsController" : "PS3ButtonsController");
  root->SetTag(tags::kButtonsController);
  root->SetLayer(layers::kInteractive);
  // The pad has z 0.5 and sorting order -2, the buttons z 0.4 and order -1, so the buttons are
  // drawn over the pad.
  engine::GameObject* pad = Child(xbox ? "XboxGamepad" : "PS3Controller", root, {0, 0, 0.5f});
  Look(pad,
       engine::Sprite::RoundedRectangle(kPadSize, 0.25f, kPadColor)
           .WithOutline(kPadEdge, 0.04f)
           .Named(xbox ? "XboxGamepad" : "PS3Controller"),
       -2);
  engine::GameObject* buttonsGroup = Child(xbox ? "XboxButtons" : "PS3Buttons", root, {0, 0, 0.4f});

  auto* setup = root->AddComponent<ControllerSetup>();
  setup->isXboxGamepad = xbox;
  setup->roomCenterPoint = root;
  setup->boxTrigger = Box(root, kTriggerSize, kTriggerOffset, true);
  root->AddComponent<SaveControllerButtons>()->controllerSetup = setup;
  auto* diagram = root->AddComponent<ControllerButtons>();
  diagram->controller = pad;
  // Stays off until something enables it; its button list is still filled below, so it is complete
  // by then.
  diagram->SetEnabled(false);
  AddOnDemandSound(root, "ControllerButtonsPop", {.frequency = 740.0f, .length = 0.12f});

  // Table order becomes the order of diagram->buttons, so moving a row changes the indices there.
  // The set-up slots are bound by member and are not affected.
  for (const ButtonSpot& spot : kButtons) {
    const char* name = xbox ? spot.xboxName : spot.shapesName;
    engine::GameObject* go = Child(name, buttonsGroup, {spot.at.x, spot.at.y, 0.0f});
    engine::SpriteRenderer* sprite =
        Look(go, ButtonLook(spot.shape, xbox ? spot.xboxColor : spot.shapesColor), -1);
    diagram->buttons.emplace_back(sprite);
    // Must be a reference: a copy would take the sprite and name and leave the component's own
    // slot empty.
    ControllerSetupButton& slot = setup->*(spot.slot);
    slot.sprite = sprite;
    slot.displayName = name;
  }
  return root;
}

}  // namespace

void RegisterControllerCornerTemplates(engine::Engine& engine) {
  // The builder takes a flag but is registered without arguments, so a small lambda fixes the flag
  // for each path.
  engine.resources().RegisterTemplate(templates::kXboxButtonsController,
                                      [] { return BuildButtonsController(true); });
  engine.resources().RegisterTemplate(templates::kPS3ButtonsController,
                                      [] { return BuildButtonsController(false); });
}

}  // namespace game
