#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/core/SmoothStepHelperRealTime.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/menu/MassiveGuiPanelItemAction.h"

namespace engine {
class AudioSource;
class GameObject;
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Challenge;
class EquipmentAttributes;
class Hero;
class InventoryItem;
class MassiveGuiAlert;
class MassiveGuiBreadcrumbTrail;
class MassiveGuiCategory;
class MassiveGuiPanelItem;
class MassiveGuiPanelLeft;
class MassiveGuiPanelRight;
struct MassiveGuiSetting;
class NewsParser;

// The in-game menu; its object is active while the menu is open. It is a framed window of
// categories: each hero's menu tree is built by Init, opened and closed by the slide, laid out
// every frame from the screen size and the font scale.
class MassiveGui : public engine::Behaviour {
  ENGINE_COMPONENT(MassiveGui)

 public:
  // A sold item fetches this share of its home price.
  static constexpr float MerchantSellReduction = 0.4f;
  static constexpr const char* kAlertColorNormal = "#ffffff";
  static constexpr const char* kAlertColorRed = "#ff0000";
  // The slide in from below and out again, in seconds of real time.
  static constexpr float kSlideSeconds = 0.3f;

  // The window's frame pieces.
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenTexture> borderTop;
  engine::Ref<engine::ScreenTexture> borderRight;
  engine::Ref<engine::ScreenTexture> borderBottom;
  engine::Ref<engine::ScreenTexture> borderLeft;
  engine::Ref<engine::ScreenTexture> innerShadowTop;
  engine::Ref<engine::ScreenTexture> innerShadowRight;
  engine::Ref<engine::ScreenTexture> innerShadowBottom;
  engine::Ref<engine::ScreenTexture> innerShadowLeft;
  engine::Ref<engine::ScreenTexture> outerShadowTop;
  engine::Ref<engine::ScreenTexture> outerShadowRight;
  engine::Ref<engine::ScreenTexture> outerShadowBottom;
  engine::Ref<engine::ScreenTexture> outerShadowLeft;
  engine::Ref<engine::ScreenTexture> cornerShadowTopRight;
  engine::Ref<engine::ScreenTexture> cornerShadowBottomRight;
  engine::Ref<engine::ScreenTexture> cornerShadowBottomLeft;
  engine::Ref<engine::ScreenTexture> cornerShadowTopLeft;
  engine::Ref<engine::ScreenText> titleText;
  engine::Ref<engine::ScreenText> titleTextShadow;
  engine::Ref<engine::ScreenTexture> titleIcon;

