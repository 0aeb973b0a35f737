#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/SmoothStepHelperRealTime.h"

namespace engine {
class GameObject;
}

namespace game {

class Challenge;
class EquipmentAttributes;
class Hero;
class MassiveGuiCategory;
class MassiveGuiPanelItem;
class MassiveGuiPanelLeft;

// The in-game menu; its object is active while the menu is open.
class MassiveGui : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGui)

 public:
  // A sold item fetches this share of its home price.
  static constexpr float MerchantSellReduction = 0.4f;
  static constexpr const char* kAlertColorNormal = "#ffffff";
  static constexpr const char* kAlertColorRed = "#ff0000";

  // The hero the menu serves.
  engine::Ref<Hero> hero;
  engine::Ref<MassiveGuiCategory> keyboardCoopControls_ChoosePlayerCat;
  engine::Ref<MassiveGuiPanelLeft> leftPanel;
  engine::Sprite defaultShieldTexture;
  // Every page, in the order they were made.
  std::vector<engine::Ref<MassiveGuiCategory>> categories;
  engine::Ref<MassiveGuiCategory> currentCategory;
  // The pages that list the hero's weapons, potions and shields.
  engine::Ref<MassiveGuiCategory> weaponsCat;
  engine::Ref<MassiveGuiCategory> potionsCat;
  engine::Ref<MassiveGuiCategory> shieldsCat;
  // Its breadcrumb is the challenge manager's.
  engine::Ref<MassiveGuiCategory> challengesCat;
  bool slidingDown = false;
  // The frame in which the menu started sliding away.
  int slideDownFrameNumber = -1;
  SmoothStepHelperRealTime sshSlide;
  // The last alert banner shown, and its colour.
  std::string alertText;
  std::string alertColor;

  // Open or sliding: the menu's object is active.
  bool IsVisible() const { return gameObject()->activeSelf(); }
  // Builds the hero's menu tree.
  void Init(Hero* newHero);
  // Opens the menu on its current page for its hero, without pausing the game.
  void SlideUp();
  // Rebuild the rows of those inventory categories from the hero's inventory.
  void UpdateWeaponItems();
  void UpdateOutfitItems();
  void UpdateShieldItems();
  void UpdatePotionItems();
  void UpdateHeadgearItems();

  // A new hidden page under the menu; the first page ever made becomes current.
  MassiveGuiCategory* CreateCategory(const std::string& name, const std::string& breadcrumbName);
  // A row for an equippable item: its rolled name in its rarity colour and its detail text.
  MassiveGuiPanelItem* CreatePanelItemForEquippableObject(engine::GameObject* object,
                                                          MassiveGuiCategory* category,
                                                          Hero* owner);
  // The surcharge on the price of rare goods.
  static int GetExtraCoinCostWhenBuyingSomething(const EquipmentAttributes* attributes);
  void ShowAlert(const std::string& text, const std::string& hexColor);
  // One row per challenge, in list order, with the player's best in its detail text.
  void CreateChallengeItems();
  static std::string GetChallengeDetailText(const Challenge& challenge);
  // Confirming a punishment row: flips it and redraws the punishments page.
  void TogglePunishment(MassiveGuiPanelItem* item);
};

}  // namespace game
