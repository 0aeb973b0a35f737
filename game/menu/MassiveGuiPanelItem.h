#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/menu/MassiveGuiPanelItemAction.h"

namespace game {

class Hero;
class MassiveGuiCategory;
class Punisher;
class Punishment;

// One selectable row of the menu.
class MassiveGuiPanelItem : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGuiPanelItem)

 public:
  // Line spacing of an ordinary row and of an equipment row.
  static constexpr float kDefaultLineSpacing = 1.0f;
  static constexpr float kEquipmentLineSpacing = 0.95f;
  // How much taller an equipment row's background is, in pixels.
  static constexpr float kEquipmentExtraHeight = 12.0f;

  // The label as given, with its markup.
  std::string textOrig;
  // The label colour, a hex colour.
  std::string textColor;
  MassiveGuiPanelItemAction action = MassiveGuiPanelItemAction::None;
  // The item the row stands for, if any.
  engine::Ref<engine::GameObject> correspondingGameObject;
  std::string detailText;
  // The action hint for keyboard or gamepad, and the touch confirm caption.
  std::string actionText;
  std::string mobileActionText;
  // The page the row opens.
  engine::Ref<MassiveGuiCategory> categoryToActivate;
  // The entry a punishment row toggles: an index into its Punisher's list.
  engine::Ref<Punisher> punisher;
  int punishmentIndex = -1;
  float descriptionLineSpacing = kDefaultLineSpacing;
  float textLineSpacing = kDefaultLineSpacing;
  float backgroundExtraHeight = 0.0f;
  // 0 or more for an achievement row.
  int localAchievementIndex = -1;
  // The item's rarity in stars; 0 for rows without attributes.
  int stars = 0;
  engine::Sprite iconTexture;
  // The hero who owns the row's item; none for rows of the menu itself.
  engine::Ref<Hero> owner;
  // The hero whose key bindings a keyboard co-op controls row edits.
  engine::Ref<Hero> keyboardCoopHero;

  // The entry the row toggles; none for other rows or once the Punisher is gone.
  Punishment* punishment() const;
  void SetPunishment(Punisher* newPunisher, int index);
  // Gives the row the look of an equipment row.
  void ResizeForEquipment();
};

}  // namespace game
