#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/MassiveGuiPanel.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class Hero;
class MassiveGuiPanelItem;

// The menu's right panel: the details of the selected row, live for the rows that show a
// setting, the hero's traits or statistics, an achievement or a challenge.
class MassiveGuiPanelRight : public MassiveGuiPanel {
  ENGINE_COMPONENT(MassiveGuiPanelRight)

 public:
  // The values columns' extra offsets in pixels, set for the language when the panel is
  // switched on.
  int32_t statsOffset = 0;
  int32_t traitsOffset = 0;
  // The detail text, the first column of the two-column layouts.
  engine::Ref<engine::ScreenText> details;
  // The values column of the two-column layouts; off otherwise.
  engine::Ref<engine::ScreenText> text2;
  // The picture of the selected row's item.
  engine::Ref<engine::ScreenTexture> picture;
  // The picture of the selected achievement.
  engine::Ref<engine::ScreenTexture> canvasImage;
  // The hero whose data is shown.
  engine::Ref<Hero> hero;

  void OnEnable() override;
  // Rebuilds the panel for the current category's selected row.
  void UpdateDetails(Hero* newHero);
  // The row's detail text, or for a setting row the text with its current value.
  std::string DetailsOf(const MassiveGuiPanelItem& row) const;
  // The right-panel text of an achievement and of a challenge row.
  static std::string AchievementText(int localAchievementIndex);
  static std::string ChallengeText(const MassiveGuiPanelItem& row);
  void DumpFields(engine::Fields& f) const override;

 private:
  // Labels in the detail text, values in text2, the values placed by the base offset.
  void ShowColumns(const MassiveGuiPanelItem& row, bool traits);
};

}  // namespace game
