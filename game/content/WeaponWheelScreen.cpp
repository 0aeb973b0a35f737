#include "game/content/WeaponWheelScreen.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "game/content/Effects.h"
#include "game/items/WeaponWheel.h"
#include "game/items/WeaponWheelSlot.h"
#include "game/items/WeaponWheelSlotItem.h"

namespace game {
namespace {

// Layout and feel (all chosen): slots on a ring 120 pixels out, 64 pixels across; the
// pointer's dead zone and reach in its own units; quick open and close; a number key held
// for 0.6 s assigns.
constexpr float kRingRadius = 120.0f;
constexpr float kSlotSize = 64.0f;
constexpr float kGlowSize = 76.0f;
constexpr float kPointerDeadZone = 10.0f;
constexpr float kPointerReach = WeaponWheel::kPadPointerReach;
constexpr float kOpenSeconds = 0.12f;
constexpr float kAxisDelay = 0.1f;
constexpr float kHoldToAssignSeconds = 0.6f;
constexpr int kLabelFontSize = 13;
constexpr int kBoxFontSize = 16;
// The wheel stands this far above the screen's middle, so that its lowest slot clears the
// interaction prompt under it (chosen).
constexpr float kWheelLift = 40.0f;
constexpr float kBoxY = kWheelLift - kRingRadius - kSlotSize - 48.0f;
const engine::Color kSlotColor{0.08f, 0.08f, 0.11f, 0.8f};
// A slot plate reads against dark rooms and light blocks alike: mid grey with a pale rim.
const engine::Color kPlateColor{0.3f, 0.3f, 0.36f, 0.9f};
const engine::Color kPlateRim{0.85f, 0.85f, 0.9f, 1.0f};
const engine::Color kRingColor{0.0f, 0.0f, 0.0f, 0.45f};

engine::Vector2 SlotCentre(int index) {
  const float radians =
      WeaponWheel::kSectorDegrees * static_cast<float>(index) * engine::Mathf::Deg2Rad;
  return {kRingRadius * std::sin(radians), kWheelLift + kRingRadius * std::cos(radians)};
}

engine::Rect Centred(engine::Vector2 at, float size) {
  return {at.x - size * 0.5f, at.y - size * 0.5f, size, size};
}

engine::GameObject* Child(const std::string& name, engine::GameObject* parent, float z) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition({0.0f, 0.0f, z});
  return go;
}

engine::ScreenTexture* Disc(const std::string& name, engine::GameObject* parent, engine::Rect at,
                            engine::Color color, float z) {
  auto* disc = Child(name, parent, z)->AddComponent<engine::ScreenTexture>();
  disc->SetPixelInset(at);
  disc->SetLook(engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white()));
  disc->SetColor(color);
  return disc;
}

engine::ScreenText* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                          int size, float z) {
  auto* text = Child(name, parent, z)->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::MiddleCenter);
  text->SetAlignment(engine::TextAlignment::Center);
  text->SetFontSize(size);
  text->SetShadow(true);
  text->SetPixelOffset(at);
  return text;
}

// The icon of an item without a wheel picture of its own: its name on a small plate.
engine::GameObject* BuildDefaultSlotItem(engine::GameObject* parent) {
  engine::GameObject* go = Child("DefaultSlotItem", parent, 2.0f);
  auto* icon = go->AddComponent<WeaponWheelSlotItem>();
  for (int i = 0; i < WeaponWheel::kSlotCount; ++i) icon->localPositions.push_back(SlotCentre(i));
  Label("Name", go, {}, kLabelFontSize, 0.2f)->SetWrapWidth(kSlotSize);
  icon->quantityText = Label("Quantity", go, {}, kLabelFontSize, 0.2f);
  go->SetActive(false);
  return go;
}

engine::GameObject* InstructionBox(const std::string& name, engine::GameObject* parent,
                                   engine::Ref<engine::ScreenText>& text) {
  engine::GameObject* box = Child(name, parent, 1.0f);
  auto* plate = box->AddComponent<engine::ScreenTexture>();
  plate->SetPixelInset({-260.0f, kBoxY - 22.0f, 520.0f, 44.0f});
  plate->SetLook(engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.2f, engine::Color::white()));
  plate->SetColor(kSlotColor);
  engine::ScreenText* line = Label("Text", box, {0.0f, kBoxY}, kBoxFontSize, 0.5f);
  line->SetWrapWidth(500.0f);
  text = line;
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
  wheel->oneSecondOrSo = kHoldToAssignSeconds;
  wheel->allowNewItems = true;

  // In the middle of the screen, over the HUD.
  engine::GameObject* picture = engine::GameObject::Create("Wheel", go);
  picture->transform()->SetPosition({0.5f, 0.5f, 8.0f});
  wheel->wheelObject = picture;
  Disc("Ring", picture, Centred({0.0f, kWheelLift}, 2.0f * kRingRadius + kSlotSize + 16.0f),
       kRingColor, 0.0f);
  for (int i = 0; i < WeaponWheel::kSlotCount; ++i) {
    engine::GameObject* slotObject = Child("Slot" + std::to_string(i + 1), picture, 1.0f);
    auto* slot = slotObject->AddComponent<WeaponWheelSlot>();
    slot->weaponWheel = wheel;
    Disc("Plate", slotObject, Centred(SlotCentre(i), kSlotSize), kPlateColor, 0.0f)
        ->SetLook(engine::Sprite::Ellipse({1.0f, 1.0f}, engine::Color::white())
                      .WithOutline(kPlateRim, 2.0f));
    Label("Number", slotObject, SlotCentre(i) + engine::Vector2(0.0f, kSlotSize * 0.5f - 8.0f), 11,
          0.3f)
        ->SetText(std::to_string(i + 1));
    wheel->slots.emplace_back(slot);
    wheel->glows.emplace_back(Disc("Glow" + std::to_string(i + 1), picture,
                                   Centred(SlotCentre(i), kGlowSize),
                                   engine::Color(1.0f, 1.0f, 1.0f, 0.0f), 0.5f));
  }
  wheel->slotGlow = Disc("SlotGlow", picture, Centred(SlotCentre(0), kGlowSize),
                         engine::Color(1.0f, 1.0f, 1.0f, 0.6f), 0.8f);
  wheel->slotGlow->gameObject()->SetActive(false);
  wheel->normalModeBox = InstructionBox("NormalModeBox", picture, wheel->normalModeText);
  wheel->editModeBox = InstructionBox("EditModeBox", picture, wheel->editModeText);
  wheel->defaultSlotItemPrefab = BuildDefaultSlotItem(go);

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
  picture->SetActive(false);
  return wheel;
}

}  // namespace game