  std::string flavourStringColor = "#b5b5b5";
  std::string equippedColor = "#00deff";
  engine::Ref<engine::AudioSource> errorSound;
  engine::Ref<MassiveGuiAlert> alert;
  // The line that names the keys: confirm and navigate.
  engine::Ref<engine::ScreenText> actions;
  engine::Ref<engine::ScreenText> actionsShadow;
  // A new game goes through the co-op set-up scene.
  bool loadLocalCoopScene = false;
  engine::Ref<engine::GameObject> categoriesContainer;
  // Every page, in the order they were made.
  std::vector<engine::Ref<MassiveGuiCategory>> categories;
  engine::Ref<MassiveGuiCategory> currentCategory;
  engine::Ref<MassiveGuiCategory> mainCat;
  engine::Ref<MassiveGuiCategory> languagesCat;
  engine::Ref<MassiveGuiCategory> newGameCat;
  // Its breadcrumb is the challenge manager's.
  engine::Ref<MassiveGuiCategory> challengesCat;
  engine::Ref<MassiveGuiCategory> newsCat;
  engine::Ref<MassiveGuiPanelItem> newsPanelItem;
  // The tips source, found or made by the first Init.
  engine::Ref<NewsParser> newsParser;
  // Row backgrounds by rarity; rows are made with the first.
  std::vector<engine::Color> panelItemBackgroundRarityColors;
  engine::Ref<engine::AudioSource> slideUpSound;
  engine::Ref<engine::AudioSource> slideDownSound;
  engine::Ref<MassiveGuiBreadcrumbTrail> breadcrumbTrail;
  engine::Ref<MassiveGuiPanelLeft> leftPanel;
  engine::Ref<MassiveGuiPanelRight> rightPanel;
  // Key repeat, in real time.
  float lastTimeMovedUp = 0.0f;
  float lastTimeMovedDown = 0.0f;
  // The hero the menu serves.
  engine::Ref<Hero> hero;
  engine::Sprite titleTextureInventory;
  engine::Sprite titleTextureShields;
  engine::Sprite titleTextureWeapons;
  engine::Sprite defaultShieldTexture;
  SmoothStepHelperRealTime sshSlide;
  bool slidingUp = false;
  bool slidingDown = false;
  // The inventory's item lists.
  engine::Ref<MassiveGuiCategory> shieldsCat;
  engine::Ref<MassiveGuiCategory> weaponsCat;
  engine::Ref<MassiveGuiCategory> outfitCat;
  engine::Ref<MassiveGuiCategory> headgearCat;
  engine::Ref<MassiveGuiCategory> potionsCat;
  engine::Ref<MassiveGuiPanelItem> weaponsPanelItem;
  engine::Ref<MassiveGuiPanelItem> shieldsPanelItem;
  engine::Ref<MassiveGuiPanelItem> outfitsPanelItem;
  engine::Ref<MassiveGuiPanelItem> headgearPanelItem;
  // The frame in which the menu started sliding away.
  int slideDownFrameNumber = -1;
  engine::Ref<MassiveGuiPanelItem> musicPanelItem;
  engine::Ref<MassiveGuiPanelItem> soundEffectsPanelItem;
  engine::Ref<MassiveGuiPanelItem> traitsPanelItem;
  engine::Ref<MassiveGuiPanelItem> statsPanelItem;
  engine::Ref<MassiveGuiPanelItem> aboutPanelItem;
  engine::Ref<MassiveGuiPanelItem> autoEquipPanelItem;
  engine::Ref<MassiveGuiPanelItem> autoSelectControllerInputPanelItem;
  engine::Ref<MassiveGuiPanelItem> upDownNavigatesWeaponWheelPanelItem;
  engine::Ref<MassiveGuiCategory> inventoryCat;
  engine::Ref<MassiveGuiCategory> autoEquipCat;
  engine::Ref<MassiveGuiCategory> keyboardCoopControls_ChoosePlayerCat;
  engine::Ref<MassiveGuiCategory> inputOptionsCat;
  engine::Ref<MassiveGuiCategory> inputTypeCat;
  float timeLastPressedKeyDown = -1.0f;
  // The shortest time between fresh up or down presses of a gamepad or touch player.
  float keyDownTimeLimit = 0.15f;
  bool editControlsItemHasBeenCreatedForMobile = false;
  bool touchRowsCreated = false;

  // The last alert banner asked for, and its colour.
  std::string alertText;
  std::string alertColor;

  // A picture other than the empty default.
  static bool HasPicture(const engine::Sprite& sprite);
  // The hero's place in the game's hero list, 0 when it has none.
  static int HeroIndexOf(const Hero* hero);

  // Open or sliding: the menu's object is active.
  bool IsVisible() const { return gameObject()->activeSelf(); }
  bool CurrentCategoryIsMainCategory() const;
  // Builds the hero's whole menu tree.
  void Init(Hero* newHero);
  // A new hidden page under the menu; the first page ever made becomes current.
  MassiveGuiCategory* CreateCategory(const std::string& name, const std::string& breadcrumbName);
  void CreatePanelItemForEditControls();
  // The movement-type and button-position rows of touch play, added once.
  void CreateTouchRows();
  // Opens the touch layout editor and closes the menu.
  void RepositionMobileButtons();
  void UpdateUnreadNewsCount();
  bool AllowVideoOptionsOnMobile() const;
  // The screen sizes a phone may step down to, from the size it started with.
  void BuildMobileScreenSizeRows(MassiveGuiCategory* resolutions);
  static bool ScreenIsFourThree();

