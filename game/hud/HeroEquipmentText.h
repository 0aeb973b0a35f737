#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class EquipmentAttributes;
class Hero;

// The box that says what an item is: a coloured title, the rarity as stars (with an up or
// down arrow where the box compares), a description line and an optional icon, over a
// background sized to the text that hangs down from the box's corner. The single-player
// equipped-item box is one; the chest, shrine and co-op boxes derive from it. It also holds
// the better-or-worse comparison that the menu's item lists share.
class HeroEquipmentText : public engine::Behaviour {
  ENGINE_COMPONENT(HeroEquipmentText)

 public:
  static constexpr float kBackgroundAlpha = 0.3922f;
  static constexpr float kIconAlpha = 0.5f;

  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenText> title;
  engine::Ref<engine::ScreenText> stars;
  engine::Ref<engine::ScreenText> description;
  engine::Ref<engine::ScreenTexture> icon;
  engine::Color starsColor = engine::Color::white();

  // Fills the box for the item (none for a boon or a plain text); answers whether the up
  // arrow was shown.
  virtual bool SetText(const std::string& newTitleText, engine::Color newTitleColor, int newStars,
                       const std::string& newDescription, engine::GameObject* item,
                       const Hero* hero);

  // Raises highest to the reference's value, then answers 1 when the item beats it, -1 when
  // it falls short, and current on a tie.
  static int GetBetterOrWorseIndicatorValue(int& highest, int referenceValue, int itemValue,
                                            int current);
  // The same fold over owned equipment, by the comparison attribute the player chose.
  static int GetBetterOrWorseIndicatorValue(int current, const EquipmentAttributes* possessedEA,
                                            const EquipmentAttributes* correspondingEA,
                                            int& highest);
  // How the item compares with what the hero owns of its kind: 1 better, -1 worse, 0 even
  // or not comparable.
  static int CompareWithOwned(const engine::GameObject& item, const Hero& hero);

  void Awake() override;
  void OnEnable() override;
  void DumpFields(engine::Fields& fields) const override;

 protected:
  // Whether the stars carry the better-or-worse arrow; the chest's box does.
  virtual bool ShowsComparison() const { return false; }
  // A chest's potion always reads quantity 1; the box in hand shows the stack.
  virtual bool ShowsStackQuantity() const { return !ShowsComparison(); }

  // The boxes over a chest or a shrine: placed above a spot of the world (its x from at, its
  // top at worldTop), with the pointer centred under the box.
  void PlacePointingAt(const engine::Vector3& at, float worldTop, engine::ScreenTexture* pointer);
  // Such a box stays up only on the frames someone fills it: shown now, and hidden again in
  // the late step of a frame without a call.
  void ShowForThisFrame();
  void HideUnlessShownThisFrame();

 private:
  int shownFrame_ = -1;
};

}  // namespace game
