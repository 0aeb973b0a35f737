#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

class Hero;
class MassiveGuiCategory;
class MassiveGuiPanelLeft;

// The in-game menu; its object is active while the menu is open.
class MassiveGui : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGui)

 public:
  // The hero the menu serves.
  engine::Ref<Hero> hero;
  engine::Ref<MassiveGuiCategory> keyboardCoopControls_ChoosePlayerCat;
  engine::Ref<MassiveGuiPanelLeft> leftPanel;
  engine::Sprite defaultShieldTexture;

  // Builds the hero's menu tree.
  void Init(Hero* newHero);
  // Rebuild the rows of those inventory categories from the hero's inventory.
  void UpdateWeaponItems();
  void UpdateOutfitItems();
  void UpdateShieldItems();
  void UpdatePotionItems();
  void UpdateHeadgearItems();
};

}  // namespace game
