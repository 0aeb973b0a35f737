/*
 * Builds the weapon wheel's object tree and returns the component that runs it. The outer object
 * carries WeaponWheel and WeaponWheelLayout, while a child picture holds what is drawn. Small
 * helpers create plates, labels and boxes, whose results go into the lists of the wheel or the
 * layout, so a slot, its plate, its number and its glow share one index. The layout is run only
 * after those lists are filled, and the picture is hidden at the end so that the wheel starts
 * closed.
 */
#include "game/content/WeaponWheelScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/Effects.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelLayout.h"
#include "game/items/WeaponWheelSlot.h"
#include "game/items/WeaponWheelSlotItem.h"

namespace game {
namespace {

// Feel (chosen): the pointer's dead zone and reach in its own units; quick open and close; a
// number key held for 0.6 s assigns.
constexpr float kPointerDeadZone = 10.0f;
// Taken from the wheel's own constant so that the two values cannot drift apart.
constexpr float kPointerReach = WeaponWheel::kPadPointerReach;
constexpr float kOpenSeconds = 0.12f;
constexpr float kAxisDelay = 0.1f;
constexpr float kHoldToAssignSeconds = 0.6f;

constexpr float kBoxWrap = 500.0f;
constexpr int kLabelFontSize = 13;
constexpr int kNumberFontSize = 14;
constexpr int kBoxFontSize = 16;
const engine::Color kSlotColor{0.08f, 0.08f, 0.11f, 0.8f};
// A slot plate reads against dark rooms and light blocks alike: mid grey with a pale rim.
const engine::Color kPlateColor{0.3f, 0.3f, 0.36f, 0.9f};
const engine::Color kPlateRim{0.85f, 0.85f, 0.9f, 1.0f};
const engine::Color kRingColor{0.0f, 0.0f, 0.0f, 0.45f};

// The shape is white so that the colour set on each texture decides its tint; slot plates and
// glows share it and so have matching corners.
engine::Sprite PlateLook() {
  return engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.45f, engine::Color::white());
}

// The depth is relative to the parent, so nested depths add up: a number at 0.3 inside a slot at
// 1.0 lies at 1.3 within the picture.
engine::GameObject* Child(const std::string& name, engine::GameObject* parent, float z) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  return go;
}

engine::ScreenTexture* Plate(const std::string& name, engine::GameObject* parent,
                             const engine::Sprite& look, engine::Color color, float z) {
  auto* plate = Child(name, parent, z)->AddComponent<engine::ScreenTexture>();
  plate->SetLook(look);
  plate->SetColor(color);
  return plate;
}

// Leaves the text empty and sets no wrap width; callers that need either set it on the returned
// label.
engine::ScreenText* Label(const std::string& name, engine::GameObject* parent, int size, float z) {
  auto* text = Child(name, parent, z)->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetFontSize(size);
  text->SetShadow(true);
  return text;
}

// The icon of an item without a wheel picture of its own: its name on a small plate.
engine::GameObject* BuildDefaultSlotItem(engine::GameObject* parent) {
  engine::GameObject* go = Child("DefaultSlotItem", parent, 2.0f);
  auto* icon = go->AddComponent<WeaponWheelSlotItem>();
  // One entry per slot, so that every slot index is valid for an item made from this template.
  icon->localPositions.assign(WeaponWheel::kSlotCount, engine::Vector2());
  // Eight units narrower than the plate, which leaves the centred name four units clear on each
  // side.
  Label("Name", go, kLabelFontSize, 0.2f)->SetWrapWidth(WeaponWheelLayout::PlateSize().x - 8.0f);
  // Only this label is stored in the component; the name label above is reachable just as the
  // child called "Name".
  icon->quantityText = Label("Quantity", go, kLabelFontSize, 0.2f);
  go->SetActive(false);
  return go;
}

// Returns the box and passes its label back through text. Each call also adds one plate and one
// label to the layout, so their indices stay paired: the normal box is 0 and the edit box is 1.
engine::GameObject* InstructionBox(const std::string& name, engine::GameObject* parent,
                                   engine::Ref<engine::ScreenText>& text,
                                   WeaponWheelLayout& layout) {
  engine::GameObject* box = Child(name, parent, 1.0f);
  auto* plate = box->AddComponent<engine::ScreenTexture>();
  plate->SetLook(engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.2f, engine::Color::white()));
  plate->SetColor(kSlotColor);
  engine::ScreenText* line = Label("Text", box, kBoxFontSize, 0.5f);
  line->SetWrapWidth(kBoxWrap);
  text = line;
  layout.boxPlates.emplace_back(plate);
  layout.boxTexts.emplace_back(line);
  box->SetActive(false);
  return box;
}

}  // namespace

