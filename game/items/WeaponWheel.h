#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelperRealTime.h"
#include "game/items/WeaponWheelMode.h"
#include "game/items/WeaponWheelSlot.h"

namespace engine {
class AudioSource;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class InventoryItem;
class WeaponWheelSlotItem;

// The radial quick-select of eight slots for the first hero's weapons and potions, shown
// while ShowWeaponWheel is held. Pointing at a slot (mouse, stick, move actions or arrows)
// selects it; in Normal mode that equips its item, in Edit mode the item in hand moves there.
// Number keys 1 to 8 equip a slot, or assign the item in hand to it when held. It switches
// itself off as soon as the game has more than one hero.
class WeaponWheel : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponWheel)

 public:
  static constexpr int kSlotCount = 8;
  static constexpr float kSectorDegrees = 45.0f;
  // How far the pad actions push the pointer, in the pointer's units.
  static constexpr float kPadPointerReach = 40.0f;
  static constexpr float kEmptySlotGlowAlpha = 0.23f;

  engine::Ref<Hero> hero;
  WeaponWheelMode mode = WeaponWheelMode::Normal;
  // The wheel's picture, on while shown; its active state is what IsActive tests.
  engine::Ref<engine::GameObject> wheelObject;
  engine::Vector3 normalScale = engine::Vector3::one();
  SmoothStepHelperRealTime ssh;
  bool showing = false;
  // The closing phase: the wheel is still drawn but no longer takes input.
  bool hiding = false;
  float smoothStepDuration = 0.0f;
  // The pointer's offset from the wheel's centre.
  engine::Vector2 mousePosition;
  std::vector<engine::Ref<engine::ScreenTexture>> glows;
  // In wheel order from the top, clockwise; a saved run stores an item's place as an index.
  std::vector<engine::Ref<WeaponWheelSlot>> slots;
  // The pointer's dead zone and its clamp.
  float mousePositionMinThreshold = 0.0f;
  float mousePositionMaxThreshold = 0.0f;
  // The highlight over the selected slot.
  engine::Ref<engine::ScreenTexture> slotGlow;
  engine::Ref<WeaponWheelSlot> selectedSlot;
  engine::Ref<WeaponWheelSlot> lastSelectedSlot;
  engine::Ref<engine::GameObject> editModeBox;
  engine::Ref<engine::GameObject> normalModeBox;
  engine::Ref<engine::ScreenText> editModeText;
  engine::Ref<engine::ScreenText> normalModeText;
  // The icon of the item in hand that follows the selection in Edit mode.
  engine::Ref<WeaponWheelSlotItem> editModeSlotItem;
  // The slot that held the item in hand when Edit mode began.
  engine::Ref<WeaponWheelSlot> editModeOrigSlot;
  float timeLastXAxisMoved = 0.0f;
  float timeLastYAxisMoved = 0.0f;
  float axisDelay = 0.0f;
  // The wheel takes items only while this is set.
  bool allowNewItems = true;
  engine::Ref<engine::AudioSource> openSound;
  engine::Ref<engine::AudioSource> closeSound;
  engine::Ref<engine::AudioSource> slotSelectSound;
  engine::Ref<engine::AudioSource> editStartSound;
  engine::Ref<engine::AudioSource> editEndSound;
  float numberKeyDownTimeStart = 0.0f;
  // The number key 1 to 8 being held; -1 when none.
  int numberKeyDown = -1;
  int numberKeyDownKeyCode = 0;
  // How long a number key is held to assign rather than equip.
  float oneSecondOrSo = 0.0f;
  // The slot selected when Edit mode began.
  engine::Ref<WeaponWheelSlot> origSlot;
  // The touch toggle, and the touch pointer the touch controls write.
  bool mobileShowWheel = false;
  engine::Vector2 mobileTouchPosition;
  // Set by a press of ShowWeaponWheel; cleared when the game drops a frame's input, so a
  // button already held then cannot open the wheel.
  bool hasPressedDownToOpen = false;
  // Used for a slot's icon when its item brings none of its own.
  engine::Ref<engine::GameObject> defaultSlotItemPrefab;

  // Shown and not closing.
  bool IsActive() const;
  // Puts the item into the slot, or without one into the first free slot.
  void AddInventoryItemToWheel(InventoryItem* item, WeaponWheelSlot* targetSlot);
  // Clears the first slot bound to the item and removes its icon.
  void RemoveInventoryItemFromWheel(const InventoryItem* item);
  void InitSlotItemToSlot(WeaponWheelSlot* slot, InventoryItem* item);
  // The same by slot index; an index outside the wheel places nothing.
  void InitSlotItemToSlot(InventoryItem* item, int index);
  void ActivateEditMode();
  void ExitEditMode();

  // The slot the pointer points at: eight sectors of 45 degrees centred on straight up and
  // going clockwise; none inside the dead zone.
  static std::optional<int> SlotForPointer(engine::Vector2 pointer, float minThreshold);
  // The arrow step from the selected slot (none selected: -1); none when nothing applies.
  static std::optional<int> SlotForKeys(int from, bool up, bool down, bool left, bool right);
  int IndexOfSlot(const WeaponWheelSlot* slot) const;

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool KeyboardPlayer() const;
  bool HasTouchButtons() const;
  void UpdateNumberKeys();
  void AssignToSlot(int index);
  void EquipFromSlot(int index);
  void Open();
  void StartClosing();
  void UpdatePointer();
  void ApplySelection(int index);
  // The icon of an item, made from its template or the wheel's default one.
  WeaponWheelSlotItem* MakeIcon(const InventoryItem& item, WeaponWheelSlot& slot) const;
  void ShowIcon(WeaponWheelSlot& slot, WeaponWheelSlotItem* icon) const;
  void SetGlowColor(engine::Color color);
  InventoryItem* EquippedItem() const;
  void EquipWithSound(InventoryItem* item);
  // The pad actions' pointer: held directions push it out, an axis let go returns after
  // axisDelay.
  void UpdatePadPointer();
  // The refusal of a number key: the screen shake and the denial sound.
  void Refuse();

  bool closingStarted_ = false;
};

}  // namespace game
