#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Resolution.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "game/core/text/Language.h"
#include "game/menu/MassiveGuiPanelItemAction.h"
#include "game/progression/Challenge.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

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

  // The row's pieces, from the row template; the background shows while the row is selected.
  engine::Ref<engine::ScreenTexture> background;
  engine::Ref<engine::ScreenText> text;
  engine::Ref<engine::ScreenText> textShadow;
  // The label as given, without the size and colour markup, and its colour as a hex colour.
  std::string textOrig;
  std::string textColor;
  float descriptionLineSpacing = kDefaultLineSpacing;
  // The item's rarity in stars; 0 for rows without attributes.
  int stars = 0;
  engine::Ref<engine::ScreenTexture> icon;
  engine::Ref<engine::ScreenTexture> iconShadow;
  MassiveGuiPanelItemAction action = MassiveGuiPanelItemAction::None;
  // The stars as text, printed under the label.
  std::string subtextString;
  // The item the row stands for, if any.
  engine::Ref<engine::GameObject> correspondingGameObject;
  std::string detailText;
  // The confirm action's name in the actions line, and on the touch confirm button.
  std::string actionText;
  std::string mobileActionText;
  // The page the row opens.
  engine::Ref<MassiveGuiCategory> categoryToActivate;
  // The left panel's page the row falls on, written by its layout.
  int page = 0;
  // A desktop resolution row: the resolution it sets and its label.
  engine::Resolution resolution;
  std::string resolutionString;
  // A tips row: the tip's id, for its read marker.
  std::string newsUpdateId;
  // An equipment row: its comparison mark against what the hero owns or wears.
  int betterOrWorseValue = 0;
  // A compare-by row: the attribute it selects and its plain label.
  int autoEquip_EquipmentAttributeType = 0;
  std::string defaultTextString;
  // The hero whose key bindings a keyboard co-op controls row edits.
  engine::Ref<Hero> keyboardCoopHero;
  // An anti-aliasing row: the sample count it sets.
  int antiAliasingAmount = 0;
  // A device assignment row: the player (from 0) whose device is reassigned; below 0 the
  // menu's hero.
  int heroIndexForControllerAssignment = -1;
  // 0 or more for an achievement row.
  int localAchievementIndex = -1;
  // A challenge row's challenge; of type None on every other row.
  Challenge challenge;
  // A row of the mobile screen size list, and the size it sets.
  bool useMobileScreenSize = false;
  engine::Vector2 mobileScreenSize;
  // A language row: the language it switches to.
  Language languageToUse = static_cast<Language>(0);
  int setMonsterDensity = 0;

  // The entry a punishment row toggles: an index into its Punisher's list.
  engine::Ref<Punisher> punisher;
  int punishmentIndex = -1;
  // The label's line spacing; equipment rows sit tighter.
  float textLineSpacing = kDefaultLineSpacing;
  float backgroundExtraHeight = 0.0f;
  engine::Sprite iconTexture;
  // The hero who owns the row's item; none for rows of the menu itself.
  engine::Ref<Hero> owner;

  // Sets the label: the text in the colour at the menu's font size, and the stars below it.
  void SetText(const std::string& newText, const std::string& color);
  // The entry the row toggles; none for other rows or once the Punisher is gone.
  Punishment* punishment() const;
  void SetPunishment(Punisher* newPunisher, int index);
  // Gives the row the look of an equipment row.
  void ResizeForEquipment();
  // "16:9", "4:3", "16:10" ...: the smallest whole ratio of the resolution's sides.
  static std::string GetAspectRatioFromResolution(const engine::Resolution& r);

  void DumpFields(engine::Fields& f) const override;
};

}  // namespace game