WeaponWheel* BuildWeaponWheel(engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::Create("WeaponWheel", root);
  auto* wheel = go->AddComponent<WeaponWheel>();
  wheel->smoothStepDuration = kOpenSeconds;
  wheel->mousePositionMinThreshold = kPointerDeadZone;
  wheel->mousePositionMaxThreshold = kPointerReach;
  wheel->axisDelay = kAxisDelay;
  // The field's name is loose: the hold lasts 0.6 s here.
  wheel->oneSecondOrSo = kHoldToAssignSeconds;
  wheel->allowNewItems = true;
  auto* layout = go->AddComponent<WeaponWheelLayout>();
  layout->wheel = wheel;

  // In the middle of the screen, over the HUD.
  engine::GameObject* picture = engine::GameObject::Create("Wheel", go);
  picture->transform()->SetPosition({0.5f, 0.5f, 8.0f});
  wheel->wheelObject = picture;
  layout->ring = Plate("Ring", picture,
                       engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.3f, engine::Color::white()),
                       kRingColor, 0.0f);
  // White with zero alpha: the glows exist from the start but stay unseen until their alpha is
  // raised.
  const engine::Color noGlow(1.0f, 1.0f, 1.0f, 0.0f);
  // Indices start at 0 but names and printed numbers at 1, so index 0 is "Slot1" showing "1". The
  // lists are matched by position, so each pass must add exactly one entry to each.
  for (int i = 0; i < WeaponWheel::kSlotCount; ++i) {
    engine::GameObject* slotObject = Child("Slot" + std::to_string(i + 1), picture, 1.0f);
    auto* slot = slotObject->AddComponent<WeaponWheelSlot>();
    slot->weaponWheel = wheel;
    layout->plates.emplace_back(
        Plate("Plate", slotObject, PlateLook().WithOutline(kPlateRim, 2.0f), kPlateColor, 0.0f));
    engine::ScreenText* number = Label("Number", slotObject, kNumberFontSize, 0.3f);
    number->SetText(std::to_string(i + 1));
    layout->numbers.emplace_back(number);
    wheel->slots.emplace_back(slot);
    // Parented to the picture rather than the slot, so its depth of 0.5 falls between the ring at
    // 0 and the slots at 1.
    wheel->glows.emplace_back(
        Plate("Glow" + std::to_string(i + 1), picture, PlateLook(), noGlow, 0.5f));
  }
  // A single selection glow serves the whole wheel, at a depth between the slot glows and the
  // slots.
  wheel->slotGlow =
      Plate("SlotGlow", picture, PlateLook(), engine::Color(1.0f, 1.0f, 1.0f, 0.6f), 0.8f);
  wheel->slotGlow->gameObject()->SetActive(false);
  wheel->normalModeBox = InstructionBox("NormalModeBox", picture, wheel->normalModeText, *layout);
  wheel->editModeBox = InstructionBox("EditModeBox", picture, wheel->editModeText, *layout);
  wheel->defaultSlotItemPrefab = BuildDefaultSlotItem(go);
  // Must follow the loop and both boxes, since they fill the lists the layout holds.
  layout->LayOut();

  // Opening rises from 520 to 780 and closing reverses it; the edit sounds below mirror each other
  // in the same way.
  wheel->openSound = OnDemandSound("OpenSound", go,
                                   {.frequency = 520.0f, .endFrequency = 780.0f, .length = 0.08f});
  wheel->closeSound = OnDemandSound("CloseSound", go,
                                    {.frequency = 780.0f, .endFrequency = 520.0f, .length = 0.08f});
  wheel->slotSelectSound =
      OnDemandSound("SlotSelectSound", go, {.frequency = 1100.0f, .length = 0.04f});
  wheel->editStartSound = OnDemandSound(
      "EditStartSound", go, {.frequency = 660.0f, .endFrequency = 990.0f, .length = 0.1f});
  wheel->editEndSound = OnDemandSound(
      "EditEndSound", go, {.frequency = 990.0f, .endFrequency = 660.0f, .length = 0.1f});
  // Only the picture is switched off. The wheel component sits on its parent, which stays active
  // and can show the picture again.
  picture->SetActive(false);
  return wheel;
}

}  // namespace game
