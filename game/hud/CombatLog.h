#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/hud/CombatLogEvent.h"
#include "game/monsters/EntityType.h"

namespace engine {
class ScreenText;
class ScreenTexture;
}  // namespace engine

namespace game {

class CombatLogIconGroup;
class Hero;

// The time-stamped list of what happened in the run, shown full screen while the player holds
// the combat-log button. It also owns the colours and icons of each kind of thing.
class CombatLog : public engine::Behaviour {
  ENGINE_COMPONENT(CombatLog)

 public:
  static constexpr size_t kMaxEvents = 50;
  // Asks GetTextureFromEntityType for the left-facing icon.
  static constexpr int TextureType_Left = 1;

  // The lines column.
  engine::Ref<engine::ScreenText> thisGuiText;
  // Oldest first.
  std::vector<CombatLogEvent> events;
  // Hero 1: its saved-run time offset stamps the lines.
  engine::Ref<Hero> hero;
  // Full-screen backdrop.
  engine::Ref<engine::ScreenTexture> background;
  int smallKeysObtained = 0;
  // Coins merged into the newest coin line; the coin pick-up owns it.
  int coinsObtained = 0;
  // The time column.
  engine::Ref<engine::ScreenText> times;
  // While set, no line is added.
  bool isLocked = false;
  engine::Ref<engine::GameObject> lastWeaponUsed;
  engine::Ref<engine::GameObject> lastObjectHit;
  int weaponDamageDealt = 0;
  // One icon row.
  engine::Ref<engine::GameObject> iconGroupPrefab;
  engine::Ref<engine::GameObject> iconGroupContainer;
  // Index 0 is the lowest row on screen.
  std::vector<engine::Ref<CombatLogIconGroup>> iconGroups;

  engine::Sprite acidCloudTrapTexture;
  engine::Sprite acidCloudTexture;
  engine::Sprite archerArrowTexture;
  engine::Sprite archerTexture;
  engine::Sprite archerTextureLeft;
  engine::Sprite axeTexture;
  engine::Sprite coinTexture;
  engine::Sprite bloatTexture;
  engine::Sprite conductorTexture;
  engine::Sprite conductorTextureLeft;
  engine::Sprite creatureFlameTexture;
  engine::Sprite doorTexture;
  engine::Sprite emeraldDaggerTexture;
  engine::Sprite feelerTexture;
  engine::Sprite fireMageTexture;
  engine::Sprite fireMageTextureLeft;
  engine::Sprite fireMageFlameBallTexture;
  engine::Sprite flailKnightTexture;
  engine::Sprite flamethrowerTexture;
  engine::Sprite grenadeTexture;
  engine::Sprite healthGlobeTexture;
  engine::Sprite healthPotionTexture;
  engine::Sprite heartTexture;
  engine::Sprite heroTexture;
  engine::Sprite heroTextureLeft;
  engine::Sprite hydraTexture;
  engine::Sprite iceWandTexture;
  engine::Sprite didorTexture;
  engine::Sprite katanaTexture;
  engine::Sprite leaperTexture;
  engine::Sprite leaperTextureLeft;
  engine::Sprite lightningTexture;
  engine::Sprite monsterExclaimTexture;
  engine::Sprite mrBiggunsTexture;
  engine::Sprite ogreTexture;
  engine::Sprite pinwheelTexture;
  engine::Sprite plusTexture;
  engine::Sprite questGiverTexture;
  engine::Sprite questGiverTextureLeft;
  engine::Sprite rightArrowTexture;
  engine::Sprite rocketLauncherTexture;
  engine::Sprite shieldTexture;
  engine::Sprite skullTexture;
  engine::Sprite smallKeyTexture;
  engine::Sprite soulTexture;
  engine::Sprite spikedClubTexture;
  engine::Sprite spikesTexture;
  engine::Sprite stealthTexture;
  engine::Sprite treasureChestTexture;
  engine::Sprite vsyncTerminalTexture;
  engine::Sprite wallTexture;
  engine::Sprite waypointTexture;
  engine::Sprite zaerieTexture;

  // The new line, or none while the log is locked. Pointers stay valid until the next add.
  CombatLogEvent* AddEntry(const std::string& description);
  // Only the first icon is kept.
  CombatLogEvent* AddEntryWithTextures(const std::string& description,
                                       const engine::Sprite& texture1,
                                       const engine::Sprite& texture2,
                                       const engine::Sprite& texture3);
  // Replaces the newest line and stamps it again; nothing on an empty log.
  void EditLastEntry(const std::string& newDescription);
  // The newest line; none on an empty log.
  std::optional<std::string> GetLastEntry() const;
  // The newest event; none on an empty log.
  CombatLogEvent* GetLastEvent();
  // The kind's icon (left-facing where asked and drawn), or none.
  std::optional<engine::Sprite> GetTextureFromEntityType(EntityType entityType,
                                                         int textureType) const;

  static std::string GetHexColorFromEntityType(EntityType entityType);
  static std::string FormatStringWithColorTag(const std::string& s, EntityType entityType);
  // The colour of damage a hero takes.
  static std::string WrapTextWithDamageReceivedColor(const std::string& t);
  // hh:mm:ss, each part at least two digits.
  static std::string FormatTime(float seconds);

  void ShowCombatLog();
  void HideCombatLog();
  // Rebuilds both columns and the icon rows from the list.
  void UpdateGUIText();
  void TruncateEntries();

 private:
  float RunTime() const;
  void RedrawIfVisible();
};

}  // namespace game