  // Rebuild the rows of those inventory categories from the hero's inventory.
  void UpdateWeaponItems();
  void UpdateOutfitItems();
  void UpdateShieldItems();
  void UpdatePotionItems();
  void UpdateHeadgearItems();
  // A row for an equippable item: its rolled name in its rarity colour and its detail text.
  MassiveGuiPanelItem* CreatePanelItemForEquippableObject(engine::GameObject* object,
                                                          MassiveGuiCategory* category,
                                                          Hero* owner);
  // The surcharge on the price of rare goods.
  static int GetExtraCoinCostWhenBuyingSomething(const EquipmentAttributes* attributes);
  void ShowAlert(const std::string& text, const std::string& hexColor);
  // True when the gamepad input lists at least one device; logs the answer.
  bool AControllerIsConnected() const;
  void DisplayNoControllerDetectedAlert(Hero* forHero);
  // One row per challenge, in list order, with the player's best in its detail text.
  void CreateChallengeItems();
  static std::string GetChallengeDetailText(const Challenge& challenge);
  // Confirming a punishment row: flips it and redraws the punishments page.
  void TogglePunishment(MassiveGuiPanelItem* item);

  // Places every piece of the window from the screen size and the font scale.
  void UpdatePositions();
  // Rebuilds the line that names the confirm and navigation keys.
  void UpdateActionsText();

  // Opening and closing; neither touches the time scale.
  void SlideUp();
  void SlideDown();
  void SlideDownAndResumeGame();
  void OnUserSelectedToStartNewSingleplayerGame();
  // Fades out and reloads the game scene, or goes to the co-op set-up.
  void CreateNewGame();
  // Fades out and quits the application.
  void Quit();
  void ExecuteQuit();
  void LoadLocalCoopSetupScene();

  void Update() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& f) const override;

 private:
  // The slide's step: the menu's height follows the smooth step on real time.
  void Slide();
  // Moves and confirms in the current category.
  void HandleInput();
  void Confirm(MassiveGuiPanelItem* row);
  // What confirming a row of that action does, for the rows that are not settings rows.
  struct RowAction {
    MassiveGuiPanelItemAction action;
    void (*confirm)(MassiveGui& menu, MassiveGuiPanelItem& row);
  };
  static const RowAction* FindRowAction(MassiveGuiPanelItemAction action);
  // A settings row: writes its next value, then the select sound and its alert.
  void ChangeSetting(const MassiveGuiSetting& setting, MassiveGuiPanelItem& row);
  void SelectFirstRow();
  // A co-op game, with keyboard players or gamepads, goes through the set-up scene.
  void StartCoopGame(bool keyboardCoop);
  void SetResolution(const MassiveGuiPanelItem& row);
  // Opens the controls screen for the hero over the menu, which slides away.
  void EditControlsOf(Hero* target);
  void ReassignController(const MassiveGuiPanelItem& row);
  // Left and right on the music or the sound-effect row: one level down or up.
  void StepVolume(const MassiveGuiPanelItem* row, int step);
  void PlaySelectSound();
  // The shop and equipment rows.
  void Purchase(MassiveGuiPanelItem* row);
  void Sell(MassiveGuiPanelItem* row);
  void EquipFromRow(const MassiveGuiPanelItem* row);
  // Every hero shares the coins of a sale.
  void PayForSale(int homePrice);
  void RemoveSoldGear(engine::GameObject* item);
  // Takes a sold weapon out of the hero's list; when it was the wheel's only weapon of its
  // kind, the best one of that kind left in the pack takes its slot.
  void RemoveSoldWeapon(InventoryItem* weapon);
  // Rebuilds the inventory lists after a purchase or a sale changed what the hero owns.
  void RefreshItemLists();
  void UseInputType(LocalCoopSetupInputType type);
  void SetLanguage(const MassiveGuiPanelItem* row);
  void StartChallenge(const MassiveGuiPanelItem* row);
  // The developer rows: their console operation and its alert.
  bool RunDeveloperAction(const MassiveGuiPanelItem& row);
  void SetHeight(float screenHeights);
  void FitTitle();
  MassiveGuiPanelItem* Row(MassiveGuiCategory* category, const char* label, const char* detail,
                           const char* actionTextId, const char* mobileTextId);
  void BuildMainMenu();
  void BuildOptions(bool touch);
  void BuildLanguages();
  void BuildInputOptions(bool touch);
  void BuildGameOptions(MassiveGuiCategory* game);
  void BuildInventory();
};

}  // namespace game
