#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/menu/MassiveGuiPanel.h"

namespace engine {
class AudioSource;
class GameObject;
class ScreenText;
}  // namespace engine

namespace game {

class Hero;
class MassiveGuiCategory;
class MassiveGuiPanelItem;
class MassiveGuiPanelItemSelector;

// The menu's left panel: the rows of the current category, stacked from the top, split into
// pages that fit, and labelled with the live values of the settings they change.
class MassiveGuiPanelLeft : public MassiveGuiPanel {
  ENGINE_COMPONENT(MassiveGuiPanelLeft)

 public:
  engine::Ref<MassiveGuiPanelItemSelector> selector;
  // The row template; its root carries a MassiveGuiPanelItem.
  engine::Ref<engine::GameObject> itemPrefab;
  engine::Ref<engine::AudioSource> itemSelectSound;
  engine::Ref<engine::AudioSource> itemUpDownSound;
  engine::Ref<engine::AudioSource> backSound;
  // The page dots under the rows.
  engine::Ref<engine::ScreenText> pageIndicator;

  // Adds a row at the end of the category; the first row of a category is selected.
  MassiveGuiPanelItem* CreateItem(const std::string& itemName, const std::string& itemNameColor,
                                  const std::string& detailText,
                                  engine::GameObject* correspondingObject,
                                  MassiveGuiCategory* category, Hero* cgoBelongsToHero);
  // Lays out, pages and labels the current category's rows.
  void UpdateItemPositions();
  // The label on a smaller font, down to the smallest that reads, and then cut with "..."
  // until it ends 7 pixels inside the row's background.
  static void CutToWidth(MassiveGuiPanelItem& row);
  // Every label of the shown page on the smallest size any of them took.
  static void MatchShownLabelSizes(const MassiveGuiCategory& category, int page);
  // The row's label showing the current value of the setting it changes; its own label for
  // rows without one.
  std::string LiveLabel(const MassiveGuiPanelItem& row, const std::string& label) const;

  // A selected row whose label is cut shows it whole by scrolling it, a character at a time,
  // after a pause, holding its end, then starting over (real time: the menu pauses the game).
  static constexpr float kTickerHoldSeconds = 1.0f;
  static constexpr float kTickerStepSeconds = 0.12f;
  static constexpr float kTickerEndHoldSeconds = 1.5f;
  // Characters of the selected row's label scrolled out on the left.
  int tickerShift = 0;
  void Update() override;

  void DumpFields(engine::Fields& f) const override;

 private:
  engine::Ref<MassiveGuiPanelItem> tickerRow_;
  float tickerNextStep_ = 0.0f;
  // The selected row's label, as last laid out, ends cut.
  bool selectedLabelCut_ = false;
};

}  // namespace game
