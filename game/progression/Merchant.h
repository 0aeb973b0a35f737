#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/progression/MerchantType.h"

namespace game {

class Conversation;
class Hero;
class MassiveGuiCategory;
class MassiveGuiPanelItem;

// The merchant of the home town, and the jailed one who sells at half price. His stock is
// drawn anew at every stocking; his three menu pages (his main page, his wares and the hero's
// goods he would buy) are made once and only their rows are rebuilt.
class Merchant : public engine::Behaviour {
  ENGINE_COMPONENT(Merchant)

 public:
  // The title offsets of his pages, in pixels.
  static constexpr int kTitleTextXOffset = 44;
  static constexpr int kTitleIconXOffset = -4;
  // Draws of the random stock that count, and the first draw checked against the purse.
  static constexpr int kStockDraws = 11;
  static constexpr int kFirstDrawCheckedAgainstCoins = 4;
  // A ware dearer than the hero's coins by more than this ends the stocking.
  static constexpr int kAffordableMargin = 300;

  // Templates the home-town merchant always stocks.
  std::vector<engine::Ref<engine::GameObject>> requiredItems;
  // The customer given at the last stocking.
  engine::Ref<Hero> hero;
  engine::Ref<MassiveGuiCategory> mainCat;
  engine::Ref<MassiveGuiCategory> merchantItemsCat;
  engine::Ref<MassiveGuiCategory> heroItemsCat;
  engine::Sprite titleTexture;
  // The templates the random stock is drawn from; they must include equipment.
  std::vector<engine::Ref<engine::GameObject>> possibleItems;
  // The stock: inactive copies, children of the merchant.
  std::vector<engine::Ref<engine::GameObject>> itemsForSale;
  engine::Ref<MassiveGuiPanelItem> panelItem_Sell;
  engine::Ref<Conversation> conversation;
  MerchantType type = MerchantType::Home;
  // Set when the stock must be made again the next time the merchant is switched on.
  bool needToReinit = false;

  void OnEnable() override;
  // His pages go with him: a jailed merchant's room does not outlive the run's menu.
  void OnDestroy() override;
  void DumpFields(engine::Fields& fields) const override;

  // Draws the stock and builds the shop pages for his kind of shop.
  void InitWithType(MerchantType newType, Hero* newHero);
  // Rebuilds the page of the hero's goods he would buy.
  void CreateHeroItemsCatAndPanelItems();
  // The price of the item at a merchant of that kind, without the surcharge of rare goods.
  static int GetPurchasePriceOfObject(const engine::GameObject* item, MerchantType merchantType);
  // Gives a page his icon and title offsets.
  void SetCatTitleVars(MassiveGuiCategory* category) const;

 private:
  MassiveGuiCategory* MakePage(const char* nameId, const char* objectName);
  // The copy joins the stock with a row on the wares page.
  void Stock(engine::GameObject* copy);
  engine::GameObject* CopyOf(const engine::GameObject* prefab);
  void StockPotions();
  void StockRequiredItems();
  void StockRandomItems();
};

}  // namespace game
