#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/nrbf/Value.h"
#include "game/input/HeroInputOption.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MimAction.h"

namespace engine {
struct Material;
}
namespace engine::nrbf {
class FieldReader;
}

namespace game {

class Hero;

// A hero's bindings: every action bound to one key and one pad button. Also the whole
// content of the player's bindings file. The static queries are the only way the game asks
// about a player's input.
class HeroInput {
 public:
  // Everything empty: no bindings, no type, no inversions. Init fills a hero's record.
  HeroInput() = default;

  std::optional<HeroInputOption> moveUp;
  std::optional<HeroInputOption> moveDown;
  std::optional<HeroInputOption> moveLeft;
  std::optional<HeroInputOption> moveRight;
  std::optional<HeroInputOption> jump;
  std::optional<HeroInputOption> attack;
  std::optional<HeroInputOption> interact;
  std::optional<HeroInputOption> block;
  std::optional<HeroInputOption> prevItem;
  std::optional<HeroInputOption> nextItem;
  std::optional<HeroInputOption> showInventory;
  std::optional<HeroInputOption> combatLog;
  std::optional<HeroInputOption> devConsole;
  std::optional<HeroInputOption> confirm;
  std::optional<HeroInputOption> goBack;
  std::optional<HeroInputOption> pause;
  std::optional<HeroInputOption> showWeaponWheel;
  // The input type when the record was last saved.
  LocalCoopSetupInputType playerInputType = static_cast<LocalCoopSetupInputType>(0);
  bool invertDPadXAxis = false;
  bool invertDPadYAxis = false;
  bool invertThumbstickXAxis = false;
  bool invertThumbstickYAxis = false;

  static bool GetActionDown(MimAction action, Hero* hero);
  static bool GetAction(MimAction action, Hero* hero);
  static bool GetActionUp(MimAction action, Hero* hero);
  static bool AnyActionDown(Hero* hero, bool includeKeyCodeEscape);
  static bool GetButtonDown(std::string_view buttonName, Hero* hero);
  static bool GetButton(std::string_view buttonName, Hero* hero);
  static bool GetButtonUp(std::string_view buttonName, Hero* hero);

  // The glyph of a pad button for the hero's kind of pad: buttonName is a stored pad name or a
  // display name, after its three-character player prefix ("P1 A / Cross", "P1 A"). None for a
  // keyboard player, a name too short to hold one, or a button without a glyph.
  static std::shared_ptr<const engine::Material> GetButtonMaterialFromButtonName(
      std::string_view buttonName, const Hero* hero);

  // Rebuilds the bindings from the player's bindings file, or from the default table.
  void Init(Hero* hero, bool useDefaults);
  // Writes the hero's record to the player's bindings file; true on success.
  static bool SaveInputToFile(Hero* hero);
  // Where player `number`'s bindings file lives.
  static std::string FilePath(int playerNumber);

  // The binding of an action; none while unset.
  const HeroInputOption* Binding(MimAction action) const;
  std::optional<HeroInputOption>* BindingField(MimAction action);
};

engine::nrbf::Value ToValue(const HeroInput& input);
void ReadFields(engine::nrbf::FieldReader& in, HeroInput& input);

}  // namespace game
